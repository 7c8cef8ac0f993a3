// The six-number tables with guarantees out of 6 and the three-number tables:
// guarantee of every code that reaches a table, stored form, order, rows the
// tables pin, the labels in no row and the pair tables' structure.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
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

TEST(TabASuSei, TabelleScritte) {
  struct Caso {
    const char* codice;
    int righe;
    const char* profilo;
    C chiusura;
  };
  for (const Caso& k : std::initializer_list<Caso>{{"R6N10F0G46V01", 3, "112234", C::Dodici},
                                                   {"R6N11F0G46V01", 5, "112334", C::Libera},
                                                   {"R6N10F0G36V01", 2, "011223", C::Dodici},
                                                   {"R6N13F0G36V01", 2, "011223", C::Dodici},
                                                   {"R6N14F0G36V01", 4, "111223", C::Dodici},
                                                   {"R6N13F0G26V01", 2, "000112", C::Dodici},
                                                   {"R6N30F0G26V01", 5, "111112", C::Dodici},
                                                   {"R6N31F0G26V01", 7, "111112", C::Dodici},
                                                   {"R6N47F0G26V01", 17, "111112", C::Dodici},
                                                   {"R6N08F0G56V01", 4, "122345", C::Dodici},
                                                   {"R6N09F0G56V01", 7, "123345", C::Dodici},
                                                   {"R6N10F0G56V01", 14, "123345", C::Dodici},
                                                   {"R6N11F0G56V01", 22, "123345", C::Dodici}}) {
    SCOPED_TRACE(testing::Message() << "row " << k.codice);
    VerificaTabella({k.codice, k.righe, k.profilo, O::Lessicografico, true, k.chiusura});
  }
  // The 5 out of 6 table for 11: every label in 12 rows, every pair in 6.
  const auto cinque = LeggiRighe(StringheTabella("R6N11F0G56V01"));
  for (int a = 1; a <= 11; ++a) {
    EXPECT_EQ(RigheCon(cinque, {a}), 12);
    for (int b = a + 1; b <= 11; ++b) EXPECT_EQ(RigheCon(cinque, {a, b}), 6);
  }
  // Rows 2 and 5 of the 4 out of 6 table for 11 are 11 characters.
  const auto& undici = StringheTabella("R6N11F0G46V01");
  EXPECT_EQ(undici[1], "1 3 4 5 6 9");
  EXPECT_EQ(undici[4], "3 4 5 6 7 8");
  // Label 7 stands in no row of the 3 out of 6 tables for 10 to 13.
  for (int n = 10; n <= 13; ++n)
    EXPECT_EQ(Assenti(LeggiRighe(StringheTabella(Codice("R6N%02dF0G36V01", n))), n),
              std::vector<int>{7})
        << n;
}

TEST(TabASuSei, DueSuCinqueEDueSuSei) {
  // The first two tables serve 2 out of 6 over N and 2 out of 5 over N - 1.
  struct Caso {
    const char* codice;
    int n;
    std::vector<int> assenti;
  };
  for (const Caso& k : std::initializer_list<Caso>{{"O6N10F0G25V01", 11, {9, 10, 11}},
                                                   {"O6N11F0G25V01", 12, {10, 11, 12}}}) {
    SCOPED_TRACE(k.codice);
    const auto righe = LeggiRighe(StringheTabella(k.codice));
    ASSERT_EQ(righe.size(), 2u);
    EXPECT_TRUE(Copertura(righe, k.n).Garanzia(2, 6));
    EXPECT_TRUE(Copertura(righe, k.n - 1).Garanzia(2, 5));
    EXPECT_FALSE(Copertura(righe, k.n).Garanzia(2, 5));
    EXPECT_EQ(Assenti(righe, k.n), k.assenti);
    for (const auto& s : StringheTabella(k.codice)) EXPECT_EQ(s.size(), 12u);
  }
}

TEST(TabASuSei, TabelleMesseInsiemeDaiGruppi) {
  // 3 out of 6 (row counts of the member table) and 2 out of 6.
  const std::map<int, int> treSuSei = {{11, 2},  {12, 2},  {15, 4},  {17, 6},  {18, 7}, {19, 9},
                                       {20, 10}, {21, 13}, {22, 15}, {23, 17}, {25, 22}};
  for (const auto& [n, righe] : treSuSei) {
    const std::string c = Codice("R6N%02dF0G36V01", n);
    VerificaTabella({c.c_str(), righe, nullptr, O::Lessicografico, false, C::Dodici});
    EXPECT_TRUE(SenzaRipetizioni(LeggiRighe(StringheTabella(c)))) << c;
  }
  const std::map<int, int> dueSuSei = {{16, 3},  {17, 3},  {18, 3},  {19, 3},  {20, 3},  {21, 4},
                                       {22, 4},  {23, 4},  {24, 4},  {25, 4},  {26, 5},  {27, 5},
                                       {28, 5},  {29, 5},  {32, 7},  {33, 7},  {34, 8},  {35, 9},
                                       {36, 9},  {37, 10}, {38, 11}, {39, 11}, {40, 12}, {41, 13},
                                       {42, 13}, {43, 14}, {44, 15}, {45, 15}, {46, 16}, {48, 18}};
  for (const auto& [n, righe] : dueSuSei) {
    const std::string c = Codice("R6N%02dF0G26V01", n);
    VerificaTabella({c.c_str(), righe, nullptr, O::Lessicografico, false, C::Dodici});
    const auto r = LeggiRighe(StringheTabella(c));
    EXPECT_TRUE(SenzaRipetizioni(r)) << c;
    // From 26 labels on every label stands in a row; below, 5 - rows labels do not.
    EXPECT_EQ(static_cast<int>(Assenti(r, n).size()), n >= 26 ? 0 : 5 - righe) << c;
  }
}

TEST(TabATreNumeri, AccantoATreFisse) {
  for (int n = 4; n <= 22; ++n) {
    const std::string c = Codice("O6N%02dF3G44V01", n);
    SCOPED_TRACE(c);
    const auto& s = StringheTabella(c);
    const size_t righe = static_cast<size_t>((n + 2) / 3);
    ASSERT_EQ(s.size(), righe);
    for (const auto& r : s) {
      EXPECT_EQ(FormaRiga(r, 3, n + 3), "") << r;
      EXPECT_NE(r.back(), ' ');
    }
    const auto r = LeggiRighe(s);
    EXPECT_TRUE(SenzaRipetizioni(r));
    // Rows 1 to n - 1 share no value; the last completes them with row 1's values.
    std::map<int, int> conta;
    for (const auto& riga : r)
      for (int x : riga) ++conta[x];
    for (int v = 4; v <= n + 3; ++v) EXPECT_GE(conta[v], 1) << v;
    for (const auto& [v, volte] : conta) {
      EXPECT_GE(v, 4);
      EXPECT_LE(volte, 2) << v;
      if (volte == 2) {
        EXPECT_TRUE(RigheCon({r.front()}, {v}) == 1 && RigheCon({r.back()}, {v}) == 1) << v;
      }
    }
  }
  EXPECT_EQ(StringheTabella("O6N04F3G44V01"), (std::vector<std::string>{"4 5 7", "5 6 7"}));
  EXPECT_EQ(LeggiRiga(StringheTabella("O6N22F3G44V01").back()), (std::vector<int>{8, 9, 21}));
}

TEST(TabATreNumeri, TabelleDelleCoppie) {
  for (int n = 4; n <= 37; ++n) {
    const std::string c = Codice("O3N%02dF0G22V01", n);
    SCOPED_TRACE(c);
    const auto& s = StringheTabella(c);
    const int attese = (n * ((n - 1 + 1) / 2) + 2) / 3;
    ASSERT_EQ(static_cast<int>(s.size()), attese);
    for (const auto& r : s) {
      EXPECT_EQ(FormaRiga(r, 3, n), "") << r;
      EXPECT_NE(r.back(), ' ');
    }
    const auto r = LeggiRighe(s);
    EXPECT_TRUE(SenzaRipetizioni(r));
    // Every pair in a row; the pairs in more than one row as the remainder by 6 says.
    std::map<std::pair<int, int>, int> coppie;
    for (const auto& t : r) {
      ++coppie[{t[0], t[1]}];
      ++coppie[{t[0], t[2]}];
      ++coppie[{t[1], t[2]}];
    }
    int doppie = 0, triple = 0;
    for (int a = 1; a <= n; ++a)
      for (int b = a + 1; b <= n; ++b) {
        const int v = coppie[{a, b}];
        EXPECT_GE(v, 1) << a << " " << b;
        doppie += v == 2;
        triple += v == 3;
      }
    switch (n % 6) {
      case 1:
      case 3:
        EXPECT_EQ(doppie + triple, 0);
        break;
      case 5:
        EXPECT_EQ(doppie, 0);
        EXPECT_EQ(triple, 1);
        break;
      case 0:
        EXPECT_EQ(doppie, n / 2);
        break;
      default:
        EXPECT_EQ(doppie, (n + 2) / 2);
    }
  }
  EXPECT_EQ(StringheTabella("O3N06F0G22V01"),
            (std::vector<std::string>{"2 3 5", "3 4 6", "1 4 5", "2 5 6", "1 3 6", "1 2 4"}));
  const auto& s37 = StringheTabella("O3N37F0G22V01");
  ASSERT_EQ(s37.size(), 222u);
  for (int k = 0; k < 18; ++k)
    EXPECT_EQ(LeggiRiga(s37[static_cast<size_t>(k)]), (std::vector<int>{1, 2 * k + 2, 2 * k + 3}));
  EXPECT_EQ(s37[17], "1 3637");
  EXPECT_EQ(s37[18], "2 4 25");
  EXPECT_EQ(s37[19], "2 5 6");
  EXPECT_EQ(s37[20], "2 7 11");
  EXPECT_EQ(s37[21], "2 8 23");
  EXPECT_EQ(s37[219], "272836");
  EXPECT_EQ(s37[220], "273135");
  EXPECT_EQ(s37[221], "303337");
  // The tables for 16, 20, 22, 28 and 32 open with the Steiner system one smaller.
  for (int n : {16, 20, 22, 28, 32}) {
    const auto& grande = StringheTabella(Codice("O3N%02dF0G22V01", n));
    const auto& piccola = StringheTabella(Codice("O3N%02dF0G22V01", n - 1));
    EXPECT_TRUE(std::equal(piccola.begin(), piccola.end(), grande.begin())) << n;
  }
}

}  // namespace
}  // namespace zef::taba
