// Three-number tables: the pair profiles, classes, pinned rows and the ties between tables that
// their descriptions state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlliTabB.h"

namespace zef::tabb {
namespace {

// Checks stored tables of three-number rows against the counts, splits, repeated pairs and exact
// rows expected of them. Each test builds a table code from a prefix, a two-digit size and a
// suffix, so 9 becomes 09, then reads the table either as text rows or as rows of integers. The
// text form serves to check order and column layout, the integer form to count pairs and compare
// tables. For the 2 out of 3 tables, two constant lists give one class of numbers per size, and
// the other class is its complement. Those lists are also read by position, so their order
// matters.
std::string Codice(const char* testa, int n, const char* coda) {
  std::string c = testa;
  if (n < 10) c += '0';
  return c + std::to_string(n) + coda;
}

// ---- 2 out of 2, 38 to 42 numbers -------------------------------------------------------------

TEST(TreDueSuDue, ContiPrimeEUltimeRighe) {
  struct Caso {
    int n;
    const char* ultima;
  };
  for (const Caso& c : std::initializer_list<Caso>{
           {38, "323537"}, {39, "313539"}, {40, "353637"}, {41, "353738"}, {42, "363941"}}) {
    SCOPED_TRACE(testing::Message() << "row " << c.n);
    const auto& s = Stringhe(Codice("O3N", c.n, "F0G22V01"));
    ASSERT_EQ(static_cast<int>(s.size()), Schonheim(c.n, 3)) << c.n;
    // Numbers sit in two-character columns, left-aligned, and here the last one has no trailing
    // space. That is why this row has five characters while "323537" has six and reads 32, 35, 37.
    EXPECT_EQ(s[0], "1 2 3");
    EXPECT_EQ(s[1], "1 4 5");
    EXPECT_EQ(s.back(), c.ultima);
  }
  // Numeric order, not text order.
  const auto& s38 = Stringhe("O3N38F0G22V01");
  // As text "1 1011" would come first, because its third character 1 sorts before 8. As numbers
  // 1-8-9 precedes 1-10-11.
  EXPECT_LT(std::find(s38.begin(), s38.end(), "1 8 9"),
            std::find(s38.begin(), s38.end(), "1 1011"));
}

TEST(TreDueSuDue, CoppieRipetute) {
  // 38 numbers: 20 pairs in two rows, three of them with 20, the others holding each other number
  // once.
  {
    auto r = Indici("O3N38F0G22V01");
    // Entry i of the profile is the number of pairs lying in exactly i rows, so the leading 0 says
    // that no pair is left out. 38 numbers form 38 * 37 / 2 = 703 pairs. The places add up too:
    // 683 + 2 * 20 = 723 pairs, three to a row, gives 241 rows.
    EXPECT_EQ(ProfiloCoppie(r, 38), (std::vector<int>{0, 703 - 20, 20}));
    auto doppie = CoppieIn(r, 2);
    for (auto c : {std::pair{20, 23}, {20, 34}, {20, 38}}) {
      SCOPED_TRACE(testing::Message() << "coppia " << c.first << "-" << c.second);
      EXPECT_TRUE(doppie.count(c));
    }
    std::map<int, int> quante;
    for (auto [a, b] : doppie) ++quante[a], ++quante[b];
    // The map yields 0 for a number that is in no repeated pair, so a missing number fails here as
    // well. The 20 pairs have 40 ends: 37 numbers once and the number 20 three times.
    for (int x = 1; x <= 38; ++x) EXPECT_EQ(quante[x], x == 20 ? 3 : 1) << x;
    auto per = RighePerIndice(r);
    // A row gives a number two partners. Most numbers meet 37 others plus one repeat, 38 / 2 = 19
    // rows, while 20 has three repeats, (37 + 3) / 2 = 20 rows.
    for (int x = 1; x <= 38; ++x) EXPECT_EQ(per[x], x == 20 ? 20 : 19);
  }
  // 39 numbers: a Steiner triple system; 1 lies in 1-2-3, 1-4-5, ..., 1-38-39.
  {
    auto r = Indici("O3N39F0G22V01");
    EXPECT_EQ(ProfiloCoppie(r, 39), (std::vector<int>{0, 741}));
    // Row k pairs 1 with 2k and 2k + 1, so 19 rows take 1 through all its 38 partners. The rows
    // are read by position, so they must also open the table in this order.
    for (int k = 1; k <= 19; ++k) EXPECT_EQ(r[k - 1], (std::vector<int>{1, 2 * k, 2 * k + 1}));
  }
  // 40 numbers: 21 pairs in two rows: 17-30, 21-30, 30-35 and 18 holding each other number once.
  {
    auto r = Indici("O3N40F0G22V01");
    EXPECT_EQ(ProfiloCoppie(r, 40), (std::vector<int>{0, 780 - 21, 21}));
    std::map<int, int> quante;
    for (auto [a, b] : CoppieIn(r, 2)) ++quante[a], ++quante[b];
    for (int x = 1; x <= 40; ++x) EXPECT_EQ(quante[x], x == 30 ? 3 : 1) << x;
    for (auto c : {std::pair{17, 30}, {21, 30}, {30, 35}}) {
      SCOPED_TRACE(testing::Message() << "coppia " << c.first << "-" << c.second);
      EXPECT_TRUE(CoppieIn(r, 2).count(c));
    }
    // 30 meets 39 others and has three repeats, which takes (39 + 3) / 2 = 21 rows.
    EXPECT_EQ(RighePerIndice(r)[30], 21);
  }
  // 41 numbers: 13-22 in three rows, every other pair in one.
  {
    auto r = Indici("O3N41F0G22V01");
    // The entries add up to 820 = 41 * 40 / 2 pairs. The one at index 3 is the single pair in
    // three rows, and 819 + 3 = 822 places make 274 rows.
    EXPECT_EQ(ProfiloCoppie(r, 41), (std::vector<int>{0, 819, 0, 1}));
    EXPECT_TRUE(CoppieIn(r, 3).count({13, 22}));
    for (int k = 1; k <= 20; ++k) EXPECT_EQ(r[k - 1], (std::vector<int>{1, 2 * k, 2 * k + 1}));
  }
  // 42 numbers: 21 pairs in two rows, holding every number once.
  {
    auto r = Indici("O3N42F0G22V01");
    EXPECT_EQ(ProfiloCoppie(r, 42), (std::vector<int>{0, 861 - 21, 21}));
    std::map<int, int> quante;
    for (auto [a, b] : CoppieIn(r, 2)) ++quante[a], ++quante[b];
    // With 42 numbers each one has 41 partners, an odd count, while rows supply partners in twos.
    // At least one repeat per number is therefore unavoidable, and 21 pairs holding every number
    // once is the least possible.
    for (int x = 1; x <= 42; ++x) EXPECT_EQ(quante[x], 1) << x;
  }
}

TEST(TreDueSuDue, DisegniSeparati) {
  for (int a = 38; a <= 42; ++a)
    for (int b = a + 1; b <= 42; ++b)
      EXPECT_LE(
          RigheComuni(Indici(Codice("O3N", a, "F0G22V01")), Indici(Codice("O3N", b, "F0G22V01"))),
          23)
          << a << " " << b;
  // Three fixed numbers in front: the first and last columns of 39 numbers.
  auto r = Indici("O3N39F0G22V01");
  // The fixed numbers take 1 to 3 and every number of the row moves up by 3, so 1-2-3 becomes
  // 4-5-6. Below, 31-35-39 becomes 34-38-42.
  EXPECT_EQ(ConFisse(r.front(), 3), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(ConFisse(r.back(), 3), (std::vector<int>{1, 2, 3, 34, 38, 42}));
}

// ---- 1 out of 3 ------------------------------------------------------------------------------

TEST(TreUnoSuTre, TripleDisgiunteEMinime) {
  for (int r = 2; r <= 16; ++r) {
    auto righe = Indici(Codice("R3N", 3 * r, "F0G13V01"));
    ASSERT_EQ(static_cast<int>(righe.size()), r);
    EXPECT_EQ(righe[0], (std::vector<int>{1, 2, 3}));
    // Three more numbers would leave a triple out.
    if (r < 16) {
      // The rows use numbers up to 3r, so 3r + 1, 3r + 2 and 3r + 3 would form a triple that meets
      // no row. One or two extra numbers cannot do that, which is why the 9-number rows also serve
      // 10 and 11. The bound on r keeps the enlarged size at 48 or less.
      EXPECT_FALSE(verifica::GaranziaTenuta(righe, 3 * r + 3, 1, 3)) << r;
    }
  }
  // The comparison includes row order, and this table is not in numeric order: 7-8-9 is second.
  // The checks with fixed numbers below rely on that, since r9[1] becomes 10-11-12.
  EXPECT_EQ(Indici("R3N09F0G13V01"), Elenco("1-2-3, 7-8-9, 4-5-6"));
  auto r48 = Indici("R3N48F0G13V01");
  EXPECT_EQ(r48.back(), (std::vector<int>{32, 41, 43}));
  // Counting two common rows with a two-row list means that both rows are in the table, wherever
  // they stand.
  EXPECT_EQ(RigheComuni(r48, Elenco("16-18-19, 17-26-27")), 2);
  EXPECT_EQ(Stringhe("R3N06F0G13V01"), (std::vector<std::string>{"1 2 3 ", "4 5 6 "}));
  // Three fixed numbers in front of the rows for 9 to 11 numbers.
  auto r9 = Indici("R3N09F0G13V01");
  EXPECT_EQ(ConFisse(r9[0], 3), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(ConFisse(r9[1], 3), (std::vector<int>{1, 2, 3, 10, 11, 12}));
  EXPECT_EQ(ConFisse(r9[2], 3), (std::vector<int>{1, 2, 3, 7, 8, 9}));
}

// ---- 2 out of 3, 5 to 24 numbers ---------------------------------------------------------------

int Copertura(int v) {  // least triples holding every pair of v numbers
  // The index is the class size, so v must lie between 0 and 13; there is no bounds check. The
  // largest class in the small list has 13 numbers, and a larger one needs more entries here
  // first.
  static const int c[] = {0, 0, 1, 1, 3, 4, 6, 7, 11, 12, 17, 19, 24, 26};
  return c[v];
}

struct Classi {
  int n;
  // Only one class is listed; the tests take the remaining numbers from 1 to n as the second.
  std::vector<int> prima;
};

// Entries run from 5 to 24 without a gap because a test finds size n at index n - 5. A new or
// removed entry in the middle would shift every later lookup.
const std::vector<Classi>& ClassiPiccole() {
  static const std::vector<Classi> c = {
      {5, {1, 2, 3}},
      {6, {1, 2, 3}},
      {7, {1, 2, 6}},
      {8, {1, 2, 8}},
      {9, {1, 5, 7, 9}},
      {10, {1, 3, 4, 6, 8}},
      {11, {1, 5, 7, 9, 10}},
      {12, {1, 2, 3, 4, 5, 7, 8}},
      {13, {1, 5, 7, 8, 9, 10, 12}},
      {14, {1, 5, 7, 8, 9, 10, 12}},
      {15, {1, 5, 8, 9, 10, 12, 14, 15}},
      {16, {1, 2, 4, 6, 7, 8, 12, 14, 15}},
      {17, {1, 4, 8, 10, 12, 14, 16, 17}},
      {18, {1, 2, 6, 8, 10, 11, 14, 17, 18}},
      {19, {1, 2, 6, 8, 10, 11, 14, 17, 18, 19}},
      {20, {1, 5, 6, 7, 9, 13, 15, 18, 19}},
      {21, {1, 5, 6, 7, 9, 13, 15, 18, 19, 21}},
      {22, {1, 5, 6, 7, 9, 13, 15, 18, 19, 21, 22}},
      {23, {1, 5, 6, 7, 9, 13, 15, 18, 19, 21, 22}},
      {24, {1, 2, 7, 9, 10, 11, 12, 14, 16, 17, 18, 23, 24}},
  };
  return c;
}

TEST(TreDueSuTre, ClassiPiccole) {
  for (const Classi& c : ClassiPiccole()) {
    SCOPED_TRACE(c.n);
    auto r = Indici(Codice("R3N", c.n, "F0G23V01"));
    // Two classes are enough for the guarantee: of any three numbers at least two fall in the same
    // class, and each pair inside a class lies in some row.
    auto seconda = Complemento(c.prima, c.n);
    EXPECT_TRUE(GruppoCoperto(r, c.prima));
    EXPECT_TRUE(GruppoCoperto(r, seconda));
    // The rows with two or more of a class are as few as that class allows.
    EXPECT_EQ(RigheDelGruppo(r, c.prima), Copertura(static_cast<int>(c.prima.size())));
    EXPECT_EQ(RigheDelGruppo(r, seconda), Copertura(static_cast<int>(seconda.size())));
    // A row of three cannot hold two numbers of both classes, so the two counts never overlap.
    // Their sum equals the table size only if every row serves one class. For 24 numbers the
    // classes have 13 and 11, giving 26 + 19 = 45 rows.
    EXPECT_EQ(static_cast<int>(r.size()), Copertura(static_cast<int>(c.prima.size())) +
                                              Copertura(static_cast<int>(seconda.size())));
    // From 6 numbers on the rows allow no other split.
    if (c.n >= 6) {
      // Five numbers are the exception: the rows 1-2-3 and 1-4-5 fit the split 1-2-3 against 4-5
      // and equally 1-4-5 against 2-3.
      EXPECT_TRUE(ClassiUniche(r, c.n, c.prima));
    }
    // One number more and the table no longer serves.
    EXPECT_FALSE(verifica::GaranziaTenuta(r, c.n + 1, 2, 3));
  }
}

TEST(TreDueSuTre, TabelleEsatteEConsecutive) {
  // Here the classes have 3, 7 or 9 numbers, sizes at which triples can hold each pair exactly
  // once. For 16 numbers that is 9 and 7, so 12 + 7 = 19 rows with no pair repeated and none
  // across the classes.
  for (int n : {6, 14, 16, 18}) {
    const Classi& c = ClassiPiccole()[n - 5];
    auto r = Indici(Codice("R3N", n, "F0G23V01"));
    auto seconda = Complemento(c.prima, n);
    for (const auto& riga : r)
      EXPECT_TRUE(DentroGruppo(riga, c.prima) || DentroGruppo(riga, seconda)) << n;
    for (auto [coppia, volte] : Coppie(r)) EXPECT_EQ(volte, 1) << n;
  }
  EXPECT_EQ(Indici("R3N05F0G23V01"), Elenco("1-2-3, 1-4-5"));
  EXPECT_EQ(Indici("R3N06F0G23V01"), Indici("R3N06F0G13V01"));

  auto r18 = Indici("R3N18F0G23V01"), r19 = Indici("R3N19F0G23V01");
  Righe attesa = r18;
  // 19 joins a class of nine, so it needs five rows to meet nine partners. That leaves one spare
  // place, filled by 7 from the other class in 7-18-19.
  for (auto& riga : Elenco("8-11-19, 14-17-19, 2-10-19, 1-6-19, 7-18-19")) attesa.push_back(riga);
  EXPECT_EQ(r19, attesa);

  auto r20 = Indici("R3N20F0G23V01"), r21 = Indici("R3N21F0G23V01");
  attesa = r20;
  // The table for 21 puts 6-19-21 in the thirteenth place and moves the row that stood there,
  // 2-11-12, behind the rows of 20. As a set it still holds all of them, and only the order
  // changes.
  attesa[12] = {6, 19, 21};
  attesa.push_back({2, 11, 12});
  for (auto& riga : Elenco("7-15-21, 9-16-21, 13-18-21, 1-5-21")) attesa.push_back(riga);
  EXPECT_EQ(r20[12], (std::vector<int>{2, 11, 12}));
  EXPECT_EQ(r21, attesa);

  for (int n = 6; n <= 24; ++n) {
    // These two sizes contain the whole previous table, as shown above, so the strict comparison
    // cannot apply to them.
    if (n == 19 || n == 21) continue;
    auto piccola = Indici(Codice("R3N", n - 1, "F0G23V01"));
    EXPECT_LT(RigheComuni(Indici(Codice("R3N", n, "F0G23V01")), piccola),
              static_cast<int>(piccola.size()))
        << n;
  }
  auto r24 = Indici("R3N24F0G23V01");
  EXPECT_EQ(ConFisse(r24.front(), 3), (std::vector<int>{1, 2, 3, 7, 9, 25}));
  EXPECT_EQ(r24.back(), (std::vector<int>{3, 5, 19}));
}

// ---- 2 out of 3, 25 to 48 numbers ---------------------------------------------------------------

struct ClassiGrandi {
  int n;
  std::vector<int> prima;
  int righePrima, righeSeconda;
  const char* doppie;      // pairs in two rows
  const char* triple;      // pairs in three rows
  std::vector<int> corte;  // rows stored in five characters (1-based)
};

// One entry per size from 25 to 48, in order: size n is at index n - 25. Later tests use the fixed
// indices 6, 20 and 22 for 31, 45 and 47, so inserting an entry before them breaks those tests.
const std::vector<ClassiGrandi>& Grandi() {
  static const std::vector<ClassiGrandi> c = {
      {25,
       {1, 2, 4, 7, 8, 9, 10, 11, 13, 17, 18, 19},
       24,
       26,
       "1-7, 2-8, 4-11, 9-17, 10-19, 13-18",
       "",
       {38, 39, 46}},
      {26, {1, 4, 5, 7, 9, 10, 11, 12, 14, 16, 19, 20, 24}, 26, 26, "", "", {11, 40}},
      {27,
       {1, 4, 5, 7, 9, 10, 11, 12, 14, 16, 19, 20, 24, 27},
       33,
       26,
       "1-20, 4-20, 5-10, 7-20, 9-16, 11-12, 14-24, 19-27",
       "",
       {11, 40}},
      {28, {1, 2, 3, 9, 12, 13, 15, 16, 17, 18, 20, 22, 26}, 26, 35, "", "", {22, 48, 50}},
      {29,
       {1, 2, 3, 9, 12, 13, 15, 16, 17, 18, 20, 22, 26, 29},
       33,
       37,
       "1-12, 3-22, 5-24, 5-28, 9-13, 15-26, 17-18, 19-24, 19-28, 20-29",
       "4-27",
       {48, 50}},
      {30, {1, 3, 6, 8, 13, 17, 18, 19, 21, 23, 24, 25, 28, 29, 30}, 35, 35, "", "", {}},
      {31,
       {1, 3, 6, 8, 13, 17, 18, 19, 21, 23, 24, 25, 28, 29, 30, 31},
       43,
       35,
       "1-21, 3-28, 6-23, 8-19, 13-24, 17-29, 18-25",
       "",
       {}},
      {32,
       {1, 4, 5, 8, 9, 11, 13, 15, 16, 18, 19, 21, 24, 25, 29, 30, 31},
       46,
       35,
       "",
       "19-29",
       {54}},
      {33,
       {1, 2, 3, 5, 6, 9, 11, 13, 16, 18, 19, 21, 23, 27, 28, 32},
       43,
       46,
       "1-28, 2-19, 3-11, 5-23, 6-16, 9-13, 18-21",
       "7-10",
       {37}},
      {34,
       {1, 2, 3, 5, 6, 9, 11, 13, 16, 18, 19, 21, 23, 27, 28, 32, 34},
       46,
       46,
       "",
       "5-28, 22-29",
       {37}},
      {35,
       {1, 2, 3, 5, 6, 9, 11, 13, 16, 18, 19, 21, 23, 27, 28, 32, 34},
       46,
       54,
       "4-26, 7-14, 8-10, 12-15, 17-22, 20-30, 24-35, 25-33, 29-31",
       "5-27",
       {}},
      {36,
       {1, 2, 3, 5, 8, 12, 14, 17, 18, 19, 23, 24, 29, 30, 32, 33, 34},
       46,
       57,
       "",
       "12-14",
       {}},
      {37,
       {1, 4, 5, 10, 12, 13, 14, 15, 19, 22, 23, 27, 28, 29, 30, 33, 34, 35, 36},
       57,
       54,
       "2-3, 6-11, 7-16, 8-31, 9-37, 17-32, 18-21, 20-25, 24-26",
       "",
       {19}},
      {38,
       {1, 4, 6, 7, 8, 10, 12, 14, 15, 17, 19, 22, 24, 25, 26, 28, 30, 33, 37},
       57,
       57,
       "",
       "",
       {}},
      {39,
       {1, 4, 5, 7, 8, 9, 13, 14, 16, 18, 20, 22, 23, 24, 28, 32, 34, 38, 39},
       57,
       67,
       "2-10, 3-10, 10-33, 6-36, 11-35, 12-26, 15-17, 19-21, 25-29, 27-31, 30-37",
       "",
       {52}},
      {40,
       {1, 2, 8, 9, 10, 11, 18, 19, 22, 24, 25, 27, 30, 31, 33, 34, 35, 37, 39},
       57,
       70,
       "",
       "",
       {}},
      {41,
       {1, 3, 7, 9, 11, 13, 14, 16, 19, 22, 24, 25, 27, 28, 29, 30, 31, 34, 36, 37, 40},
       70,
       67,
       "6-12, 12-21, 12-26, 2-23, 4-35, 5-8, 10-41, 15-39, 17-32, 18-33, 20-38",
       "",
       {}},
      {42,
       {1, 3, 5, 7, 12, 13, 20, 21, 22, 23, 26, 27, 28, 29, 31, 32, 33, 35, 36, 41, 42},
       70,
       70,
       "",
       "",
       {}},
      {43,
       {1, 4, 8, 10, 12, 14, 15, 17, 21, 23, 25, 27, 28, 32, 33, 34, 36, 39, 40, 42, 43},
       70,
       81,
       "9-20, 9-30, 9-31, 2-41, 3-37, 5-16, 6-35, 7-24, 11-18, 13-38, 19-29, 22-26",
       "",
       {12, 22, 50}},
      {44,
       {1, 2, 4, 6, 7, 9, 10, 15, 17, 19, 21, 23, 28, 31, 34, 35, 36, 37, 39, 40, 42},
       70,
       85,
       nullptr,
       "18-25",
       {4}},
      {45,
       {1, 2, 3, 4, 5, 6, 7, 9, 11, 12, 13, 14, 16, 18, 22, 24, 27, 30, 31, 33, 40, 43, 44, 45},
       96,
       70,
       nullptr,
       "",
       {2}},
      {46,
       {1, 2, 3, 6, 7, 12, 16, 18, 19, 20, 22, 24, 25, 27, 31, 33, 36, 38, 39, 42, 43},
       70,
       100,
       "",
       "",
       {1}},
      {47,
       {1,  2,  3,  6,  10, 16, 18, 19, 20, 22, 23, 24, 25,
        27, 30, 31, 34, 35, 36, 39, 40, 42, 43, 44, 46},
       100,
       81,
       nullptr,
       "",
       {35}},
      {48,
       {1, 3, 4, 5, 10, 11, 12, 14, 15, 16, 17, 19, 20, 21, 22, 23, 26, 30, 32, 34, 37, 45, 47},
       85,
       100,
       nullptr,
       "12-34",
       {52}},
  };
  return c;
}

std::set<std::pair<int, int>> InsiemeCoppie(const char* testo) {
  std::set<std::pair<int, int>> s;
  // Only the first two numbers of each item are used, so an item needs at least two, smaller
  // first, to match the pairs taken from the rows. The set makes the order of the items
  // irrelevant.
  for (const auto& r : Elenco(testo)) s.insert({r[0], r[1]});
  return s;
}

TEST(TreDueSuTre, ClassiGrandi) {
  // The rows that mix the classes: two of the first class and one of the second.
  const std::map<int, std::vector<int>> miste = {
      {29, {2, 10, 16}}, {31, {27, 30, 31}}, {33, {12, 27, 32}}};
  for (const ClassiGrandi& c : Grandi()) {
    SCOPED_TRACE(c.n);
    auto r = Indici(Codice("R3N", c.n, "F0G23V01"));
    const auto& s = Stringhe(Codice("R3N", c.n, "F0G23V01"));
    auto seconda = Complemento(c.prima, c.n);
    EXPECT_TRUE(GruppoCoperto(r, c.prima));
    EXPECT_TRUE(GruppoCoperto(r, seconda));
    EXPECT_TRUE(ClassiUniche(r, c.n, c.prima));
    EXPECT_EQ(RigheDelGruppo(r, c.prima), c.righePrima);
    EXPECT_EQ(RigheDelGruppo(r, seconda), c.righeSeconda);
    EXPECT_EQ(static_cast<int>(r.size()), c.righePrima + c.righeSeconda);
    // Each class as small as it can be, but the second class of 29.
    if (c.n != 29) {
      EXPECT_EQ(c.righePrima, Schonheim(static_cast<int>(c.prima.size()), 3));
      EXPECT_EQ(c.righeSeconda, Schonheim(static_cast<int>(seconda.size()), 3));
    }
    std::vector<int> fuori;
    for (size_t i = 0; i < r.size(); ++i)
      if (!DentroGruppo(r[i], c.prima) && !DentroGruppo(r[i], seconda))
        fuori.push_back(static_cast<int>(i));
    if (miste.count(c.n)) {
      // Stops the test before fuori[0] is read if no mixed row was found.
      ASSERT_EQ(fuori.size(), 1u);
      EXPECT_EQ(r[fuori[0]], miste.at(c.n));
    } else {
      EXPECT_TRUE(fuori.empty());
    }
    // A null list skips the exact comparison. Sizes 44, 45, 47 and 48 have one, and the next test
    // checks their pairs in two rows by count instead.
    if (c.doppie != nullptr) {
      EXPECT_EQ(CoppieIn(r, 2), InsiemeCoppie(c.doppie));
    }
    EXPECT_EQ(CoppieIn(r, 3), InsiemeCoppie(c.triple));
    EXPECT_TRUE(CoppieIn(r, 4).empty());
    std::vector<int> corte;
    for (size_t i = 0; i < s.size(); ++i)
      if (s[i].size() == 5) corte.push_back(static_cast<int>(i) + 1);
    EXPECT_EQ(corte, c.corte);
  }
}

TEST(TreDueSuTre, CoppieDoppieDaQuarantaquattro) {
  // Classes of 24 and 22 numbers: twelve pairs in two rows.
  auto r45 = Indici("R3N45F0G23V01");
  auto d45 = CoppieIn(r45, 2);
  EXPECT_EQ(d45.size(), 12u);
  std::map<int, int> quante;
  for (auto [a, b] : d45) ++quante[a], ++quante[b];
  // Index 20 is the entry for 45. Each of its 24 numbers has 23 partners in the class, an odd
  // count, so each repeats one of them, and 24 numbers give 12 repeated pairs.
  for (int x : Grandi()[20].prima) EXPECT_EQ(quante[x], 1) << x;
  auto r47 = Indici("R3N47F0G23V01");
  auto d47 = CoppieIn(r47, 2);
  EXPECT_EQ(d47.size(), 12u);
  quante.clear();
  for (auto [a, b] : d47) ++quante[a], ++quante[b];
  // Index 22 is the entry for 47, whose second class has 22 numbers. The 12 pairs have 24 ends: 21
  // numbers once and 11 three times.
  for (int x : Complemento(Grandi()[22].prima, 47)) EXPECT_EQ(quante[x], x == 11 ? 3 : 1) << x;
  for (int n : {44, 46, 48})
    EXPECT_TRUE(CoppieIn(Indici(Codice("R3N", n, "F0G23V01")), 2).empty()) << n;
  // A class of 23 has 253 pairs, but its 85 rows have room for 255. The two spare places go to one
  // pair, which therefore lies in three rows, here 18-25.
  EXPECT_EQ(RigheComuni(Indici("R3N44F0G23V01"), Elenco("5-18-25, 12-18-25, 18-25-38")), 3);
  EXPECT_EQ(RigheComuni(Indici("R3N48F0G23V01"), Elenco("5-12-34, 10-12-34, 12-34-37")), 3);
}

TEST(TreDueSuTre, RigheCondiviseEFisse) {
  auto r30 = Indici("R3N30F0G23V01"), r31 = Indici("R3N31F0G23V01");
  ASSERT_EQ(r31.size(), 78u);
  // The table for 31 is the one for 30, row for row, followed by eight rows that bring in 31. The
  // size check before this keeps the iterators in range.
  EXPECT_EQ(Righe(r31.begin(), r31.begin() + 70), r30);
  std::vector<int> compagni;
  for (size_t i = 70; i < 78; ++i) {
    EXPECT_EQ(r31[i].back(), 31);
    // The eight new rows offer 16 places beside 31 for its 15 class partners. 27, from the other
    // class, fills the last one, so it is left out along with 31.
    for (int x : r31[i])
      if (x != 31 && x != 27) compagni.push_back(x);
  }
  EXPECT_EQ(r31[77], (std::vector<int>{27, 30, 31}));
  std::sort(compagni.begin(), compagni.end());
  // This is a copy, so removing the last number leaves the shared list untouched.
  auto prima31 = Grandi()[6].prima;
  prima31.pop_back();  // 31 itself
  EXPECT_EQ(compagni, prima31);

  // Otherwise no table holds every row of another, and neighbours share little.
  const std::map<int, int> massimo = {{38, 2}, {39, 2}, {40, 2}, {41, 2}, {42, 2},
                                      {43, 2}, {45, 8}, {46, 8}, {47, 8}, {48, 8}};
  for (int n = 26; n <= 48; ++n) {
    auto piccola = Indici(Codice("R3N", n - 1, "F0G23V01"));
    int comuni = RigheComuni(Indici(Codice("R3N", n, "F0G23V01")), piccola);
    if (n != 31) {
      EXPECT_LT(comuni, static_cast<int>(piccola.size())) << n;
    }
    // Only the sizes in the map have a tighter limit; the others need only differ from the
    // previous table in at least one row.
    if (massimo.count(n)) {
      EXPECT_LE(comuni, massimo.at(n)) << n;
    }
  }

  struct Estremi {
    int n;
    const char* prima;
    const char* ultima;
  };
  // Stored order need not be numeric: the table for 25 opens with 2-9-17, although 1 also has
  // rows. Front and back are therefore pinned as text, where "6 1421" reads 6, 14, 21.
  for (const Estremi& e : std::initializer_list<Estremi>{{25, "2 9 17", "6 1421"},
                                                         {36, "1 2 19", "303234"},
                                                         {37, "1 4 22", "293036"},
                                                         {40, "1 2 24", "333439"},
                                                         {43, "1 4 27", "364042"},
                                                         {44, "1 2 42", "394042"},
                                                         {45, "1 2 43", "384142"},
                                                         {46, "1 2 7", "363943"},
                                                         {47, "1 2 42", "404243"},
                                                         {48, "1 3 30", "434448"}}) {
    const auto& s = Stringhe(Codice("R3N", e.n, "F0G23V01"));
    EXPECT_EQ(s.front(), e.prima) << e.n;
    EXPECT_EQ(s.back(), e.ultima) << e.n;
  }
  auto r36 = Indici("R3N36F0G23V01");
  EXPECT_EQ(ConFisse(r36.front(), 3), (std::vector<int>{1, 2, 3, 4, 5, 22}));
  EXPECT_EQ(ConFisse(r36.back(), 3), (std::vector<int>{1, 2, 3, 33, 35, 37}));
  EXPECT_EQ(ConFisse(Indici("R3N48F0G23V01").front(), 3), (std::vector<int>{1, 2, 3, 4, 6, 33}));
  // With a single fixed number the shift is 1 and the result has four numbers: 1-2-42 becomes
  // 2-3-43 behind the fixed 1.
  EXPECT_EQ(ConFisse(Indici("R3N44F0G23V01").front(), 1), (std::vector<int>{1, 2, 3, 43}));
}

}  // namespace
}  // namespace zef::tabb
