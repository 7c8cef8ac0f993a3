// The AND/OR box window driven offscreen: a filter column marked on the board, the checks of a
// switch and of "OK", the OR counts, "Annulla" and the immediate recalculation.
#include "gui/conditions/editors/andor/ColAndOr.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTimer>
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
#include "gui/conditions/editors/filter/ColonneFiltroCambia.h"
#include "gui/conditions/editors/filter/ColonneFiltroElimona.h"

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

TEST(ColAndOr, SalvaLeColonneInUnFile) {
  Banco b;
  const auto prima = ColAndOr::MostraGestioneSalva;
  ColAndOr::MostraGestioneSalva = [](Stato& s, QWidget*) { s.esecuzione.TestoRisposta = "mio"; };
  ColAndOr w(b.s);
  w.show();
  // Nothing to save: a notice and no file.
  Controllo<QPushButton>(w, QStringLiteral("Cancella7"))->click();
  ASSERT_EQ(b.p.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(*b.p.avvisi.mostrati[0].titolo, "Colonne filtro mancanti:");
  Segna(w, {5, 12, 40}, {0, 1, 2});
  Controllo<QPushButton>(w, QStringLiteral("Cancella7"))->click();
  EXPECT_EQ(b.p.Leggi("andor/mio.car"), "5    12  40  \r\n012\r\n");
  // Over an existing file: "No" keeps it.
  Segna(w, {7}, {});
  b.p.avvisi.risposteSiNo = {false};
  Controllo<QPushButton>(w, QStringLiteral("Cancella7"))->click();
  EXPECT_EQ(b.p.avvisi.domandeSiNo.size(), 1u);
  EXPECT_EQ(b.p.Leggi("andor/mio.car"), "5    12  40  \r\n012\r\n");
  EXPECT_TRUE(b.s.esecuzione.TestoRisposta.empty());
  w.close();
  ColAndOr::MostraGestioneSalva = prima;
}

TEST(ColAndOr, EliminaESostituisceInBlocco) {
  Banco b;
  b.s.condizioni.DimensionaQuadro(1, 4);
  for (int r = 1; r <= 4; ++r) {
    b.s.condizioni.NumeriQuadro[1][static_cast<size_t>(r)][static_cast<size_t>(r)] = 1;
    b.s.condizioni.NumeriQuadro[1][static_cast<size_t>(r)][9] = r == 2 ? 1 : 0;
    b.s.condizioni.ValoriQuadriAndOr[1][static_cast<size_t>(r)][1] = 1;
  }
  ColAndOr w(b.s);
  w.show();
  // Substitute 3 with 9 in every filter column: row 2 already holds 9.
  QTimer::singleShot(0, [] {
    auto* d = qobject_cast<ColonneFiltroCambia*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->TextColUsc[1]->text(), QStringLiteral("4"));
    d->TexPicche->setText(QStringLiteral("03"));
    d->TexPiccheDue->setText(QStringLiteral("9"));
    d->Command1[0]->click();
  });
  Controllo<QPushButton>(w, QStringLiteral("Cancella14"))->click();
  EXPECT_EQ(Cella(w, 3, 1), QStringLiteral(" 9    "));
  ASSERT_EQ(b.p.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(*b.p.avvisi.mostrati[0].righe[1], "il numero in = [ 1]  Colonne");
  // Delete filter columns 2..3.
  QTimer::singleShot(0, [] {
    auto* d = qobject_cast<ColonneFiltroElimona*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    d->TextColUsc[0]->setText(QStringLiteral("2"));
    d->TextColUsc[1]->setText(QStringLiteral("3"));
    d->Command1[0]->click();
  });
  Controllo<QPushButton>(w, QStringLiteral("Cancella13"))->click();
  EXPECT_EQ(Cella(w, 2, 1), QStringLiteral(" 4    "));
  EXPECT_EQ(Cella(w, 3, 1), QString());
  EXPECT_EQ(Controllo<QLabel>(w, QStringLiteral("texstat22"))->text(), QStringLiteral("Max= 2"));
  w.close();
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
