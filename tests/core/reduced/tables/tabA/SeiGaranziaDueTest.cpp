// The six-number tables of guarantee 2: 2 out of 2, 2 out of 3, 2 if 4 and
// 2 if 5 - shape, stored form, guarantee, profile, needed rows and the rows
// that the rules pin.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>

#include "ControlliTabA.h"

namespace zef::taba {
namespace {

using O = Ordine;
using C = Chiusura;

// Runs the expected entries through VerificaTabella, then reads the stored strings directly for
// two more checks: the exact length of rows that end below 10, and how often each index occurs.
TEST(TabADueSuDue, FormaGaranziaEOrdine) {
  const Attesa attese[] = {
      {"O6N07F0G22V01", 3, "122345", O::Lessicografico, false, C::Libera},
      {"O6N09F0G22V01", 3, nullptr, O::Lessicografico, false, C::Libera},
      {"O6N10F0G22V01", 4, nullptr, O::Lessicografico, false, C::Libera},
      {"O6N11F0G22V01", 6, nullptr, O::Libero, false, C::Libera},
      {"O6N12F0G22V01", 6, nullptr, O::Libero, false, C::Libera},
      {"O6N13F0G22V01", 7, nullptr, O::Libero, false, C::Libera},
      {"O6N14F0G22V01", 7, nullptr, O::Lessicografico, false, C::Libera},
      {"O6N15F0G22V01", 10, nullptr, O::Libero, false, C::Libera},
      {"O6N16F0G22V01", 10, nullptr, O::Libero, false, C::Libera},
      {"O6N17F0G22V01", 12, nullptr, O::Libero, false, C::Libera},
      {"O6N18F0G22V01", 12, nullptr, O::Libero, false, C::Libera},
      {"O6N19F0G22V01", 15, nullptr, O::Libero, false, C::Libera},
      {"O6N20F0G22V01", 16, nullptr, O::Libero, false, C::Libera},
      {"O6N21F0G22V01", 17, nullptr, O::Libero, false, C::Libera},
      {"O6N22F0G22V01", 19, nullptr, O::Libero, false, C::Libera},
      {"O6N23F0G22V01", 21, nullptr, O::Libero, false, C::Libera},
      {"O6N24F0G22V01", 22, nullptr, O::Libero, false, C::Libera},
      {"O6N25F0G22V01", 23, nullptr, O::Libero, false, C::Libera},
      {"O6N26F0G22V01", 24, nullptr, O::Libero, false, C::Libera},
      {"O6N29F0G22V01", 30, nullptr, O::Lessicografico, false, C::Libera},
      {"O6N33F0G22V01", 39, nullptr, O::Lessicografico, false, C::Libera},
      {"O6N27F0G22V01", 27, nullptr, O::Libero, false, C::Libera},
      {"O6N28F0G22V01", 28, nullptr, O::Libero, false, C::Libera},
      {"O6N30F0G22V01", 31, nullptr, O::Libero, false, C::Libera},
      {"O6N31F0G22V01", 31, nullptr, O::Libero, false, C::Libera},
      {"O6N32F0G22V01", 38, nullptr, O::Libero, false, C::Libera},
      {"O6N42F0G22V01", 63, nullptr, O::Lessicografico, false, C::Libera},
      {"O6N43F0G22V01", 65, nullptr, O::Lessicografico, false, C::Libera},
      {"O6N44F0G22V01", 67, nullptr, O::Lessicografico, false, C::Libera},
      {"O6N47F0G22V01", 79, nullptr, O::Lessicografico, false, C::Libera},
      {"O6N48F0G22V01", 81, nullptr, O::Lessicografico, false, C::Libera},
  };
  // Rows ending in a one-digit index are 11 characters, save these nine.
  const std::set<std::pair<std::string, int>> dodici = {
      {"O6N42F0G22V01", 2},  {"O6N42F0G22V01", 10}, {"O6N43F0G22V01", 1},
      {"O6N44F0G22V01", 2},  {"O6N45F0G22V01", 1},  {"O6N47F0G22V01", 2},
      {"O6N47F0G22V01", 11}, {"O6N48F0G22V01", 2},  {"O6N48F0G22V01", 11}};
  for (const Attesa& a : attese) {
    VerificaTabella(a);
    SCOPED_TRACE(a.codice);
    const auto& s = StringheTabella(a.codice);
    const int n = NumeriDelCodice(a.codice);
    for (size_t k = 0; k < s.size(); ++k) {
      const auto r = LeggiRiga(s[k]);
      // An index takes two characters, so a row ending in 10 or more fills twelve, as in "2 3 4
      // 111213". A one-digit ending leaves the length open: 11 characters, or 12 with a trailing
      // blank.
      if (r.back() >= 10) continue;
      // The set numbers rows from one and the loop from zero, hence k + 1: row 2 of O6N42F0G22V01
      // is s[1].
      EXPECT_EQ(s[k].size(), dodici.count({a.codice, static_cast<int>(k) + 1}) ? 12u : 11u) << s[k];
    }
    // Every index stands in at least two rows.
    const auto conta = RighePerIndice(LeggiRighe(s), n);
    // conta is indexed by the position itself, so the loop starts at 1. A row gives an index five
    // companions; with 7 positions it must meet six, so one row can never be enough.
    for (int x = 1; x <= n; ++x) EXPECT_GE(conta[static_cast<size_t>(x)], 2) << x;
  }
}

// Three rows of six have 18 places. With nine positions standing in at least two rows each, every
// position is missing from exactly one row, so the rows leave out three disjoint threes. Five
// drawn numbers put at most one in some three, and the row without that three holds the other
// four.
TEST(TabADueSuDue, TabellaPerNoveServeAncheQuattroSuCinqueESei) {
  Copertura c(LeggiRighe(StringheTabella("O6N09F0G22V01")), 9);
  EXPECT_TRUE(c.Garanzia(4, 5));
  // Follows from the five-number case, since any six drawn numbers contain five.
  EXPECT_TRUE(c.Garanzia(4, 6));
}

TEST(TabADueSuDue, RigheFissateDalleRegole) {
  struct Caso {
    const char* codice;
    int riga;
    const char* testo;
  };
  // The list type is spelled out because a range-for cannot deduce it from nested braces alone.
  for (const Caso& k : std::initializer_list<Caso>{
           {"O6N14F0G22V01", 1, "1 2 3 8 9 10"},  {"O6N18F0G22V01", 1, "2 3 4 111213"},
           {"O6N22F0G22V01", 1, "3 4 5 141516"},  {"O6N27F0G22V01", 1, "1 2 3 6 1423"},
           {"O6N28F0G22V01", 1, "1 2 5 162123"},  {"O6N31F0G22V01", 1, "2 3 5 101420"},
           {"O6N30F0G22V01", 12, "131416212528"}, {"O6N30F0G22V01", 18, "5 6 19202227"},
           {"O6N30F0G22V01", 22, "4 6 10232426"}, {"O6N30F0G22V01", 27, "5 9 15272829"},
           {"O6N30F0G22V01", 29, "2 7 9 111730"}, {"O6N30F0G22V01", 30, "1 3 5 8 1218"},
           {"O6N32F0G22V01", 32, "1 2 3 4 5 32"}, {"O6N32F0G22V01", 38, "7 1126273132"},
           {"O6N48F0G22V01", 2, "1 3 4 5 6 7 "},  {"O6N48F0G22V01", 11, "2 4 5 6 7 8 "},
           {"O6N42F0G22V01", 2, "1 3 4 5 6 7 "},  {"O6N43F0G22V01", 1, "1 2 3 5 6 7 "},
           {"O6N44F0G22V01", 2, "1 2 3 5 6 7 "},  {"O6N47F0G22V01", 2, "1 3 5 6 7 8 "}}) {
    const auto& s = StringheTabella(k.codice);
    // Must come before the indexing below: a short table ends the test here instead of being read
    // past its end.
    ASSERT_GE(static_cast<int>(s.size()), k.riga) << k.codice;
    // Compares the raw text, so blanks count: "1 3 4 5 6 7 " matches only with its trailing blank.
    // riga is one-based.
    EXPECT_EQ(s[static_cast<size_t>(k.riga - 1)], k.testo) << k.codice << " riga " << k.riga;
  }
  // The cyclic tables: row k is the base row moved on by k - 1.
  const auto c27 = LeggiRighe(StringheTabella("O6N27F0G22V01"));
  // The base row 1 2 3 6 14 23, pinned above, with one added to each position.
  EXPECT_EQ(c27[1], (std::vector<int>{2, 3, 4, 7, 15, 24}));
  // Moving on by 26 in a cycle of 27 is moving back by one: 1 wraps to 27, and 2 3 6 14 23 become
  // 1 2 5 13 22. The row is kept ascending, so 27 comes last.
  EXPECT_EQ(c27[26], (std::vector<int>{1, 2, 5, 13, 22, 27}));
}

TEST(TabADueSuDue, PianoProiettivoDiOrdineCinque) {
  const auto righe = LeggiRighe(StringheTabella("O6N31F0G22V01"));
  // Exactly one, not at least one: 31 rows with 15 pairs each give 465, the number of pairs among
  // 31 positions, so a pair held twice would leave another uncovered.
  for (int i = 1; i <= 31; ++i)
    for (int j = i + 1; j <= 31; ++j) EXPECT_EQ(RigheCon(righe, {i, j}), 1) << i << " " << j;
  // The dual property of the plane: any two different rows meet in a single position.
  for (size_t a = 0; a < righe.size(); ++a)
    for (size_t b = a + 1; b < righe.size(); ++b) {
      int comuni = 0;
      // Asks a one-row table about one number at a time, so each call adds 1 or 0 and the sum is
      // the size of the overlap.
      for (int x : righe[a]) comuni += RigheCon({righe[b]}, {x});
      EXPECT_EQ(comuni, 1);
    }
}

// Splits the positions into six groups of q consecutive numbers and picks out the rows that take
// one number from each group. Those rows alone must cover each pair from different groups once.
// For q = 7 there are 15 * 49 = 735 such pairs, which is 49 rows of 15 pairs.
TEST(TabADueSuDue, DisegniTrasversali) {
  struct Caso {
    const char* codice;
    int q;
    int progettate;
  };
  for (const Caso& k : {Caso{"O6N42F0G22V01", 7, 49}, Caso{"O6N48F0G22V01", 8, 64}}) {
    SCOPED_TRACE(k.codice);
    const auto righe = LeggiRighe(StringheTabella(k.codice));
    // Taking one off first keeps the last number of a group inside it: with q = 7, 7 gives 0 and 8
    // gives 1.
    auto gruppo = [&](int x) { return (x - 1) / k.q; };
    Righe progetto;
    for (const auto& r : righe) {
      std::set<int> gruppi;
      for (int x : r) gruppi.insert(gruppo(x));
      // Six numbers in six different groups means one from each. Rows with two numbers from one
      // group are left out, since they would disturb the exact count below.
      if (gruppi.size() == 6) progetto.push_back(r);
    }
    // Stops before the pair loop, which would otherwise report a wrong selection once for each
    // pair affected.
    ASSERT_EQ(static_cast<int>(progetto.size()), k.progettate);
    for (int i = 1; i <= 6 * k.q; ++i)
      for (int j = i + 1; j <= 6 * k.q; ++j)
        if (gruppo(i) != gruppo(j)) {
          EXPECT_EQ(RigheCon(progetto, {i, j}), 1) << i << " " << j;
        }
  }
  // With groups of 8 these numbers fall in groups 0 to 5, one in each. Asking for six numbers
  // finds the row itself.
  EXPECT_EQ(RigheCon(LeggiRighe(StringheTabella("O6N48F0G22V01")), {3, 9, 19, 29, 39, 46}), 1);
}

TEST(TabADueSuTre, FormaGaranziaEOrdine) {
  const Attesa attese[] = {
      {"O6N09F0G23V01", 2, nullptr, O::Lessicografico, false, C::Dodici},
      {"O6N11F0G23V01", 2, nullptr, O::Lessicografico, false, C::Dodici},
      {"O6N12F0G23V01", 2, nullptr, O::Lessicografico, false, C::Dodici},
      {"O6N13F0G23V01", 4, nullptr, O::Lessicografico, false, C::Dodici},
      {"O6N14F0G23V01", 4, nullptr, O::Lessicografico, false, C::Dodici},
      {"O6N15F0G23V01", 4, nullptr, O::Lessicografico, false, C::Dodici},
      {"O6N16F0G23V01", 5, nullptr, O::Lessicografico, false, C::Dodici},
  };
  for (const Attesa& a : attese) {
    VerificaTabella(a);
    SCOPED_TRACE(a.codice);
    const auto righe = LeggiRighe(StringheTabella(a.codice));
    EXPECT_TRUE(SenzaRipetizioni(righe));
    // An absent number would add nothing to a draw, so the other two drawn would have to share a
    // row whatever they were.
    EXPECT_TRUE(Assenti(righe, NumeriDelCodice(a.codice)).empty());
  }
  // The tables put together from two groups: the member table's row counts.
  const std::map<int, int> dueGruppi = {
      {17, 6},  {18, 6},  {19, 7},  {20, 8},  {21, 9},  {22, 10}, {23, 10}, {24, 11},
      {25, 13}, {26, 13}, {27, 14}, {28, 14}, {29, 17}, {30, 17}, {31, 19}, {32, 19},
      {33, 22}, {34, 22}, {35, 24}, {36, 24}, {37, 27}, {38, 28}, {39, 29}, {40, 31},
      {41, 33}, {42, 34}, {43, 35}, {44, 36}, {45, 38}, {46, 40}, {47, 41}};
  // Three numbers drawn from two groups put two in the same group, so a 2 out of 2 table for each
  // group is enough. For 19, groups of 9 and 10 need 3 + 4 = 7 rows, the count listed.
  for (const auto& [n, righe] : dueGruppi) {
    char codice[16];
    // %02d keeps the two-digit form of the codes. The code has 13 characters, so it fits with its
    // terminator.
    std::snprintf(codice, sizeof codice, "O6N%02dF0G23V01", n);
    VerificaTabella({codice, righe, nullptr, O::Lessicografico, false, C::Dodici});
    const auto r = LeggiRighe(StringheTabella(codice));
    EXPECT_TRUE(SenzaRipetizioni(r)) << codice;
    EXPECT_TRUE(Assenti(r, n).empty()) << codice;
  }
  // Two disjoint rows: no pair across them lies in a row.
  const auto dodici = LeggiRighe(StringheTabella("O6N12F0G23V01"));
  // Three drawn numbers still put two in one of the two rows, so the guarantee holds without any
  // pair across them.
  EXPECT_EQ(Comuni(dodici[0], dodici[1]), 0);
  // Two rows have 12 places for 11 positions, and none is absent, so exactly one position stands
  // in both.
  EXPECT_EQ(Comuni(LeggiRighe(StringheTabella("O6N11F0G23V01"))[0],
                   LeggiRighe(StringheTabella("O6N11F0G23V01"))[1]),
            1);
}

TEST(TabADueSeQuattro, TabellePiccole) {
  struct Caso {
    const char* codice;
    int assente;
  };
  for (const Caso& k :
       {Caso{"O6N09F0G24V01", 9}, Caso{"O6N10F0G24V01", 10}, Caso{"O6N11F0G24V01", 6},
        Caso{"O6N12F0G24V01", 1}, Caso{"O6N13F0G24V01", 4}}) {
    // The digits fit the worst draws of one to six numbers. With 13 positions, two disjoint rows
    // and one absent number, the best row holds 0, 1, 1, 2, 2 and 3.
    VerificaTabella({k.codice, 2, "011223", O::Lessicografico, true, C::Dodici});
    EXPECT_EQ(Assenti(LeggiRighe(StringheTabella(k.codice)), NumeriDelCodice(k.codice)),
              std::vector<int>{k.assente})
        << k.codice;
  }
}

TEST(TabADueSeCinque, TabelleScritte) {
  struct Caso {
    const char* codice;
    int righe;
    const char* profilo;
    std::vector<int> assenti;
  };
  for (const Caso& k : std::initializer_list<Caso>{{"O6N12F0G25V01", 2, "001122", {11, 12}},
                                                   {"O6N13F0G25V01", 2, "001122", {12, 13}},
                                                   {"O6N14F0G25V01", 2, "001122", {13, 14}},
                                                   {"O6N24F0G25V01", 4, "111122", {}},
                                                   {"O6N48F0G25V01", 22, "111122", {}}}) {
    VerificaTabella({k.codice, k.righe, k.profilo, O::Lessicografico, true, C::Dodici});
    EXPECT_EQ(Assenti(LeggiRighe(StringheTabella(k.codice)), NumeriDelCodice(k.codice)), k.assenti)
        << k.codice;
  }
  // The four rows for 24 hold every position exactly once.
  const auto conta = RighePerIndice(LeggiRighe(StringheTabella("O6N24F0G25V01")), 24);
  // Four rows of six fill 24 places once each, so five drawn numbers must put two in the same row.
  for (int x = 1; x <= 24; ++x) EXPECT_EQ(conta[static_cast<size_t>(x)], 1);
  // Drawn 1, 2, 11 and 12: no row of the 12-position table holds two of them.
  Copertura c(LeggiRighe(StringheTabella("O6N12F0G25V01")), 12);
  // Marks the limit of the table: 11 and 12 are absent, and 1 and 2 stand in different rows. A
  // fifth number would leave at least three for two rows.
  EXPECT_FALSE(c.Garanzia(2, 4));
}

TEST(TabADueSeQuattro, FamigliaIntera) {
  const std::map<int, int> righe = {
      {9, 2},   {10, 2},  {11, 2},  {12, 2},  {13, 2},  {14, 3},  {15, 3},  {16, 3},
      {17, 3},  {18, 3},  {19, 5},  {20, 5},  {21, 5},  {22, 6},  {23, 7},  {24, 7},
      {25, 8},  {26, 9},  {27, 9},  {28, 10}, {29, 11}, {30, 12}, {31, 13}, {32, 13},
      {33, 14}, {34, 15}, {35, 16}, {36, 17}, {37, 17}, {38, 18}, {39, 20}, {40, 20},
      {41, 21}, {42, 21}, {43, 24}, {44, 24}, {45, 26}, {46, 26}, {47, 29}, {48, 29}};
  std::set<std::vector<int>> tutte;
  size_t totale = 0;
  for (const auto& [n, quante] : righe) {
    char codice[16];
    std::snprintf(codice, sizeof codice, "O6N%02dF0G24V01", n);
    VerificaTabella(
        {codice, quante, n <= 13 ? "011223" : "111222", O::Lessicografico, true, C::Dodici});
    const auto r = LeggiRighe(StringheTabella(codice));
    // The tables for 9 to 13 leave one position out, which is why their profile starts with 0.
    // From 14 on every position is used.
    if (n >= 14) {
      EXPECT_TRUE(Assenti(r, n).empty()) << codice;
    }
    // One set gathers the rows of all the tables while totale counts them with repeats. Equal
    // sizes at the end rule out a repeat within a table as well as between two.
    tutte.insert(r.begin(), r.end());
    totale += r.size();
  }
  // 482 rows, all different: no row stands in two tables.
  EXPECT_EQ(totale, 482u);
  EXPECT_EQ(tutte.size(), 482u);
  // The 18-position table: three disjoint rows.
  const auto diciotto = LeggiRighe(StringheTabella("O6N18F0G24V01"));
  for (int x = 1; x <= 18; ++x) EXPECT_EQ(RigheCon(diciotto, {x}), 1);
}

TEST(TabADueSeCinque, FamigliaIntera) {
  struct Linea {
    int n, righe;
    std::vector<int> assenti;
  };
  const std::vector<Linea> linee = {
      {12, 2, {11, 12}}, {13, 2, {12, 13}}, {14, 2, {13, 14}}, {15, 3, {15}}, {16, 3, {16}},
      {17, 3, {16}},     {18, 3, {17}},     {19, 3, {19}},     {20, 4, {}},   {21, 4, {}},
      {22, 4, {}},       {23, 4, {}},       {24, 4, {}},       {25, 6, {}},   {26, 6, {}},
      {27, 6, {}},       {28, 7, {}},       {29, 8, {}},       {30, 8, {}},   {31, 9, {}},
      {32, 10, {}},      {33, 10, {}},      {34, 11, {}},      {35, 12, {}},  {36, 12, {}},
      {37, 13, {}},      {38, 14, {}},      {39, 15, {}},      {40, 16, {}},  {41, 16, {}},
      {42, 17, {}},      {43, 18, {}},      {44, 19, {}},      {45, 20, {}},  {46, 20, {}},
      {47, 21, {}},      {48, 22, {}}};
  size_t totale = 0;
  for (const Linea& l : linee) {
    char codice[16];
    std::snprintf(codice, sizeof codice, "O6N%02dF0G25V01", l.n);
    // The leading zeros match the absent positions, since a draw of those alone meets no row: two
    // up to 14, one up to 19, then none. At 19, three disjoint rows hold 18 positions; one absent
    // number and four others still put two in a row.
    const char* profilo = l.n <= 14 ? "001122" : l.n <= 19 ? "011122" : "111122";
    VerificaTabella({codice, l.righe, profilo, O::Lessicografico, true, C::Dodici});
    const auto r = LeggiRighe(StringheTabella(codice));
    EXPECT_EQ(Assenti(r, l.n), l.assenti) << codice;
    EXPECT_TRUE(SenzaRipetizioni(r)) << codice;
    totale += r.size();
  }
  // Counts rows only: repeats are checked above within a table, not between tables as for 2 if 4.
  EXPECT_EQ(totale, 357u);
}

}  // namespace
}  // namespace zef::taba
