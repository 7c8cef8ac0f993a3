// The 3 if 4 tables found later and the 3 out of 6 tables put together from a
// 3 if 3 group and a 3 if 4 group: count, form, order, guarantee, every row
// needed, and the two groups that no row crosses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>

#include "ControlliTabA.h"

namespace zef::taba {
namespace {

using O = Ordine;
using C = Chiusura;

std::string Codice(const char* formato, int n) {
  char c[16];
  std::snprintf(c, sizeof c, formato, n);
  return c;
}

TEST(TabATreSuSeiComposte, DueGruppiSenzaRigheCheLiAttraversano) {
  struct Caso {
    int n, righe, tripla;  // the triple group is 1..tripla, the quadruple group the rest
  };
  for (const Caso& k : std::initializer_list<Caso>{{16, 5, 6},
                                                   {24, 20, 11},
                                                   {26, 25, 11},
                                                   {27, 27, 11},
                                                   {28, 31, 12},
                                                   {29, 35, 12},
                                                   {30, 39, 12},
                                                   {31, 45, 14},
                                                   {32, 49, 14},
                                                   {33, 55, 14}}) {
    const std::string c = Codice("R6N%02dF0G36V01", k.n);
    SCOPED_TRACE(c);
    VerificaTabella({c.c_str(), k.righe, nullptr, O::Lessicografico, true, C::Dodici});
    const auto righe = LeggiRighe(StringheTabella(c));
    EXPECT_TRUE(SenzaRipetizioni(righe));
    EXPECT_TRUE(Assenti(righe, k.n).empty());
    Righe tripla, quadrupla;
    for (const auto& r : righe) {
      const bool dentro = r.back() <= k.tripla;
      EXPECT_TRUE(dentro || r.front() > k.tripla) << "la riga attraversa i gruppi";
      (dentro ? tripla : quadrupla).push_back(r);
    }
    // Every three of the first group in a row, three of every four of the second.
    EXPECT_TRUE(Copertura(tripla, k.tripla).Garanzia(3, 3));
    for (auto& r : quadrupla)
      for (int& x : r) x -= k.tripla;
    EXPECT_TRUE(Copertura(quadrupla, k.n - k.tripla).Garanzia(3, 4));
    // Exactly 3 out of 6: two labels of one group and three of the other meet no row in three.
    EXPECT_FALSE(Copertura(righe, k.n).Garanzia(3, 5));
  }
}

TEST(TabASuSeiCercate, ConteggioGaranziaERigheNecessarie) {
  struct Caso {
    const char* codice;
    int righe;
  };
  const Caso casi[] = {{"R6N12F0G46V01", 6},  {"R6N13F0G46V01", 10}, {"R6N14F0G46V01", 14},
                       {"R6N15F0G46V01", 19}, {"R6N12F0G56V01", 38}};
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.codice);
    VerificaTabella({k.codice, k.righe, nullptr, O::Lessicografico, true, C::Dodici});
    const auto righe = LeggiRighe(StringheTabella(k.codice));
    const int n = NumeriDelCodice(k.codice);
    const int g = k.codice[8] - '0';
    EXPECT_TRUE(SenzaRipetizioni(righe));
    EXPECT_TRUE(Assenti(righe, n).empty());
    // The guarantee is exactly g out of 6: no table serves one more.
    EXPECT_FALSE(Copertura(righe, n).Garanzia(g + 1, 6));
  }
  // 5 out of 6 for 12: the six labels a row leaves out form a row too, so every label stands in 19 rows.
  const auto dodici = LeggiRighe(StringheTabella("R6N12F0G56V01"));
  const std::set<std::vector<int>> tutte(dodici.begin(), dodici.end());
  for (const auto& r : dodici) {
    std::vector<int> resto;
    for (int x = 1; x <= 12; ++x)
      if (std::find(r.begin(), r.end(), x) == r.end()) resto.push_back(x);
    EXPECT_TRUE(tutte.count(resto));
  }
  const auto conta = RighePerIndice(dodici, 12);
  for (int x = 1; x <= 12; ++x) EXPECT_EQ(conta[static_cast<size_t>(x)], 19) << x;
  // 4 out of 6 for 14: two orbits of seven under i -> i + 1 within 1-7 and within 8-14.
  const auto quattordici = LeggiRighe(StringheTabella("R6N14F0G46V01"));
  const std::set<std::vector<int>> righe14(quattordici.begin(), quattordici.end());
  for (const auto& r : quattordici) {
    std::vector<int> immagine;
    for (int x : r) immagine.push_back(x <= 7 ? x % 7 + 1 : (x - 7) % 7 + 8);
    std::sort(immagine.begin(), immagine.end());
    EXPECT_TRUE(righe14.count(immagine));
  }
}

}  // namespace
}  // namespace zef::taba
