#pragma once
// The plain checks of the second-pass entries of runs, decades and units, the comparison set,
// the forecast windows, the remainders, the consecutive totals (38..64 and 100..107 as 51..58)
// and of the archive conditions 78, 79, 141 and 142. Written straight from the rules for the
// reference evaluator; the engine's plan keeps its own compiled form.
#include <cstdint>
#include <optional>

#include "core/conditions/core/ContestoControlli.h"
#include "core/conditions/core/Verdetto.h"

namespace zef {

// Entry voce of ElencoControlliA: false rejects the column; nullopt for an entry of another
// family. Entries 42..44 have no check and pass.
std::optional<bool> ControllaVoceSecondoPasso(const ContestoControlli& ctx, int32_t voce,
                                              const ColonnaInEsame& c, TallyColonna& t);

// A row of ranges (1, 2), (3, 4), (5, 6) and the recovery range (7, 8) of conditions 78 and 142:
// a range takes part when its Max is above 0. 0 admitted, 1 admitted by the recovery range,
// -1 not admitted; a row with no range taking part admits every value.
template <typename Cella>
bool RigaConIntervalli(const Cella* celle) {
  for (int k = 2; k <= 8; k += 2)
    if (static_cast<int64_t>(celle[k]) > 0) return true;
  return false;
}
template <typename Cella>
int EsitoRigaIntervalli(int64_t v, const Cella* celle /* cells 1..8 at celle[1..8] */) {
  bool inGioco = false;
  for (int k = 1; k <= 7; k += 2) {
    const auto mn = static_cast<int64_t>(celle[k]), mx = static_cast<int64_t>(celle[k + 1]);
    if (mx <= 0) continue;
    inGioco = true;
    if (mn <= v && v <= mx) return k == 7 ? 1 : 0;
  }
  return inGioco ? -1 : 0;
}
// Every value of lo..hi is admitted outright (0 of EsitoRigaIntervalli) by a row that has a range
// taking part: one of its first `intervalli` ranges (cells 1, 2 / 3, 4 / ...) holds them all.
// The picchetto rows of 143 read the same way over their five ranges.
template <int Intervalli = 3, typename Cella>
bool RigaAmmetteTutti(int64_t lo, int64_t hi, const Cella* celle) {
  for (int k = 1; k < 2 * Intervalli; k += 2) {
    const auto mn = static_cast<int64_t>(celle[k]), mx = static_cast<int64_t>(celle[k + 1]);
    if (mx > 0 && mn <= lo && hi <= mx) return true;
  }
  return false;
}

}  // namespace zef
