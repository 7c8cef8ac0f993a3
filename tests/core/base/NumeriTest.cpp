/*
 * Pins down the numeric helpers by exact results: rounding to whole numbers, Italian number text,
 * plain currency text and a seeded random generator. Most cases sit at an edge, such as ties,
 * overflow, a lost minus sign or a dropped leading zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>

#include "core/base/Casuale.h"
#include "core/base/Numeri.h"

namespace zef {

// Ties go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4.
TEST(Numeri, ArrotondamentoAlPari) {
  struct Caso {
    double x;
    std::int64_t atteso;
  };
  for (const Caso& c :
       std::initializer_list<Caso>{{2.5, 2}, {3.5, 4}, {-2.5, -2}, {0.5, 0}, {1.4999, 1}, {2.6, 3}})
    EXPECT_EQ(InteroPari(c.x), c.atteso) << c.x;
  // Values past the range a whole number holds stop at its ends instead of converting undefined.
  EXPECT_EQ(InteroPari(9.3e18), INT64_MAX);
  EXPECT_EQ(InteroPari(1e300), INT64_MAX);
  EXPECT_EQ(InteroPari(-1e300), INT64_MIN);
  EXPECT_EQ(InteroPari(std::nan("")), 0);
  // Valuta counts ten-thousandths, so 9.3e14 would need 9.3e18 units, more than 64 bits hold, and
  // stops at the maximum.
  EXPECT_EQ(ValutaDaNumero(9.3e14), INT64_MAX);
}

// Patterns use a point for decimals and a comma for groups, while the result swaps them. A
// negative value that rounds to zero loses its sign.
TEST(Numeri, Formati) {
  struct Caso {
    double v;
    const char* formato;
    const char* atteso;
  };
  for (const Caso& c : std::initializer_list<Caso>{{1234.5, "###0.00", "1234,50"},
                                                   {0.25, "###0.00", "0,25"},
                                                   {1234567.891, "#,##0.00", "1.234.567,89"},
                                                   {-3.5, "0.0", "-3,5"},
                                                   {-0.001, "0.00", "0,00"},
                                                   {7, "#", "7"}})
    EXPECT_EQ(Formatta(c.v, c.formato), c.atteso) << c.v << " " << c.formato;
}

// With 10000 units to one, 75000 is "7.5". Trailing zeros go, and so does the zero before the
// point: 7500 is ".75".
TEST(Numeri, ValutaSemplice) {
  struct Caso {
    Valuta v;
    const char* atteso;
  };
  for (const Caso& c : std::initializer_list<Caso>{
           {0, "0"}, {120000, "12"}, {75000, "7.5"}, {7500, ".75"}, {5, ".0005"}, {-5000, "-.5"}}) {
    SCOPED_TRACE(testing::Message() << "row " << c.atteso);
    EXPECT_EQ(TestoValutaSemplice(c.v), c.atteso);
  }
}

TEST(Casuale, RipetibileEUniforme) {
  Casuale a(7), b(7), c(8);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(a.Prossimo(), b.Prossimo());
  EXPECT_NE(a.Prossimo(), c.Prossimo());
  std::set<std::int64_t> visti;
  for (int i = 0; i < 2000; ++i) {
    auto v = a.Intero(1, 6);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 6);
    visti.insert(v);
    float f = a.UniformeSingola();
    ASSERT_GE(f, 0.0f);
    ASSERT_LT(f, 1.0f);
  }
  // Both ends of the range can come out: all six values must have been seen.
  EXPECT_EQ(visti.size(), 6u);
}

}  // namespace zef
