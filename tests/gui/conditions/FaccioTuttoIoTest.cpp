// "Faccio Tutto io" and its sheet manager: the computation on opening, the insertion of a
// combination, the sheet commands, damaged sheets, and listing and deleting sheets.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <filesystem>
#include <random>

#include "core/ArchivioDiProva.h"
#include "core/TestStato.h"
#include "core/archive/Archivio.h"
#include "core/conditions/core/CatalogoCondizioni.h"
#include "core/state/Stato.h"
#include "gui/Controlli.h"
#include "gui/conditions/ApriCondizione.h"
#include "gui/conditions/valuegroups/GestioneCondiz.h"
#include "gui/conditions/valuegroups/RendimentoCondizioni.h"
#include "gui/platform/RegistroComandi.h"
#include "gui/shell/APartenza.h"
#include "gui/shell/KVZZefiranto.h"

namespace zef {
namespace {

using test::Controllo;

// Only "Segni Pari" and "Segni Dispari" active.
std::string SchedaDuGruppi() {
  std::string t;
  for (int k = 1; k <= 30; ++k) t += (k == 1 || k == 3 || k > 28) ? " 0 \r\n" : " 1 \r\n";
  return t;
}

struct Banco {
  test::StatoDiProva p;
  Stato& s = p.s;
  Banco() {
    s.gioco.NumeriGioco = 48;
    // Evens / odds: 6/0, 4/2, 0/6, 4/2.
    p.Scrivi(kFileArchivioInGioco, test::RigaEstrazione({2, 4, 6, 8, 10, 12}) +
                                       test::RigaEstrazione({1, 2, 3, 4, 20, 30}) +
                                       test::RigaEstrazione({1, 3, 5, 7, 9, 11}) +
                                       test::RigaEstrazione({5, 6, 7, 8, 20, 30}));
    s.ConcorsiInGioco = 4;
    p.Scrivi("giocate/Scheda.cne", SchedaDuGruppi());
  }
};

QString Testo(QTableWidget* g, int r, int c) {
  const QTableWidgetItem* i = g->item(r, c);
  return i ? i->text() : QString();
}

void Attendi(const RendimentoCondizioni& w) {
  for (int i = 0; i < 50 && (w.Risultato().righe.empty() || w.InCalcolo()); ++i)
    QApplication::processEvents();
}

QAction* Voce(QWidget& w, int i) {
  return Controllo<QMenu>(w, QStringLiteral("Files"))->actions().at(i);
}

// Both menus reach the window: the main menu's command and the conditions menu's entry.
TEST(FaccioTuttoIo, DaiMenu) {
  test::StatoDiProva p;
  APartenza partenza(p.s);
  KVZZefiranto* w = partenza.Avvia();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->Comandi().Azione(comando::FaccioTuttoIo)->isEnabled());
  EXPECT_TRUE(EditoreDisponibile("RendimentoCondizioni"));
  bool voce = false;
  for (QAction* a : w->MenuPrincipale(KVZZefiranto::MenuCondizioni)->actions())
    if (a->text().contains(QStringLiteral("Faccio Tutto"))) voce = a->isEnabled();
  EXPECT_TRUE(voce);
  EXPECT_TRUE(w->close());
  delete w;
}

TEST(FaccioTuttoIo, CalcoloAllAperturaEInserimento) {
  Banco b;
  RendimentoCondizioni w(b.s);
  EXPECT_TRUE(w.windowTitle().contains(QStringLiteral("Nome Scheda =  Scheda ")));
  auto* sel = Controllo<QTableWidget>(w, QStringLiteral("MSFSeleziona"));
  EXPECT_EQ(Testo(sel, 0, 1), QStringLiteral("Attiva"));
  EXPECT_EQ(Testo(sel, 1, 1), QStringLiteral("Disattiva"));
  w.show();
  Attendi(w);
  auto* f = Controllo<QTableWidget>(w, QStringLiteral("MSFrequenza"));
  ASSERT_EQ(f->rowCount(), 3);
  ASSERT_EQ(f->columnCount(), 4);
  EXPECT_EQ(Testo(f, 1, 0), QStringLiteral("Segni Pari"));
  EXPECT_EQ(Testo(f, 2, 0), QStringLiteral("Segni Dispari"));
  // 4/2 twice first; then 6/0 and 0/6 in the order they came.
  const char* const attese[3][3] = {{"2", "4", "2"}, {"1", "6", "0"}, {"1", "0", "6"}};
  for (int c = 1; c <= 3; ++c)
    for (int r = 0; r <= 2; ++r)
      EXPECT_EQ(Testo(f, r, c), QString::fromLatin1(attese[c - 1][r])) << r << "," << c;
  EXPECT_TRUE(Controllo<QPushButton>(w, QStringLiteral("Cancella"))->isVisible());
  EXPECT_FALSE(Controllo<QPushButton>(w, QStringLiteral("ComAttesa"))->isVisible());

  // Column 0: nothing is asked.
  f->setCurrentCell(1, 0);
  w.InserisciCondizioniColonna();
  EXPECT_TRUE(b.p.avvisi.mostrati.empty());

  // No: the column loses its colour and no condition changes.
  const ImpostazioneCondizioni prima = b.s.condizioni;
  f->setCurrentCell(1, 2);
  b.p.avvisi.risposte = {2};
  QTest::keyClick(f, Qt::Key_Space);
  ASSERT_EQ(b.p.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(b.p.avvisi.mostrati[0].titolo, "Inserimento Condizioni:");
  EXPECT_TRUE(b.s.condizioni == prima);
  EXPECT_EQ(f->item(2, 2)->background().style(), Qt::NoBrush);

  // Yes: 6 evens and 0 odds join what was allowed; the column stays green.
  ImpostaMarca(b.s.condizioni, 1, 3, 1);
  b.p.avvisi.risposte = {1};
  f->cellDoubleClicked(1, 2);
  EXPECT_EQ(MarcaValore(b.s.condizioni, 1, 6), 1);
  EXPECT_EQ(MarcaValore(b.s.condizioni, 1, 3), 1);
  EXPECT_EQ(MarcaValore(b.s.condizioni, 3, 0), 1);
  EXPECT_EQ(b.s.condizioni.CondizioneAttiva[1], 1);
  EXPECT_EQ(b.s.condizioni.CondizioneAttiva[3], 1);
  EXPECT_EQ(b.s.esecuzione.ModificheNonSalvate, 1);
  EXPECT_EQ(f->item(2, 2)->background().color(), QColor(192, 255, 192));
  w.close();
  EXPECT_TRUE(b.p.avvisi.mostrati.size() == 2u);  // an unchanged sheet closes without a question
}

TEST(FaccioTuttoIo, SchedeDaMenu) {
  Banco b;
  RendimentoCondizioni w(b.s);
  auto* sel = Controllo<QTableWidget>(w, QStringLiteral("MSFSeleziona"));
  // Switch "Pari Consecutivi" on through the chooser.
  sel->setCurrentCell(1, 1);
  QTest::keyClick(sel, Qt::Key_Return);
  auto* lista = Controllo<QListWidget>(w, QStringLiteral("List3"));
  ASSERT_FALSE(lista->isHidden());
  lista->setCurrentRow(0);
  QTest::keyClick(lista, Qt::Key_Return);
  EXPECT_TRUE(lista->isHidden());
  EXPECT_EQ(Testo(sel, 1, 1), QStringLiteral("Attiva"));
  EXPECT_EQ(w.SchedaModificata, 1);
  // Delete empties the cell only.
  QTest::keyClick(sel, Qt::Key_Delete);
  EXPECT_EQ(Testo(sel, 1, 1), QString());

  // "Nuovo" with the changed sheet and Annulla: everything stays.
  b.p.avvisi.risposte = {3};
  Voce(w, 0)->trigger();
  EXPECT_EQ(w.NomeScheda, "Scheda");
  EXPECT_EQ(w.SchedaModificata, 1);

  // "Salva col nome" onto an existing sheet, answered No: nothing written, the old name stays.
  b.p.Scrivi("giocate/altra.cne", " 1 \r\n");
  RendimentoCondizioni::ChiediNome = [](Stato&, QWidget*, const std::string&) {
    return std::string("altra");
  };
  b.p.avvisi.risposteSiNo = {false};
  Voce(w, 3)->trigger();
  EXPECT_EQ(b.p.Leggi("giocate/altra.cne"), " 1 \r\n");
  EXPECT_EQ(w.NomeScheda, "Scheda");
  // Yes: written under the new name, shown in the caption.
  b.p.avvisi.risposteSiNo = {true};
  Voce(w, 3)->trigger();
  EXPECT_EQ(w.NomeScheda, "altra");
  EXPECT_TRUE(w.windowTitle().contains(QStringLiteral("=  altra ")));
  EXPECT_EQ(w.SchedaModificata, 0);
  EXPECT_EQ(b.p.Leggi("giocate/altra.cne").substr(0, 10), " 0 \r\n 0 \r\n");

  // "Apri" of a damaged sheet: a notice, and the sheet on screen stays.
  b.p.Scrivi("giocate/rotta.cne", "questo non e una scheda");
  RendimentoCondizioni::ScegliScheda = [](Stato&, QWidget*) { return std::string("rotta"); };
  Voce(w, 1)->trigger();
  ASSERT_EQ(b.p.avvisi.messaggi.size(), 1u);
  EXPECT_NE(b.p.avvisi.messaggi[0].find("rotta.cne"), std::string::npos);
  EXPECT_EQ(w.NomeScheda, "altra");
  EXPECT_EQ(w.Gruppi[2], 0);
  // "Apri" of a good one.
  RendimentoCondizioni::ScegliScheda = [](Stato&, QWidget*) { return std::string("scheda"); };
  Voce(w, 1)->trigger();
  EXPECT_EQ(w.NomeScheda, "scheda");
  EXPECT_EQ(Testo(sel, 1, 1), QStringLiteral("Disattiva"));

  // "Nuovo": the first free name, every group active.
  b.p.Scrivi("giocate/scheda0.cne", " 1 \r\n");
  Voce(w, 0)->trigger();
  EXPECT_EQ(w.NomeScheda, "scheda1");
  EXPECT_EQ(Testo(sel, 1, 1), QStringLiteral("Attiva"));

  // Closing a changed sheet asks; Annulla keeps the window open.
  w.show();
  w.ImpostaGruppoDaLista(QStringLiteral("Disattiva"));
  b.p.avvisi.risposte = {3};
  EXPECT_FALSE(w.close());
  b.p.avvisi.risposte = {2};
  EXPECT_TRUE(w.close());
  RendimentoCondizioni::ChiediNome = nullptr;
  RendimentoCondizioni::ScegliScheda = nullptr;
}

// "Annulla Calcolo" during the run: the previous result stays, the wait sign goes, the stop request
// is cleared; the close box during the run stops it and closes the window once it has stopped.
TEST(FaccioTuttoIo, ArrestoDelCalcolo) {
  Banco b;
  std::string righe;
  std::mt19937 caso(5);
  std::array<std::uint8_t, 48> n{};
  for (std::uint8_t k = 0; k < 48; ++k) n[k] = static_cast<std::uint8_t>(k + 1);
  for (int i = 0; i < 5000; ++i) {
    std::shuffle(n.begin(), n.end(), caso);
    std::array<std::uint8_t, 6> d{n[0], n[1], n[2], n[3], n[4], n[5]};
    std::sort(d.begin(), d.end());
    righe += test::RigaEstrazione(d);
  }
  b.p.Scrivi(kFileArchivioInGioco, righe);
  b.s.ConcorsiInGioco = 5000;
  std::filesystem::remove(b.s.dati.Percorso("giocate/Scheda.cne"));  // every group active
  RendimentoCondizioni w(b.s);
  auto* annulla = Controllo<QPushButton>(w, QStringLiteral("ComAnnulla"));
  w.show();
  QTimer::singleShot(0, annulla, &QPushButton::click);
  for (int i = 0; i < 20; ++i) QApplication::processEvents();
  EXPECT_FALSE(w.InCalcolo());
  EXPECT_TRUE(w.Risultato().righe.empty());
  EXPECT_EQ(Controllo<QTableWidget>(w, QStringLiteral("MSFrequenza"))->columnCount(), 1);
  EXPECT_FALSE(Controllo<QPushButton>(w, QStringLiteral("ComAttesa"))->isVisible());
  EXPECT_EQ(w.CalcoloInterrotto, 0);

  // A complete run, then a run interrupted by the close box.
  w.CalcSviluppo_Click();
  ASSERT_FALSE(w.Risultato().righe.empty());
  const size_t prima = w.Risultato().righe.size();
  b.s.ConcorsiInGioco = 4000;  // a complete run would now give fewer combinations
  QTimer::singleShot(0, &w, &QWidget::close);
  w.CalcSviluppo_Click();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.Risultato().righe.size(), prima);
}

TEST(GestioneCondiz, ElencoApriElimina) {
  Banco b;
  for (const char* f : {"giocate/scheda0.cne", "giocate/notes.txt", "giocate/zeta.cne"})
    b.p.Scrivi(f, " 0 \r\n");
  {
    GestioneCondiz g(b.s);
    auto* griglia = Controllo<QTableWidget>(g, QStringLiteral("MSFGestioneS"));
    ASSERT_EQ(griglia->rowCount(), 3);
    EXPECT_EQ(Testo(griglia, 0, 1), QStringLiteral("scheda"));
    EXPECT_EQ(Testo(griglia, 2, 1), QStringLiteral("zeta"));
    auto* testo = Controllo<QLineEdit>(g, QStringLiteral("Text1"));
    EXPECT_EQ(testo->text(), QStringLiteral("scheda"));
    // Delete, Annulla: nothing; Sì: the file and its row go.
    griglia->setCurrentCell(1, 2);
    b.p.avvisi.risposte = {2};
    QTest::keyClick(griglia, Qt::Key_Delete);
    EXPECT_EQ(griglia->rowCount(), 3);
    b.p.avvisi.risposte = {1};
    QTest::keyClick(griglia, Qt::Key_Delete);
    EXPECT_EQ(b.p.avvisi.mostrati.back().titolo, "Elimina sistema  = scheda0");
    EXPECT_EQ(griglia->rowCount(), 2);
    EXPECT_FALSE(std::filesystem::exists(b.s.dati.Percorso("giocate/scheda0.cne")));
    EXPECT_EQ(testo->text(), Testo(griglia, griglia->currentRow(), 1));
    // An arrow key opens the highlighted sheet.
    griglia->setCurrentCell(1, 1);
    QTest::keyClick(griglia, Qt::Key_Down);
    EXPECT_EQ(g.PercorsoFile, "zeta");
  }
  // Deleting the only sheet leaves its row, empty; opening it then chooses nothing.
  for (const char* f : {"giocate/Scheda.cne", "giocate/zeta.cne"})
    std::filesystem::remove(b.s.dati.Percorso(f));
  b.p.Scrivi("giocate/sola.cne", " 0 \r\n");
  GestioneCondiz g(b.s);
  auto* griglia = Controllo<QTableWidget>(g, QStringLiteral("MSFGestioneS"));
  b.p.avvisi.risposte = {1};
  Controllo<QPushButton>(g, QStringLiteral("CommGestione"))->click();
  EXPECT_EQ(griglia->rowCount(), 1);
  EXPECT_EQ(Testo(griglia, 0, 1), QString());
  Controllo<QPushButton>(g, QStringLiteral("CommApri"))->click();
  EXPECT_EQ(g.PercorsoFile, "");
}

// Closing the sheet manager puts the pointer on the forecast window's develop button.
TEST(GestioneCondiz, ChiusuraColPuntatoreSulloSviluppo) {
  test::StatoDiProva p;
  APartenza partenza(p.s);
  KVZZefiranto* w = partenza.Avvia();
  ASSERT_NE(w, nullptr);
  w->show();
  auto* sviluppa = w->findChild<QWidget*>(QStringLiteral("CalcSviluppo0"));
  ASSERT_NE(sviluppa, nullptr);
  ASSERT_TRUE(sviluppa->isVisible());
  {
    GestioneCondiz g(p.s);
    g.show();
    QCursor::setPos(0, 0);
    g.close();
  }
  const QPoint centro = sviluppa->mapToGlobal(sviluppa->rect().center());
  EXPECT_LE((QCursor::pos() - centro).manhattanLength(), 2);
  EXPECT_TRUE(w->close());
  delete w;
}

}  // namespace
}  // namespace zef
