/*
 * Runs the generators of single slips, integral systems and reduced systems on small forecasts and
 * checks what they hand back. A forecast holds one mark per number, and the limits say how many
 * systems to make and at which cost or size. Each generator takes both with a random source and
 * returns a run of systems. When the request can't be met, the run comes back empty and the tests
 * read the reason from the notices recorded by the in-memory state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/TestStato.h"
#include "core/base/Casuale.h"
#include "core/retailer/bank/GeneraBanco.h"

namespace zef {

namespace {

// Builds a forecast indexed by the number itself: 0 is out of play, 1 in play, 2 fixed. The fixed
// numbers are written last, so one given in both lists ends as 2.
PronosticoBanco Pronostico(std::initializer_list<int> inGioco,
                           std::initializer_list<int> fisse = {}) {
  PronosticoBanco p{};
  for (int n : inGioco) p[static_cast<std::size_t>(n)] = 1;
  for (int n : fisse) p[static_cast<std::size_t>(n)] = 2;
  return p;
}

// Adds up the six-number columns the panels stand for: 7 numbers hold 7 sixes and 8 hold 28. Any
// size other than 6 or 7 counts as 28, so pass nothing above 8.
int Colonne(const std::vector<int>& pannelli) {
  int c = 0;
  for (int m : pannelli) c += m == 6 ? 1 : m == 7 ? 7 : 28;
  return c;
}

}  // namespace

TEST(GeneraBanco, EveryCostOfTheTableHasItsPanels) {
  for (int i = 1; i <= 37; ++i) {
    const auto v = PannelliCosto(kCostiSchedina[static_cast<std::size_t>(i)]);
    ASSERT_FALSE(v.empty()) << kCostiSchedina[static_cast<std::size_t>(i)];
    EXPECT_LE(v.size(), 5u);
    EXPECT_EQ(Colonne(v), kCostiSchedina[static_cast<std::size_t>(i)]);
    // Sorted when read backwards means the largest panel comes first.
    EXPECT_TRUE(std::is_sorted(v.rbegin(), v.rend()));
  }
  EXPECT_TRUE(PannelliCosto(1).empty());
  // Six columns would take six panels of 6 numbers, one over the limit of five, and a panel of 7
  // already costs 7.
  EXPECT_TRUE(PannelliCosto(6).empty());
  // A cost can often be split in several ways, and these lines pin the chosen one: 28 is four
  // sevens and not a single panel of 8, and 56 is 28 + 4 x 7 and not two eights.
  EXPECT_EQ(PannelliCosto(28), (std::vector<int>{7, 7, 7, 7}));
  EXPECT_EQ(PannelliCosto(29), (std::vector<int>{7, 7, 7, 7, 6}));
  EXPECT_EQ(PannelliCosto(56), (std::vector<int>{8, 7, 7, 7, 7}));
  EXPECT_EQ(PannelliCosto(65), (std::vector<int>{8, 8, 7, 6, 6}));
}

TEST(GeneraBanco, SingleSlipsFollowTheCostsAndKeepTheFixedNumbers) {
  test::StatoInMemoria t;
  Casuale caso(7);
  LimitiBanco l;
  l.CostoMinMax = true;
  l.CostoMinimo = 2;
  l.CostoMassimo = 5;
  l.NumeroDaGenerare = 6;
  const PronosticoBanco p = Pronostico({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {12, 40});
  RunBanco r = GeneraSchedineSingole(t.s, p, l, caso);
  ASSERT_EQ(r.sistemi.size(), 6u);
  // The costs climb through the range one slip at a time and start again after the maximum, so six
  // slips over 2..5 end with 2, 3.
  const int attesi[] = {2, 3, 4, 5, 2, 3};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(r.sistemi[i].costo, attesi[i]);
    std::set<std::vector<int>> diversi;
    for (const auto& pan : r.sistemi[i].pannelli) {
      EXPECT_TRUE(std::is_sorted(pan.begin(), pan.end()));
      EXPECT_NE(std::find(pan.begin(), pan.end(), 12), pan.end());
      EXPECT_NE(std::find(pan.begin(), pan.end(), 40), pan.end());
      for (int n : pan) EXPECT_NE(p[static_cast<std::size_t>(n)], 0);
      diversi.insert(pan);
    }
    // The set drops duplicates, so equal sizes prove that no panel occurs twice within a slip.
    EXPECT_EQ(diversi.size(), r.sistemi[i].pannelli.size());
  }
  // 6 is no slip cost: the range 5..8 gives 5, 7, 8, 5.
  l.CostoMinimo = 5;
  l.CostoMassimo = 8;
  l.NumeroDaGenerare = 4;
  r = GeneraSchedineSingole(t.s, p, l, caso);
  ASSERT_EQ(r.sistemi.size(), 4u);
  EXPECT_EQ(r.sistemi[1].costo, 7);
  EXPECT_EQ(r.sistemi[3].costo, 5);
}

TEST(GeneraBanco, SingleSlipsRefuseForecastsTooSmall) {
  struct Caso {
    PronosticoBanco p;
    int costo;
    const char* riga3;  // "" for the two-line notice
  };
  // A slip needs different panels. Five numbers can't fill one; seven numbers give a single panel
  // of 7 where cost 28 wants four; six give a single panel where cost 2 wants two. In the last row
  // four numbers are fixed, so the other two places come from three numbers: 3 choices for 5
  // panels.
  const Caso casi[] = {
      {Pronostico({1, 2, 3, 4, 5}), 2, "Tasto destro del mouse per fare in modo che il o i"},
      {Pronostico({1, 2, 3, 4, 5, 6, 7}), 28, ""},
      {Pronostico({1, 2, 3, 4, 5, 6}), 2, ""},
      // Three different panels only: the attempts run out.
      {Pronostico({5, 6, 7}, {1, 2, 3, 4}), 5,
       "Tasto destro del mouse per fare in modo che il o i"},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(testing::Message() << "row " << k.costo << ", " << k.riga3);
    test::StatoInMemoria t;
    Casuale caso(3);
    LimitiBanco l;
    l.CostoFisso = k.costo;
    l.NumeroDaGenerare = 3;
    EXPECT_TRUE(GeneraSchedineSingole(t.s, k.p, l, caso).sistemi.empty());
    // Three slips are asked for, yet the notice appears once and not once per slip.
    ASSERT_EQ(t.avvisi.mostrati.size(), 1u);
    EXPECT_EQ(t.avvisi.mostrati[0].titolo, "Numeri Insufficienti:");
    EXPECT_EQ(t.avvisi.mostrati[0].righe[2], k.riga3);
  }
}

TEST(GeneraBanco, IntegralSystemsTakeTheSizesOfTheLimits) {
  test::StatoInMemoria t;
  Casuale caso(11);
  LimitiBanco l;
  l.NumeriSistema = 10;
  l.NumeroDaGenerare = 3;
  // Exactly ten numbers for a size of ten leave nothing to chance, so the panel must be the whole
  // forecast in rising order, with the fixed 12 and 70 merged in.
  const PronosticoBanco dieci = Pronostico({3, 9, 20, 33, 41, 55, 67, 88}, {12, 70});
  RunBanco r = GeneraSistemiIntegrali(t.s, dieci, l, caso);
  ASSERT_EQ(r.sistemi.size(), 3u);
  for (const auto& sis : r.sistemi)
    EXPECT_EQ(sis.pannelli[0], (std::vector<int>{3, 9, 12, 20, 33, 41, 55, 67, 70, 88}));
  EXPECT_EQ(r.sistemi[0].segni[12], 2);
  EXPECT_EQ(r.sistemi[0].segni[3], 1);

  l.NumeriMinMax = true;
  l.NumeriMinimo = 9;
  l.NumeriMassimo = 11;
  l.NumeroDaGenerare = 4;
  PronosticoBanco molti{};
  for (int n = 1; n <= 30; ++n) molti[static_cast<std::size_t>(n)] = 1;
  r = GeneraSistemiIntegrali(t.s, molti, l, caso);
  ASSERT_EQ(r.sistemi.size(), 4u);
  const int attesi[] = {9, 10, 11, 9};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(r.sistemi[i].numeri, attesi[i]);
  EXPECT_EQ(ColonneIntegraliBanco(8), 28);
  EXPECT_EQ(ColonneIntegraliBanco(90), 622'614'630);

  // Fewer numbers than the size: the notice, nothing made.
  l.NumeriMassimo = 40;
  // Thirty numbers would be enough for sizes 9 to 12, the first four of the range, but a maximum
  // of 40 is enough to refuse the whole run.
  EXPECT_TRUE(GeneraSistemiIntegrali(t.s, molti, l, caso).sistemi.empty());
  EXPECT_EQ(t.avvisi.mostrati.back().titolo, "Numeri Insufficienti:");
}

TEST(GeneraBanco, ReducedSystemsComeFromTheBuiltInTables) {
  // The N part leaves out the fixed numbers and is padded to two digits: 12 numbers with 2 fixed
  // give N10F2, and 7 with none give N07F0.
  EXPECT_EQ(CodiceRidottoBanco(false, 5, 12, 2), "R6N10F2G56");
  EXPECT_EQ(CodiceRidottoBanco(true, 4, 7, 0), "O6N07F0G44");
  EXPECT_EQ(TipoRidottoBanco(false, 3), "Ridotto Gar. di 1 '3' con 6 N°");
  EXPECT_EQ(TipoRidottoBanco(true, 5), "Ridotto Gar. di 1 '5' con 5 N°");

  struct Caso {
    bool ortogonale;
    int garanzia, numeri;
    std::size_t righe;
  };
  for (const Caso& k : {Caso{false, 5, 9, 7}, Caso{true, 4, 7, 5}}) {
    SCOPED_TRACE(testing::Message() << "row " << k.ortogonale << ", " << k.garanzia);
    test::StatoInMemoria t;
    Casuale caso(5);
    LimitiBanco l;
    l.Ortogonale = k.ortogonale;
    l.Garanzia = k.garanzia;
    l.NumeriSistema = k.numeri;
    l.NumeroDaGenerare = 2;
    PronosticoBanco p{};
    // The forecast starts at 50, so table positions copied without being turned into played
    // numbers would fail the mark check below.
    for (int n = 50; n <= 75; ++n) p[static_cast<std::size_t>(n)] = 1;
    const RunBanco r = GeneraSistemiRidotti(t.s, p, l, caso);
    ASSERT_EQ(r.sistemi.size(), 2u) << r.tipoTesto;
    EXPECT_TRUE(t.avvisi.mostrati.empty());
    for (const SistemaBanco& sis : r.sistemi) {
      ASSERT_EQ(sis.colonne.size(), k.righe);
      std::set<int> usati;
      for (const Colonna6& c : sis.colonne) {
        EXPECT_TRUE(std::is_sorted(c.begin(), c.end()));
        for (auto n : c) {
          EXPECT_EQ(sis.segni[n], 1);
          usati.insert(n);
        }
      }
      // Each number picked for the system must turn up in at least one column, or the count of
      // distinct numbers falls short.
      EXPECT_EQ(static_cast<int>(usati.size()), k.numeri);
    }
  }
}

TEST(GeneraBanco, ReducedSystemsWithoutATableAreReported) {
  test::StatoInMemoria t;
  Casuale caso(5);
  LimitiBanco l;
  l.NumeriMinMax = true;
  l.NumeriMinimo = 9;
  l.NumeriMassimo = 90;
  l.NumeroDaGenerare = 2;
  l.Garanzia = 5;
  PronosticoBanco p{};
  // With all ninety numbers in play the forecast is large enough for any size in the range, so a
  // lack of numbers can't be what stops the run.
  for (int n = 1; n <= 90; ++n) p[static_cast<std::size_t>(n)] = 1;
  // Size 9 has a table, size 10 (with no such table in the program) may not: the notice tells.
  l.NumeriMinimo = 89;
  const RunBanco r = GeneraSistemiRidotti(t.s, p, l, caso);
  EXPECT_TRUE(r.sistemi.empty());
  ASSERT_FALSE(t.avvisi.mostrati.empty());
  EXPECT_EQ(t.avvisi.mostrati.back().titolo, "Presenze non Sufficienti:");
  EXPECT_EQ(t.avvisi.mostrati.back().righe[0], "Sistemi generati 0 Su 2");
}

}  // namespace zef
