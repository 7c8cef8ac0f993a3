// The rules the range condition editors share: the typed text of a cell, the two checks of
// "OK" and the clean-up at closing.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/base/Numeri.h"
#include "core/conditions/editors/EditoreIntervalli.h"

namespace zef {
namespace {

TEST(EditoreIntervalli, TestoDellaCasella) {
  struct Caso {
    const DescrittoreEditoreIntervalli& d;
    int riga;
    const char* scritto;
    const char* mostrato;
    int64_t valore;  // ten-thousandths
  };
  const auto& A = EditoreRitardiAmbi();
  const auto& V = EditoreRitardiVari();
  for (const Caso& c : std::initializer_list<Caso>{
           {A, 0, "12345", "9999", 9999'0000},
           {A, 0, "10000", "10000", 10000'0000},
           {A, 3, "", "0", 0},
           {A, 3, "007", "7", 7'0000},
           {A, 3, "50", "50", 50'0000},
           {A, 3, "   ", "0", 0},
           {V, 1, "12,345", "12,34", 12'3400},  // digits past the second decimal are cut
           {V, 1, ",5", "0,5", 5000},
           {V, 1, "007", "7", 7'0000},
           {V, 5, "1.5", "1,5", 1'5000},  // a pasted point reads as the comma
           {V, 0, "150000", "99999", 99999'0000},
           {V, 0, "100000", "100000", 100000'0000},
           {V, 4, "0,00", "0", 0}}) {
    const TestoImpegnato t = ImpegnaTesto(c.d, c.riga, c.scritto);
    EXPECT_EQ(t.Testo, c.mostrato) << c.scritto;
    EXPECT_EQ(t.Valore, c.valore) << c.scritto;
  }
  // The comma passes only on the decimal rows, once.
  EXPECT_FALSE(TastoAmmesso(V, 0, ',', "12"));
  EXPECT_TRUE(TastoAmmesso(V, 1, ',', "12"));
  EXPECT_FALSE(TastoAmmesso(V, 1, ',', "1,2"));
  EXPECT_FALSE(TastoAmmesso(A, 1, ',', "1"));
  EXPECT_FALSE(TastoAmmesso(A, 1, 'x', "1"));
  EXPECT_TRUE(TastoAmmesso(A, 1, '7', "1"));
}

TEST(EditoreIntervalli, ControlliDiOkEDiChiusura) {
  const auto& A = EditoreRitardiAmbi();
  struct Caso {
    int cellaMin, min, max;
    bool rifiutoOk, rifiutoChiusura;
  };
  for (const Caso& c : std::initializer_list<Caso>{{1, 7, 3, true, true},
                                                   {1, 5, 0, false, true},
                                                   {1, 7, 7, false, false},
                                                   {7, 10, 20, false, false},
                                                   {5, 0, 0, false, false}}) {
    SCOPED_TRACE(testing::Message() << "row " << c.cellaMin << ", " << c.min);
    ImpostazioneCondizioni imp;
    ScriviCella(imp, A, 4, c.cellaMin, c.min * kUnitaValuta);
    ScriviCella(imp, A, 4, c.cellaMin + 1, c.max * kUnitaValuta);
    EXPECT_EQ(ControllaIntervalli(imp, A).has_value(), c.rifiutoOk) << c.min << " " << c.max;
    const auto r = IntervalloNonValido(imp, A);
    EXPECT_EQ(r.has_value(), c.rifiutoChiusura);
    if (r) {
      EXPECT_EQ(*r, 4);
    }
  }
}

TEST(EditoreIntervalli, RecuperiLivelliEAttivazione) {
  const auto& V = EditoreRitardiVari();
  ImpostazioneCondizioni imp;
  EXPECT_TRUE(CondizioneSenzaValori(imp, V));
  imp.RitVariLivelli[0] = 5;  // a level without recovery cells goes back to 0
  imp.RitVariLimiti[2][7] = 10'0000;
  imp.RitVariLimiti[4][1] = 5000;  // a Min alone puts no constraint
  EXPECT_TRUE(CondizioneSenzaMassimi(imp, V));
  EXPECT_FALSE(CondizioneSenzaValori(imp, V));
  imp.RitVariLimiti[4][2] = 5000;  // 0,5 is a Max in force
  EXPECT_FALSE(CondizioneSenzaMassimi(imp, V));
  EXPECT_EQ(RecuperiSenzaLivello(imp, V), std::vector<int>{2});
  EXPECT_EQ(imp.RitVariLivelli[0], 0);
  EXPECT_EQ(TestoCellaIntervallo(V, 4, imp.RitVariLimiti[4][2]), "0,50");
  EXPECT_EQ(TestoCellaIntervallo(V, 2, imp.RitVariLimiti[2][7]), "10");
  const ImpostazioneCondizioni prima = imp;
  AzzeraIntervalli(imp, V);
  EXPECT_TRUE(CondizioneSenzaValori(imp, V));
  EXPECT_EQ(imp.CondizioneAttiva[78], 1);
  CopiaParteIntervalli(prima, imp, V);
  EXPECT_EQ(imp, prima);
  // The cells of the recovery range stand in grid columns 8 and 9.
  EXPECT_EQ(ColonnaDellaCella(7), 8);
  EXPECT_EQ(CellaDellaColonna(9), 8);
  EXPECT_EQ(CellaDellaColonna(7), 0);
}

}  // namespace
}  // namespace zef
