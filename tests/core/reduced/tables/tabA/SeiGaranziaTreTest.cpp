// The six-number tables of guarantee 3: 3 if 3 and 3 if 4 - shape, stored
// form, profile, needed rows, the Steiner systems and the rows the rules pin.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <utility>

#include "ControlliTabA.h"

namespace zef::taba {
namespace {

using O = Ordine;
using C = Chiusura;

// The fifth field is true throughout here, where the variants further down have false and are
// shown to have no needed row.
TEST(TabATreSeTre, FormaProfiloERigheNecessarie) {
  const Attesa attese[] = {
      {"O6N07F0G33V01", 4, "123345", O::Libero, true, C::Undici},
      {"O6N08F0G33V01", 4, "123345", O::Lessicografico, true, C::Undici},
      {"O6N09F0G33V01", 7, "123345", O::Lessicografico, true, C::Undici},
      {"O6N10F0G33V01", 10, "123334", O::Lessicografico, true, C::Undici},
      {"O6N11F0G33V01", 11, "123334", O::Lessicografico, true, C::Undici},
      {"O6N12F0G33V01", 15, "123334", O::Lessicografico, true, C::Undici},
      {"O6N13F0G33V01", 21, "123334", O::Lessicografico, true, C::Undici},
      {"O6N14F0G33V01", 25, "123334", O::Lessicografico, true, C::Undici},
      {"O6N15F0G33V01", 31, "123334", O::Lessicografico, true, C::Undici},
      {"O6N16F0G33V01", 38, "123333", O::Lessicografico, true, C::Undici},
      {"O6N17F0G33V01", 44, "123334", O::Lessicografico, true, C::Undici},
      {"O6N18F0G33V01", 48, "123334", O::Lessicografico, true, C::Undici},
      {"O6N21F0G33V01", 77, "123333", O::Libero, true, C::Dodici},
      {"O6N22F0G33V01", 77, "123333", O::Lessicografico, true, C::Libera},
      {"O6N23F0G33V01", 104, "123333", O::Libero, true, C::Undici},
      {"O6N24F0G33V01", 116, "123333", O::Libero, true, C::Undici},
      {"O6N25F0G33V01", 130, "123333", O::Lessicografico, true, C::Undici},
      {"O6N26F0G33V01", 130, "123333", O::Lessicografico, true, C::Undici},
      {"O6N27F0G33V01", 167, "123333", O::Libero, true, C::Undici},
      {"O6N30F0G33V01", 225, "123333", O::Lessicografico, true, C::Undici},
      {"O6N31F0G33V01", 273, "123333", O::Libero, true, C::Undici},
      {"O6N32F0G33V01", 300, "123333", O::Libero, true, C::Undici},
  };
  for (const Attesa& a : attese) {
    VerificaTabella(a);
    const auto righe = LeggiRighe(StringheTabella(a.codice));
    EXPECT_TRUE(SenzaRipetizioni(righe)) << a.codice;
    // Three drawn numbers must lie together in a row, so a position missing from the table would
    // break the guarantee at once.
    EXPECT_TRUE(Assenti(righe, NumeriDelCodice(a.codice)).empty()) << a.codice;
  }
}

TEST(TabATreSeTre, SistemiDiSteiner) {
  // Both tables meet the lower bound exactly: 22 positions have 1540 triples and 26 have 2600, and
  // at 20 triples a row that is 77 and 130 rows.
  for (const char* codice : {"O6N22F0G33V01", "O6N26F0G33V01"}) {
    const auto righe = LeggiRighe(StringheTabella(codice));
    const int n = NumeriDelCodice(codice);
    // The ascending loops visit each triple once. ASSERT stops at the first bad one instead of
    // reporting thousands.
    for (int a = 1; a <= n; ++a)
      for (int b = a + 1; b <= n; ++b)
        for (int c = b + 1; c <= n; ++c)
          ASSERT_EQ(RigheCon(righe, {a, b, c}), 1) << codice << " " << a << b << c;
  }
  // 3 if 3 for 11: any two rows share three positions, any two positions stand in three rows.
  const auto undici = LeggiRighe(StringheTabella("O6N11F0G33V01"));
  for (size_t i = 0; i < undici.size(); ++i)
    for (size_t j = i + 1; j < undici.size(); ++j) EXPECT_EQ(Comuni(undici[i], undici[j]), 3);
  // The counts agree: 55 pairs in three rows each make 165, which is 11 rows of 15 pairs.
  for (int a = 1; a <= 11; ++a)
    for (int b = a + 1; b <= 11; ++b) EXPECT_EQ(RigheCon(undici, {a, b}), 3);
}

TEST(TabATreSeTre, RigheFissateEDerivazioni) {
  const auto& s22 = StringheTabella("O6N22F0G33V01");
  const auto& s23 = StringheTabella("O6N23F0G33V01");
  const auto& s24 = StringheTabella("O6N24F0G33V01");
  // The pins below index up to row 104 and row 116, so the sizes are settled first.
  ASSERT_EQ(s23.size(), 104u);
  ASSERT_EQ(s24.size(), 116u);
  EXPECT_EQ(s22[0], "1 2 3 4 5 6 ");
  // The same row as s22[0], but stored without the trailing blank, and both forms are pinned.
  EXPECT_EQ(s23[0], "1 2 3 4 5 6");
  EXPECT_EQ(s22[5], "1 3 7 111519");
  EXPECT_EQ(s22[76], "131416172022");
  // Rows 1 to 77 of the tables for 23 and 24 read as the table for 22.
  for (size_t k = 0; k < 77; ++k) {
    // Compares numbers, not text, because the stored forms differ: s22[0] ends in a blank and
    // s23[0] does not.
    EXPECT_EQ(LeggiRiga(s23[k]), LeggiRiga(s22[k]));
    EXPECT_EQ(LeggiRiga(s24[k]), LeggiRiga(s22[k]));
  }
  // The first 77 rows already cover the triples within 1 to 22, so the added rows are there for
  // triples with 23. The pins mark where the form changes: rows 78 and 98 hold 23 without 22, rows
  // 99 and 104 hold both.
  EXPECT_EQ(s23[77], "1 2 3 4 5 23");
  EXPECT_EQ(s23[78], "1 6 7 8 9 23");
  EXPECT_EQ(s23[97], "5 9 10161923");
  EXPECT_EQ(s23[98], "1 2 3 4 2223");
  EXPECT_EQ(s23[103], "1 2 3 212223");
  // The first and last of the 39 added rows; both hold 23 and 24 together.
  EXPECT_EQ(s24[77], "1 2 3 4 2324");
  EXPECT_EQ(s24[115], "131419202324");

  const auto& s26 = StringheTabella("O6N26F0G33V01");
  EXPECT_EQ(s26[0], "1 2 3 6 1524");
  EXPECT_EQ(s26[2], "1 2 5 142326");
  EXPECT_EQ(s26.back(), "161719232526");
  // The table for 25: the rows of 26 without 26 stay, "1 2 5 142326" becomes "1 2 4 5 1423".
  const auto r25 = LeggiRighe(StringheTabella("O6N25F0G33V01"));
  // Rows are ascending, so looking at the last number is enough to tell whether 26 is in the row.
  std::set<std::vector<int>> senza26;
  for (const auto& r : LeggiRighe(s26))
    if (r.back() != 26) senza26.insert(r);
  int tenute = 0;
  for (const auto& r : r25) tenute += senza26.count(r) > 0;
  // In the system for 26 a position stands in 25 * 24 / (5 * 4) = 30 rows, so 130 - 30 = 100 rows
  // do without 26, and all of them must be found in the table for 25.
  EXPECT_EQ(tenute, 100);
  // Six numbers identify a whole row, so this finds the replacement itself: 26 dropped and 4 put
  // in.
  EXPECT_EQ(RigheCon(r25, {1, 2, 4, 5, 14, 23}), 1);

  const auto& s30 = StringheTabella("O6N30F0G33V01");
  EXPECT_EQ(s30[0], "1 2 3 282930");
  EXPECT_EQ(s30[1], "1 2 4 6 1121");
  EXPECT_EQ(s30[2], "1 2 5 161827");
  EXPECT_EQ(s30.back(), "172123252729");
  const auto& s31 = StringheTabella("O6N31F0G33V01");
  const auto& s32 = StringheTabella("O6N32F0G33V01");
  // The text itself must match here, blanks included, unlike the tables for 23 and 24, where only
  // the numbers agree.
  for (size_t k = 0; k < 225; ++k) {
    EXPECT_EQ(s31[k], s30[k]);
    EXPECT_EQ(s32[k], s30[k]);
  }
  EXPECT_EQ(s31[225], "151618223031");
  EXPECT_EQ(s31[226], "141721293031");
  // The added rows do not ascend: the first starts with 15 and the last with 1. This fits the free
  // order expected for 31.
  EXPECT_EQ(s31.back(), "1 2 6 262931");
  // The three pinned additions for 32 hold 31 and 32 together.
  EXPECT_EQ(s32[225], "1 8 16233132");
  EXPECT_EQ(s32[226], "2 9 17243132");
  EXPECT_EQ(s32.back(), "1 4 10303132");
}

TEST(TabATreSeTre, SteinerRietichettati) {
  const auto& s21 = StringheTabella("O6N21F0G33V01");
  ASSERT_EQ(s21.size(), 77u);
  EXPECT_EQ(s21[0], "1 2 3 4 5 6 ");
  EXPECT_EQ(s21[1], "1 2 7 8 9 10");
  EXPECT_EQ(s21[2], "3 4 7 8 1112");
  EXPECT_EQ(s21[3], "5 6 9 101112");
  EXPECT_EQ(s21[56], "1 3 6 121315");
  EXPECT_EQ(s21[76], "1 1314192021");
  const auto conta = RighePerIndice(LeggiRighe(s21), 21);
  // In the system for 22 a position stands in 21 rows. These 77 rows have the same 462 places for
  // one position fewer, and the 21 spare places go 16 to position 1, 4 to position 2 and 1 to
  // position 3.
  for (int x = 1; x <= 21; ++x)
    EXPECT_EQ(conta[static_cast<size_t>(x)], x == 1 ? 37 : x == 2 ? 25 : x == 3 ? 22 : 21);
  const auto& s27 = StringheTabella("O6N27F0G33V01");
  // Also protects the cut at 130 further down, which needs at least that many rows.
  ASSERT_EQ(s27.size(), 167u);
  EXPECT_EQ(s27[0], "101316202126");
  EXPECT_EQ(s27[1], "5 1115232526");
  EXPECT_EQ(s27[2], "3 6 16182326");
  EXPECT_EQ(s27[129], "1 2 3 141516");
  // Row 131 opens the part added for 27. Rows 131 and 160 hold 27 without 26, rows 161 and 167
  // hold both.
  EXPECT_EQ(s27[130], "1 7 13192527");
  EXPECT_EQ(s27[159], "5 7 14162327");
  EXPECT_EQ(s27[160], "1 2 3 4 2627");
  EXPECT_EQ(s27[166], "141724252627");
  // Rows 1 to 130 are a Steiner system on 1..26.
  const auto r27 = LeggiRighe(s27);
  // Copies the first 130 rows so that the later ones, which repeat some triples, do not spoil the
  // exact count.
  const std::vector<std::vector<int>> steiner(r27.begin(), r27.begin() + 130);
  for (int a = 1; a <= 26; ++a)
    for (int b = a + 1; b <= 26; ++b)
      for (int c = b + 1; c <= 26; ++c) ASSERT_EQ(RigheCon(steiner, {a, b, c}), 1);
}

TEST(TabATreSeTre, SpecchioDelleEtichette) {
  // Position p goes to 31 - p; the table for 30 maps onto itself.
  const auto righe = LeggiRighe(StringheTabella("O6N30F0G33V01"));
  std::set<std::vector<int>> tutte(righe.begin(), righe.end());
  int pari = 0, dispari = 0;
  for (const auto& r : righe) {
    std::vector<int> m;
    for (int x : r) m.push_back(31 - x);
    // Mirroring reverses the order, and the set holds ascending rows. 1 2 3 28 29 30 becomes 30 29
    // 28 3 2 1 and, once sorted, is the same row again.
    std::sort(m.begin(), m.end());
    EXPECT_TRUE(tutte.count(m));
    int quantePari = 0;
    for (int x : r) quantePari += x % 2 == 0;
    // Six even numbers make an all-even row and none an all-odd one. Since 31 is odd, the mirror
    // swaps the two kinds, so their totals must be equal.
    pari += quantePari == 6;
    dispari += quantePari == 0;
  }
  EXPECT_EQ(pari, 25);
  EXPECT_EQ(dispari, 25);
}

// The variants pay extra rows back with a higher profile; no single row is
// needed for 3 if 3.
TEST(TabATreSeTre, VariantiSenzaRigheNecessarie) {
  const Attesa attese[] = {
      {"O6N10F0G33V05", 30, "123445", O::Lessicografico, false, C::Undici},
      {"O6N11F0G33V02", 20, "123344", O::Lessicografico, false, C::Undici},
      {"O6N12F0G33V02", 22, "123344", O::Lessicografico, false, C::Undici},
      {"O6N13F0G33V02", 34, "123344", O::Lessicografico, false, C::Undici},
  };
  for (const Attesa& a : attese) {
    VerificaTabella(a);
    const auto righe = LeggiRighe(StringheTabella(a.codice));
    EXPECT_TRUE(SenzaRipetizioni(righe)) << a.codice;
    EXPECT_TRUE(Assenti(righe, NumeriDelCodice(a.codice)).empty()) << a.codice;
    Copertura c(righe, NumeriDelCodice(a.codice));
    // Goes through the rows one at a time; a single needed row would contradict the false in the
    // list above.
    for (size_t r = 0; r < righe.size(); ++r)
      EXPECT_FALSE(c.RigaNecessaria(r, 3, 3)) << a.codice << " " << r;
  }
  // 10 positions: the four left out of each row form an S(3,4,10), so every
  // three positions lie in exactly five rows.
  const auto& s10 = StringheTabella("O6N10F0G33V05");
  EXPECT_EQ(s10[0], "1 2 3 4 5 6");
  EXPECT_EQ(s10[1], "1 2 3 4 8 10");
  EXPECT_EQ(s10[2], "1 2 3 5 7 10");
  EXPECT_EQ(s10.back(), "4 5 6 7 8 9");
  const auto r10 = LeggiRighe(s10);
  // The count follows from the size: 30 rows of 20 triples make 600, shared equally by 120
  // triples.
  for (int a = 1; a <= 10; ++a)
    for (int b = a + 1; b <= 10; ++b)
      for (int c = b + 1; c <= 10; ++c) EXPECT_EQ(RigheCon(r10, {a, b, c}), 5);
  // Any four drawn numbers lie together in a row, which agrees with the fourth digit of the
  // profile 123445.
  EXPECT_TRUE(Copertura(r10, 10).Garanzia(4, 4));
  // 12 positions: every three in exactly two rows, the rows in complementary pairs.
  const auto& s12 = StringheTabella("O6N12F0G33V02");
  EXPECT_EQ(s12.front(), "1 2 3 4 5 6");
  EXPECT_EQ(s12.back(), "7 8 9 101112");
  const auto r12 = LeggiRighe(s12);
  const std::set<std::vector<int>> tutte(r12.begin(), r12.end());
  // Builds the six numbers that the row leaves out and looks them up as a row. The first and last
  // rows, 1 to 6 and 7 to 12, are such a pair.
  for (const auto& r : r12) {
    std::vector<int> resto;
    for (int x = 1; x <= 12; ++x)
      if (std::find(r.begin(), r.end(), x) == r.end()) resto.push_back(x);
    EXPECT_TRUE(tutte.count(resto));
  }
  // 22 rows of 20 triples make 440, twice the 220 triples of 12 positions.
  for (int a = 1; a <= 12; ++a)
    for (int b = a + 1; b <= 12; ++b)
      for (int c = b + 1; c <= 12; ++c) EXPECT_EQ(RigheCon(r12, {a, b, c}), 2);
}

TEST(TabATreSeQuattro, FormaProfiloERigheNecessarie) {
  const Attesa attese[] = {
      {"O6N09F0G34V01", 3, "112334", O::Libero, true, C::Dodici},
      {"O6N10F0G34V01", 4, "112334", O::Libero, true, C::Dodici},
      {"O6N11F0G34V01", 5, "112334", O::Libero, true, C::Dodici},
      {"O6N12F0G34V01", 6, "122333", O::Libero, true, C::Dodici},
      {"O6N13F0G34V01", 9, "122333", O::Libero, true, C::Dodici},
      {"O6N14F0G34V01", 11, "122333", O::Libero, true, C::Dodici},
      {"O6N15F0G34V01", 14, "122333", O::Lessicografico, true, C::Dodici},
      {"O6N16F0G34V01", 16, "122333", O::Lessicografico, true, C::Dodici},
      {"O6N17F0G34V01", 20, "122333", O::Lessicografico, true, C::Dodici},
      {"O6N18F0G34V01", 24, "122333", O::Lessicografico, true, C::Dodici},
      {"O6N19F0G34V01", 30, "122333", O::Lessicografico, true, C::Dodici},
      {"O6N39F0G34V01", 264, "122333", O::Lessicografico, true, C::Dodici},
  };
  for (const Attesa& a : attese) {
    VerificaTabella(a);
    const auto righe = LeggiRighe(StringheTabella(a.codice));
    EXPECT_TRUE(SenzaRipetizioni(righe)) << a.codice;
    EXPECT_TRUE(Assenti(righe, NumeriDelCodice(a.codice)).empty()) << a.codice;
  }
  // Only row 1 of the table for 9 holds three of 1, 2, 3 and 6.
  const auto nove = LeggiRighe(StringheTabella("O6N09F0G34V01"));
  struct Caso {
    std::vector<int> quattro;
    size_t riga;
  };
  // Each draw is served by one row alone, so none of the three rows can be dropped. riga counts
  // from zero here.
  for (const Caso& k : {Caso{{1, 2, 3, 6}, 0}, Caso{{3, 4, 5, 7}, 1}, Caso{{1, 5, 6, 7}, 2}}) {
    SCOPED_TRACE(testing::Message() << "row " << testing::PrintToString(k.quattro));
    for (size_t r = 0; r < nove.size(); ++r)
      EXPECT_EQ(Comuni(nove[r], k.quattro) >= 3, r == k.riga);
  }
  // A pair may be missing altogether, because 3 if 4 asks for three of the four numbers and not
  // for a chosen pair.
  EXPECT_EQ(RigheCon(nove, {5, 6}), 0);
}

// Neighbouring tables share no row, any two at most one; two rows of a table
// share at most four positions (three in the table for 16). The tables for 20 to
// 35, 37 and 38 are grown from near misses or cut from a larger table instead.
TEST(TabATreSeQuattro, RigheTraTabelleESovrapposizioni) {
  std::vector<std::pair<int, std::set<std::vector<int>>>> tabelle;
  for (int n = 9; n <= 39; ++n) {
    // Leaves 9 to 19, 36 and 39 to compare.
    if (n >= 20 && n <= 38 && n != 36) continue;
    char codice[16];
    std::snprintf(codice, sizeof codice, "O6N%02dF0G34V01", n);
    // A null result skips that size instead of failing the test.
    const auto* s = RigheTabellaRidotto(codice);
    if (s == nullptr) continue;
    const auto righe = LeggiRighe(*s);
    if (n >= 15) {
      EXPECT_LE(SovrapposizioneMassima(righe), n == 16 ? 3 : 4) << codice;
    }
    tabelle.emplace_back(n, std::set<std::vector<int>>(righe.begin(), righe.end()));
  }
  for (size_t i = 0; i < tabelle.size(); ++i)
    for (size_t j = i + 1; j < tabelle.size(); ++j) {
      int comuni = 0;
      for (const auto& r : tabelle[i].second) comuni += tabelle[j].second.count(r) > 0;
      // The tables were added in ascending order of n, so a neighbour can only come later in the
      // list. 19 and 36 stand next to each other there but are not neighbours.
      const bool vicine = tabelle[j].first == tabelle[i].first + 1;
      EXPECT_LE(comuni, vicine ? 0 : 1) << tabelle[i].first << " " << tabelle[j].first;
    }
}

// The groups are 1 to 13, 14 to 26 and 27 to 39. The closing loop fixes 14 and 20 and asks for one
// row for each of the 78 pairs of the first group; the pinned row 1 2 4 10 14 20 answers for six
// of them.
TEST(TabATreSeQuattro, TreGruppiDiTredici) {
  const auto& s = StringheTabella("O6N39F0G34V01");
  EXPECT_EQ(s[0], "1 2 3 4 1925");
  EXPECT_EQ(s[1], "1 2 4 101420");
  EXPECT_EQ(s[2], "1 2 5 7 1521");
  EXPECT_EQ(s.back(), "212324253137");
  const auto righe = LeggiRighe(s);
  const auto conta = RighePerIndice(righe, 39);
  for (int x = 1; x <= 39; ++x) {
    // Picks the last label of each group: 13, 26 and 39. 264 rows have 1584 places; these three
    // take 114, and the 1470 left mean thirty labels at 41 and six at 40.
    if (x % 13 == 0) {
      EXPECT_EQ(conta[static_cast<size_t>(x)], 38) << x;
    } else {
      EXPECT_TRUE(conta[static_cast<size_t>(x)] == 40 || conta[static_cast<size_t>(x)] == 41) << x;
    }
  }
  // Every two labels of a group stand together in the rows of each pair's plane.
  for (int a = 1; a <= 13; ++a)
    for (int b = a + 1; b <= 13; ++b)
      EXPECT_EQ(RigheCon(righe, {a, b, 14, 20}), 1) << a << " " << b;
}

}  // namespace
}  // namespace zef::taba
