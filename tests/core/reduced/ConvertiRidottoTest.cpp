/*
 * Checks how rows of positions become columns of played numbers. A test sets the forecast, marks
 * the rows in the ColonneLavoro matrix and calls ConvertiRidottoInColonne, which overwrites the
 * flags with numbers or refuses all the rows with one notice. One test gives its rows straight to
 * AssegnaNumeriPosizioni instead.
 */
#include <gtest/gtest.h>

#include "core/TestStato.h"
#include "core/reduced/ConvertiRidotto.h"

namespace zef {
namespace {

using Col = std::array<std::uint8_t, 6>;

struct Conversione : ::testing::Test {
  // Must stay above s, which is bound to a member of t.
  test::StatoInMemoria t;
  Stato& s = t.s;
  // The index is the number itself: 0 not played, 1 played, 2 fixed. Fixed ones are written last,
  // so they win over a played mark.
  void Pronostico(std::initializer_list<int> giocati, std::initializer_list<int> fisse = {}) {
    s.pronostico.StatoNumeri.fill(0);
    for (int x : giocati) s.pronostico.StatoNumeri[static_cast<std::size_t>(x)] = 1;
    for (int x : fisse) s.pronostico.StatoNumeri[static_cast<std::size_t>(x)] = 2;
  }
  void Righe(std::initializer_list<std::initializer_list<int>> righe) {
    auto& m = s.ridotti.ColonneLavoro;
    m.Ridimensiona(static_cast<std::int64_t>(righe.size()) + 10);
    std::int64_t r = 1;
    for (const auto& riga : righe) {
      for (int p : riga) m.Imposta(r, p, 1);
      ++r;
    }
  }
  // Reads cells 1 to 6: six numbers after a conversion, the raw flags before it or after a
  // refusal.
  Col Riga(std::int64_t r) {
    Col c{};
    for (int j = 0; j < 6; ++j)
      c[static_cast<std::size_t>(j)] = s.ridotti.ColonneLavoro.Cella(r, j + 1);
    return c;
  }
};

TEST_F(Conversione, PositionsTakeNumbersInOrderOfFirstAppearance) {
  Pronostico({10, 20, 25, 31, 37, 42, 48});
  Righe({{1, 2, 3, 4, 5, 6}, {2, 3, 4, 5, 6, 7}});
  ASSERT_TRUE(ConvertiRidottoInColonne(s, 2));
  EXPECT_EQ(Riga(1), (Col{10, 20, 25, 31, 37, 42}));
  EXPECT_EQ(Riga(2), (Col{20, 25, 31, 37, 42, 48}));
}

TEST_F(Conversione, PositionsEqualToPlayedNumbersKeepThem) {
  Pronostico({1, 4, 6, 9, 13, 17, 22, 28, 31, 35, 40, 46});
  // 1, 4 and 9 are played numbers and stay; 6, 13 and 17 stand for positions 7, 10 and 12.
  const auto c = AssegnaNumeriPosizioni(s, {{1, 4, 7, 9, 10, 12}});
  ASSERT_TRUE(c);
  EXPECT_EQ((*c)[0], (Col{1, 4, 6, 9, 13, 17}));
}

TEST_F(Conversione, FixedNumbersStandInEveryColumn) {
  Pronostico({3, 5, 20, 33, 41, 44}, {7, 12});
  // Only positions 1 and 2 are in all three rows, so 7 and 12 must land there, though 3 and 5 are
  // smaller.
  Righe({{1, 2, 3, 4, 5, 6}, {1, 2, 5, 6, 7, 8}, {1, 2, 3, 4, 7, 8}});
  ASSERT_TRUE(ConvertiRidottoInColonne(s, 3));
  for (int r = 1; r <= 3; ++r) {
    const Col c = Riga(r);
    EXPECT_TRUE(std::count(c.begin(), c.end(), 7) && std::count(c.begin(), c.end(), 12));
    EXPECT_TRUE(std::is_sorted(c.begin(), c.end()));
  }
}

TEST_F(Conversione, OneRowIsTheForecastItself) {
  Pronostico({3, 8, 15, 22, 29, 33}, {40});
  // Seven numbers for six places: the fixed 40 enters and 33 is left out.
  Righe({{1, 2, 3, 4, 5, 49}});
  ASSERT_TRUE(ConvertiRidottoInColonne(s, 1));
  EXPECT_EQ(Riga(1), (Col{3, 8, 15, 22, 29, 40}));
}

TEST_F(Conversione, RowsThatDoNotConvertAreRefusedWhole) {
  Pronostico({10, 20, 25, 31, 37, 42, 48});
  s.sistemi.SorgenteColonne = "R6N07F0G36V01";
  // The second row is the bad one each time: eight positions in use for seven numbers, then a row
  // of five, then one of seven.
  for (auto righe : {std::vector<std::vector<int>>{{1, 2, 3, 4, 5, 6}, {3, 4, 5, 6, 7, 8}},
                     std::vector<std::vector<int>>{{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5}},
                     std::vector<std::vector<int>>{{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6, 7}}}) {
    SCOPED_TRACE(testing::Message() << "righe=" << testing::PrintToString(righe));
    t.avvisi.messaggi.clear();
    auto& m = s.ridotti.ColonneLavoro;
    m.Ridimensiona(5);
    for (std::size_t r = 0; r < righe.size(); ++r)
      for (int p : righe[r]) m.Imposta(static_cast<std::int64_t>(r) + 1, p, 1);
    EXPECT_FALSE(ConvertiRidottoInColonne(s, 2));
    ASSERT_EQ(t.avvisi.messaggi.size(), 1u);
    EXPECT_NE(t.avvisi.messaggi[0].find("Ridotto manomesso:\nRidotto manomesso, o valore cambiato"),
              std::string::npos);
    EXPECT_NE(t.avvisi.messaggi[0].find("Nome ridotto = R6N07F0G36V01"), std::string::npos);
    // The flags stay as they were.
    EXPECT_EQ(Riga(1), (Col{1, 1, 1, 1, 1, 1}));
  }
}

}  // namespace
}  // namespace zef
