// Rows that the tables must hold where they stand: quoted rows, the pieces of the rules, and the
// exact designs inside the tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/reduced/tables/TabelleRidotti.h"
#include "core/reduced/tables/VerificaRidotti.h"

namespace {

using zef::RigheTabellaRidotto;
namespace verifica = zef::verifica;

const std::vector<std::string>& Righe(const std::string& codice) {
  static const std::vector<std::string> vuota;
  const auto* r = RigheTabellaRidotto(codice);
  EXPECT_NE(r, nullptr) << codice;
  return r ? *r : vuota;
}

TEST(TabelleCitate, RigheAlLoroPosto) {
  struct Caso {
    const char* codice;
    int riga;  // 1-based
    const char* testo;
  };
  for (const Caso& c : std::initializer_list<Caso>{
           {"O5N18F0G22V01", 2, "3 4 5 8 14"},   {"O5N18F0G22V01", 7, "1 8 9 1013"},
           {"O5N21F0G22V01", 21, "1 4 141621"},  {"O5N24F0G22V01", 1, "1 7 111319"},
           {"O5N25F0G22V01", 1, "1 7 131925"},   {"O5N25F0G22V01", 2, "2 8 142021"},
           {"O5N25F0G22V01", 6, "1 10141822"},   {"O5N25F0G22V01", 11, "1 6 111621"},
           {"O5N25F0G22V01", 16, "1 2 3 4 5"},   {"O5N25F0G22V01", 21, "1 9 122023"},
           {"O5N25F0G22V01", 26, "1 8 151724"},  {"O5N25F0G22V01", 18, "1112131415"},
           {"O5N22F0G22V01", 27, "1 2 3 2122"},  {"O5N23F0G22V01", 22, "1 2 3 2223"},
           {"O5N26F0G22V01", 37, "1417242526"},  {"O5N58F0G22V01", 1, "1 2 6 1343"},
           {"O5N58F0G22V01", 4, "1 5 124258"},   {"O5N58F0G22V01", 16, "2 3 7 1444"},
           {"O5N58F0G22V01", 7, "1 9 202333"},   {"O5N58F0G22V01", 8, "1 10163941"},
           {"O5N58F0G22V01", 174, "3046475158"}, {"O5N59F0G22V01", 177, "3031354159"},
           {"O5N60F0G22V01", 1, "1 2 3 1334"},   {"O5N60F0G22V01", 183, "2834455260"},
           {"O5N61F0G22V01", 1, "1 2 4 1435"},   {"O5N61F0G22V01", 183, "2935465361"},
           {"O5N62F0G22V01", 1, "1 2 3 4 62"},   {"O5N62F0G22V01", 199, "5859606162"},
           {"O5N41F0G22V01", 1, "1 2 5 1230"},   {"O5N41F0G22V01", 82, "1921273641"},
           {"O5N38F0G22V01", 1, "1 2 4 8 26"},   {"O5N17F0G33V01", 1, "1 2 3 7 14"},
           {"O5N17F0G33V01", 2, "2 3 4 8 15"},   {"O5N17F0G33V01", 5, "1 5 6 7 11"},
           {"O5N20F0G33V01", 2, "3 7 8 1112"},   {"O5N20F0G33V01", 10, "1 11151619"},
           {"O5N23F0G33V01", 2, "3 4 6 9 11"},   {"O5N23F0G33V01", 14, "1 15161821"},
           {"O5N23F0G33V01", 22, "1 2 4 7 9"},   {"O5N23F0G33V01", 23, "2 7 8 1112"},
           {"O5N23F0G33V01", 98, "1 2 3 1116"},  {"O5N23F0G33V01", 143, "1 2 121323"},
           {"O5N23F0G33V01", 187, "1 6 121723"}, {"O5N09F0G44V01", 10, "1 2 3 4 9"},
           {"O5N09F0G44V01", 17, "1 2 3 5 8"},   {"O5N09F0G44V01", 18, "2 3 5 8 9"},
           {"O5N09F0G44V01", 29, "1 5 6 7 8"},   {"O5N09F0G44V01", 30, "5 6 7 8 9"},
           {"R5N10F0G15V01", 1, "1 2 3 4 5 "},   {"R5N90F0G15V01", 18, "8687888990"},
           {"R5N40F0G35V01", 1, "1 2 3 7 14"},   {"R5N40F0G35V01", 68, "9 10131617"},
           {"R5N40F0G35V01", 69, "1819202833"},  {"R5N40F0G35V01", 255, "3132343739"},
           {"R5N18F0G35V02", 2, "1011121314"},   {"R5N18F0G35V02", 36, "1215161718"},
           {"O5N79F0G23V01", 158, "5759657479"},
       }) {
    const auto& r = Righe(c.codice);
    if (static_cast<int>(r.size()) < c.riga) {
      ADD_FAILURE() << c.codice << " riga " << c.riga;
      continue;
    }
    EXPECT_EQ(r[c.riga - 1], c.testo) << c.codice << " riga " << c.riga;
  }
}

// Counts how many rows hold each t-subset of 1..n: the exact designs hold each once.
std::map<std::vector<int>, int> Conteggio(const std::vector<std::vector<int>>& righe, int t) {
  std::map<std::vector<int>, int> c;
  for (const auto& r : righe) {
    std::vector<int> sel(t);
    for (int i = 0; i < t; ++i) sel[i] = i;
    while (true) {
      std::vector<int> s;
      for (int i : sel) s.push_back(r[i]);
      ++c[s];
      int j = t - 1;
      while (j >= 0 && sel[j] == static_cast<int>(r.size()) - t + j) --j;
      if (j < 0) break;
      ++sel[j];
      for (int u = j + 1; u < t; ++u) sel[u] = sel[u - 1] + 1;
    }
  }
  return c;
}

TEST(TabelleCitate, DisegniEsatti) {
  struct Caso {
    const char* codice;
    int n, t;
    long sottoinsiemi;  // C(n, t): every one held exactly once
  };
  for (const Caso& c : std::initializer_list<Caso>{{"O5N21F0G22V01", 21, 2, 210},
                                                   {"O5N25F0G22V01", 25, 2, 300},
                                                   {"O5N41F0G22V01", 41, 2, 820},
                                                   {"O5N45F0G22V01", 45, 2, 990},
                                                   {"O5N61F0G22V01", 61, 2, 1830},
                                                   {"O5N65F0G22V01", 65, 2, 2080},
                                                   {"O5N17F0G33V01", 17, 3, 680},
                                                   {"O5N26F0G33V01", 26, 3, 2600}}) {
    SCOPED_TRACE(c.codice);
    auto conta = Conteggio(verifica::IndiciRighe(Righe(c.codice)), c.t);
    EXPECT_EQ(static_cast<long>(conta.size()), c.sottoinsiemi);
    for (const auto& [s, k] : conta) EXPECT_EQ(k, 1);
  }
}

TEST(TabelleCitate, RegoleTraTabelle) {
  auto indici = [](const char* c) { return verifica::IndiciRighe(Righe(c)); };
  // the eleven rows of 45 through position 45 give 44 its replaced rows; every other row stays
  auto n44 = indici("O5N44F0G22V01"), n45 = indici("O5N45F0G22V01");
  std::set<std::vector<int>> s44(n44.begin(), n44.end());
  int comuni = 0, con45 = 0;
  for (const auto& r : n45) {
    if (r.back() == 45) ++con45;
    comuni += s44.count(r) ? 1 : 0;
  }
  EXPECT_EQ(con45, 11);
  EXPECT_EQ(comuni, 88);
  EXPECT_EQ(Righe("O5N45F0G22V01").back(), "4142434445");
  // 62 and 66, 67 hold every row of 61 and of 65
  for (auto [grande, piccola] : {std::pair{"O5N62F0G22V01", "O5N61F0G22V01"},
                                 {"O5N66F0G22V01", "O5N65F0G22V01"},
                                 {"O5N67F0G22V01", "O5N65F0G22V01"}}) {
    auto g = indici(grande);
    std::set<std::vector<int>> sg(g.begin(), g.end());
    for (const auto& r : indici(piccola)) EXPECT_TRUE(sg.count(r)) << grande;
  }
  // in 90 numbers of 2 out of 3 rows 100 to 198 are rows 1 to 99 raised by 45
  auto n90 = indici("O5N90F0G23V01");
  ASSERT_EQ(n90.size(), 198u);
  for (size_t i = 0; i < 99; ++i) {
    auto r = n90[i];
    for (int& p : r) p += 45;
    EXPECT_EQ(n90[i + 99], r);
  }
  // 25 of 3 out of 3 keeps 207 rows of 26 and leaves out the three named
  auto n25 = indici("O5N25F0G33V01"), n26 = indici("O5N26F0G33V01");
  std::set<std::vector<int>> s25(n25.begin(), n25.end());
  int tenute = 0;
  for (const auto& r : n26) tenute += s25.count(r) ? 1 : 0;
  EXPECT_EQ(tenute, 207);
  for (const char* via : {"6 7 121516", "2 4 132324", "3 10121921"})
    EXPECT_FALSE(s25.count(verifica::IndiciRighe({via})[0])) << via;
}

TEST(TabelleCitate, DueNumeri) {
  // every position of 1..N in exactly one row, rows of four characters
  for (int n = 4; n <= 48; n += 2) {
    char b[16];
    std::snprintf(b, sizeof b, n == 48 ? "R6N48F4G56V01" : "R2N%02dF0G12V01", n);
    const auto& r = Righe(b);
    ASSERT_EQ(static_cast<int>(r.size()), n / 2) << b;
    std::vector<int> volte(n + 1, 0);
    for (const auto& s : r) {
      EXPECT_EQ(s.size(), 4u) << b;
      auto indici = verifica::IndiciRighe({s});
      for (int p : indici[0]) {
        ASSERT_GE(p, 1);
        ASSERT_LE(p, n);
        ++volte[p];
      }
    }
    for (int p = 1; p <= n; ++p) EXPECT_EQ(volte[p], 1) << b << " posizione " << p;
  }
  EXPECT_EQ(Righe("R2N04F0G12V01"), (std::vector<std::string>{"1 2 ", "3 4 "}));
  EXPECT_EQ(Righe("R6N48F4G56V01").back(), "7 40");
  EXPECT_EQ(Righe("R2N30F0G12V01")[8], "7 9 ");
}

}  // namespace

namespace {

// For g = 2..5 the smallest h with g if h, and how many 5-sets some row meets in 4 or more.
TEST(TabelleCitate, ProfiloDelleVarianti) {
  struct Caso {
    const char* codice;
    int n;
    int minimo[4];
    int quinte;
  };
  for (const Caso& c : std::initializer_list<Caso>{{"R5N15F0G35V01", 15, {3, 5, 9, 13}, 639},
                                                   {"R5N15F0G35V08", 15, {2, 4, 8, 10}, 2142},
                                                   {"R5N17F0G35V01", 17, {2, 5, 10, 14}, 1073},
                                                   {"R5N18F0G35V01", 18, {2, 5, 10, 14}, 1326},
                                                   {"R5N18F0G35V02", 18, {3, 5, 9, 13}, 1872},
                                                   {"R5N17F0G35V04", 17, {2, 5, 8, 12}, 2563}}) {
    SCOPED_TRACE(c.codice);
    auto righe = verifica::IndiciRighe(Righe(c.codice));
    for (int g = 2; g <= 5; ++g) {
      int h = c.minimo[g - 2];
      EXPECT_TRUE(verifica::GaranziaTenuta(righe, c.n, g, h)) << g << " su " << h;
      EXPECT_FALSE(verifica::GaranziaTenuta(righe, c.n, g, h - 1)) << g << " su " << h - 1;
    }
    auto maschere = verifica::Maschere(righe);
    int quinte = 0;
    verifica::PerOgniSottoinsieme(c.n, 5, [&](verifica::Maschera s) {
      for (auto m : maschere)
        if (verifica::Conta(m & s) >= 4) {
          ++quinte;
          break;
        }
      return true;
    });
    EXPECT_EQ(quinte, c.quinte);
  }
  // Variant 04: every position in 13 to 16 rows, every pair in 2 to 6.
  const auto v04 = verifica::IndiciRighe(Righe("R5N17F0G35V04"));
  for (int t : {1, 2}) {
    SCOPED_TRACE(testing::Message() << "t=" << t);
    const auto conta = Conteggio(v04, t);
    EXPECT_EQ(conta.size(), t == 1 ? 17u : 136u);
    for (const auto& [s, k] : conta) {
      EXPECT_GE(k, t == 1 ? 13 : 2) << s[0];
      EXPECT_LE(k, t == 1 ? 16 : 6) << s[0];
    }
  }
}

}  // namespace

namespace {

using Insieme = std::set<std::vector<int>>;

Insieme ComeInsieme(const std::vector<std::vector<int>>& righe) {
  Insieme s;
  for (auto r : righe) {
    std::sort(r.begin(), r.end());
    s.insert(r);
  }
  return s;
}

// S17 and T23 as the tables of 3 out of 5 describe them are the 3 out of 3 tables for 17 and 23,
// and the tables of two groups are those groups side by side.
TEST(TabelleCitate, GruppiCondivisi) {
  Insieme s17, t23;
  for (int a : {1, 2, 4, 8})
    for (int b = 0; b < 17; ++b) {
      std::vector<int> r;
      for (int x : {0, 1, 2, 6, 13}) r.push_back((a * x + b) % 17 + 1);
      std::sort(r.begin(), r.end());
      s17.insert(r);
    }
  for (std::vector<int> base : {std::vector<int>{1, 2, 3, 11, 16},
                                {1, 2, 4, 7, 9},
                                {1, 2, 5, 6, 18},
                                {1, 2, 8, 17, 21},
                                {1, 3, 5, 9, 15},
                                {1, 4, 8, 13, 16}})
    for (int s = 0; s < 22; ++s) {
      std::vector<int> r;
      for (int p : base) r.push_back((p - 1 + s) % 22 + 1);
      std::sort(r.begin(), r.end());
      t23.insert(r);
    }
  for (int x = 1; x <= 11; ++x)
    for (int y = x + 1; y <= 11; ++y) t23.insert({x, y, x + 11, y + 11, 23});
  EXPECT_EQ(ComeInsieme(verifica::IndiciRighe(Righe("O5N17F0G33V01"))), s17);
  EXPECT_EQ(ComeInsieme(verifica::IndiciRighe(Righe("O5N23F0G33V01"))), t23);
  auto alzate = [](const std::string& codice, int k) {
    Insieme s;
    for (auto r : verifica::IndiciRighe(Righe(codice))) {
      for (int& p : r) p += k;
      std::sort(r.begin(), r.end());
      s.insert(r);
    }
    return s;
  };
  for (auto [codice, seconda] : {std::pair{"R5N35F0G35V01", "O5N18F0G33V01"},
                                 {"R5N39F0G35V01", "O5N22F0G33V01"},
                                 {"R5N40F0G35V01", "O5N23F0G33V01"}}) {
    Insieme atteso = s17;
    for (const auto& r : alzate(seconda, 17)) atteso.insert(r);
    EXPECT_EQ(ComeInsieme(verifica::IndiciRighe(Righe(codice))), atteso) << codice;
  }
}

// In every pair table of five the least-used position stands in exactly ceil((N - 1) / 4) rows.
TEST(TabelleCitate, PosizioniMenoUsate) {
  for (int n = 6; n <= 77; ++n) {
    char b[16];
    std::snprintf(b, sizeof b, "O5N%02dF0G22V01", n);
    const auto* t = RigheTabellaRidotto(b);
    if (!t) continue;
    std::vector<int> volte(n + 1, 0);
    for (const auto& r : verifica::IndiciRighe(*t))
      for (int p : r) ++volte[p];
    EXPECT_EQ(*std::min_element(volte.begin() + 1, volte.end()), (n - 1 + 3) / 4) << b;
  }
  // 60 takes the rows of 61 with 61 replaced: position 1 in 29 rows, 2 in 16, the rest in 15
  std::vector<int> volte(61, 0);
  for (const auto& r : verifica::IndiciRighe(Righe("O5N60F0G22V01")))
    for (int p : r) ++volte[p];
  EXPECT_EQ(volte[1], 29);
  EXPECT_EQ(volte[2], 16);
  for (int p = 3; p <= 60; ++p) EXPECT_EQ(volte[p], 15) << p;
}

}  // namespace
