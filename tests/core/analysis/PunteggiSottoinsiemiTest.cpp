// The shared tallies of every k-subset against the columns, checked against a direct count.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "core/analysis/PunteggiSottoinsiemi.h"

namespace zef {
namespace {

using Conteggi = PunteggiSottoinsiemi::Conteggi;

// Random columns of six distinct numbers out of 1..maxNumero.
std::vector<std::uint8_t> ColonneACaso(std::mt19937& g, int quante, int maxNumero) {
  // The columns lie end to end in one flat vector, six numbers each, so column r starts at r * 6.
  std::vector<std::uint8_t> righe;
  std::vector<int> v(static_cast<std::size_t>(maxNumero));
  for (int i = 0; i < maxNumero; ++i) v[static_cast<std::size_t>(i)] = i + 1;
  for (int r = 0; r < quante; ++r) {
    std::shuffle(v.begin(), v.end(), g);
    // Only the first six of the shuffled numbers are taken and put in ascending order; they are
    // distinct because v holds each number once.
    std::sort(v.begin(), v.begin() + 6);
    for (int j = 0; j < 6; ++j)
      righe.push_back(static_cast<std::uint8_t>(v[static_cast<std::size_t>(j)]));
  }
  return righe;
}

// Subset (as a sorted vector) -> tallies, counted column by column.
std::map<std::vector<int>, Conteggi> Diretto(const std::vector<int>& giocati, int k,
                                             const std::vector<std::uint8_t>& righe,
                                             const std::vector<int>& richiesti) {
  std::map<std::vector<int>, Conteggi> r;
  const int n = static_cast<int>(giocati.size());
  // Bit i of m stands for giocati[i], so the loop meets each subset once. With 12 numbers that is
  // 4096 masks, of which those with k bits count.
  for (unsigned m = 0; m < (1u << n); ++m) {
    if (__builtin_popcount(m) != k) continue;
    std::vector<int> s;
    // Going up through the bits keeps the order of giocati, so s is sorted and can serve as the
    // map key.
    for (int i = 0; i < n; ++i)
      if (m & (1u << i)) s.push_back(giocati[static_cast<std::size_t>(i)]);
    bool tiene = true;
    // A required number that was not played is in no subset, so the expected map is empty, as in
    // the row that requires 20 out of 1..8.
    for (int x : richiesti) tiene = tiene && std::count(s.begin(), s.end(), x) == 1;
    if (!tiene) continue;
    Conteggi c{};
    for (std::size_t j = 0; j < righe.size(); j += 6) {
      int punti = 0;
      // A column holds distinct numbers, so each number of the subset adds at most 1 and the sum
      // is the points scored.
      for (int x : s)
        punti +=
            static_cast<int>(std::count(righe.begin() + static_cast<std::ptrdiff_t>(j),
                                        righe.begin() + static_cast<std::ptrdiff_t>(j + 6), x));
      ++c[static_cast<std::size_t>(punti)];
    }
    r[s] = c;
  }
  return r;
}

TEST(PunteggiSottoinsiemi, ComeIlConteggioDiretto) {
  std::mt19937 g(7);
  struct Caso {
    int giocati, maxNumero, colonne;
    std::vector<int> richiesti;
  };
  for (const Caso& caso : std::initializer_list<Caso>{{7, 7, 7, {}},
                                                      {10, 12, 40, {}},
                                                      {12, 14, 300, {}},
                                                      {12, 14, 300, {3}},
                                                      {11, 11, 50, {2, 9}},
                                                      {9, 20, 200, {1, 4, 8, 9}},
                                                      {8, 8, 28, {20}}}) {
    SCOPED_TRACE(testing::Message() << "row " << caso.giocati << ", " << caso.maxNumero);
    std::vector<int> giocati;
    for (int i = 1; i <= caso.giocati; ++i) giocati.push_back(i);
    const auto righe = ColonneACaso(g, caso.colonne, caso.maxNumero);
    // With four required numbers the subsets of one to three cannot hold them all, so for those k
    // nothing may be visited.
    for (int k = 1; k <= 6; ++k) {
      const auto atteso = Diretto(giocati, k, righe, caso.richiesti);
      // The object receives a bare pointer to the columns, so righe must stay alive and unchanged
      // during the visit.
      PunteggiSottoinsiemi p(giocati, k, righe.data(), caso.colonne);
      std::map<std::vector<int>, Conteggi> visto;
      p.Visita(caso.richiesti, [&](const int* s, const Conteggi& c) {
        std::vector<int> v(s, s + k);
        EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
        // Checked before storing, since the assignment below would silently hide a subset visited
        // twice.
        EXPECT_EQ(visto.count(v), 0u);
        visto[v] = c;
      });
      EXPECT_EQ(visto, atteso) << caso.giocati << " numeri, k = " << k;
    }
  }
}

TEST(PunteggiSottoinsiemi, FermataETotale) {
  std::mt19937 g(3);
  std::vector<int> giocati;
  for (int i = 1; i <= 30; ++i) giocati.push_back(i);
  const auto righe = ColonneACaso(g, 100, 30);
  PunteggiSottoinsiemi p(giocati, 6, righe.data(), 100);
  // The subsets of six out of 30 numbers, C(30,6).
  EXPECT_EQ(p.Totale(), 593'775);
  std::int64_t visti = 0, ultimoTotale = 0;
  const bool finito = p.Visita(
      {}, [&](const int*, const Conteggi&) { ++visti; },
      [&](std::int64_t, std::int64_t t) {
        ultimoTotale = t;
        // Returning false asks for a stop; Visita then returns false itself, with some subsets not
        // visited.
        return false;
      });
  EXPECT_FALSE(finito);
  EXPECT_EQ(ultimoTotale, 593'775);
  EXPECT_LT(visti, 593'775);
}

}  // namespace
}  // namespace zef
