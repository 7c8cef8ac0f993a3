#pragma once
// Column counts of integral systems, looked up by the number of played numbers.
#include <array>
#include <cstdint>

namespace zef {

struct Stato;
using TabellaConteggi = std::array<std::int32_t, 91>;

// C(n, 6) for n = 7..48 and 1 for n = 0..6; entries 49..90 are left alone.
void TabellaColonneIntegrali(Stato& s);
// C(n, k) for k = 1..5 (with the small-n values of the win-distribution passes); other k: nothing.
void TabellaBinomiale(Stato& s, std::int32_t k);
// Columns of n numbers holding 4, 3, 2 or 1 fixed numbers: C(n - f, 6 - f), 1 for n <= 6.
void TabelleColonneConFisse(TabellaConteggi& fisse4, TabellaConteggi& fisse3,
                            TabellaConteggi& fisse2, TabellaConteggi& fisse1);

}  // namespace zef
