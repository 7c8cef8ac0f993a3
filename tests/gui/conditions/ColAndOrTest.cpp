// The AND/OR box window driven offscreen: a filter column marked on the board, the checks of a
// switch and of "OK", the OR counts, "Annulla" and the immediate recalculation.
#include "gui/conditions/editors/andor/ColAndOr.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "core/TestStato.h"
#include "gui/conditions/BancoCondizioni.h"
#include "core/forecast/TabelleBinomiali.h"
#include "core/shell/Avvio.h"
#include "core/systems/QuadriAndOr.h"
#include "gui/Controlli.h"
#include "gui/conditions/editors/QuadranteNumeri.h"

namespace zef {
namespace {

using test::Controllo;

using Banco = test::BancoCondizioni;

QString Cella(const QWidget& w, int r, int c) {
  auto* g = Controllo<QTableWidget>(w, QStringLiteral("MSFGrande"));
  return g->item(r, c)->text();
}

void Segna(ColAndOr& w, std::initializer_list<int> numeri, std::initializer_list<int> presenze) {
  auto* q = Controllo<QuadranteNumeri>(w, QStringLiteral("MSFQuadrante"));
  for (int n : numeri) emit q->Clic(n);
  for (int c : presenze) w.ClicPresenza(c);
}

TEST(ColAndOr, UnaColonnaFiltroEIlControlloDeiQuadriOr) {
  Banco b;
  ColAndOr w(b.s);
  w.show();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Quadro  = A       colonne filtro AND OR"));
  EXPECT_EQ(b.p.Leggi(kFileRiservaAndOr).empty(), false);
  // An empty box is put in use when shown.
  EXPECT_TRUE(Controllo<QCheckBox>(w, QStringLiteral("CheckCol"))->isChecked());
  Segna(w, {5, 12, 40}, {0, 1, 2});
  EXPECT_EQ(Cella(w, 1, 1), QStringLiteral(" 5    12  40  "));
  EXPECT_EQ(Cella(w, 1, 2), QStringLiteral("012"));
  EXPECT_EQ(Controllo<QLabel>(w, QStringLiteral("texstati"))->text(), QStringLiteral(" 3"));
  EXPECT_EQ(Controllo<QLabel>(w, QStringLiteral("texstat2"))->text(), QStringLiteral("Max= 6"));
  // A row past the last filter column lands on the first free row.
  Controllo<QTableWidget>(w, QStringLiteral("MSFGrande"))->setCurrentCell(9, 1);
  Segna(w, {7}, {1});
  EXPECT_EQ(Cella(w, 2, 1), QStringLiteral(" 7    "));
  EXPECT_EQ(Cella(w, 9, 1), QString());
  // Box A is an OR box in use: "OK" asks for an OR count and the window stays.
  Controllo<QPushButton>(w, QStringLiteral("Cancella1"))->click();
  EXPECT_TRUE(w.isVisible());
  ASSERT_EQ(b.p.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(*b.p.avvisi.mostrati[0].titolo, "Quadri in OR Inseriti: 1");
  w.InvertiQuadroOr(1);
  Controllo<QPushButton>(w, QStringLiteral("Cancella1"))->click();
  EXPECT_FALSE(w.isVisible());
  const auto& c = b.s.condizioni;
  EXPECT_EQ(c.ColonneQuadroAndOr[1], 2);
  EXPECT_EQ(c.NumeriQuadro[1][1][12], 1);
  EXPECT_EQ(c.ValoriQuadriAndOr[1][2][1], 1);
  EXPECT_EQ(c.QuadroAndOrAttivo[1], 1);
  EXPECT_EQ(c.QuadriOrDaIndovinare[1], 1);
  EXPECT_EQ(b.s.esecuzione.CondizioneCorrente, 86);
  EXPECT_EQ(b.s.esecuzione.ModificheNonSalvate, 1);
}

TEST(ColAndOr, CambioQuadroControllaEAnnullaRimette) {
  Banco b;
  b.s.condizioni.DimensionaQuadro(2, 1);
  b.s.condizioni.NumeriQuadro[2][1][9] = 1;
  b.s.condizioni.ValoriQuadriAndOr[2][1][0] = 1;
  b.s.condizioni.QuadroAndOrColonneMax[2] = 8;
  const ImpostazioneCondizioni prima = b.s.condizioni;
  ColAndOr w(b.s);
  w.show();
  // A filled row without counts stops the switch.
  Segna(w, {3}, {});
  w.CambiaQuadro(2);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Quadro  = A       colonne filtro AND OR"));
  ASSERT_EQ(b.p.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(*b.p.avvisi.mostrati[0].titolo, "Punti colonna o consecutivi mancanti:");
  EXPECT_EQ(*b.p.avvisi.mostrati[0].righe[0], "Nella colonna N° 1");
  w.ClicPresenza(1);
  w.CambiaQuadro(2);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Quadro  = B       colonne filtro AND OR"));
  EXPECT_EQ(Cella(w, 1, 1), QStringLiteral(" 9    "));
  // The stored maximum is lowered to the top of its list.
  EXPECT_EQ(b.s.condizioni.QuadroAndOrColonneMax[2], 1);
  EXPECT_EQ(b.s.condizioni.ColonneQuadroAndOr[1], 1);
  // Deleting the only filter column asks first.
  b.p.avvisi.risposte = {1};
  Controllo<QPushButton>(w, QStringLiteral("Cancella0"))->click();
  EXPECT_EQ(*b.p.avvisi.mostrati.back().righe[1], "Eliminare la colonne N°=  1");
  EXPECT_EQ(Cella(w, 1, 1), QString());
  Controllo<QPushButton>(w, QStringLiteral("Cancella4"))->click();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(b.s.condizioni, prima);
}

TEST(ColAndOr, IlCalcoloImmediatoSegueIlQuadro) {
  Banco b;
  b.s.opzioni.CalcoloImmediato = 1;
  ColAndOr w(b.s);
  w.show();
  EXPECT_TRUE(Controllo<QWidget>(w, QStringLiteral("FramSviluppo"))->isVisible());
  Controllo<QRadioButton>(w, QStringLiteral("Option1_0"))->click();
  // The filter column guessed at least once: columns of 1..8 holding both 1 and 2, 15 of 28.
  Segna(w, {1, 2}, {2});
  EXPECT_EQ(b.s.colonne.ColonneInMemoria, 28);
  w.ScegliLimite(0, 1);
  EXPECT_EQ(Controllo<QComboBox>(w, QStringLiteral("Combo1_1"))->currentIndex(), 1);
  EXPECT_EQ(b.s.colonne.ColonneInMemoria, 15);
  EXPECT_EQ(Controllo<QLabel>(w, QStringLiteral("LabSegno"))->text(), QStringLiteral("Sistema 15"));
  w.ClicPresenza(1);
  w.ClicPresenza(0);
  EXPECT_EQ(b.s.colonne.ColonneInMemoria, 28);
  Controllo<QPushButton>(w, QStringLiteral("Cancella4"))->click();
  EXPECT_EQ(b.s.condizioni.ColonneQuadroAndOr[1], 0);
  EXPECT_EQ(b.s.colonne.ColonneInMemoria, 0);
}

}  // namespace
}  // namespace zef
