#pragma once
// The h-sets of 1..n that meet every row in fewer than g positions, found by adding positions in
// ascending order and skipping a position that would bring some row to g: only such sets and their
// beginnings are explored, never all h-subsets, so near misses on large n are counted quickly.
#include <algorithm>
#include <vector>

namespace zef::strumenti {

// Rows through each position 1..n (positions outside are ignored, a repeated one counted once).
inline std::vector<std::vector<int>> RighePerPosizione(const std::vector<std::vector<int>>& righe,
                                                       int n) {
  std::vector<std::vector<int>> per(static_cast<size_t>(std::max(n, 0)) + 2);
  for (size_t i = 0; i < righe.size(); ++i) {
    std::vector<int> viste;
    for (int p : righe[i])
      if (p >= 1 && p <= n && std::find(viste.begin(), viste.end(), p) == viste.end()) {
        viste.push_back(p);
        per[static_cast<size_t>(p)].push_back(static_cast<int>(i));
      }
  }
  return per;
}

// Counts, up to `limite`, the ways to add `mancanti` positions from `da` on, none in `inBase`, such
// that no row but `esclusa` reaches g; conta holds each row's meetings so far and is restored.
inline long long ContaScoperti(const std::vector<std::vector<int>>& righePer,
                               std::vector<int>& conta, int n, int g, int mancanti, int da,
                               int esclusa, const std::vector<char>& inBase, long long limite) {
  if (mancanti == 0) return 1;
  long long trovati = 0;
  for (int p = da; p <= n - mancanti + 1 && trovati < limite; ++p) {
    if (inBase[static_cast<size_t>(p)]) continue;
    const auto& righe = righePer[static_cast<size_t>(p)];
    bool ok = true;
    for (int r : righe)
      if (r != esclusa && conta[static_cast<size_t>(r)] + 1 >= g) {
        ok = false;
        break;
      }
    if (!ok) continue;
    for (int r : righe) ++conta[static_cast<size_t>(r)];
    trovati += ContaScoperti(righePer, conta, n, g, mancanti - 1, p + 1, esclusa, inBase,
                             limite - trovati);
    for (int r : righe) --conta[static_cast<size_t>(r)];
  }
  return trovati;
}

// Every h-set of 1..n no row meets in g positions, counted up to `limite`.
inline long long Scoperti(const std::vector<std::vector<int>>& righe, int n, int g, int h,
                          long long limite = 1LL << 62) {
  if (h <= 0 || h > n) return 0;
  if (g <= 0) return 0;
  const auto per = RighePerPosizione(righe, n);
  std::vector<int> conta(righe.size(), 0);
  const std::vector<char> inBase(static_cast<size_t>(n) + 2, 0);
  return ContaScoperti(per, conta, n, g, h, 1, -1, inBase, limite);
}

}  // namespace zef::strumenti
