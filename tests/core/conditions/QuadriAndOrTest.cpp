// The AND/OR box check and its compiled form.
#include <gtest/gtest.h>

#include "core/base/Avanzamento.h"
#include "core/base/Casuale.h"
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

// Random boxes, some with more filter columns than a word holds and columns sharing numbers, on
// random columns: the compiled form corrects the prefix's hits for the sixth number's filter
// columns, and must count as the check does.
TEST(QuadriAndOr, CompilatoComeIlControlloSuQuadriCasuali) {
  Casuale caso(29);
  auto tra = [&](int a, int b) { return static_cast<int>(caso.Intero(a, b)); };
  int accettate = 0, rifiutate = 0;
  for (int prova = 0; prova < 40; ++prova) {
    Quadri t;
    const int quadri = tra(1, 4);
    for (int q = 1; q <= quadri; ++q) {
      t.imp.QuadroAndOrAttivo[q] = 1;
      t.imp.QuadroAndOrTipo[q] = static_cast<uint8_t>(tra(0, 1));
      const int righe = tra(1, 3) == 1 ? tra(60, 90) : tra(1, 6);
      t.imp.DimensionaQuadro(q, righe);
      for (int k = 1; k <= righe; ++k) {
        for (int i = tra(3, 14); i > 0; --i) t.imp.NumeriQuadro[q][k][tra(1, 20)] = 1;
        for (int v = 0; v <= 6; ++v) t.imp.ValoriQuadriAndOr[q][k][v] = tra(0, 2) > 0 ? 1 : 0;
      }
      t.imp.QuadroAndOrColonneMin[q] = tra(0, righe / 2);
      t.imp.QuadroAndOrColonneMax[q] = tra(0, 1) ? 0 : tra(righe / 2, righe);
      t.imp.QuadroAndOrPuntiMax[q] = tra(0, 1) ? 0 : tra(righe, 6 * righe);
    }
    for (int k = 0; k <= 4; ++k) t.imp.QuadriOrDaIndovinare[k] = static_cast<uint8_t>(tra(0, 1));
    for (int c = 0; c < 60; ++c) {
      ColonnaInEsame col{};
      int n = 0;
      for (int p = 1; p <= 6; ++p) col[p] = n = tra(n + 1, 14 + p);
      (t.Esito(col) == RifiutoQuadriAndOr ? rifiutate : accettate) += 1;
    }
  }
  EXPECT_GT(accettate, 300);
  EXPECT_GT(rifiutate, 300);
}

// Up to twenty boxes, most of them OR boxes, with any set of admitted counts of satisfied OR
// boxes, often a single one (so every number of counting planes, and AND boxes alone): what the
// prefix decides for a sixth number, or else the column step from the prefix's counts, must be
// the check's verdict on that column.
TEST(QuadriAndOr, DecisiPerPrefissoComeIlControllo) {
  Casuale caso(31);
  auto tra = [&](int a, int b) { return static_cast<int>(caso.Intero(a, b)); };
  int decisi = 0, rifiutati = 0;
  for (int prova = 0; prova < 60; ++prova) {
    Quadri t;
    // Now and then more than 64 filter columns in all, which the boxes walk one by one.
    const bool molte = prova % 5 == 2;
    const int quadri = molte ? NumeroQuadri : prova % 3 == 0 ? tra(1, 4) : tra(5, NumeroQuadri);
    const int soloAnd = prova % 7 == 0;
    for (int q = 1; q <= quadri; ++q) {
      t.imp.QuadroAndOrAttivo[q] = 1;
      t.imp.QuadroAndOrTipo[q] = static_cast<uint8_t>(soloAnd || tra(0, 5) == 0);
      const int righe = molte ? tra(4, 5) : tra(1, 3);
      t.imp.DimensionaQuadro(q, righe);
      for (int k = 1; k <= righe; ++k) {
        for (int i = tra(3, 10); i > 0; --i) t.imp.NumeriQuadro[q][k][tra(1, 20)] = 1;
        for (int v = 0; v <= 6; ++v) t.imp.ValoriQuadriAndOr[q][k][v] = tra(0, 2) > 0 ? 1 : 0;
      }
      t.imp.QuadroAndOrColonneMin[q] = tra(0, 1);
      t.imp.QuadroAndOrPuntiMax[q] = tra(0, 1) ? 0 : tra(righe, 6 * righe);
    }
    const int tutti = tra(0, 3) == 0;
    for (int k = 0; k <= NumeroQuadri; ++k)
      t.imp.QuadriOrDaIndovinare[k] = static_cast<uint8_t>(tutti || tra(0, 2) == 0);
    if (prova % 4 == 1) {
      // A single admitted count, judged from its planes alone.
      t.imp.QuadriOrDaIndovinare.fill(0);
      t.imp.QuadriOrDaIndovinare[tra(0, quadri)] = 1;
    }
    t.Esito({0, 1, 2, 3, 4, 5, 6});  // sets the lists and bounds up
    const PianoQuadri piano(t.ctx);
    BaseQuadri b;
    piano.Prepara(b);
    for (int c = 0; c < 40; ++c) {
      ColonnaInEsame col{};
      int n = 0;
      for (int p = 1; p <= 5; ++p) col[p] = n = tra(n + 1, 14 + p);
      piano.Quattro(col, b);
      piano.Base(col, b);
      for (int x = col[5] + 1; x <= 20; ++x) {
        col[6] = x;
        const bool passa = VerificaQuadriAndOr(t.ctx, col) != RifiutoQuadriAndOr;
        if (((b.decisi[0] >> x) & 1) == 0) {
          EXPECT_EQ(piano.Accetta(b, x), passa) << prova << " " << c << " " << x;
          continue;
        }
        EXPECT_EQ(piano.Decisa(b, x), passa) << prova << " " << c << " " << x;
        ++decisi;
        rifiutati += !passa;
      }
    }
  }
  EXPECT_GT(decisi, 400) << decisi;
  EXPECT_GT(rifiutati, 100) << rifiutati;
  EXPECT_GT(decisi - rifiutati, 50) << decisi - rifiutati;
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
