// The value reader every text file goes through; a string value written in its field form reads
// back the same.
#include <cstdint>
#include <string>

#include "Fuzz.h"
#include "core/base/FileTesto.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
  using namespace zef;
  const std::string testo(reinterpret_cast<const char*>(dati), n);
  LettoreTesto t;
  t.DaTesto(testo);
  for (int i = 0; !t.FineFile() && i < 100'000; ++i) {
    if (i % 3 == 0)
      t.LeggiIntero();
    else if (i % 3 == 1)
      t.LeggiNumero();
    else
      t.LeggiCampo();
  }
  if (auto campo = TestoCampo(testo)) {
    LettoreTesto r;
    r.DaTesto(*campo + "\r\n 7 \r\n");
    fuzz::Verifica(r.LeggiCampo() == testo && r.LeggiIntero() == 7, "text field");
  }
  return 0;
}
