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
  char c[32];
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
                       {"R6N15F0G46V01", 19}, {"R6N17F0G46V01", 33}, {"R6N18F0G46V01", 42},
                       {"R6N19F0G46V01", 54}, {"R6N12F0G56V01", 38}, {"R6N13F0G56V01", 61},
                       {"R6N14F0G56V01", 98}, {"R6N15F0G56V01", 142}};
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
  // 5 out of 6 for 12: the six labels a row leaves out form a row too, so every label stands in 19
  // rows.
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
  // 4 out of 6 for 18: every label stands in 14 rows.
  const auto diciotto = LeggiRighe(StringheTabella("R6N18F0G46V01"));
  const auto per18 = RighePerIndice(diciotto, 18);
  for (int x = 1; x <= 18; ++x) EXPECT_EQ(per18[static_cast<size_t>(x)], 14) << x;
  // From 18 numbers on the tables also hold three of every four.
  EXPECT_TRUE(Copertura(diciotto, 18).Garanzia(3, 4));
  EXPECT_TRUE(Copertura(LeggiRighe(StringheTabella("R6N19F0G46V01")), 19).Garanzia(3, 4));
}

TEST(TabATreSeQuattroNuove, TrentaseiTreGruppiDiDodici) {
  VerificaTabella({"O6N36F0G34V01", 219, "122333", O::Lessicografico, true, C::Dodici});
  const auto& s = StringheTabella("O6N36F0G34V01");
  ASSERT_EQ(s.size(), 219u);
  EXPECT_EQ(s[0], "1 2 3 5 1421");
  EXPECT_EQ(s[1], "1 2 4 8 1823");
  EXPECT_EQ(s[2], "1 2 5 7 1624");
  EXPECT_EQ(s[3], "1 2 5 9 1322");
  EXPECT_EQ(s.back(), "212223242932");
  const auto righe = LeggiRighe(s);
  EXPECT_TRUE(SenzaRipetizioni(righe));
  EXPECT_TRUE(Assenti(righe, 36).empty());
  // Adding 12 (37-48 counting as 1-12) maps the table onto itself.
  const std::set<std::vector<int>> tutte(righe.begin(), righe.end());
  for (const auto& r : righe) {
    std::vector<int> spostata;
    for (int x : r) spostata.push_back((x + 11) % 36 + 1);
    std::sort(spostata.begin(), spostata.end());
    EXPECT_TRUE(tutte.count(spostata)) << s[0];
  }
  // Every row: four positions of one group and a pair of the next.
  const int coppie[6][2] = {{1, 10}, {2, 9}, {3, 7}, {4, 12}, {5, 8}, {6, 11}};
  for (const auto& r : righe) {
    int perGruppo[3] = {0, 0, 0};
    for (int x : r) ++perGruppo[(x - 1) / 12];
    int blocco = -1;
    for (int g = 0; g < 3; ++g)
      if (perGruppo[g] == 4) blocco = g;
    ASSERT_GE(blocco, 0);
    const int dopo = (blocco + 1) % 3;
    EXPECT_EQ(perGruppo[dopo], 2);
    std::vector<int> coppia;
    for (int x : r)
      if ((x - 1) / 12 == dopo) coppia.push_back((x - 1) % 12 + 1);
    bool designata = false;
    for (const auto& c : coppie)
      designata =
          designata || (coppia[0] == std::min(c[0], c[1]) && coppia[1] == std::max(c[0], c[1]));
    EXPECT_TRUE(designata);
  }
  // With each pair of 13-24 the blocks hold every two of 1-12; with 14 21 all but 1 and 10.
  for (const auto& c : coppie) {
    const int p = c[0] + 12, q = c[1] + 12;
    int conPrimo = 0;
    for (const auto& r : righe) conPrimo += r[3] <= 12 && r[4] == p && r[5] == q;
    EXPECT_EQ(conPrimo, p == 14 ? 13 : 12) << p << " " << q;
    for (int a = 1; a <= 12; ++a)
      for (int b = a + 1; b <= 12; ++b)
        EXPECT_EQ(RigheCon(righe, {a, b, p, q}) > 0, !(p == 14 && a == 1 && b == 10))
            << a << " " << b << " " << p;
  }
  EXPECT_EQ(RigheCon(righe, {3, 4, 9, 10, 14, 21}), 1);
  EXPECT_EQ(RigheCon(righe, {3, 4, 9, 10, 18, 23}), 1);
}

}  // namespace
}  // namespace zef::taba
