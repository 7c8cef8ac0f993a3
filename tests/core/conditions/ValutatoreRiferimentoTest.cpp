/*
 * Checks the evaluator that accepts or rejects a column of six numbers, first through two of its
 * measuring functions and then through complete evaluations. The evaluation tests fill the
 * settings in Contesto, call Prepara to derive the check lists, then judge columns with Valuta,
 * which starts from a new tally each time. Prepara has to run again after a change of settings,
 * because the lists and the equal-points flag are computed there.
 */
#include <gtest/gtest.h>

#include "core/conditions/core/ValutatoreRiferimento.h"

namespace zef {
namespace {

ColonnaInEsame Col(int a, int b, int c, int d, int e, int f) { return {0, a, b, c, d, e, f}; }

RigaNumeri Filtro(std::initializer_list<int> numeri) {
  RigaNumeri r{};
  for (int n : numeri) r[n] = 1;
  return r;
}

TEST(Misure, PuntiEConsecutiviDelFiltro) {
  struct Caso {
    ColonnaInEsame c;
    int P, R;
  };
  const RigaNumeri f = Filtro({3, 7, 12, 20, 25, 31});
  // P counts the hits and R the longest run of hits along the filter's own numbers, not along the
  // column. 3, 7, 12 is a run of 3 although the column has 5 in between, while 7, 12, 25, 31 gives
  // 2 because the filter's 20 is missed. A lone hit is a run of 1.
  for (const Caso& k :
       {Caso{Col(3, 5, 7, 12, 40, 41), 3, 3}, Caso{Col(7, 12, 25, 31, 44, 45), 4, 2},
        Caso{Col(1, 2, 4, 5, 6, 8), 0, 0}, Caso{Col(3, 7, 12, 20, 25, 31), 6, 6},
        Caso{Col(3, 12, 25, 40, 41, 42), 3, 1}}) {
    // Starting at -1 shows an output left unwritten, which 0 would hide in the case without hits.
    int P = -1, R = -1;
    PuntiEConsecutiviFiltro(f, k.c, P, R);
    EXPECT_EQ(P, k.P);
    EXPECT_EQ(R, k.R);
  }
}

TEST(Misure, CorrispondenzePariDispari) {
  // Index 0 is not a position; 1 asks for an even number and 0 for an odd one.
  std::array<uint8_t, 7> schema{0, 1, 0, 1, 0, 1, 0};  // even, odd, even, odd, even, odd
  EXPECT_EQ(CorrispondenzePariDispari(schema, Col(2, 5, 8, 11, 14, 17)), 6);
  EXPECT_EQ(CorrispondenzePariDispari(schema, Col(1, 3, 5, 7, 9, 11)), 3);
  schema[4] = schema[5] = schema[6] = 2;  // unset cells never match
  EXPECT_EQ(CorrispondenzePariDispari(schema, Col(2, 5, 8, 11, 14, 17)), 3);
}

struct Contesto {
  ImpostazioneCondizioni imp;
  ContestoControlli ctx;
  void Prepara() {
    ctx.imp = &imp;
    PreparaElenchi(imp, ctx.NumeroFisse, 48, ctx.el);
    ctx.PuntiUgualiInUso = false;
    for (int v = 0; v <= 6; ++v)
      ctx.PuntiUgualiInUso =
          ctx.PuntiUgualiInUso || imp.PuntiUgualiMax[v] != 11111 || imp.PuntiUgualiMax2[v] != 11111;
  }
  EsitoColonna Valuta(const ColonnaInEsame& c) {
    TallyColonna t;
    return ValutaColonnaRiferimento(ctx, c, t);
  }
};

TEST(ValutaColonnaRiferimento, FisseRifiutanoPerPrime) {
  Contesto k;
  k.ctx.StatoNumeri[4] = k.ctx.StatoNumeri[9] = 2;
  k.ctx.NumeroFisse = 2;
  k.Prepara();
  EXPECT_TRUE(k.Valuta(Col(1, 4, 5, 9, 10, 11)).accettata);
  const EsitoColonna e = k.Valuta(Col(1, 4, 5, 8, 10, 11));
  EXPECT_FALSE(e.accettata);
  EXPECT_EQ(e.fase, FaseControllo::PrimoPasso);
  EXPECT_EQ(e.voce, ControlloFisse);
}

TEST(ValutaColonnaRiferimento, ColonneFiltroConMarcheELivelli) {
  Contesto k;
  k.imp.CondizioneAttiva[0] = 1;
  k.imp.DimensionaColonneFiltro(2);
  k.imp.NumeriColonneFiltro[1] = Filtro({3, 7, 12, 20, 25, 31});
  k.imp.NumeriColonneFiltro[2] = Filtro({1, 2});
  k.imp.LivelliPuntiFiltro[1] = {0, 0, 1, 2, 1, 0, 0};  // 2..4 points, 3 under recovery
  k.imp.ValoriColonneFiltro[0][1][3] = 4;
  // Three points on filter column 1 are a recovery at level 4, so this maximum has to admit one.
  k.imp.LivelloMax[4] = 1;
  k.Prepara();
  EXPECT_TRUE(k.Valuta(Col(3, 7, 40, 41, 42, 43)).accettata);
  TallyColonna t;
  EXPECT_TRUE(ValutaColonnaRiferimento(k.ctx, Col(3, 5, 7, 12, 40, 41), t).accettata);
  EXPECT_EQ(t.RecuperiPerLivello[4], 1);
  EXPECT_FALSE(k.Valuta(Col(3, 40, 41, 42, 43, 44)).accettata);
  // A filter column without marks passes any points value but still counts in the tallies:
  // with at most 1 filter column at 0 points, the column that misses both is rejected.
  k.imp.PuntiUgualiMax[0] = 1;
  k.imp.LivelliPuntiFiltro[1] = {1, 1, 1, 1, 1, 1, 1};
  k.Prepara();
  EXPECT_TRUE(k.Valuta(Col(1, 4, 5, 6, 8, 9)).accettata);
  // Both filter columns now have 0 points, and 2 exceeds the maximum of 1; the column above still
  // hits filter column 2 with its 1.
  EXPECT_FALSE(k.Valuta(Col(4, 5, 6, 8, 9, 10)).accettata);
}

TEST(ValutaColonnaRiferimento, UguaglianzePuntiConFiltriSenzaMarche) {
  Contesto k;
  k.imp.CondizioneAttiva[0] = 1;
  k.imp.DimensionaColonneFiltro(5);
  k.imp.NumeriColonneFiltro[1] = Filtro({1, 2, 30});
  k.imp.NumeriColonneFiltro[2] = Filtro({1, 2, 31});
  k.imp.NumeriColonneFiltro[3] = Filtro({1, 2, 32});
  k.imp.NumeriColonneFiltro[4] = Filtro({1, 2, 33});
  k.imp.NumeriColonneFiltro[5] = Filtro({40});
  k.imp.PuntiUgualiMax[2] = 3;
  k.Prepara();
  EXPECT_FALSE(k.Valuta(Col(1, 2, 3, 4, 5, 6)).accettata);  // 2 points with 4 filter columns
  EXPECT_TRUE(k.Valuta(Col(1, 3, 4, 5, 6, 7)).accettata);
}

TEST(ValutaColonnaRiferimento, SchemaAttivoInQualsiasiRiga) {
  // Only pattern 5 has marks: it is checked although it is not among the first rows.
  Contesto k;
  k.imp.CondizioneAttiva[55] = 1;
  for (int p = 1; p <= 6; ++p)
    k.imp.SchemiPariDispari[5][p] = static_cast<uint8_t>((p + 1) % 2);  // odd, even, ...
  // Only 6 matches are allowed: 1..6 alternates as the pattern does, while six odd numbers match
  // in 3 positions.
  k.imp.ValoriCondizione[55][6] = 1;
  k.Prepara();
  EXPECT_TRUE(k.Valuta(Col(1, 2, 3, 4, 5, 6)).accettata);
  EXPECT_FALSE(k.Valuta(Col(1, 3, 5, 7, 9, 11)).accettata);
  // An active pattern with no mark is not checked; an inactive one is skipped.
  k.imp.CondizioneAttiva[51] = 1;
  k.imp.CondizioneAttiva[55] = 0;
  k.Prepara();
  EXPECT_TRUE(k.Valuta(Col(1, 3, 5, 7, 9, 11)).accettata);
}

}  // namespace
}  // namespace zef
