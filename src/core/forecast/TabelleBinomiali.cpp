/*
 * Fills the column-count tables that the forecast looks up by quantity of played numbers, copying
 * the binomials from one table worked out at compile time.
 */
#include "core/forecast/TabelleBinomiali.h"

#include "core/state/Stato.h"

namespace zef {
namespace {

constexpr std::int64_t Binomiale(int n, int k) {
  if (k < 0 || k > n) return 0;
  std::int64_t r = 1;
  // Each division is exact, because after step i r holds C(n - k + i, i): for C(48, 6) it runs 43,
  // 946, 14190 and so on.
  for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
  return r;
}

// The tables are constants: built once at compile time.
constexpr std::array<std::array<std::int32_t, 49>, 7> kBinomiali = [] {
  std::array<std::array<std::int32_t, 49>, 7> t{};
  for (int k = 0; k <= 6; ++k)
    for (int n = 0; n <= 48; ++n) t[k][n] = static_cast<std::int32_t>(Binomiale(n, k));
  return t;
}();
static_assert(kBinomiali[6][48] == 12'271'512);

}  // namespace

void TabellaColonneIntegrali(Stato& s) {
  for (int n = 0; n <= 48; ++n) s.ColonneIntegrali[n] = n <= 6 ? 1 : kBinomiali[6][n];
}

void TabellaBinomiale(Stato& s, std::int32_t k) {
  auto& t = s.ColonneIntegrali;
  switch (k) {
    case 1:
      for (int n = 1; n <= s.gioco.NumeriGioco && n <= 90; ++n) t[n] = n;
      break;
    case 2:
    case 3:
      for (int n = 1; n <= 48; ++n) t[n] = kBinomiali[k][n];
      break;
    case 4:
      for (int n = 1; n <= 48; ++n) t[n] = n <= 3 ? 1 : kBinomiali[4][n];
      break;
    case 5:
      for (int n = 0; n <= 48; ++n) t[n] = n <= 4 ? 1 : kBinomiali[5][n];
      break;
    default:
      break;
  }
}

void TabelleColonneConFisse(TabellaConteggi& fisse4, TabellaConteggi& fisse3,
                            TabellaConteggi& fisse2, TabellaConteggi& fisse1) {
  TabellaConteggi* tabelle[] = {&fisse1, &fisse2, &fisse3, &fisse4};
  for (int f = 1; f <= 4; ++f) {
    auto& t = *tabelle[f - 1];
    // With f numbers fixed, the other 6 - f places are chosen among n - f numbers: n = 10 and f =
    // 2 give C(8, 4) = 70. Testing n <= 6 first keeps n - f from becoming a negative index.
    for (int n = 0; n <= 48; ++n) t[n] = n <= 6 ? 1 : kBinomiali[6 - f][n - f];
  }
}

}  // namespace zef
