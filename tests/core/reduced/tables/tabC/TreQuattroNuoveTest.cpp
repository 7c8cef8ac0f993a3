// Structure of the five-number tables whose rows came from our own searches: the four groups of
// the 2 out of 5 tables, the rule part of the 3 out of 3 table for 24, the few rows that the
// 3 out of 3 table for 16 shares with the others up to 22.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/reduced/tables/TabelleRidotti.h"
#include "core/reduced/tables/VerificaRidotti.h"

namespace {

using zef::RigheTabellaRidotto;
namespace verifica = zef::verifica;

std::string Cod(const char* forma, int n) {
  char b[32];
  std::snprintf(b, sizeof b, forma, n);
  return b;
}

// Every way to split 1..n into at most four groups whose positions pairwise share a row, as the
// sorted group sizes; stops after `limite` splits.
std::vector<std::vector<int>> Divisioni(const std::vector<std::vector<int>>& righe, int n,
                                        size_t limite) {
  std::vector<std::vector<char>> insieme(n + 1, std::vector<char>(n + 1, 0));
  for (const auto& r : righe)
    for (int a : r)
      for (int b : r)
        if (a >= 1 && a <= n && b >= 1 && b <= n) insieme[a][b] = 1;
  std::vector<int> gruppo(n + 1, -1);
  std::vector<std::vector<int>> out;
  auto ammesso = [&](int p, int g) {
    for (int q = 1; q <= n; ++q)
      if (gruppo[q] == g && !insieme[p][q]) return false;
    return true;
  };
  // the position with the fewest groups open to it first, so a wrong choice fails early
  std::function<void(int, int)> passo = [&](int posti, int usati) {
    if (out.size() >= limite) return;
    if (posti == n) {
      std::vector<int> misure(usati, 0);
      for (int q = 1; q <= n; ++q) ++misure[gruppo[q]];
      std::sort(misure.begin(), misure.end(), std::greater<>());
      out.push_back(misure);
      return;
    }
    int scelta = 0, scelte = 5;
    for (int p = 1; p <= n; ++p) {
      if (gruppo[p] >= 0) continue;
      int c = usati < 4 ? 1 : 0;  // a new group
      for (int g = 0; g < usati; ++g) c += ammesso(p, g) ? 1 : 0;
      if (c < scelte) scelta = p, scelte = c;
    }
    if (scelte == 0) return;
    // a new group is opened once, whichever of the unused labels it takes
    for (int g = 0; g < std::min(usati + 1, 4); ++g) {
      if (g < usati && !ammesso(scelta, g)) continue;
      gruppo[scelta] = g;
      passo(posti + 1, std::max(usati, g + 1));
      gruppo[scelta] = -1;
    }
  };
  passo(0, 0);
  return out;
}

TEST(TreQuattroNuove, DueSuCinqueInQuattroGruppi) {
  struct Caso {
    int n;
    std::vector<int> gruppi;
  };
  const std::vector<Caso> casi = {
      {31, {11, 10, 5, 5}},   {32, {11, 11, 5, 5}},   {33, {11, 10, 7, 5}},
      {34, {11, 11, 7, 5}},   {35, {11, 11, 8, 5}},   {36, {11, 11, 7, 7}},
      {37, {11, 11, 8, 7}},   {38, {11, 11, 8, 8}},   {39, {11, 11, 9, 8}},
      {40, {11, 11, 10, 8}},  {41, {11, 11, 11, 8}},  {42, {11, 11, 11, 9}},
      {43, {11, 11, 11, 10}}, {44, {11, 11, 11, 11}}, {45, {12, 11, 11, 11}},
      {46, {13, 11, 11, 11}}, {47, {14, 11, 11, 11}}, {48, {14, 12, 11, 11}}};
  int viste = 0;
  for (const Caso& c : casi) {
    std::string codice = Cod("R5N%02dF0G25V01", c.n);
    SCOPED_TRACE(codice);
    const auto* testo = RigheTabellaRidotto(codice);
    if (!testo) continue;  // the general check lists the tables still missing
    ++viste;
    auto divisioni = Divisioni(verifica::IndiciRighe(*testo), c.n, 2);
    ASSERT_EQ(divisioni.size(), 1u) << "the rows allow another split, or none";
    EXPECT_EQ(divisioni[0], c.gruppi);
  }
  EXPECT_GT(viste, 0);
}

std::set<std::vector<int>> Insieme(const std::string& codice) {
  const auto* testo = RigheTabellaRidotto(codice);
  if (!testo) return {};
  auto r = verifica::IndiciRighe(*testo);
  return {r.begin(), r.end()};
}

TEST(TreQuattroNuove, TerneDel24SulPrimoPassoDel23) {
  const auto* t23 = RigheTabellaRidotto("O5N23F0G33V01");
  const auto* t24 = RigheTabellaRidotto("O5N24F0G33V01");
  ASSERT_NE(t23, nullptr);
  ASSERT_NE(t24, nullptr);
  ASSERT_GE(t23->size(), 132u);
  auto passo1 = verifica::IndiciRighe({t23->begin(), t23->begin() + 132});
  std::set<std::vector<int>> attese(passo1.begin(), passo1.end());
  std::set<std::vector<int>> senza;
  for (const auto& r : verifica::IndiciRighe(*t24)) {
    bool con = std::count(r.begin(), r.end(), 23) || std::count(r.begin(), r.end(), 24);
    if (!con) senza.insert(r);
  }
  // the rows with neither 23 nor 24 are exactly those 132; every other row holds 23 or 24
  EXPECT_EQ(senza, attese);
  EXPECT_EQ(t24->size() - senza.size(), 99u);
}

TEST(TreQuattroNuove, TerneDel16AlPiuTreRigheInComune) {
  auto x = Insieme("O5N16F0G33V01");
  ASSERT_FALSE(x.empty());
  for (int b = 6; b <= 22; ++b) {
    if (b == 16) continue;
    auto y = Insieme(Cod("O5N%02dF0G33V01", b));
    int comuni = 0;
    for (const auto& r : x) comuni += y.count(r) ? 1 : 0;
    EXPECT_LE(comuni, 3) << b;
  }
}

}  // namespace
