#pragma once
// The candidate rows of a repair round whose positions hold too many rows for the integer program:
// a seeded, repeatable choice of the rows most likely to be part of a new solution.
#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Scambio.h"

namespace zef::strumenti {

namespace dettaglio {

struct HashMaschera {
  size_t operator()(Maschera m) const {
    return static_cast<size_t>(static_cast<uint64_t>(m) * 0x9E3779B97F4A7C15ULL ^
                               static_cast<uint64_t>(m >> 64));
  }
};

// splitmix64: the order among rows of equal worth, fixed by the seed alone (not by the map's order)
inline uint64_t Mescola(Maschera m, uint64_t seme) {
  uint64_t z =
      static_cast<uint64_t>(m) ^ (static_cast<uint64_t>(m >> 64) * 0xBF58476D1CE4E5B9ULL) ^ seme;
  z += 0x9E3779B97F4A7C15ULL;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

}  // namespace dettaglio

// At most `limite` rows of k positions out of da: the rows of `sempre` (the freed rows, so that the
// rows they were stay a solution), then, among the rows holding at least g of some set of
// daCoprire, those holding g of the most of them. Each set first gets its own best few, so that
// none is left to rows the ranking drops; ties fall in the seed's order. Sorted, each row once.
inline std::vector<Maschera> CandidateMigliori(const std::vector<int>& da, int k, int g,
                                               const std::vector<Maschera>& daCoprire,
                                               const std::vector<Maschera>& sempre, size_t limite,
                                               uint64_t seme) {
  std::unordered_map<Maschera, int, dettaglio::HashMaschera> punti;
  std::vector<Maschera> righe;
  for (Maschera t : daCoprire) {
    righe.clear();
    RigheCheTengono(da, k, g, t, righe);
    for (Maschera r : righe) ++punti[r];
  }
  auto Prima = [&](Maschera a, Maschera b) {
    const int pa = punti[a], pb = punti[b];
    if (pa != pb) return pa > pb;
    const uint64_t ma = dettaglio::Mescola(a, seme), mb = dettaglio::Mescola(b, seme);
    return ma != mb ? ma < mb : a < b;
  };
  std::unordered_set<Maschera, dettaglio::HashMaschera> scelte(sempre.begin(), sempre.end());
  const size_t tetto = std::max(limite, scelte.size());
  const size_t quota = std::max<size_t>(1, limite / (4 * std::max<size_t>(1, daCoprire.size())));
  for (Maschera t : daCoprire) {
    righe.clear();
    RigheCheTengono(da, k, g, t, righe);
    const size_t m = std::min(quota, righe.size());
    std::partial_sort(righe.begin(), righe.begin() + static_cast<std::ptrdiff_t>(m), righe.end(),
                      Prima);
    for (size_t i = 0; i < m && scelte.size() < tetto; ++i) scelte.insert(righe[i]);
  }
  std::vector<Maschera> tutte;
  tutte.reserve(punti.size());
  for (const auto& [r, p] : punti) tutte.push_back(r);
  std::sort(tutte.begin(), tutte.end(), Prima);
  for (size_t i = 0; i < tutte.size() && scelte.size() < tetto; ++i) scelte.insert(tutte[i]);
  std::vector<Maschera> out(scelte.begin(), scelte.end());
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace zef::strumenti
