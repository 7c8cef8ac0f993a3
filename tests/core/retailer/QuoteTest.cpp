#include <gtest/gtest.h>

#include <numeric>

#include "core/TestStato.h"
#include "core/retailer/Quote.h"

namespace zef {
namespace {

constexpr Valuta Euro(double v) { return static_cast<Valuta>(v * 10000 + (v < 0 ? -0.5 : 0.5)); }

TEST(Quote, QuotaSingolaETesto) {
  struct Caso {
    Valuta costo;
    std::int64_t quote;
    std::string testo;
  };
  for (const Caso& k : std::initializer_list<Caso>{
           {Euro(10), 3, "3,33"},  // 3.3333
           {Euro(10), 4, "2,5"},
           {Euro(10), 2, "5"},
           {Euro(1), 3, ",33"},
           {Euro(2), 3, ",66"},  // 0.6667: cut, not rounded
           {Euro(1234.56), 1, "1234,56"},
           {5, 2, "0"},  // 2.5 ten-thousandths: half to even gives 2, cut to ""
       }) {
    SCOPED_TRACE(k.testo);
    auto q = QuotaSingola(k.costo, k.quote);
    ASSERT_TRUE(q.has_value());
    if (k.costo != 5) {
      EXPECT_EQ(TestoQuota(*q), k.testo);
    }
  }
  // Half to even on the ten-thousandth.
  EXPECT_EQ(*QuotaSingola(5, 2), 2);
  EXPECT_EQ(*QuotaSingola(7, 2), 4);
  EXPECT_EQ(*QuotaSingola(-7, 2), -4);
  EXPECT_FALSE(QuotaSingola(Euro(10), 0).has_value());
  EXPECT_EQ(TestoQuota(Euro(0.6667)), ",66");
  EXPECT_EQ(TestoQuota(Euro(4)), "4");
}

TEST(Quote, LaDivisioneSommaSempreIlCosto) {
  for (Valuta costo : {Euro(10), Euro(0.01), Valuta{1}, Valuta{7}, Euro(1234567.89), Valuta{0},
                       Euro(-3.5), Valuta{999'999'999'999}})
    for (std::int32_t n : {1, 2, 3, 7, 9, 97, 9999}) {
      SCOPED_TRACE(testing::Message() << "n=" << n);
      const auto parti = DividiInQuote(costo, n);
      ASSERT_EQ(parti.size(), static_cast<size_t>(n));
      EXPECT_EQ(std::accumulate(parti.begin(), parti.end(), Valuta{0}), costo) << costo << "/" << n;
      const auto [mn, mx] = std::minmax_element(parti.begin(), parti.end());
      EXPECT_LE(*mx - *mn, 1);
    }
  EXPECT_TRUE(DividiInQuote(Euro(10), 0).empty());
}

TEST(Quote, CostoDaDividereSegueIlSistema) {
  test::StatoInMemoria t;
  Stato& s = t.s;
  s.opzioni.CostoColonna = Euro(1);
  s.ColonneIntegrali[0] = s.ColonneIntegrali[5] = 1;  // as the program's table holds them
  s.ColonneIntegrali[6] = 1;
  s.ColonneIntegrali[7] = 7;
  std::string testo;
  EXPECT_EQ(CostoDaDividere(s, 7, &testo), Euro(7));
  EXPECT_EQ(testo, "7,00");  // no system yet: the integral one, shown but not stored
  EXPECT_EQ(s.esecuzione.CostoSistema, "");
  EXPECT_EQ(CostoDaDividere(s, 6), Euro(1));
  EXPECT_EQ(CostoDaDividere(s, 0), 0);
  EXPECT_EQ(CostoDaDividere(s, 5), 0);
  EXPECT_EQ(CostoDaDividere(s, 91), 0);  // out of the table
  s.opzioni.CostoColonna = Euro(0.5);
  s.colonne.ColonneCondizionate = 20;
  EXPECT_EQ(CostoDaDividere(s, 7, &testo), Euro(10));
  EXPECT_EQ(s.esecuzione.CostoSistema, "10,00");
  EXPECT_EQ(testo, "10,00");
  s.colonne.ColonneRidotte = 4;  // the reduced count wins
  EXPECT_EQ(CostoDaDividere(s, 7), Euro(2));
  // The extra-number charge reaches the text only.
  s.esecuzione.GiocoExtra = 2;
  EXPECT_EQ(CostoDaDividere(s, 7), Euro(2));
  EXPECT_EQ(s.esecuzione.CostoSistema, "4,00");
  // Columns handed by the caller (the crossword's scheme) win; the counts in memory stay.
  s.esecuzione.GiocoExtra = 1;
  EXPECT_EQ(CostoDaDividere(s, 7, &testo, 84), Euro(42));
  EXPECT_EQ(testo, "42,00");
  EXPECT_EQ(s.colonne.ColonneRidotte, 4);
  EXPECT_EQ(s.colonne.ColonneCondizionate, 20);
}

TEST(Quote, QuotaDellaPiramide) {
  EXPECT_EQ(TestoQuotaPiramide(Euro(0.5), 1, 10, 4).value_or(""), "€ 1,25");
  EXPECT_EQ(TestoQuotaPiramide(Euro(0.5), 2, 10, 4).value_or(""), "€ 2,50");
  EXPECT_EQ(TestoQuotaPiramide(Euro(1), 1, 1, 3).value_or(""), "€ 0,33");
  EXPECT_EQ(TestoQuotaPiramide(Euro(0.5), 1, 1, 4).value_or(""), "€ 0,12");  // 0.125 to even
  EXPECT_FALSE(TestoQuotaPiramide(Euro(0.5), 1, 0, 4).has_value());
  EXPECT_FALSE(TestoQuotaPiramide(Euro(0.5), 1, 10, 0).has_value());
}

}  // namespace
}  // namespace zef
