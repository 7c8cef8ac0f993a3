/*
 * Drives the archive editing window through its own fields and buttons: adding and deleting draws,
 * saving, leaving, statistics and the export for the site. The edits live in the grid, and the
 * archive file changes only when a save succeeds, so most tests compare the file on disk with the
 * starting text. Notices are answered in advance through p.avvisi.risposte, where 1 is yes, 2 is
 * no and 3 is cancel; the list must be filled before the click that asks. A successful save opens
 * the search settings as a modal window, so a timer that deals with them has to be armed before
 * it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>

#include "core/StratoGuasto.h"
#include "core/TestStato.h"
#include "core/archive/ScaricaArchivio.h"
#include "gui/Controlli.h"
#include "gui/archive/ColonneUscite.h"
#include "gui/archive/GraficoValori.h"

namespace zef {
namespace {

using test::Controllo;

// Three draws, one per line: six numbers, then the seventh and the date with no separator. The
// first line is 1 to 6, seventh number 07, date 01-01-2016.
const std::string kArchivio =
    "01-02-03-04-05-060701-01-2016\r\n"
    "02-04-13-14-15-401103-01-2016\r\n"
    "01-03-05-07-09-112205-01-2016\r\n";

// Closes the window of that name as soon as it shows (a modal one that the code under test opens).
void ChiudiQuandoAppare(const QString& nome, bool* vista = nullptr) {
  // The click that opens the modal window does not return until it closes, so the closing must
  // come from a timer that the inner event loop serves. It arms itself again until the window
  // shows.
  QTimer::singleShot(0, [nome, vista] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->objectName() == nome) {
        if (vista) *vista = true;
        w->close();
        return;
      }
    ChiudiQuandoAppare(nome, vista);
  });
}

// Runs `fai` on the window of that name as soon as it shows.
void QuandoAppare(const QString& nome, const std::function<void(QWidget*)>& fai) {
  // Name and function are copied into the timer because this call returns before they are used.
  // Whatever fai captures by reference must still exist when the window appears.
  QTimer::singleShot(0, [nome, fai] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->objectName() == nome) {
        fai(w);
        return;
      }
    QuandoAppare(nome, fai);
  });
}

// Types key by key, unlike setText, so the field's own filter sees every character. Old text is
// cleared first, or the new digits would be added to it.
void Digita(ColonneUscite& w, const char* nome, const char* testo) {
  auto* e = Controllo<QLineEdit>(w, QString::fromLatin1(nome));
  e->clear();
  QTest::keyClicks(e, QString::fromLatin1(testo));
}

// The ten texts come in the order of the fields: day, month, year, the six numbers, then the
// seventh.
void DigitaEstrazione(ColonneUscite& w, std::array<const char*, 10> t) {
  const char* nomi[10] = {"TextNumUsc0", "TextNumUsc1", "TextNumUsc2", "TextNumCol1",
                          "TextNumCol2", "TextNumCol3", "TextNumCol4", "TextNumCol5",
                          "TextNumCol6", "TextNumCol7"};
  for (int i = 0; i < 10; ++i) Digita(w, nomi[i], t[static_cast<std::size_t>(i)]);
}

TEST(ColonneUscite, AggiungeSalvaERilegge) {
  test::StatoDiProva p;
  p.Scrivi("garv/archivio.cna", kArchivio);
  {
    ColonneUscite w(p.s);
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Aggiornamento archivio:"));
    auto* griglia = Controllo<QTableView>(w, QStringLiteral("MSFlexGrid6"));
    ASSERT_EQ(griglia->model()->rowCount(), 3);
    EXPECT_EQ(griglia->model()->columnCount(), 65);
    // The window opens on the latest draw, in the column of the numbers.
    EXPECT_EQ(griglia->currentIndex().row(), 2);
    EXPECT_EQ(griglia->currentIndex().column(), 1);
    EXPECT_EQ(Controllo<QGroupBox>(w, QStringLiteral("Frame1"))->title(),
              QStringLiteral("Numeri usciti   --    Num.Col. 3"));
    // Letters, signs and blanks never reach the fields.
    Digita(w, "TextNumUsc0", "a7-. ");
    // Of the five characters typed only the 7 gets through.
    EXPECT_EQ(Controllo<QLineEdit>(w, QStringLiteral("TextNumUsc0"))->text(), QStringLiteral("7"));

    DigitaEstrazione(w, {"7", "6", "2016", "3", "11", "17", "25", "40", "48", "5"});
    // The row goes into the grid with the date padded to 07-06-2016; nothing is written to disk
    // yet.
    Controllo<QPushButton>(w, QStringLiteral("AggElim1"))->click();
    ASSERT_EQ(griglia->model()->rowCount(), 4);
    EXPECT_EQ(griglia->model()->index(3, 0).data().toString(), QStringLiteral("07-06-2016"));
    EXPECT_EQ(griglia->model()->index(3, 1).data().toString(), QStringLiteral("03-11-17-25-40-48"));
    EXPECT_EQ(griglia->model()->index(3, 2).data().toString(), QStringLiteral("05"));
    // Column 51 is the sum of the six numbers, 3 + 11 + 17 + 25 + 40 + 48 = 144; the seventh
    // number, 5, is not part of it.
    EXPECT_EQ(griglia->model()->index(3, 51).data().toString(), QStringLiteral("144"));
    // An accepted draw empties the fields for the next one; a refused one leaves them filled.
    EXPECT_TRUE(Controllo<QLineEdit>(w, QStringLiteral("TextNumCol7"))->text().isEmpty());
    EXPECT_TRUE(p.avvisi.mostrati.empty());

    // "OK", then "Sì": saved, and the search settings come up to rebuild the subset.
    p.avvisi.risposte = {1};
    bool ricerca = false;
    // Must be armed before the click, which returns only after the search settings have closed.
    ChiudiQuandoAppare(QStringLiteral("Ricerca"), &ricerca);
    Controllo<QPushButton>(w, QStringLiteral("AggElim3"))->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(ricerca);
    ASSERT_EQ(p.avvisi.mostrati.size(), 1u);
    EXPECT_EQ(p.avvisi.mostrati[0].codice, 120);
    EXPECT_EQ(*p.avvisi.mostrati[0].titolo, "Colonne vincenti:");
  }
  // The new line has the same layout as the others: 48, then 05 and the date run together.
  EXPECT_EQ(p.Leggi("garv/archivio.cna"), kArchivio + "03-11-17-25-40-480507-06-2016\r\n");
  // The last notice's answer, no mark left behind for the next window.
  EXPECT_EQ(p.s.esecuzione.CodiceAvviso, 1);
  EXPECT_EQ(p.s.ConcorsiInGioco, 4);
  // A second window reads the archive again from disk, so its four rows show that the save was
  // complete.
  ColonneUscite w(p.s);
  EXPECT_EQ(Controllo<QTableView>(w, QStringLiteral("MSFlexGrid6"))->model()->rowCount(), 4);
}

// A notice shown inside the search settings leaves them knowing they came from an archive edit:
// the edited archive is in play whole once they close.
TEST(ColonneUscite, AvvisoNelleImpostazioniDiRicercaNonPerdeLArchivioModificato) {
  test::StatoDiProva p;
  p.Scrivi("garv/archivio.cna", kArchivio);
  // The subset in play holds just the first draw, so a full rebuild can be told apart from a
  // subset left as it was.
  p.Scrivi("garv/archivio2.cna", kArchivio.substr(0, kArchivio.find('\n') + 1));
  p.s.ConcorsiInGioco = 1;
  {
    ColonneUscite w(p.s);
    w.show();
    DigitaEstrazione(w, {"7", "6", "2016", "3", "11", "17", "25", "40", "48", "5"});
    Controllo<QPushButton>(w, QStringLiteral("AggElim1"))->click();
    // One answer for the question about saving, one for the notice shown inside the search
    // settings.
    p.avvisi.risposte = {1, 1};
    bool ricerca = false;
    // This runs while the click further down is still in progress, so the captured locals are
    // alive.
    QuandoAppare(QStringLiteral("Ricerca"), [&](QWidget* r) {
      ricerca = true;
      Avviso a;
      a.titolo = "Avviso:";
      MostraAvviso(p.s, a);
      r->close();
    });
    Controllo<QPushButton>(w, QStringLiteral("AggElim3"))->click();
    EXPECT_TRUE(ricerca);
  }
  // Had the notice wiped out the reason for opening the settings, the subset would still count 1
  // draw and not 4.
  EXPECT_EQ(p.s.ConcorsiInGioco, 4);
  EXPECT_EQ(p.Leggi("garv/archivio2.cna"), p.Leggi("garv/archivio.cna"));
}

TEST(ColonneUscite, EstrazioneSbagliataEChiusureSenzaSalvare) {
  test::StatoDiProva p;
  p.Scrivi("garv/archivio.cna", kArchivio);
  ColonneUscite w(p.s);
  w.show();
  auto* griglia = Controllo<QTableView>(w, QStringLiteral("MSFlexGrid6"));
  // The 5 is given as first and as second number; the rest is valid, so the notice can only be
  // about the duplicate.
  DigitaEstrazione(w, {"7", "6", "2016", "5", "5", "12", "20", "30", "40", "1"});
  Controllo<QPushButton>(w, QStringLiteral("AggElim1"))->click();
  ASSERT_EQ(p.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(*p.avvisi.mostrati[0].titolo, "Informazione:");
  // The notice says what is wrong, and the field in fault is ready for a new number.
  EXPECT_EQ(*p.avvisi.mostrati[0].righe[0], "Il numero 5 è scritto due volte: 1° e 2° numero.");
  EXPECT_EQ(*p.avvisi.mostrati[0].righe[2], "Inserire nel campo data la data = Es. 16  6  2016");
  // The focus goes to the second of the two equal numbers.
  EXPECT_EQ(w.focusWidget(), Controllo<QLineEdit>(w, QStringLiteral("TextNumCol2")));
  EXPECT_EQ(griglia->model()->rowCount(), 3);
  // The refused draw stays in the fields, so only the wrong number has to be typed again.
  EXPECT_EQ(Controllo<QLineEdit>(w, QStringLiteral("TextNumCol1"))->text(), QStringLiteral("5"));

  // "Elimina" answered "No": the last row stays, its date cell current.
  p.avvisi.risposte = {2};
  Controllo<QPushButton>(w, QStringLiteral("AggElim0"))->click();
  // The question names the date of the last row, which is the one that "Elimina" takes away.
  EXPECT_EQ(*p.avvisi.mostrati.back().righe[2], "Eliminare la colonna con Data = 05-01-2016");
  EXPECT_EQ(griglia->model()->rowCount(), 3);
  EXPECT_EQ(griglia->currentIndex().row(), 2);
  EXPECT_EQ(griglia->currentIndex().column(), 0);
  EXPECT_FALSE(Controllo<QGroupBox>(w, QStringLiteral("Frame1"))->isVisible());
  // "Sì", whatever row is selected.
  griglia->setCurrentIndex(griglia->model()->index(0, 3));
  p.avvisi.risposte = {1};
  Controllo<QPushButton>(w, QStringLiteral("AggElim0"))->click();
  EXPECT_EQ(griglia->model()->rowCount(), 2);

  // "OK" answered "Annulla": the window stays; the close box then asks again, "No" drops it all.
  p.avvisi.risposte = {3};
  // Cancel neither saves nor closes, and the deletion made above stays in the grid.
  Controllo<QPushButton>(w, QStringLiteral("AggElim3"))->click();
  EXPECT_TRUE(w.isVisible());
  // Remembered so that closing can be shown to ask exactly one more question.
  const std::size_t domande = p.avvisi.mostrati.size();
  p.avvisi.risposte = {2};
  w.close();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(p.avvisi.mostrati.size(), domande + 1);
  // The deleted row is still on disk: answering no discards the edits made in the grid.
  EXPECT_EQ(p.Leggi("garv/archivio.cna"), kArchivio);
}

// A write that fails gets the window's notice; a file of the set the disk would not give back, the
// read notice naming it.
TEST(ColonneUscite, SalvataggioFallitoLasciaAperto) {
  // The same save fails in two ways, first while writing and then while a file of the set is read
  // back; only the title and the named file differ.
  for (const bool lettura : {false, true}) {
    SCOPED_TRACE(lettura ? "read-back" : "write");
    test::StatoDiProva p;
    p.Scrivi("garv/archivio.cna", kArchivio);
    test::StratoGuasto disco(1);
    const test::StratoLetturaGuasta riletto("archivio.sse");
    // The two layers are different types, so the cast gives the conditional a common base
    // reference. Both are locals and must outlive their use by p.s.dati.
    p.s.dati.UsaStrato(lettura ? static_cast<const StratoFile&>(riletto) : disco);
    ColonneUscite w(p.s);
    w.show();
    DigitaEstrazione(w, {"7", "6", "2016", "3", "11", "17", "25", "40", "48", "5"});
    Controllo<QPushButton>(w, QStringLiteral("AggElim1"))->click();
    p.avvisi.risposte = {1};
    Controllo<QPushButton>(w, QStringLiteral("AggElim3"))->click();
    // Said, and the window stays with the new row, never closed as if saved.
    ASSERT_EQ(p.avvisi.mostrati.size(), 2u);
    EXPECT_EQ(*p.avvisi.mostrati[1].titolo,
              lettura ? "Errore di lettura:" : "Archivio non salvato:");
    if (lettura) {
      EXPECT_EQ(*p.avvisi.mostrati[1].righe[2], "kvz/archivio.sse");
    }
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(Controllo<QTableView>(w, QStringLiteral("MSFlexGrid6"))->model()->rowCount(), 4);
    // Even when the failure comes only at the reading back, the archive on disk is the old one.
    EXPECT_EQ(p.Leggi("garv/archivio.cna"), kArchivio);
    // The real disk goes back in before the window is closed, and before the two local layers end,
    // which happens earlier than the end of p.
    p.s.dati.UsaStrato(StratoDisco());
    p.avvisi.risposte = {2};
    w.close();
    EXPECT_FALSE(w.isVisible());
  }
}

TEST(ColonneUscite, AnnullaNonChiedeENonSalva) {
  test::StatoDiProva p;
  p.Scrivi("garv/archivio.cna", kArchivio);
  ColonneUscite w(p.s);
  w.show();
  DigitaEstrazione(w, {"7", "6", "2016", "3", "11", "17", "25", "40", "48", "5"});
  Controllo<QPushButton>(w, QStringLiteral("AggElim1"))->click();
  // This button drops the added row without a question, whereas the close box asks first.
  Controllo<QPushButton>(w, QStringLiteral("AggElim2"))->click();
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(p.avvisi.mostrati.empty());
  EXPECT_EQ(p.Leggi("garv/archivio.cna"), kArchivio);
}

TEST(ColonneUscite, ArchivioDanneggiatoNonSiPuoModificare) {
  test::StatoDiProva p;
  // The fourth line has no date, and three good lines follow it. Reading stops at the bad one, so
  // the grid holds only part of the file; adding and deleting are switched off.
  p.Scrivi("garv/archivio.cna", kArchivio + "01-02-03-04-05-99\r\n" + kArchivio);
  ColonneUscite w(p.s);
  EXPECT_EQ(Controllo<QTableView>(w, QStringLiteral("MSFlexGrid6"))->model()->rowCount(), 3);
  ASSERT_EQ(p.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(*p.avvisi.mostrati[0].titolo, "Archivio danneggiato:");
  EXPECT_FALSE(Controllo<QPushButton>(w, QStringLiteral("AggElim0"))->isEnabled());
  EXPECT_FALSE(Controllo<QPushButton>(w, QStringLiteral("AggElim1"))->isEnabled());
}

TEST(ColonneUscite, StatisticheEGraficoDiUnaMisura) {
  test::StatoDiProva p;
  p.Scrivi("garv/archivio.cna", kArchivio);
  ColonneUscite w(p.s);
  w.show();
  auto* griglia = Controllo<QTableView>(w, QStringLiteral("MSFlexGrid6"));
  auto* stat = Controllo<QTableWidget>(w, QStringLiteral("MSFlexGrid1"));
  // The numbers: 1 came in draws 1 and 3 of three.
  ASSERT_EQ(stat->rowCount(), 48);
  EXPECT_EQ(stat->item(0, 0)->text(), QStringLiteral(" 1"));
  EXPECT_EQ(stat->item(0, 1)->text(), QStringLiteral(" 2"));
  // The average interval is the draws divided by the appearances: 3 / 2 = 1,50.
  EXPECT_EQ(stat->item(0, 2)->text(), QStringLiteral("1,50"));
  // Number 1 came in the last draw, so its present delay is 0; its longest is 1, the second draw.
  EXPECT_EQ(stat->item(0, 3)->text(), QStringLiteral(" 0"));
  EXPECT_EQ(stat->item(0, 4)->text(), QStringLiteral(" 1"));
  // "Consecutivi 2" (5, 2, 0 gaps of 1): a small-value measure with its chart.
  griglia->setCurrentIndex(griglia->model()->index(2, 10));
  // One row for each value from 0 to 48. The last draw has the value 0, so that row shows a delay
  // of 0; value 5 came two draws earlier and shows 2.
  EXPECT_EQ(stat->rowCount(), 49);
  EXPECT_EQ(stat->item(0, 1)->text(), QStringLiteral(" 1"));
  EXPECT_EQ(stat->item(0, 3)->text(), QStringLiteral(" 0"));
  EXPECT_EQ(stat->item(5, 3)->text(), QStringLiteral(" 2"));
  // Value 6 never came: its delay is all three draws, and its average stays 0,00 instead of
  // dividing by zero.
  EXPECT_EQ(stat->item(6, 3)->text(), QStringLiteral(" 3"));
  EXPECT_EQ(stat->item(6, 2)->text(), QStringLiteral("0,00"));
  auto* grafico = Controllo<GraficoValori>(w, QStringLiteral("GraficoValori"));
  // One draw each for the values 0, 2 and 5. A count of 1 is the highest here and gets a bar of
  // 1100 twips; a count of 0 gets none.
  EXPECT_EQ(grafico->Conteggi(), (std::array<std::int64_t, 7>{1, 0, 1, 0, 0, 1, 0}));
  EXPECT_EQ(grafico->AltezzaTwip(5), 1100);
  EXPECT_EQ(grafico->AltezzaTwip(1), 0);
  // The numbers clear the chart.
  griglia->setCurrentIndex(griglia->model()->index(2, 1));
  EXPECT_EQ(grafico->Conteggi(), (std::array<std::int64_t, 7>{}));
  griglia->setCurrentIndex(griglia->model()->index(2, 14));
  // Rows 1..2 selected: two draws.
  griglia->selectionModel()->select(
      QItemSelection(griglia->model()->index(0, 14), griglia->model()->index(1, 14)),
      QItemSelectionModel::ClearAndSelect);
  // The statistics follow the selection, so the title counts the 2 selected draws and not the 3 of
  // the archive.
  EXPECT_EQ(Controllo<QGroupBox>(w, QStringLiteral("Frame1"))->title(),
            QStringLiteral("Dispari   --    Num.Col. 2"));
  // The odd ones in the second draw are 13 and 15; the first draw has 1, 3 and 5 and so falls in
  // the row for 3.
  EXPECT_EQ(stat->item(2, 1)->text(), QStringLiteral(" 1"));  // 2 odd numbers in draw 2
  // A sum: values 0..280; the heading sorts descending, then ascending.
  griglia->setCurrentIndex(griglia->model()->index(2, 51));
  // 281 rows cover 0 to 280, enough for the largest sum of six numbers up to 48, which is 273.
  EXPECT_EQ(stat->rowCount(), 281);
  w.MSFlexGrid1_Click(1);
  // Most sums never came, so the first click brings a count of 1 to the top and the second a count
  // of 0.
  EXPECT_EQ(stat->item(0, 1)->text(), QStringLiteral(" 1"));
  w.MSFlexGrid1_Click(1);
  EXPECT_EQ(stat->item(0, 1)->text(), QStringLiteral(" 0"));
}

}  // namespace
}  // namespace zef

namespace zef {
namespace {

TEST(ColonneUscite, EsportazionePerIlSitoConCtrlAltC) {
  test::StatoDiProva p;
  test::CartellaTemporanea uscita;
  // The export goes to the folder named in this file, here a temporary one.
  p.Scrivi(kFileCartellaEsportazione, uscita.Percorso().string() + "\r\n");
  p.Scrivi("garv/archivio.cna", kArchivio);
  ColonneUscite w(p.s);
  w.show();
  auto* tasto = w.findChild<QShortcut*>();
  ASSERT_NE(tasto, nullptr);
  EXPECT_EQ(tasto->key(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C));
  // "No" leaves everything; "Sì" writes the two files and closes without asking.
  p.avvisi.risposte = {2};
  // Emits the shortcut's signal directly, so the test does not depend on the window having the
  // keyboard focus.
  emit tasto->activated();
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(std::filesystem::exists(uscita.Percorso() / "versione.txt"));
  p.avvisi.risposte = {1};
  emit tasto->activated();
  EXPECT_FALSE(w.isVisible());
  // One question for each use of the shortcut and none from the closing itself.
  ASSERT_EQ(p.avvisi.mostrati.size(), 2u);
  EXPECT_EQ(*p.avvisi.mostrati[1].titolo, "Salvataggi\xc3\xb2 colonne vincenti per Internet:");
  EXPECT_TRUE(std::filesystem::exists(uscita.Percorso() / "archivio.txt"));
  EXPECT_TRUE(std::filesystem::exists(uscita.Percorso() / "versione.txt"));
  // The export only writes its own two files; the archive stays as it was.
  EXPECT_EQ(p.Leggi("garv/archivio.cna"), kArchivio);
}

}  // namespace
}  // namespace zef
