/*
 * Checks the binomial tables that column counts are read from, indexed by how many numbers are
 * played. TabellaColonneIntegrali and TabellaBinomiale write the same array in the state, so each
 * pass replaces the last and the full table must be rebuilt afterwards.
 */
#include <gtest/gtest.h>

#include "core/forecast/TabelleBinomiali.h"
#include "core/state/Stato.h"

namespace zef {

TEST(TabelleBinomiali, ColonneIntegrali) {
  Stato s;
  TabellaColonneIntegrali(s);
  for (int n = 0; n <= 6; ++n) EXPECT_EQ(s.ColonneIntegrali[n], 1);
  // Cell n holds n over 6, so 7 gives 7 and 10 gives 210.
  EXPECT_EQ(s.ColonneIntegrali[7], 7);
  EXPECT_EQ(s.ColonneIntegrali[10], 210);
  EXPECT_EQ(s.ColonneIntegrali[40], 3'838'380);
  EXPECT_EQ(s.ColonneIntegrali[48], 12'271'512);
  EXPECT_EQ(s.ColonneIntegrali[49], 0);
}

TEST(TabelleBinomiali, PassateDelleDistribuzioni) {
  Stato s;
  TabellaColonneIntegrali(s);
  const auto iniziale = s.ColonneIntegrali;
  for (int k : {0, 6, 7, -1}) {
    TabellaBinomiale(s, k);
    EXPECT_EQ(s.ColonneIntegrali, iniziale) << k;
  }
  TabellaBinomiale(s, 1);
  EXPECT_EQ(s.ColonneIntegrali[0], 1);
  EXPECT_EQ(s.ColonneIntegrali[17], 17);
  EXPECT_EQ(s.ColonneIntegrali[48], 48);
  TabellaBinomiale(s, 2);
  EXPECT_EQ(s.ColonneIntegrali[0], 1);  // left as it was
  EXPECT_EQ(s.ColonneIntegrali[1], 0);
  EXPECT_EQ(s.ColonneIntegrali[48], 1128);
  TabellaBinomiale(s, 3);
  EXPECT_EQ(s.ColonneIntegrali[2], 0);
  EXPECT_EQ(s.ColonneIntegrali[48], 17296);
  TabellaBinomiale(s, 4);
  // Below k the passes differ: cells are 0 for k of 2 and 3, but 1 for 4 and 5.
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(s.ColonneIntegrali[n], 1);
  EXPECT_EQ(s.ColonneIntegrali[48], 194580);
  TabellaBinomiale(s, 5);
  for (int n = 0; n <= 4; ++n) EXPECT_EQ(s.ColonneIntegrali[n], 1);
  EXPECT_EQ(s.ColonneIntegrali[48], 1'712'304);
  TabellaColonneIntegrali(s);
  EXPECT_EQ(s.ColonneIntegrali, iniziale);
}

TEST(TabelleBinomiali, ColonneConFisse) {
  TabellaConteggi f4{}, f3{}, f2{}, f1{};
  TabelleColonneConFisse(f4, f3, f2, f1);
  struct Caso {
    const TabellaConteggi& t;
    int a7, a48;
  };
  // With f numbers fixed, cell n is n - f over 6 - f. For f4 at 7 that is 3 over 2 = 3, and at 48
  // it is 44 over 2 = 946.
  for (const Caso& c : std::initializer_list<Caso>{
           {f4, 3, 946}, {f3, 4, 14190}, {f2, 5, 163185}, {f1, 6, 1533939}}) {
    SCOPED_TRACE(testing::Message() << "row " << c.a7);
    for (int n = 0; n <= 6; ++n) EXPECT_EQ(c.t[n], 1);
    EXPECT_EQ(c.t[7], c.a7);
    EXPECT_EQ(c.t[48], c.a48);
    EXPECT_EQ(c.t[49], 0);
  }
}

}  // namespace zef
