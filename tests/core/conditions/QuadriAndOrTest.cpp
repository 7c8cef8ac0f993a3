// The AND/OR box check and its compiled form.
#include <gtest/gtest.h>

#include "core/base/Avanzamento.h"
#include "core/conditions/core/QuadriAndOr.h"
#include "core/engines/PianoQuadri.h"

namespace zef {
namespace {

struct Quadri {
  ImpostazioneCondizioni imp;
  ContestoControlli ctx;
  Quadri() { ctx.imp = &imp; }
  // Box q of the given type with one filter column per list of numbers, hits for the counts
  // 2..6, bounds as the run sees them (an unset maximum reads 10000).
  void Quadro(int q, bool tipoAnd, std::initializer_list<std::initializer_list<int>> colonne) {
    imp.QuadroAndOrAttivo[q] = 1;
    imp.QuadroAndOrTipo[q] = tipoAnd ? 1 : 0;
    imp.DimensionaQuadro(q, static_cast<int>(colonne.size()));
    int k = 0;
    for (const auto& c : colonne) {
      ++k;
      for (int n : c) imp.NumeriQuadro[q][k][n] = 1;
      for (int v = 2; v <= 6; ++v) imp.ValoriQuadriAndOr[q][k][v] = 1;
    }
    imp.QuadroAndOrColonneMin[q] = 1;
  }
  int32_t Esito(const ColonnaInEsame& c) {
    ElencaQuadriAndOr(imp, ctx.el);
    for (int q = 0; q <= NumeroQuadri; ++q) {
      ctx.QuadroAndOrColonneMax[q] =
          imp.QuadroAndOrColonneMax[q] == 0 ? QuadroSenzaMassimo : imp.QuadroAndOrColonneMax[q];
      ctx.QuadroAndOrPuntiMax[q] =
          imp.QuadroAndOrPuntiMax[q] == 0 ? QuadroSenzaMassimo : imp.QuadroAndOrPuntiMax[q];
    }
    const int32_t e = VerificaQuadriAndOr(ctx, c);
    EXPECT_EQ(PianoQuadri(ctx).Accetta(c), e != RifiutoQuadriAndOr);
    return e;
  }
};

TEST(QuadriAndOr, CasoDelQuadroAnd) {
  Quadri t;
  t.Quadro(1, true, {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}});
  const MisuraQuadro m = MisuraQuadroAndOr(t.imp, 1, {0, 1, 2, 3, 7, 8, 20});
  EXPECT_EQ(m.Colpite, 2);
  EXPECT_EQ(m.Punti, 5);
  EXPECT_EQ(t.Esito({0, 1, 2, 3, 7, 8, 20}), 0);
  EXPECT_EQ(t.Esito({0, 1, 13, 14, 15, 16, 17}), RifiutoQuadriAndOr);
  // Points count every filter column, hit or not.
  t.imp.QuadroAndOrPuntiMax[1] = 4;
  EXPECT_EQ(t.Esito({0, 1, 2, 3, 7, 8, 20}), RifiutoQuadriAndOr);
}

TEST(QuadriAndOr, QuadriOrContatiEAmmessi) {
  Quadri t;
  t.Quadro(2, false, {{1, 2, 3}});
  t.Quadro(5, false, {{30, 31, 32}});
  const ColonnaInEsame unoSoddisfatto{0, 1, 2, 10, 11, 12, 13};
  t.imp.QuadriOrDaIndovinare[1] = 1;
  EXPECT_EQ(t.Esito(unoSoddisfatto), 1);
  t.imp.QuadriOrDaIndovinare[1] = 0;
  EXPECT_EQ(t.Esito(unoSoddisfatto), RifiutoQuadriAndOr);
  // None satisfied: the entry for 0 decides.
  const ColonnaInEsame nessuno{0, 20, 21, 22, 23, 24, 25};
  EXPECT_EQ(t.Esito(nessuno), RifiutoQuadriAndOr);
  t.imp.QuadriOrDaIndovinare[0] = 1;
  EXPECT_EQ(t.Esito(nessuno), 0);
}

TEST(QuadriAndOr, UnAndFallitoPrevaleSuiQuadriOr) {
  Quadri t;
  t.Quadro(1, true, {{40, 41, 42}});
  t.Quadro(3, false, {{1, 2, 3}});
  t.imp.QuadriOrDaIndovinare.fill(1);
  EXPECT_EQ(t.Esito({0, 1, 2, 3, 4, 5, 6}), RifiutoQuadriAndOr);
  EXPECT_EQ(t.Esito({0, 1, 2, 3, 40, 41, 48}), 1);
  // Only AND boxes: QuadriOrDaIndovinare is not read.
  t.imp.QuadroAndOrAttivo[3] = 0;
  t.imp.QuadriOrDaIndovinare.fill(0);
  EXPECT_EQ(t.Esito({0, 1, 2, 3, 40, 41, 48}), 0);
}

TEST(QuadriAndOr, QuadroSenzaColonneEConteggioIncoerente) {
  Quadri t;
  t.Quadro(4, true, {});
  // Satisfied exactly when both minima are 0.
  EXPECT_EQ(t.Esito({0, 1, 2, 3, 4, 5, 6}), RifiutoQuadriAndOr);
  t.imp.QuadroAndOrColonneMin[4] = 0;
  EXPECT_EQ(t.Esito({0, 1, 2, 3, 4, 5, 6}), 0);
  // A count above the rows of the tables reads only the rows there are.
  t.imp.DimensionaQuadro(4, 1);
  t.imp.NumeriQuadro[4][1][1] = 1;
  t.imp.ColonneQuadroAndOr[4] = 900;
  t.imp.QuadroAndOrPuntiMin[4] = 1;
  EXPECT_EQ(MisuraQuadroAndOr(t.imp, 4, {0, 1, 2, 3, 4, 5, 6}).Punti, 1);
  EXPECT_EQ(t.Esito({0, 1, 2, 3, 4, 5, 6}), 0);
  EXPECT_EQ(t.Esito({0, 2, 3, 4, 5, 6, 7}), RifiutoQuadriAndOr);
}

class FermaAllaCessione : public Avanzamento {
 public:
  explicit FermaAllaCessione(uint8_t& f) : flag(f) {}
  void Cedi() override {
    if (++cessioni == 2) flag = 1;
  }
  uint8_t& flag;
  int cessioni = 0;
};

TEST(QuadriAndOr, FermoDuranteIlControlloNonRifiuta) {
  Quadri t;
  t.Quadro(1, false, {{1, 2, 3}});
  t.Quadro(2, true, {{40, 41, 42}});
  t.Esito({0, 1, 2, 3, 4, 5, 6});  // prepares the run's lists
  uint8_t annullato = 0;
  FermaAllaCessione av(annullato);
  // The first OR box is satisfied; the stop comes before the failing AND box.
  EXPECT_EQ(VerificaQuadriAndOr(t.ctx, {0, 1, 2, 3, 4, 5, 6}, &av, &annullato), 1);
  EXPECT_EQ(av.cessioni, 2);
}

}  // namespace
}  // namespace zef
