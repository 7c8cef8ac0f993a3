// Second-pass measures and checks of runs, decades and units, the comparison set, the forecast
// windows, the remainders, the consecutive totals and the archive conditions 78, 79, 141, 142.
#include <gtest/gtest.h>

#include "core/conditions/core/ControlliSecondoPasso.h"
#include "core/conditions/core/Misure.h"
#include "core/conditions/core/ValutatoreRiferimento.h"

namespace zef {
namespace {

ColonnaInEsame Col(int a, int b, int c, int d, int e, int f) { return {0, a, b, c, d, e, f}; }

TEST(MisureSecondoPasso, CasiDelleRegole) {
  struct Caso {
    ColonnaInEsame c;
    std::array<int32_t, 5> sequenze;
    int totali, massimo, decine, unita;
  };
  for (const Caso& k :
       std::initializer_list<Caso>{{Col(1, 2, 3, 4, 5, 6), {0, 0, 0, 0, 0}, 6, 6, 1, 6},
                                   {Col(1, 2, 3, 4, 5, 7), {0, 1, 0, 0, 0}, 5, 5, 1, 6},
                                   {Col(3, 9, 17, 25, 33, 41), {0, 6, 0, 0, 0}, 1, 1, 5, 5},
                                   {Col(5, 6, 10, 11, 12, 30), {0, 1, 1, 1, 0}, 5, 3, 3, 5},
                                   {Col(9, 10, 19, 20, 29, 30), {0, 0, 3, 0, 0}, 6, 2, 4, 2}}) {
    EXPECT_EQ(SequenzeColonna(k.c), k.sequenze) << k.c[1];
    EXPECT_EQ(ContaConsecutivi(k.c).Totali, k.totali) << k.c[1];
    EXPECT_EQ(ContaConsecutivi(k.c).Massimo, k.massimo) << k.c[1];
    EXPECT_EQ(AnalizzaCifre(k.c).DecineDiverse, k.decine) << k.c[1];
    EXPECT_EQ(AnalizzaCifre(k.c).UnitaDiverse, k.unita) << k.c[1];
  }
  const int resti[] = {1, 0, 1, 1, 3, 0, 5, 3};
  for (int d = 2; d <= 9; ++d) EXPECT_EQ(RestoDiviso(Col(1, 2, 3, 4, 5, 6), d), resti[d - 2]);
  EXPECT_EQ(DecinePiuUnita(AnalizzaCifre(Col(11, 12, 13, 21, 22, 23))), 5);
}

TEST(MisureSecondoPasso, ConfrontoEFinestreDelPronostico) {
  std::array<int32_t, 92> set{};
  for (int n : {2, 5, 17, 18, 30, 44}) set[n] = 1;
  EXPECT_EQ(UgualiVincenti(Col(4, 5, 6, 17, 19, 31), set, 48), 2);
  EXPECT_EQ(VicinoVincenti(Col(4, 5, 6, 17, 19, 31), set, 48), 5);
  // Nothing out of the game belongs to the set.
  set.fill(0);
  set[49] = 1;
  set[0] = 1;
  EXPECT_EQ(VicinoVincenti(Col(1, 10, 20, 30, 40, 48), set, 48), 0);
  EXPECT_EQ(UgualiVincenti(Col(4, 5, 6, 17, 19, 31), std::array<int32_t, 92>{}, 48), 0);

  std::array<int32_t, 91> posto{};
  int p = 5;
  for (int n : {3, 7, 9, 12, 15, 20, 22, 30}) posto[n] = ++p;
  const ColonnaInEsame a = Col(3, 7, 9, 12, 20, 30), b = Col(7, 9, 12, 15, 20, 22);
  EXPECT_EQ(ConsecutiviPronostico(a, posto, 4), 1);
  EXPECT_EQ(ConsecutiviPronostico(a, posto, 3), 2);
  EXPECT_EQ(ConsecutiviPronostico(a, posto, 2), 3);
  EXPECT_EQ(ConsecutiviPronostico(b, posto, 4), 3);
  EXPECT_EQ(ConsecutiviPronostico(b, posto, 3), 4);
  EXPECT_EQ(ConsecutiviPronostico(b, posto, 2), 5);
}

struct Prova {
  ImpostazioneCondizioni imp;
  StatoArchivio archivio;
  ContestoControlli ctx;
  TallyColonna t;
  Prova() {
    ctx.imp = &imp;
    ctx.archivio = &archivio;
  }
  bool Voce(int voce, const ColonnaInEsame& c) {
    t.Azzera();
    return ControllaVoceSecondoPasso(ctx, voce, c, t).value();
  }
};

TEST(ControlliSecondoPasso, RitardiVari78) {
  Prova p;
  for (int n = 1; n <= 6; ++n) p.archivio.RitVariUsciti[n] = 25;  // 1 2 3 4 5 6: 150
  p.archivio.RitVariUsciti[7] = 35;                               // 1 2 3 4 5 7: 160
  p.imp.RitVariLimiti[0][1] = 100 * kUnitaValuta;
  p.imp.RitVariLimiti[0][2] = 150 * kUnitaValuta;
  EXPECT_TRUE(p.Voce(78, Col(1, 2, 3, 4, 5, 6)));
  EXPECT_FALSE(p.Voce(78, Col(1, 2, 3, 4, 5, 7)));
  // A recovery range: the row's level counts one recovery.
  p.imp.RitVariLimiti[0][7] = 155 * kUnitaValuta;
  p.imp.RitVariLimiti[0][8] = 170 * kUnitaValuta;
  p.imp.RitVariLivelli[0] = 3;
  EXPECT_TRUE(p.Voce(78, Col(1, 2, 3, 4, 5, 7)));
  EXPECT_EQ(p.t.RecuperiPerLivello[3], 1);
  // A level that no table holds makes the recovery not allowed.
  p.imp.RitVariLivelli[0] = 41;
  EXPECT_FALSE(p.Voce(78, Col(1, 2, 3, 4, 5, 7)));
  // Amounts compare exactly: a frequency sum of 6 x 1.25 = 7.5.
  for (int n = 1; n <= 6; ++n) p.archivio.RitVariFrequenza[n] = 12500;
  p.imp.RitVariLimiti[0].fill(0);
  p.imp.RitVariLimiti[1][1] = 75000;
  p.imp.RitVariLimiti[1][2] = 75000;
  EXPECT_TRUE(p.Voce(78, Col(1, 2, 3, 4, 5, 6)));
  p.imp.RitVariLimiti[1][1] = 75001;
  EXPECT_FALSE(p.Voce(78, Col(1, 2, 3, 4, 5, 6)));
}

TEST(ControlliSecondoPasso, RitardiAmbi142) {
  Prova p;
  const ColonnaInEsame c = Col(1, 2, 3, 4, 5, 6);
  for (int q = 1; q <= 15; ++q) {
    const auto [i, j] = kCoppiePosizioni[q];
    p.archivio.RitardoAmbo[100 * c[i] + c[j]] = q;  // total 120
  }
  EXPECT_EQ(RitardoAmbiColonna(c, p.archivio.RitardoAmbo, 0), 120);
  EXPECT_EQ(RitardoAmbiColonna(c, p.archivio.RitardoAmbo, 7), 7);
  // Rows whose Max cells are 0 take no part.
  EXPECT_TRUE(p.Voce(142, c));
  p.imp.LimitiRitardiAmbi[0][1] = 100;
  p.imp.LimitiRitardiAmbi[0][2] = 130;
  EXPECT_TRUE(p.Voce(142, c));
  // Pair 7 (positions 2 and 4) outside its row: the column goes.
  p.imp.LimitiRitardiAmbi[7][3] = 0;
  p.imp.LimitiRitardiAmbi[7][4] = 6;
  EXPECT_FALSE(p.Voce(142, c));
  p.imp.LimitiRitardiAmbi[7][7] = 5;
  p.imp.LimitiRitardiAmbi[7][8] = 20;
  p.imp.LivelliRitardiAmbi[7] = 2;
  EXPECT_TRUE(p.Voce(142, c));
  EXPECT_EQ(p.t.RecuperiPerLivello[2], 1);
  // A pair beyond the delay table has no value: a row in play refuses it.
  EXPECT_EQ(RitardoAmbiColonna(Col(1, 2, 3, 4, 49, 90), p.archivio.RitardoAmbo, 15), -1);
  EXPECT_FALSE(p.Voce(142, Col(1, 2, 3, 4, 49, 90)));
}

TEST(ControlliSecondoPasso, AmbataRestiECollegamenti) {
  Prova p;
  for (int n = 1; n <= 48; ++n) p.archivio.RitardoAmbata[n] = 50;
  // 141: a sum of 300 is looked up, 301 or more passes whatever the marks.
  EXPECT_FALSE(p.Voce(141, Col(1, 2, 3, 4, 5, 6)));
  p.imp.ValoriRitardoAmbata[300] = 1;
  EXPECT_TRUE(p.Voce(141, Col(1, 2, 3, 4, 5, 6)));
  p.archivio.RitardoAmbata[6] = 51;
  EXPECT_TRUE(p.Voce(141, Col(1, 2, 3, 4, 5, 6)));
  EXPECT_EQ(p.t.RecuperiPerLivello, TallyColonna{}.RecuperiPerLivello);

  // Remainder of 21 by 4 is 1: entry 53 is condition 102 for levels and links.
  p.imp.ValoriResti[2][1] = 2;
  p.imp.LivelloCondizione[102] = 4;
  EXPECT_TRUE(p.Voce(53, Col(1, 2, 3, 4, 5, 6)));
  EXPECT_EQ(p.t.RecuperiPerLivello[4], 1);
  p.imp.ValoriResti[2][1] = 0;
  EXPECT_FALSE(p.Voce(53, Col(1, 2, 3, 4, 5, 6)));
  p.imp.LinkCondizione[102] = 1;
  p.imp.MembriLink[1][102] = 1;
  p.ctx.el.NumeroLink = 1;
  EXPECT_TRUE(p.Voce(53, Col(1, 2, 3, 4, 5, 6)));
  EXPECT_EQ(p.t.ErroriPerLink[1], 1);

  // Entries 42..44 have no check; 79 reads its own marks and levels.
  for (int v : {42, 43, 44}) {
    SCOPED_TRACE(testing::Message() << "v=" << v);
    EXPECT_TRUE(p.Voce(v, Col(1, 2, 3, 4, 5, 6)));
  }
  p.imp.ValoriDecinePiuUnita[7] = 2;
  p.imp.LivelliDecinePiuUnita[7] = 5;
  EXPECT_TRUE(p.Voce(79, Col(1, 2, 3, 4, 5, 6)));
  EXPECT_EQ(p.t.RecuperiPerLivello[5], 1);
  EXPECT_FALSE(p.Voce(79, Col(1, 2, 3, 4, 5, 16)));
  EXPECT_FALSE(ControllaVoceSecondoPasso(p.ctx, 1, Col(1, 2, 3, 4, 5, 6), p.t).has_value());
}

TEST(ControlliSecondoPasso, ConfrontoVuotoRifiutaLoZero) {
  Prova p;
  p.ctx.NumeriGioco = 48;
  p.imp.ValoriCondizione[46][1] = 1;
  EXPECT_FALSE(p.Voce(46, Col(1, 2, 3, 4, 5, 6)));
  p.imp.NumeriUguVerticale[3] = 1;
  EXPECT_TRUE(p.Voce(46, Col(1, 2, 3, 4, 5, 6)));
}

}  // namespace
}  // namespace zef
