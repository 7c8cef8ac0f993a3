// The box shown in the AND/OR window: rows from the model and back, the checks of a commit, the
// tops of the bound lists and the OR counts of the closing.
#include <gtest/gtest.h>

#include "core/conditions/editors/CasiEliminazione.h"
#include "core/conditions/editors/QuadroDiProva.h"
#include "core/conditions/editors/TestoColonna.h"
#include "core/conditions/editors/andor/QuadroInModifica.h"

namespace zef {
namespace {

using test::Colonna;
using test::Righe;

TEST(QuadroInModifica, TestiERighe) {
  EXPECT_EQ(TestoNumeriColonna(Colonna({5, 12, 40}, {}).numeri, 48), " 5    12  40  ");
  EXPECT_EQ(TestoPresenze(Colonna({}, {2, 0, 1}).presenze), "012");
  EXPECT_EQ(AltezzaRigaQuadro(20), 420);
  EXPECT_EQ(AltezzaRigaQuadro(49), 840);
  EXPECT_EQ(TestoEliminaColonne(5, 5), "Eliminare la colonne N°=  5");
  EXPECT_EQ(TestoEliminaColonne(4, 6), "Eliminare le colonne dalla=  4 Alla=  6");
}

TEST(QuadroInModifica, ConvalidaERegistra) {
  using T = ProblemaQuadro::Tipo;
  ImpostazioneCondizioni imp;
  // A gap: rows 1..3 and 5 filled, row 4 empty.
  RigheQuadro r = Righe({Colonna({1}, {1}), Colonna({2}, {1}), Colonna({3}, {1}), Colonna({}, {}),
                         Colonna({5}, {0})});
  ProblemaQuadro p = ConvalidaQuadro(imp, 3, r, 48);
  EXPECT_EQ(p.tipo, T::ColonnaMancante);
  EXPECT_EQ(p.riga, 4);
  EXPECT_EQ(imp.ColonneQuadroAndOr[3], 0);
  // A filled row without counts.
  r[4] = Colonna({4}, {});
  p = ConvalidaQuadro(imp, 3, r, 48);
  EXPECT_EQ(p.tipo, T::PresenzeMancanti);
  EXPECT_EQ(p.riga, 4);
  r[4] = Colonna({4, 44}, {0, 6});
  p = ConvalidaQuadro(imp, 3, r, 48);
  EXPECT_EQ(p.tipo, T::Nessuno);
  EXPECT_EQ(p.colonne, 5);
  EXPECT_EQ(imp.ColonneQuadroAndOr[3], 5);
  EXPECT_EQ(imp.NumeriQuadro[3][4][44], 1);
  EXPECT_EQ(imp.ValoriQuadriAndOr[3][4][6], 1);
  EXPECT_EQ(RigheDaQuadro(imp, 3, 48), r);
  // Committed empty: no filter columns, no counts.
  RegistraQuadro(imp, 3, Righe({}), 0, 48);
  EXPECT_EQ(imp.ColonneQuadroAndOr[3], 0);
  EXPECT_EQ(RigheDaQuadro(imp, 3, 48), Righe({}));
  // 1000 filled rows commit whole.
  RigheQuadro piene(MassimoColonneQuadro + 1, Colonna({7}, {1}));
  EXPECT_EQ(ConvalidaQuadro(imp, 20, piene, 48).colonne, 1000);
  EXPECT_EQ(imp.ValoriQuadriAndOr[20][1000][1], 1);
}

TEST(QuadroInModifica, LimitiEQuadriOr) {
  ImpostazioneCondizioni imp;
  const RigheQuadro r = Righe({Colonna({1}, {1}), Colonna({2}, {1}), Colonna({3}, {1}),
                               Colonna({4}, {}), Colonna({5}, {1})});
  EXPECT_EQ(ColonneConPresenze(r), 3);
  imp.QuadroAndOrColonneMax[2] = 8;
  imp.QuadroAndOrPuntiMin[2] = 25;
  LimitaQuadro(imp, 2, 3);
  EXPECT_EQ(imp.QuadroAndOrColonneMax[2], 3);
  EXPECT_EQ(imp.QuadroAndOrPuntiMin[2], 18);

  // Two OR boxes in use, an empty box in use, an AND box.
  for (int b : {1, 2, 3, 4}) imp.QuadroAndOrAttivo[static_cast<size_t>(b)] = 1;
  imp.DimensionaQuadro(1, 2);
  imp.DimensionaQuadro(2, 1);
  imp.DimensionaQuadro(4, 1);
  imp.QuadroAndOrTipo[4] = 1;
  imp.QuadriOrDaIndovinare[5] = 1;
  EXPECT_EQ(QuadriOrAmmessi(imp), 2);
  EXPECT_EQ(imp.QuadroAndOrAttivo[3], 0);
  EXPECT_EQ(imp.QuadriOrDaIndovinare[5], 0);
  EXPECT_FALSE(QuadriOrScelti(imp, 2));
  imp.QuadriOrDaIndovinare[0] = 1;
  EXPECT_TRUE(QuadriOrScelti(imp, 2));
  EXPECT_TRUE(QuadriOrScelti(ImpostazioneCondizioni{}, 0));
}

TEST(QuadroInModifica, EliminaESostituisci) {
  RigheQuadro r = Righe({});
  for (int i = 1; i <= 10; ++i) r[static_cast<size_t>(i)] = Colonna({i}, {1});
  // Rows 4..6 of 10: the rows 7..10 move up.
  EXPECT_EQ(EliminaColonneQuadro(r, 4, 6), 3);
  EXPECT_EQ(r[4], Colonna({7}, {1}));
  EXPECT_FALSE(r[8].ConNumeri());
  // Only empty rows: nothing moves.
  EXPECT_EQ(EliminaColonneQuadro(r, 12, 15), 0);
  EXPECT_EQ(r[7], Colonna({10}, {1}));
  // M below N deletes N alone; every row: row 1 stays, emptied.
  EXPECT_EQ(EliminaColonneQuadro(r, 2, 0), 1);
  EXPECT_EQ(r[2], Colonna({3}, {1}));
  EXPECT_EQ(EliminaColonneQuadro(r, 0, MassimoColonneQuadro), 6);
  EXPECT_EQ(r, Righe({}));

  RigheQuadro s =
      Righe({Colonna({3, 5}, {1}), Colonna({5, 9}, {1}), Colonna({1}, {1}), Colonna({5}, {1})});
  // 5 becomes 9 in rows 1..3; row 2 already holds 9 and is counted; row 4 is outside.
  EXPECT_EQ(SostituisciInQuadro(s, 1, 3, 5, 9, 48), 1);
  EXPECT_EQ(s[1].numeri, Colonna({3, 9}, {}).numeri);
  EXPECT_EQ(s[2].numeri, Colonna({5, 9}, {}).numeri);
  EXPECT_EQ(s[3].numeri, Colonna({1}, {}).numeri);
  EXPECT_EQ(s[4].numeri, Colonna({5}, {}).numeri);
}

TEST(QuadroInModifica, EliminaDallaAllaComeLElenco) {
  for (const test::CasoEliminazione& k : test::CasiEliminazione()) {
    RigheQuadro r = Righe({});
    for (int i = 1; i <= 10; ++i) r[static_cast<size_t>(i)] = Colonna({i}, {1});
    EXPECT_EQ(EliminaColonneQuadro(r, k.n, k.m), 10 - static_cast<int>(k.restano.size()))
        << k.n << ".." << k.m;
    RigheQuadro attese = Righe({});
    for (size_t i = 0; i < k.restano.size(); ++i) attese[i + 1] = Colonna({k.restano[i]}, {1});
    EXPECT_EQ(r, attese) << k.n << ".." << k.m;
  }
}

}  // namespace
}  // namespace zef
