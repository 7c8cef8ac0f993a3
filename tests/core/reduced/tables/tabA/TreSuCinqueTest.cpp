// The six-number tables of guarantee 3 out of 5: split systems whose groups
// carry the shared designs. Shape, profile, groups, repeated rows, how many
// rows the variants give a draw, and the rows the rules pin.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "ControlliTabA.h"

namespace zef::taba {
namespace {

using O = Ordine;
using C = Chiusura;

// Row numbers count from 1, and 0 asks for the last row, so a table can be pinned at its end
// without repeating its length. On an empty table the 0 case wraps to the largest size_t, which
// the bound check below rejects before anything is indexed. That ASSERT leaves only this helper:
// the calling test goes on to its next table.
void VerificaRighe(const char* codice, std::initializer_list<std::pair<int, const char*>> righe) {
  const auto& s = StringheTabella(codice);
  for (const auto& [numero, testo] : righe) {
    const size_t k = numero > 0 ? static_cast<size_t>(numero - 1) : s.size() - 1;
    ASSERT_LT(k, s.size()) << codice;
    // Both sides are compared as numbers, not as text. The strings use two characters per number,
    // so "1 3 4 5 1219" stands for 1 3 4 5 12 19.
    EXPECT_EQ(LeggiRiga(s[k]), verifica::IndiciRighe({testo}).front())
        << codice << " riga " << numero;
  }
}

// Digit k of the profile is the number of hits guaranteed when k numbers are drawn. "112233" fits
// a split into two groups: of three drawn, two fall in one group, and of five drawn, three do. The
// 18-number table is the one here with "122233", so there two drawn numbers already meet in a row.
TEST(TabATreSuCinque, FormaEProfilo) {
  const Attesa attese[] = {
      {"O6N09F0G35V01", 2, "112233", O::Lessicografico, false, C::Dodici},
      {"O6N10F0G23V01", 2, "112233", O::Lessicografico, false, C::Dodici},
      {"O6N11F0G35V01", 2, "112233", O::Lessicografico, false, C::Dodici},
      {"O6N12F0G35V01", 2, "112233", O::Lessicografico, false, C::Dodici},
      {"O6N13F0G35V01", 5, "112233", O::Lessicografico, false, C::Dodici},
      {"O6N14F0G35V01", 5, "112233", O::Lessicografico, false, C::Dodici},
      {"O6N15F0G35V01", 7, "112233", O::Lessicografico, false, C::Dodici},
      {"O6N16F0G35V01", 8, "112233", O::Lessicografico, false, C::Dodici},
      {"O6N17F0G35V01", 11, "112233", O::Libero, false, C::Dodici},
      {"O6N18F0G35V01", 12, "122233", O::Lessicografico, false, C::Dodici},
      {"O6N19F0G35V01", 15, "112233", O::Lessicografico, false, C::Dodici},
      {"O6N20F0G35V01", 18, "112233", O::Lessicografico, false, C::Dodici},
      {"O6N21F0G35V01", 21, "112233", O::Lessicografico, false, C::Dodici},
      {"O6N22F0G35V01", 22, "112233", O::Lessicografico, false, C::Dodici},
      {"O6N23F0G35V01", 26, "112233", O::Lessicografico, false, C::Dodici},
      {"O6N24F0G35V01", 30, "112233", O::Lessicografico, false, C::Dodici},
      {"O6N25F0G35V01", 34, "112233", O::Lessicografico, false, C::Dodici},
      {"O6N26F0G35V01", 39, "112233", O::Lessicografico, false, C::Dodici},
      {"O6N27F0G35V01", 45, "112233", O::Lessicografico, false, C::Dodici},
      {"O6N28F0G35V01", 49, "112233", O::Lessicografico, false, C::Dodici},
      {"O6N29F0G35V01", 55, "112233", O::Lessicografico, false, C::Dodici},
      {"O6N30F0G35V01", 61, "112233", O::Lessicografico, false, C::Dodici},
      {"O6N32F0G35V01", 74, "112233", O::Libero, false, C::Dodici},
      {"O6N33F0G35V01", 80, "112233", O::Libero, false, C::Dodici},
      {"O6N40F0G35V01", 125, "112233", O::Lessicografico, false, C::Dodici},
      {"O6N43F0G35V01", 154, "112233", O::Lessicografico, false, C::Dodici},
      {"O6N44F0G35V01", 154, "112233", O::Lessicografico, false, C::Dodici},
      {"O6N45F0G35V01", 181, "112233", O::Libero, false, C::Dodici},
      {"O6N46F0G35V01", 193, "112233", O::Libero, false, C::Dodici},
      {"O6N47F0G35V01", 207, "112233", O::Libero, false, C::Dodici},
      {"O6N48F0G35V01", 207, "112233", O::Lessicografico, false, C::Dodici},
      {"O6N26F0G35V02", 64, "112233", O::Lessicografico, false, C::Dodici},
      {"O6N28F0G35V02", 84, "112233", O::Lessicografico, false, C::Dodici},
      {"O6N30F0G35V03", 140, "112233", O::Lessicografico, false, C::Dodici},
      {"O6N31F0G35V03", 166, "112233", O::Lessicografico, false, C::Dodici},
      {"O6N35F0G35V01", 92, "112233", O::Lessicografico, false, C::Dodici},
      {"O6N36F0G35V01", 96, "112233", O::Lessicografico, false, C::Dodici},
      {"O6N37F0G35V01", 108, "112233", O::Lessicografico, false, C::Dodici},
      {"O6N39F0G35V01", 121, "112233", O::Lessicografico, false, C::Dodici},
  };
  for (const Attesa& a : attese) {
    VerificaTabella(a);
    const auto righe = LeggiRighe(StringheTabella(a.codice));
    // A std::string is needed because the code is a C string, and == on two of those would compare
    // addresses instead of characters.
    const std::string codice = a.codice;
    // Only the tables for 32 and 33 write their last row twice.
    const bool doppia = codice == "O6N32F0G35V01" || codice == "O6N33F0G35V01";
    // The check works both ways: the tables for 32 and 33 fail if their repetition disappears, and
    // the others fail if one appears.
    EXPECT_EQ(SenzaRipetizioni(righe), !doppia) << a.codice;
    if (doppia) {
      EXPECT_EQ(righe[righe.size() - 1], righe[righe.size() - 2]) << a.codice;
    }
    // The upper label comes from the code itself, so a table whose rows stop short of its stated
    // size fails here.
    EXPECT_TRUE(Assenti(righe, NumeriDelCodice(a.codice)).empty()) << a.codice;
  }
  // The 10-number table also serves 2 out of 3.
  EXPECT_TRUE(Copertura(LeggiRighe(StringheTabella("O6N10F0G23V01")), 10).Garanzia(2, 3));
}

// Five numbers drawn from two groups put at least three in one of them, so rows that stay inside a
// group are enough for 3 out of 5. This test checks the split itself: no row crosses the border,
// and group A is written before group B.
TEST(TabATreSuCinque, GruppiSenzaRigheMiste) {
  struct Caso {
    const char* codice;
    int primoDelSecondo;  // group A is 1 .. this - 1
  };
  for (const Caso& k :
       {Caso{"O6N16F0G35V01", 9}, Caso{"O6N28F0G35V02", 15}, Caso{"O6N26F0G35V02", 15},
        Caso{"O6N30F0G35V03", 16}, Caso{"O6N31F0G35V03", 17}, Caso{"O6N35F0G35V01", 19},
        Caso{"O6N36F0G35V01", 19}, Caso{"O6N37F0G35V01", 23}, Caso{"O6N39F0G35V01", 23},
        Caso{"O6N44F0G35V01", 23}, Caso{"O6N45F0G35V01", 23}, Caso{"O6N46F0G35V01", 23},
        Caso{"O6N47F0G35V01", 22}, Caso{"O6N48F0G35V01", 23}}) {
    SCOPED_TRACE(k.codice);
    const auto righe = LeggiRighe(StringheTabella(k.codice));
    bool secondo = false;
    for (const auto& r : righe) {
      // The first and last label settle the matter for the whole row, provided its labels ascend.
      // With the border at 9, a row from 4 to 10 gives false for its front and true for its back,
      // and is reported as mixed.
      const bool b = r.front() >= k.primoDelSecondo;
      EXPECT_EQ(b, r.back() >= k.primoDelSecondo) << "riga mista";
      // Once a row of group B has been seen, no row of group A may follow. The tables for 45 and
      // 46 are exempt from this order rule, but not from the mixed-row check above.
      EXPECT_FALSE(secondo && !b && std::string(k.codice) != "O6N45F0G35V01" &&
                   std::string(k.codice) != "O6N46F0G35V01")
          << "gruppo A dopo il gruppo B";
      secondo = secondo || b;
    }
    // The last label of A and the first of B, such as 8 and 9 in the 16-number table, must never
    // share a row.
    EXPECT_EQ(RigheCon(righe, {k.primoDelSecondo - 1, k.primoDelSecondo}), 0);
  }
  // Table 43: two groups of the base design meeting in 15.
  const auto r43 = LeggiRighe(StringheTabella("O6N43F0G35V01"));
  // Slot 0 is unused, so labels index the counts directly. Two 22-label groups sharing one label
  // give 43 labels. Each label stands in 21 rows of its own group, and 15 counts in both: 42 * 21
  // + 42 = 924 = 154 * 6 places.
  const auto conta = RighePerIndice(r43, 43);
  for (int x = 1; x <= 43; ++x) EXPECT_EQ(conta[static_cast<size_t>(x)], x == 15 ? 42 : 21) << x;
}

// The third argument of Garanzia is how many rows must reach the guarantee. True for one value and
// false for the next fixes the worst draw exactly: two rows for the V02 tables, three for the V03
// ones.
TEST(TabATreSuCinque, VariantiDannoPiuRighe) {
  // The lambda folds both conditions into one value, so a failure shows 0 whether the worst draw
  // gives too few rows or too many.
  EXPECT_EQ(2, [] {
    Copertura c(LeggiRighe(StringheTabella("O6N26F0G35V02")), 26);
    return c.Garanzia(3, 5, 2) && !c.Garanzia(3, 5, 3) ? 2 : 0;
  }());
  // The label count 28 is written out in the body, so a code of another size cannot simply be
  // added to this list. The loop below reads the size from each code instead.
  for (const char* codice : {"O6N28F0G35V02"}) {
    SCOPED_TRACE(testing::Message() << "codice=\"" << codice << "\"");
    Copertura c(LeggiRighe(StringheTabella(codice)), 28);
    EXPECT_TRUE(c.Garanzia(3, 5, 2));
    EXPECT_FALSE(c.Garanzia(3, 5, 3));
  }
  for (const char* codice : {"O6N30F0G35V03", "O6N31F0G35V03"}) {
    Copertura c(LeggiRighe(StringheTabella(codice)), NumeriDelCodice(codice));
    EXPECT_TRUE(c.Garanzia(3, 5, 3)) << codice;
    EXPECT_FALSE(c.Garanzia(3, 5, 4)) << codice;
  }
  // Drawn 1, 2, 4, 15 and 16 in the second 28-number variant: rows 1 and 4 hold three.
  const auto r28 = LeggiRighe(StringheTabella("O6N28F0G35V02"));
  // This draw reaches the minimum of two. Labels 1, 2 and 4 lie in group A (1 to 14), while 15 and
  // 16 lie in group B, whose rows can therefore hold at most two of the five.
  std::vector<int> tre;
  for (size_t k = 0; k < r28.size(); ++k)
    if (Comuni(r28[k], {1, 2, 4, 15, 16}) >= 3) tre.push_back(static_cast<int>(k) + 1);
  EXPECT_EQ(tre, (std::vector<int>{1, 4}));
}

// Several tables are built from the same blocks of rows, so a change to one block has to be
// carried into each table that repeats it. The design properties are proved on the 44 and 48
// tables, and the other tables are then compared row by row.
TEST(TabATreSuCinque, DisegniCondivisi) {
  // The base design on 1 to 22 is S(3,6,22): rows 1 to 77 of the 44-number table.
  const auto r44 = LeggiRighe(StringheTabella("O6N44F0G35V01"));
  // The counts agree with the exact design: 22 labels have 1540 triples, and 77 rows of 20 triples
  // each make 1540. Rows of the second group cannot disturb the count, as they hold no label below
  // 23.
  for (int a = 1; a <= 22; ++a)
    for (int b = a + 1; b <= 22; ++b)
      for (int c = b + 1; c <= 22; ++c) ASSERT_EQ(RigheCon(r44, {a, b, c}), 1);
  // Rows 78 to 154 are the first 77 moved up by 22, in the same order. Row 77, 13 14 16 17 20 22,
  // becomes 35 36 38 39 42 44, the last row. The shift is done on a copy, so the table being
  // compared stays unchanged.
  for (size_t k = 0; k < 77; ++k) {
    auto spostata = r44[k];
    for (int& x : spostata) x += 22;
    EXPECT_EQ(r44[k + 77], spostata);
  }
  // The 26-number plane on 23 to 48 is an inversive plane: any three in exactly one row.
  const auto r48 = LeggiRighe(StringheTabella("O6N48F0G35V01"));
  // The 130 rows after the base design hold 130 * 20 = 2600 triples, exactly the number of triples
  // of 26 labels.
  const std::vector<std::vector<int>> piano(r48.begin() + 77, r48.end());
  for (int a = 23; a <= 48; ++a)
    for (int b = a + 1; b <= 48; ++b)
      for (int c = b + 1; c <= 48; ++c) ASSERT_EQ(RigheCon(piano, {a, b, c}), 1);
  // The tables that open with the base design.
  for (const char* codice : {"O6N37F0G35V01", "O6N39F0G35V01", "O6N45F0G35V01", "O6N46F0G35V01"}) {
    const auto r = LeggiRighe(StringheTabella(codice));
    // This form of std::equal takes no end for the second range, so each listed table must have at
    // least 77 rows.
    EXPECT_TRUE(std::equal(r44.begin(), r44.begin() + 77, r.begin())) << codice;
  }
  const auto r46 = LeggiRighe(StringheTabella("O6N46F0G35V01"));
  // The 46-number table repeats all 154 rows of the 44-number one, then adds 39 that start at row
  // 155.
  EXPECT_TRUE(std::equal(r44.begin(), r44.end(), r46.begin()));
  // The 29-number table keeps rows 1 to 7 and 9 to 25 of the 28-number one.
  const auto r28 = LeggiRighe(StringheTabella("O6N28F0G35V01"));
  const auto r29 = LeggiRighe(StringheTabella("O6N29F0G35V01"));
  // Index 7 is row 8, where the tables part: 1 5 9 15 19 23 for 28 numbers, 1 5 9 20 22 28 for 29.
  for (size_t k = 0; k < 25; ++k)
    if (k != 7) {
      EXPECT_EQ(r29[k], r28[k]) << k + 1;
    }
}

// Besides first and last rows, the pinned places are often the joints between groups or the spots
// where the order breaks, which the count and profile alone would not fix.
TEST(TabATreSuCinque, RigheFissate) {
  // Row 3 sorts before row 2, which is why this table is declared Libero. Sorting its rows would
  // break the pin.
  VerificaRighe("O6N17F0G35V01", {{2, "1 2 3 4 7 8"}, {3, "1 2 3 4 5 9"}});
  VerificaRighe(
      "O6N21F0G35V01",
      {{1, "1 3 4 5 1219"}, {2, "1 3 5 6 1519"}, {3, "1 3 5 7 1819"}, {21, "101113161721"}});
  VerificaRighe(
      "O6N22F0G35V01",
      {{1, "1 2 8 101321"}, {2, "1 2 8 111220"}, {3, "1 2 10172022"}, {22, "8 1012132022"}});
  VerificaRighe(
      "O6N24F0G35V01",
      {{1, "1 2 3 141920"}, {2, "1 2 6 131422"}, {3, "1 2 10121417"}, {30, "121314171922"}});
  VerificaRighe("O6N25F0G35V01",
                {{20, "3 5 11121825"}, {25, "4 7 9 182225"}, {32, "8 1016212325"}});
  VerificaRighe(
      "O6N26F0G35V01",
      {{24, "4 9 18192123"}, {26, "9 1415172425"}, {27, "9 1416202226"}, {39, "181922242526"}});
  VerificaRighe("O6N27F0G35V01", {{1, "1 2 3 4 5 6"}, {21, "2 1920212223"}, {45, "161924252627"}});
  VerificaRighe("O6N28F0G35V01", {{1, "1 2 3 4 5 6"}, {8, "1 5 9 151923"}, {49, "202122242628"}});
  VerificaRighe("O6N29F0G35V01", {{8, "1 5 9 202228"}, {55, "212224272829"}});
  VerificaRighe("O6N30F0G35V01", {{1, "1 2 3 9 1014"}, {30, "6 8 14212329"}, {61, "222325282930"}});
  // Row 12 sorts before row 11, so this table is not in lexicographic order either. Rows 73 and 74
  // are the repeated last row.
  VerificaRighe("O6N32F0G35V01", {{11, "1 2 11121314"},
                                  {12, "1 2 7 9 1214"},
                                  {26, "151617181920"},
                                  {73, "172023262932"},
                                  {74, "172023262932"}});
  VerificaRighe("O6N33F0G35V01", {{2, "1 2 3 7 1013"}, {3, "1 2 3 8 1114"}, {80, "182124273033"}});
  VerificaRighe(
      "O6N40F0G35V01",
      {{1, "1 2 5 132124"}, {2, "1 2 7 9 1824"}, {3, "1 2 7 142932"}, {0, "272830313338"}});
  VerificaRighe(
      "O6N43F0G35V01",
      {{1, "1 2 3 121924"}, {2, "1 2 5 151822"}, {3, "1 2 7 142023"}, {0, "273135363742"}});
  VerificaRighe("O6N44F0G35V01", {{77, "131416172022"}, {0, "353638394244"}});
  // Rows 118 and 119 are out of order, 24 28 31 before 24 28 30, so the place of each row is
  // pinned one by one.
  VerificaRighe("O6N45F0G35V01", {{78, "232425262728"},
                                  {79, "232425262745"},
                                  {80, "232425264445"},
                                  {117, "242829353941"},
                                  {118, "242831333743"},
                                  {119, "242830364042"},
                                  {120, "242832343844"},
                                  {0, "394041424445"}});
  VerificaRighe("O6N46F0G35V01", {{155, "232425264546"}, {0, "353641424546"}});
  // Here group A has only 21 labels, so row 78, the first of group B, starts at 22 and not at 23.
  VerificaRighe("O6N47F0G35V01", {{57, "1 2 11192021"},
                                  {61, "1 6 8 131521"},
                                  {77, "101314161720"},
                                  {78, "222324252627"},
                                  {79, "222328333843"},
                                  {0, "363738404647"}});
  VerificaRighe(
      "O6N48F0G35V01",
      {{78, "232425262728"}, {79, "232429343944"}, {80, "232430364248"}, {0, "373839414748"}});
  // Rows 42 and 43 mark the joint: the last row within 1 to 14, then the first from 15 on.
  VerificaRighe("O6N26F0G35V02", {{1, "1 2 3 4 8 10"},
                                  {2, "1 2 3 5 6 12"},
                                  {3, "1 2 3 7 1314"},
                                  {42, "7 8 9 111213"},
                                  {43, "151617181920"},
                                  {64, "212223242526"}});
  VerificaRighe("O6N28F0G35V02", {{43, "151617182224"}, {84, "212223252627"}});
  // The joint falls at row 70, so each group of 15 labels has 70 of the 140 rows.
  VerificaRighe("O6N30F0G35V03", {{1, "1 2 3 4 6 13"},
                                  {2, "1 2 3 5 8 9"},
                                  {3, "1 2 3 101214"},
                                  {70, "8 1012131415"},
                                  {71, "161718192128"},
                                  {140, "232527282930"}});
  // The groups are unequal here: 96 rows on 1 to 16, then 70 on 17 to 31.
  VerificaRighe("O6N31F0G35V03", {{1, "1 2 3 4 5 12"},
                                  {2, "1 2 3 7 9 13"},
                                  {3, "1 2 3 111516"},
                                  {96, "7 1011121516"},
                                  {97, "171819212831"},
                                  {98, "171819222526"},
                                  {99, "171819242930"},
                                  {166, "232527282930"}});
  VerificaRighe("O6N35F0G35V01", {{2, "1 2 7 101316"},
                                  {3, "1 2 8 111518"},
                                  {48, "131415161718"},
                                  {49, "192021262829"},
                                  {50, "192022243034"},
                                  {51, "192023252831"},
                                  {92, "252627283135"}});
  VerificaRighe(
      "O6N36F0G35V01",
      {{2, "1 2 3 7 8 9"}, {3, "1 2 3 101112"}, {49, "192021222324"}, {96, "313233343536"}});
  // Rows 1 to 77 are the base design, compared in DisegniCondivisi, so the pins start at row 78
  // with the second group.
  VerificaRighe(
      "O6N37F0G35V01",
      {{78, "232425262728"}, {79, "232425293235"}, {80, "232425303336"}, {108, "283134353637"}});
  VerificaRighe("O6N39F0G35V01", {{78, "232425303233"}, {121, "293031323539"}});
}

}  // namespace
}  // namespace zef::taba
