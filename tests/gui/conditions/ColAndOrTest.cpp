// The AND/OR box window driven offscreen: a filter column marked on the board, the checks of a
// switch and of "OK", the OR counts, "Annulla" and the immediate recalculation.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QtTest/QTest>

#include "core/TestStato.h"
#include "core/archive/Archivio.h"
#include "core/conditions/core/CatalogoCondizioni.h"
#include "core/conditions/editors/CasiEliminazione.h"
#include "core/conditions/editors/TestoColonna.h"
#include "core/forecast/TabelleBinomiali.h"
#include "core/shell/Avvio.h"
#include "core/systems/QuadriAndOr.h"
#include "gui/Controlli.h"
#include "gui/SchermiDiProva.h"
#include "gui/conditions/ApriCondizione.h"
#include "gui/conditions/BancoCondizioni.h"
#include "gui/conditions/RispostaEliminazione.h"
#include "gui/conditions/editors/ColFilUscite.h"
#include "gui/conditions/editors/ColonneFiltroMatr.h"
#include "gui/conditions/editors/PannelloStatistiche.h"
#include "gui/conditions/editors/QuadranteNumeri.h"
#include "gui/conditions/editors/andor/ColAndOr.h"
#include "gui/conditions/editors/filter/ColonneFiltroCambia.h"
#include "gui/conditions/editors/filter/ColonneFiltroElimona.h"
#include "gui/systems/GestioneColFiltro.h"

namespace zef {
namespace {

using test::Controllo;
using test::PassoModale;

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
  EXPECT_EQ(w.result(), QDialog::Accepted);
  EXPECT_EQ(b.s.esecuzione.ModificheNonSalvate, 1);
}

// A confirmed "OK" leaves the window's number for the next opener that keeps it; "Annulla" and an
// "OK" the OR count turns down leave the number as it was.
TEST(ColAndOr, NumeroLasciatoDopoOk) {
  struct Caso {
    const char* nome;
    bool orInUso;
    std::vector<const char*> pulsanti;
    int corrente;
  };
  for (const Caso& k : {Caso{"OK", false, {"Cancella1"}, kCondizioneQuadriConfermati},
                        Caso{"Annulla", false, {"Cancella4"}, 7},
                        Caso{"OK rifiutato, poi Annulla", true, {"Cancella1", "Cancella4"}, 7}}) {
    Banco b;
    RegistraFinestreQuadri();
    if (k.orInUso) {
      b.s.condizioni.DimensionaQuadro(1, 1);
      b.s.condizioni.NumeriQuadro[1][1][5] = 1;
      b.s.condizioni.ValoriQuadriAndOr[1][1][1] = 1;
      b.s.condizioni.QuadroAndOrAttivo[1] = 1;
    }
    b.s.esecuzione.CondizioneCorrente = 7;
    bool chiusa = false;
    QTimer::singleShot(0, [&] {
      auto* w = qobject_cast<ColAndOr*>(QApplication::activeModalWidget());
      ASSERT_NE(w, nullptr) << k.nome;
      for (const char* p : k.pulsanti) Controllo<QPushButton>(*w, QString::fromLatin1(p))->click();
      chiusa = !w->isVisible();
      if (!chiusa) w->Annulla_Click();
    });
    EXPECT_TRUE(ApriFinestraCondizioni(b.s, "ColAndOr", nullptr)) << k.nome;
    EXPECT_TRUE(chiusa) << k.nome;
    EXPECT_EQ(b.s.esecuzione.CondizioneCorrente, k.corrente) << k.nome;
    EXPECT_EQ(b.p.avvisi.mostrati.size(), k.orInUso ? 1u : 0u) << k.nome;
  }
  DimenticaEditori();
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
  ColAndOr::MostraGestioneSalva = [](Stato&, const std::string&, QWidget*) {
    return std::optional<std::string>("mio");
  };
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

// The dialog's runs over ten filter columns: the rows left are those of the filter-column list.
TEST(ColAndOr, EliminaDallaAllaComeLaFinestraDelleColonne) {
  for (const test::CasoEliminazione& k : test::CasiEliminazione()) {
    Banco b;
    b.s.condizioni.DimensionaQuadro(1, 10);
    for (size_t r = 1; r <= 10; ++r) {
      b.s.condizioni.NumeriQuadro[1][r][r] = 1;
      b.s.condizioni.ValoriQuadriAndOr[1][r][1] = 1;
    }
    ColAndOr w(b.s);
    w.show();
    auto resto = test::RispondiEliminazione(k.n, k.m);
    Controllo<QPushButton>(w, QStringLiteral("Cancella13"))->click();
    EXPECT_TRUE(resto->empty());
    for (int r = 1; r <= 11; ++r) {
      RigaNumeri numeri{};
      if (r <= static_cast<int>(k.restano.size()))
        numeri[static_cast<size_t>(k.restano[static_cast<size_t>(r - 1)])] = 1;
      EXPECT_EQ(Cella(w, r, 1), QString::fromStdString(TestoNumeriColonna(numeri, 48)))
          << k.n << ".." << k.m << " row " << r;
    }
    w.close();
  }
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

std::string Estrazione6(std::array<int, 6> n, const std::string& anno = "2020") {
  Estrazione e;
  for (size_t k = 0; k < 6; ++k) e.numeri[k] = static_cast<uint8_t>(n[k]);
  e.bonus = 47;
  e.data = "01-02-" + anno;
  return RigaArchivio(e) + "\r\n";
}

// The chooser's answer: 0 "Matrici", 1 "Vincenti", 2 "Sistemi", 3 "File di Testo".
PassoModale Sorgente(int opzione) {
  return {QStringLiteral("ColonneFiltroMatr"), [opzione](QWidget* w) {
            auto* m = static_cast<ColonneFiltroMatr*>(w);
            m->OptSistem[static_cast<size_t>(opzione)]->click();
            m->Command1[0]->click();
          }};
}

// The import dialog: the range (unless empty), the allowed counts clicked in "Presenze", "OK".
PassoModale Importa(const char* nome, QString da, QString a, std::vector<int> conteggi) {
  return {QLatin1String(nome), [=](QWidget* w) {
            auto* d = static_cast<ColFilUscite*>(w);
            if (!da.isEmpty()) d->TextColUsc[0]->setText(da);
            if (!a.isEmpty()) d->TextColUsc[1]->setText(a);
            QTableWidget* g = d->MSFColFilRis;
            for (int c : conteggi)
              QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                                g->visualItemRect(g->item(0, c)).center());
            d->Command1[0]->click();
          }};
}

PassoModale File(const QString& nome) {
  return {QStringLiteral("GestioneColFiltro"), [nome](QWidget* w) {
            auto* g = static_cast<GestioneColFiltro*>(w);
            const auto trovati = g->MSFGestioneS->findItems(nome, Qt::MatchExactly);
            ASSERT_FALSE(trovati.isEmpty());
            g->MSFGestioneS->setCurrentItem(trovati[0]);
            g->CommApri_Click();
          }};
}

TEST(ColAndOr, ApreColonneDaiQuattroSorgenti) {
  Banco b;
  b.s.gioco.NumeriGioco = 48;
  b.p.Scrivi(kFileArchivioInGioco,
             Estrazione6({1, 2, 3, 4, 5, 6}) + Estrazione6({7, 8, 9, 10, 11, 12}));
  b.s.ConcorsiInGioco = 2;
  b.p.Scrivi("andor/mio.car", "5    12  40  \r\n012\r\n");
  b.p.Scrivi("kvz/sis.cna", " 1  2  3  4  5  6\r\n 2  3  4  5  6  7\r\n 3  4  5  6  7  8\r\n");
  b.p.Scrivi("kvz/righe.txt", "1 2 3\r\n40-41\r\n");
  ColAndOr w(b.s);
  w.show();
  auto* apri = Controllo<QPushButton>(w, QStringLiteral("Cancella6"));
  // The winning columns: draw 2 only, allowed counts 0 and 2.
  auto resto = test::RispondiModali({Sorgente(1), Importa("ColAndOrUscite", "2", "2", {0, 2})});
  apri->click();
  EXPECT_TRUE(resto->empty());
  EXPECT_EQ(Cella(w, 1, 1), QStringLiteral(" 7    8    9    10  11  12  "));
  EXPECT_EQ(Cella(w, 1, 2), QStringLiteral("02"));
  EXPECT_TRUE(apri->isEnabled());
  // A box file.
  resto = test::RispondiModali({Sorgente(0), File(QStringLiteral("mio"))});
  apri->click();
  EXPECT_TRUE(resto->empty());
  EXPECT_EQ(Cella(w, 2, 1), QStringLiteral(" 5    12  40  "));
  EXPECT_EQ(Cella(w, 2, 2), QStringLiteral("012"));
  // A saved system: columns 2 to 3; "OK" without a count asks for one and stays.
  bool avvisato = false;
  resto = test::RispondiModali({Sorgente(2),
                                File(QStringLiteral("sis")),
                                {QStringLiteral("ColAndOrUsciteSist"), [&](QWidget* d) {
                                   static_cast<ColFilUscite*>(d)->Command1[0]->click();
                                   avvisato = d->isVisible() && b.p.avvisi.mostrati.size() == 1;
                                   Importa("ColAndOrUsciteSist", "2", "3", {6}).azione(d);
                                 }}});
  apri->click();
  EXPECT_TRUE(resto->empty());
  EXPECT_TRUE(avvisato);
  EXPECT_EQ(*b.p.avvisi.mostrati[0].titolo, "Colonne filtro:");
  EXPECT_EQ(Cella(w, 3, 1), QStringLiteral(" 2    3    4    5    6    7    "));
  EXPECT_EQ(Cella(w, 4, 2), QStringLiteral("6"));
  // A text file: its rows come after the others and take the counts asked for next.
  resto = test::RispondiModali(
      {Sorgente(3),
       {QStringLiteral("QFileDialog"),
        [&](QWidget* d) {
          auto* f = static_cast<QFileDialog*>(d);
          f->selectFile(QString::fromStdString(b.p.s.dati.Percorso("kvz/righe.txt").string()));
          static_cast<QDialog*>(f)->accept();
        }},
       Importa("ColAndOrUsciteSist", {}, {}, {1})});
  apri->click();
  EXPECT_TRUE(resto->empty());
  EXPECT_EQ(Cella(w, 5, 1), QStringLiteral(" 1    2    3    "));
  EXPECT_EQ(Cella(w, 6, 1), QStringLiteral(" 40  41  "));
  EXPECT_EQ(Cella(w, 6, 2), QStringLiteral("1"));
  EXPECT_EQ(Cella(w, 4, 2), QStringLiteral("6"));
  // "Modifica Punteggio": counts of rows 1 to 2 become 3.
  resto = test::RispondiModali({Importa("ColAndOrUscite", "0", "2", {3})});
  Controllo<QPushButton>(w, QStringLiteral("Cancella12"))->click();
  EXPECT_TRUE(resto->empty());
  EXPECT_EQ(Cella(w, 1, 2), QStringLiteral("3"));
  EXPECT_EQ(Cella(w, 2, 2), QStringLiteral("3"));
  EXPECT_EQ(Cella(w, 3, 2), QStringLiteral("6"));
  // Everything reaches the box at "OK".
  Controllo<QRadioButton>(w, QStringLiteral("Option1_0"))->click();
  Controllo<QPushButton>(w, QStringLiteral("Cancella1"))->click();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(b.s.condizioni.ColonneQuadroAndOr[1], 6);
  EXPECT_EQ(b.s.condizioni.NumeriQuadro[1][6][41], 1);
}

TEST(ColAndOr, LImportazioneSegueNelloSviluppo) {
  Banco b;
  b.s.opzioni.CalcoloImmediato = 1;
  b.p.Scrivi(kFileArchivioInGioco, Estrazione6({1, 2, 30, 31, 32, 33}));
  b.s.ConcorsiInGioco = 1;
  ColAndOr w(b.s);
  w.show();
  Controllo<QRadioButton>(w, QStringLiteral("Option1_0"))->click();
  EXPECT_EQ(b.s.colonne.ColonneInMemoria, 28);
  // The draw as a filter column allowing 2 common numbers, guessed at least once: the columns
  // of 1..8 with both 1 and 2.
  auto resto = test::RispondiModali({Sorgente(1), Importa("ColAndOrUscite", "1", "1", {2})});
  Controllo<QPushButton>(w, QStringLiteral("Cancella6"))->click();
  EXPECT_TRUE(resto->empty());
  w.ScegliLimite(0, 1);
  EXPECT_EQ(b.s.colonne.ColonneInMemoria, 15);
  w.close();
}

TEST(ColAndOr, StatisticheEFrequenzaNumeri) {
  Banco b;
  b.s.gioco.NumeriGioco = 48;
  b.p.Scrivi(kFileArchivioInGioco, Estrazione6({1, 2, 3, 4, 5, 6}, "2019") +
                                       Estrazione6({1, 2, 10, 11, 12, 13}, "2020") +
                                       Estrazione6({20, 21, 22, 23, 24, 25}, "2020"));
  b.s.ConcorsiInGioco = 3;
  ColAndOr w(b.s);
  w.show();
  Segna(w, {1, 2, 3}, {1});
  auto* stat = Controllo<PannelloStatistiche>(w, QStringLiteral("PannelloStatistiche"));
  auto* freq = Controllo<PannelloStatistiche>(w, QStringLiteral("FramFrequenza"));
  EXPECT_FALSE(stat->isVisible());
  Controllo<QPushButton>(w, QStringLiteral("Cancella2"))->click();
  ASSERT_TRUE(stat->isVisible());
  EXPECT_TRUE(Controllo<QPushButton>(w, QStringLiteral("Cancella3"))->isVisible());
  // Scores: 3 in the first draw, 2 in the second, 0 in the last.
  QTableWidget* g = stat->Griglia();
  EXPECT_EQ(g->item(3, 2)->text(), QStringLiteral("1"));
  EXPECT_EQ(g->item(3, 4)->text(), QStringLiteral(" 2"));
  EXPECT_EQ(g->item(2, 2)->text(), QStringLiteral("1"));
  EXPECT_EQ(g->item(0, 4)->text(), QStringLiteral(" 0"));
  // The years: 2019 and 2020, then "Media".
  ASSERT_EQ(stat->Anni()->rowCount(), 3);
  EXPECT_EQ(stat->Anni()->item(2, 0)->text(), QStringLiteral("Media"));
  // Another row current: the statistics follow it.
  Controllo<QTableWidget>(w, QStringLiteral("MSFGrande"))->setCurrentCell(2, 1);
  EXPECT_EQ(g->item(0, 2)->text(), QStringLiteral("3"));
  // The number frequency takes the statistics' place.
  Controllo<QPushButton>(w, QStringLiteral("Cancella8"))->click();
  EXPECT_FALSE(stat->isVisible());
  ASSERT_TRUE(freq->isVisible());
  EXPECT_FALSE(Controllo<QPushButton>(w, QStringLiteral("Cancella3"))->isVisible());
  QTableWidget* f = freq->Griglia();
  EXPECT_EQ(f->rowCount(), 48);
  EXPECT_EQ(f->item(0, 2)->text(), QStringLiteral(" 2"));   // number 1: two draws
  EXPECT_EQ(f->item(0, 4)->text(), QStringLiteral(" 1"));   // last one draw ago
  EXPECT_EQ(f->item(47, 4)->text(), QStringLiteral(" 3"));  // 48 never
  EXPECT_TRUE(f->isColumnHidden(0));
  // The distribution over the system asks for a developed system first.
  Controllo<QPushButton>(w, QStringLiteral("Cancella5"))->click();
  EXPECT_EQ(*b.p.avvisi.mostrati.back().titolo, "Il sistema può essere non Sviluppato:");
  w.close();
}

// With a panel open the window grows; on a 1280 x 1024 and a 1024 x 768 screen it stays inside.
TEST(ColAndOr, ConIPannelliRestaNelloSchermo) {
  for (const QRect area : test::AreeSchermiDiProva()) {
    Banco b;
    ColAndOr w(b.s);
    w.move(area.topLeft() + QPoint(40, 60));
    w.show();
    Segna(w, {1, 2, 3}, {1});
    for (const char* pannello : {"Cancella2", "Cancella8"}) {
      Controllo<QPushButton>(w, QString::fromLatin1(pannello))->click();
      for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
      EXPECT_TRUE(area.contains(w.frameGeometry()))
          << pannello << " " << area.width() << ": " << w.frameGeometry().width();
      // No frame squeezed below what its controls need.
      EXPECT_GE(w.height(), w.layout()->totalMinimumSize().height())
          << pannello << " " << area.width();
      // On the larger screen the panel shows every column of its grid.
      if (area.width() >= 1280) {
        for (const auto* p : w.findChildren<PannelloStatistiche*>()) {
          if (!p->isHidden()) {
            EXPECT_EQ(p->Griglia()->horizontalScrollBar()->maximum(), 0) << pannello;
          }
        }
      }
    }
    w.close();
  }
}

TEST(ColAndOr, TroppeColonneDiSistemaLasciaLaFinestraAperta) {
  Banco b;
  b.s.condizioni.DimensionaQuadro(1, 999);
  for (size_t r = 1; r <= 999; ++r) {
    b.s.condizioni.NumeriQuadro[1][r][r % 48 + 1] = 1;
    b.s.condizioni.ValoriQuadriAndOr[1][r][1] = 1;
  }
  b.p.Scrivi("kvz/sis.cna", " 1  2  3  4  5  6\r\n 2  3  4  5  6  7\r\n");
  ColAndOr w(b.s);
  w.show();
  bool aperta = false;
  // Two columns would make 1001: the notice, and the dialog waits for a narrower range.
  auto resto = test::RispondiModali({Sorgente(2),
                                     File(QStringLiteral("sis")),
                                     {QStringLiteral("ColAndOrUsciteSist"), [&](QWidget* d) {
                                        Importa("ColAndOrUsciteSist", "1", "2", {0}).azione(d);
                                        aperta = d->isVisible();
                                        auto* u = static_cast<ColFilUscite*>(d);
                                        u->TextColUsc[1]->setText(QStringLiteral("1"));
                                        u->Command1[0]->click();
                                      }}});
  Controllo<QPushButton>(w, QStringLiteral("Cancella6"))->click();
  EXPECT_TRUE(resto->empty());
  EXPECT_TRUE(aperta);
  ASSERT_EQ(b.p.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(*b.p.avvisi.mostrati[0].righe[1], "Troppe colonne  N°= 1001");
  EXPECT_EQ(Cella(w, 1000, 1), QStringLiteral(" 1    2    3    4    5    6    "));
  w.close();
}

}  // namespace
}  // namespace zef
