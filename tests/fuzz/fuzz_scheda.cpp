// The condition sheet: read, written, read again to the same flags.
#include <cstdint>
#include <string_view>

#include "Fuzz.h"
#include "core/conditions/analysis/valuegroups/SchedaCondizioni.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
  using namespace zef;
  const auto letta = LeggiTestoScheda(std::string_view(reinterpret_cast<const char*>(dati), n));
  if (!letta) return 0;
  const auto riletta = LeggiTestoScheda(TestoScheda(*letta));
  fuzz::Verifica(riletta && *riletta == *letta, "condition sheet");
  return 0;
}
