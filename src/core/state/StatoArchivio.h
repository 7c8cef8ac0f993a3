#pragma once
// Tables computed from the working subset of the archive.
#include <array>
#include <cstdint>

#include "core/base/Numeri.h"

namespace zef {

// Every draw ever made fits in a few hundred kilobytes: a draws file larger than this is damaged,
// and is refused before it costs minutes and gigabytes.
inline constexpr std::uintmax_t kMassimoFileArchivio = 8u << 20;

struct StatoArchivio {
  // Draws since each number last came out, over the whole working subset.
  std::array<std::int32_t, 91> RitardoCorrente{};
  // The same over its last draws (at most 5000); saved with a system.
  std::array<std::int32_t, 91> RitardoAmbata{};
  // Over the same draws: draws since the pair a < b last came out together, at 100 * a + b.
  std::array<std::int32_t, 4849> RitardoAmbo{};
  // Over the same draws, per number 1..90: appearances, mean gap, current delay, longest delay,
  // delay index and percentage of draws; the amounts hold two decimals.
  std::array<std::int32_t, 91> RitVariUsciti{};
  std::array<Valuta, 91> RitVariFrequenza{};
  std::array<std::int32_t, 91> RitVariRitardo{};
  std::array<std::int32_t, 91> RitVariRitardoMax{};
  std::array<Valuta, 91> RitVariIndice{};
  std::array<Valuta, 91> RitVariPercUscita{};
};

}  // namespace zef
