// The window of condition 143 and the picchetto editor, driven offscreen: rows marked on the
// board, ranges typed, "OK" and "Annulla", the immediate recalculation, save and import.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <cstdint>
#include <vector>

#include "core/TestStato.h"
#include "core/base/Notifiche.h"
#include "core/conditions/editors/picchetto/TabellePicchetto.h"
#include "core/forecast/TabelleBinomiali.h"
#include "core/shell/Avvio.h"
#include "gui/Controlli.h"
#include "gui/conditions/ApriCondizione.h"
#include "gui/conditions/BancoCondizioni.h"
#include "gui/conditions/editors/picchetto/EditorValore.h"
#include "gui/conditions/editors/picchetto/PicchettoS.h"
#include "gui/conditions/editors/picchetto/PicchettoSomma.h"
#include "gui/systems/GestioneUnione.h"

namespace zef {
namespace {

using test::Controllo;

using Banco = test::BancoCondizioni;

void Premi(QWidget* w, Qt::Key k, const QString& testo = {}) {
  QKeyEvent giu(QEvent::KeyPress, k, Qt::NoModifier, testo);
  QApplication::sendEvent(w, &giu);
}

QString Cella(const QWidget& w, const char* griglia, int r, int c) {
  auto* g = Controllo<QTableWidget>(w, QLatin1String(griglia));
  return g && g->item(r, c) ? g->item(r, c)->text() : QString();
}

// Types a value into the allowed-sum grid of the current row.
void Scrivi(PicchettoSomma& w, int riga, int colonna, const QString& valore) {
  auto* g = Controllo<QTableWidget>(w, QStringLiteral("MSFPunti"));
  g->setCurrentCell(riga, colonna);
  auto* e = Controllo<EditorValore>(w, QStringLiteral("Text1"));
  e->Apri();
  e->setText(valore);
  Premi(e, Qt::Key_Return);
}

void Somma(PicchettoSomma& w) { Controllo<QRadioButton>(w, QStringLiteral("Option1_1"))->click(); }

TEST(PicchettoSomma, ApreVuotoEConfermaUnaRiga) {
  Banco b;
  PicchettoSomma w(b.s);
  w.show();
  // An empty box opens ticked, on row 1, with picchetto 1.
  EXPECT_TRUE(Controllo<QCheckBox>(w, QStringLiteral("CheckCol"))->isChecked());
  EXPECT_TRUE(Controllo<QRadioButton>(w, QStringLiteral("Option1_0"))->isChecked());
  EXPECT_TRUE(Controllo<QRadioButton>(w, QStringLiteral("Option2_1"))->isChecked());
  EXPECT_FALSE(Controllo<QWidget>(w, QStringLiteral("FramSviluppo"))->isVisible());
  // The backup of the box as it was.
  EXPECT_EQ(b.p.Leggi(kFileRiservaPicchetto), " 0  0 \r\n");

  Somma(w);
  for (int n : {3, 9, 20, 41}) w.ClickNumero(n);
  EXPECT_EQ(Cella(w, "MSFGrande", 1, 1), QStringLiteral(" 3    9    20  41  "));
  EXPECT_EQ(Cella(w, "MSFGrande", 1, 2), QStringLiteral("Somma"));
  EXPECT_EQ(Controllo<QGroupBox>(w, QStringLiteral("Frame1"))->title(),
            QStringLiteral(" Somma Ammessa:    Min =  73    Max =  73"));
  EXPECT_EQ(Controllo<QLabel>(w, QStringLiteral("texstat"))->text(), QStringLiteral(" 4"));
  Scrivi(w, 1, 1, QStringLiteral("12,345"));
  Scrivi(w, 1, 2, QStringLiteral("80"));
  EXPECT_EQ(Cella(w, "MSFPunti", 1, 1), QStringLiteral("12,34"));
  EXPECT_EQ(b.s.condizioni.IntervalliPicchettoSomma[1][1][1], 1234);

  Controllo<QPushButton>(w, QStringLiteral("Cancella1"))->click();
  EXPECT_FALSE(w.isVisible());
  const auto& c = b.s.condizioni;
  EXPECT_EQ(c.RighePicchettoSomma, 1);
  EXPECT_EQ(c.PicchettoDellaRiga[1], 0);
  EXPECT_EQ(c.MarchePicchettoSomma[1][20], 1);
  EXPECT_EQ(c.IntervalliPicchettoSomma[1][1][2], 8000);
  EXPECT_EQ(c.CondizioneAttiva[143], 1);
  EXPECT_EQ(b.s.esecuzione.ModificheNonSalvate, 1);
}

TEST(PicchettoSomma, ErroriTengonoApertaLaFinestraAnnullaRimette) {
  Banco b;
  b.s.condizioni.RighePicchettoSomma = 1;
  b.s.condizioni.MarchePicchettoSomma[1][5] = 1;
  b.s.condizioni.IntervalliPicchettoSomma[1][1] = {0, 100, 900, 0, 0};
  const ImpostazioneCondizioni prima = b.s.condizioni;
  PicchettoSomma w(b.s);
  w.show();
  EXPECT_EQ(Cella(w, "MSFGrande", 1, 1), QStringLiteral(" 5    "));
  EXPECT_EQ(Cella(w, "MSFPunti", 1, 2), QStringLiteral("9"));
  // Min above Max: "Errore:" and the window stays.
  Scrivi(w, 2, 1, QStringLiteral("20"));
  Scrivi(w, 2, 2, QStringLiteral("10"));
  Controllo<QPushButton>(w, QStringLiteral("Cancella1"))->click();
  EXPECT_TRUE(w.isVisible());
  ASSERT_EQ(b.p.avvisi.messaggi.size(), 1u);
  EXPECT_EQ(b.p.avvisi.messaggi[0].rfind("Errore:\n", 0), 0u);
  // A recovery range without a level: answered "Sì", the close is refused.
  Scrivi(w, 2, 2, QStringLiteral("30"));
  Scrivi(w, 3, 5, QStringLiteral("4"));
  b.p.avvisi.risposteSiNo = {true};
  Controllo<QPushButton>(w, QStringLiteral("Cancella1"))->click();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(b.p.avvisi.domandeSiNo.size(), 1u);
  // "Annulla" puts the box back.
  Controllo<QPushButton>(w, QStringLiteral("Cancella5"))->click();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(b.s.condizioni, prima);
}

TEST(PicchettoSomma, RigheContigueEEliminazione) {
  Banco b;
  PicchettoSomma w(b.s);
  w.show();
  auto* elenco = Controllo<QTableWidget>(w, QStringLiteral("MSFGrande"));
  for (int r = 1; r <= 3; ++r) {
    elenco->setCurrentCell(r, 1);
    w.ClickNumero(r);
  }
  // A number marked with row 9 current goes to row 4, which takes the picchetto choice.
  elenco->setCurrentCell(9, 1);
  w.ClickNumero(7);
  EXPECT_EQ(Cella(w, "MSFGrande", 4, 1), QStringLiteral(" 7    "));
  EXPECT_EQ(Cella(w, "MSFGrande", 4, 2), QStringLiteral(" 1"));
  EXPECT_EQ(Cella(w, "MSFGrande", 9, 1), QString());
  // Unmarking its only number with the mouse removes the row.
  w.ClickNumero(7);
  EXPECT_EQ(Cella(w, "MSFGrande", 4, 1), QString());
  // The delete button asks; "No" keeps the rows, "Sì" removes them.
  elenco->setCurrentCell(2, 1);
  b.p.avvisi.risposte = {2, 1};
  Controllo<QPushButton>(w, QStringLiteral("Cancella0"))->click();
  EXPECT_EQ(Cella(w, "MSFGrande", 2, 1), QStringLiteral(" 2    "));
  ASSERT_EQ(b.p.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(b.p.avvisi.mostrati[0].righe[1], "Eliminare la colonne N°=  2");
  Controllo<QPushButton>(w, QStringLiteral("Cancella0"))->click();
  EXPECT_EQ(Cella(w, "MSFGrande", 2, 1), QStringLiteral(" 3    "));
  EXPECT_EQ(Cella(w, "MSFGrande", 3, 1), QString());
  // Keys on the board: "+" marks and moves on, "-" unmarks.
  auto* quadrante = Controllo<QTableWidget>(w, QStringLiteral("MSFQuadrante"));
  elenco->setCurrentCell(1, 1);
  quadrante->setCurrentCell(0, 6);
  Premi(quadrante, Qt::Key_Plus, QStringLiteral("+"));
  EXPECT_EQ(quadrante->currentRow(), 1);
  EXPECT_EQ(quadrante->currentColumn(), 0);
  EXPECT_EQ(Cella(w, "MSFGrande", 1, 1), QStringLiteral(" 1    7    "));
  w.close();
}

TEST(PicchettoSomma, IlCalcoloImmediatoSegueLaRiga) {
  Banco b;
  b.s.opzioni.CalcoloImmediato = 1;
  PicchettoSomma w(b.s);
  w.show();
  EXPECT_TRUE(Controllo<QWidget>(w, QStringLiteral("FramSviluppo"))->isVisible());
  Somma(w);
  for (int n = 1; n <= 8; ++n) w.ClickNumero(n);
  // The sums of the 28 columns of 1..8 run from 21 to 33; up to 25 leaves 9 of them.
  Scrivi(w, 1, 1, QStringLiteral("21"));
  Scrivi(w, 1, 2, QStringLiteral("25"));
  EXPECT_EQ(b.s.colonne.ColonneInMemoria, 9);
  EXPECT_EQ(Controllo<QLabel>(w, QStringLiteral("LabSegno"))->text(), QStringLiteral("Sistema 9"));
  Scrivi(w, 1, 2, QStringLiteral("33"));
  EXPECT_EQ(b.s.colonne.ColonneInMemoria, 28);
  // "Annulla" after a development from the window discards it.
  Controllo<QPushButton>(w, QStringLiteral("Cancella5"))->click();
  EXPECT_EQ(b.s.condizioni.RighePicchettoSomma, 0);
  EXPECT_EQ(b.s.colonne.ColonneInMemoria, 0);
}

// A deletion kept by "No" asks no recalculation; one done asks it (here it finds a run going on,
// which it stops).
TEST(PicchettoSomma, EliminazioneRicalcolaSoloSeFatta) {
  Banco b;
  b.s.opzioni.CalcoloImmediato = 1;
  auto& c = b.s.condizioni;
  c.RighePicchettoSomma = 2;
  c.MarchePicchettoSomma[1][1] = c.MarchePicchettoSomma[2][2] = 1;
  PicchettoSomma w(b.s);
  w.show();
  auto& e = b.s.esecuzione;
  e.SviluppoInCorso = 1;
  e.CalcoloAnnullato = 0;
  Controllo<QTableWidget>(w, QStringLiteral("MSFGrande"))->setCurrentCell(2, 1);
  b.p.avvisi.risposte = {2, 1};
  Controllo<QPushButton>(w, QStringLiteral("Cancella0"))->click();
  EXPECT_EQ(Cella(w, "MSFGrande", 2, 1), QStringLiteral(" 2    "));
  EXPECT_EQ(e.CalcoloAnnullato, 0);
  Controllo<QPushButton>(w, QStringLiteral("Cancella0"))->click();
  EXPECT_EQ(Cella(w, "MSFGrande", 2, 1), QString());
  EXPECT_EQ(e.CalcoloAnnullato, 1);
  e.SviluppoInCorso = 0;
  Controllo<QPushButton>(w, QStringLiteral("Cancella5"))->click();
}

TEST(PicchettoSomma, SalvaEImportaUnQuadro) {
  Banco b;
  const auto salva = PicchettoSomma::MostraGestioneSalva;
  PicchettoSomma::MostraGestioneSalva = [](Stato&, const std::string&, QWidget*) {
    return std::optional<std::string>("mio");
  };
  const auto unione = PicchettoSomma::MostraGestioneUnione;
  std::string scelta = "mio";
  PicchettoSomma::MostraGestioneUnione = [&scelta](Stato&, QWidget*) {
    return std::optional<std::string>(scelta);
  };
  {
    PicchettoSomma w(b.s);
    w.show();
    // An empty box is not saved.
    Controllo<QPushButton>(w, QStringLiteral("Cancella7"))->click();
    ASSERT_EQ(b.p.avvisi.messaggi.size(), 1u);
    EXPECT_EQ(b.p.avvisi.messaggi[0].rfind("Colonne filtro mancante:", 0), 0u);
    Controllo<QRadioButton>(w, QStringLiteral("Option2_4"))->click();
    w.ClickNumero(11);
    Scrivi(w, 1, 2, QStringLiteral("7,5"));
    Controllo<QPushButton>(w, QStringLiteral("Cancella7"))->click();
    Controllo<QPushButton>(w, QStringLiteral("Cancella5"))->click();
  }
  auto letto = LeggiQuadroPicchetto(b.s, "picchetto/mio.txt");
  ASSERT_TRUE(letto);
  EXPECT_EQ(letto->righe, 1);
  EXPECT_EQ(letto->picchetto[0], 4);
  EXPECT_EQ(letto->intervalli[0][1][2], 750);
  // Saving again over it asks; "No" writes nothing.
  b.p.Scrivi("picchetto/mio.txt", " 0  0 \r\n");

  b.s.condizioni.RighePicchettoSomma = 1;
  b.s.condizioni.MarchePicchettoSomma[1][2] = 1;
  b.s.condizioni.IntervalliPicchettoSomma[1][1] = {0, 0, 500, 0, 0};
  ASSERT_TRUE(
      ScriviQuadroPicchetto(b.s, "picchetto/due.txt", QuadroDaImpostazione(b.s.condizioni)));
  PicchettoSomma w(b.s);
  w.show();
  scelta = "due";
  Controllo<QPushButton>(w, QStringLiteral("Cancella6"))->click();
  EXPECT_EQ(Cella(w, "MSFGrande", 2, 1), QStringLiteral(" 2    "));
  EXPECT_EQ(b.s.condizioni.RighePicchettoSomma, 2);
  // A damaged file: a notice, and the box as it was.
  b.p.Scrivi("picchetto/rotto.txt", " 3  1 \r\n 5 \r\n");
  scelta = "rotto";
  b.p.avvisi.messaggi.clear();
  Controllo<QPushButton>(w, QStringLiteral("Cancella6"))->click();
  EXPECT_EQ(b.s.condizioni.RighePicchettoSomma, 2);
  ASSERT_EQ(b.p.avvisi.messaggi.size(), 1u);
  EXPECT_EQ(Cella(w, "MSFGrande", 3, 1), QString());
  b.p.avvisi.risposteSiNo = {false};
  Controllo<QPushButton>(w, QStringLiteral("Cancella7"))->click();
  EXPECT_EQ(b.p.Leggi("picchetto/mio.txt"), " 0  0 \r\n");
  EXPECT_EQ(b.p.avvisi.domandeSiNo.size(), 1u);
  w.close();
  PicchettoSomma::MostraGestioneSalva = salva;
  PicchettoSomma::MostraGestioneUnione = unione;
}

TEST(PicchettoSomma, ProponeIlNomeDelQuadroImportatoENonUnaSceltaAltrui) {
  Banco b;
  const auto salva = PicchettoSomma::MostraGestioneSalva;
  std::vector<std::string> proposte;
  PicchettoSomma::MostraGestioneSalva = [&proposte](Stato&, const std::string& nome, QWidget*) {
    proposte.push_back(nome);
    return std::optional<std::string>();
  };
  b.s.condizioni.RighePicchettoSomma = 1;
  b.s.condizioni.MarchePicchettoSomma[1][2] = 1;
  b.s.condizioni.IntervalliPicchettoSomma[1][1] = {0, 0, 500, 0, 0};
  ASSERT_TRUE(
      ScriviQuadroPicchetto(b.s, "picchetto/due.txt", QuadroDaImpostazione(b.s.condizioni)));
  // What another picker chose before the window opened.
  b.s.sistemi.SorgenteColonne = "altro.cna";
  PicchettoSomma w(b.s);
  w.show();
  Controllo<QPushButton>(w, QStringLiteral("Cancella7"))->click();
  // The program's picker opens on the saved boxes; the first time it is closed, then "due".
  auto resto = test::RispondiModali(
      {{QStringLiteral("GestioneUnione"),
        [](QWidget* f) {
          EXPECT_TRUE(static_cast<GestioneUnione*>(f)->ModoPicchetto());
          Controllo<QPushButton>(*f, QStringLiteral("ComChiudi"))->click();
        }},
       {QStringLiteral("GestioneUnione"),
        [](QWidget* f) {
          Controllo<QTableWidget>(*f, QStringLiteral("MSFGestioneS"))->setCurrentCell(0, 1);
          Controllo<QPushButton>(*f, QStringLiteral("CommApri"))->click();
        }},
       {QStringLiteral("GestioneUnione"),
        [](QWidget* f) { Controllo<QPushButton>(*f, QStringLiteral("ComChiudi"))->click(); }}});
  Controllo<QPushButton>(w, QStringLiteral("Cancella6"))->click();
  EXPECT_EQ(b.s.condizioni.RighePicchettoSomma, 1);
  Controllo<QPushButton>(w, QStringLiteral("Cancella7"))->click();
  Controllo<QPushButton>(w, QStringLiteral("Cancella6"))->click();
  EXPECT_EQ(b.s.condizioni.RighePicchettoSomma, 2);
  Controllo<QPushButton>(w, QStringLiteral("Cancella7"))->click();
  // A picker closed after a choice forgets it.
  Controllo<QPushButton>(w, QStringLiteral("Cancella6"))->click();
  EXPECT_TRUE(resto->empty());
  Controllo<QPushButton>(w, QStringLiteral("Cancella7"))->click();
  EXPECT_EQ(proposte, (std::vector<std::string>{"", "", "due", ""}));
  w.close();
  PicchettoSomma::MostraGestioneSalva = salva;
}

TEST(PicchettoSomma, ApertaDalCatalogoEPicchettoNeiValori) {
  Banco b;
  RegistraFinestrePicchetto();
  TabellaPicchetti v{};
  for (int n = 1; n <= 48; ++n) v[2][static_cast<size_t>(n)] = 100;
  ASSERT_TRUE(ScriviFilePicchetto(b.s, v));
  bool aperta = false;
  PicchettoSomma::MostraPicchettoS = [&](Stato&, QWidget*) { aperta = true; };
  QTimer::singleShot(0, [&] {
    auto* w = qobject_cast<PicchettoSomma*>(QApplication::activeModalWidget());
    ASSERT_NE(w, nullptr);
    Controllo<QRadioButton>(*w, QStringLiteral("Option2_2"))->click();
    for (int n = 1; n <= 44; ++n) w->ClickNumero(n);
    EXPECT_EQ(Controllo<QGroupBox>(*w, QStringLiteral("Frame1"))->title(),
              QStringLiteral(" Somma Ammessa:    Min =  2    Max =  6"));
    EXPECT_EQ(Cella(*w, "Picchetto90", 0, 1), QStringLiteral("1"));
    Controllo<QPushButton>(*w, QStringLiteral("Cancella2"))->click();
    w->close();
  });
  EXPECT_TRUE(ApriCondizione(b.s, 143, nullptr));
  EXPECT_TRUE(aperta);
  PicchettoSomma::MostraPicchettoS = MostraPicchettoS;
}

TEST(PicchettoS, ScriveCompattaEAnnulla) {
  Banco b;
  TabellaPicchetti v{};
  v[1][1] = 1250;
  ASSERT_TRUE(ScriviFilePicchetto(b.s, v));
  b.s.condizioni.ValoriPicchetti[5][5] = 77;  // loaded with a system
  {
    PicchettoS w(b.s);
    w.show();
    EXPECT_EQ(Cella(w, "Picchetto90", 0, 1), QStringLiteral("12,5"));
    // Picchetto 3 typed, picchetto 1 cleared: the save moves 3 to 1.
    w.TabStrip1_Click(2);
    auto* g = Controllo<QTableWidget>(w, QStringLiteral("Picchetto90"));
    g->setCurrentCell(1, 1);
    Premi(g, Qt::Key_1, QStringLiteral("1"));
    auto* e = Controllo<EditorValore>(w, QStringLiteral("Text1"));
    EXPECT_TRUE(e->isVisible());
    for (const char* t : {"1", "2", ",", "3", "4", "5", "."}) {
      Premi(e,
            t[0] == ','   ? Qt::Key_Comma
            : t[0] == '.' ? Qt::Key_Period
                          : Qt::Key_1,
            QString::fromLatin1(t));
    }
    EXPECT_EQ(Cella(w, "Picchetto90", 1, 1), QStringLiteral("12,34"));
    Premi(e, Qt::Key_Return);
    w.TabStrip1_Click(0);
    w.Cancella_Click(3);
    Controllo<QPushButton>(w, QStringLiteral("Cancella1"))->click();
  }
  TabellaPicchetti letti{};
  ASSERT_TRUE(LeggiFilePicchetto(b.s, letti));
  EXPECT_EQ(letti[1][2], 1234);
  EXPECT_EQ(letti[1][1], 0);
  EXPECT_EQ(letti[3][2], 0);
  {
    // "Annulla" leaves file and memory as they were.
    const std::string file = b.p.Leggi(kFilePicchetto);
    const auto memoria = b.s.condizioni.ValoriPicchetti;
    PicchettoS w(b.s);
    w.show();
    w.Cancella_Click(3);
    Controllo<QPushButton>(w, QStringLiteral("Cancella0"))->click();
    EXPECT_EQ(b.p.Leggi(kFilePicchetto), file);
    EXPECT_EQ(b.s.condizioni.ValoriPicchetti, memoria);
  }
}

// "OK" writes the grid into the tables and compacts them: the windows hear of it once, with the
// tables as saved.
TEST(PicchettoS, OkLoDiceUnaVolta) {
  Banco b;
  TabellaPicchetti v{};
  v[3][7] = 250;  // compacted to picchetto 1 by the save
  ASSERT_TRUE(ScriviFilePicchetto(b.s, v));
  PicchettoS w(b.s);
  w.show();
  std::vector<std::int32_t> visti;  // picchetto 1's number 7 at each notice
  const Ascolto a(b.s.notifiche, [&](std::uint32_t cambi) {
    if (cambi & CambioCondizioni) visti.push_back(b.s.condizioni.ValoriPicchetti[1][7]);
  });
  Controllo<QPushButton>(w, QStringLiteral("Cancella1"))->click();
  EXPECT_EQ(visti, std::vector<std::int32_t>{250});
}

}  // namespace
}  // namespace zef
