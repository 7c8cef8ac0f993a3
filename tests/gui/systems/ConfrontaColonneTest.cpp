// "Confronta Colonne:": reached from its menu entry, it lists the saved systems, sets itself up for
// the chosen operation, keeps its fields valid and writes the result as a new system.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <filesystem>

#include "core/TestStato.h"
#include "core/base/Cp1252.h"
#include "core/systems/FileColonne.h"
#include "core/systems/FileSistema.h"
#include "gui/platform/RegistroComandi.h"
#include "gui/shell/KVZZefiranto.h"
#include "gui/systems/operations/ConfrontaColonne.h"

namespace zef::test {
namespace {

using gui::ConfrontaColonne;

// The 48 numbers set here match the 48 that Salva writes into the settings file and that the
// result is read back with.
struct Finestra : StatoDiProva {
  Finestra() {
    s.gioco.NumeriGioco = 48;
    s.colonne.CapacitaColonne = 100000;
  }
  // Writes both files of a system, since a .cna without its .sse is not listed by the window. Both
  // counts come from the vector, so the settings and the columns agree unless a test overwrites
  // one of the files.
  void Salva(const std::string& nome, const std::vector<Colonna6>& colonne) {
    ContenutoSistema c;
    c.ColonneInMemoria = c.ColonneTotali = static_cast<std::int64_t>(colonne.size());
    Scrivi("kvz/" + nome + ".sse", Cp1252DaUtf8(TestoFileSistema(c, 48, true)));
    Scrivi("kvz/" + nome + ".cna", TestoFileColonne(colonne));
  }
  bool Esiste(const std::string& rel) { return std::filesystem::exists(s.dati.Percorso(rel)); }
};

// List 3 holds the operations and is searched by visible text. The system lists are searched by
// item data, because their text also carries the column count, as in "secondo   N° Colonne= 2".
// The handler is called by hand after the index is set. A failed ASSERT here leaves only this
// helper, and the calling test goes on.
void Scegli(ConfrontaColonne& w, int lista, const QString& testo) {
  const int i = lista == 3 ? w.ComboS1[3]->findText(testo) : w.ComboS1[lista]->findData(testo);
  ASSERT_GE(i, 0) << testo.toStdString();
  w.ComboS1[lista]->setCurrentIndex(i);
  w.ComboS1_Click(lista);
}

// setText does not move the focus, so the event that makes a field check its content is sent by
// hand.
void Lascia(QLineEdit* e, const QString& testo) {
  e->setText(testo);
  QFocusEvent fuori(QEvent::FocusOut);
  QApplication::sendEvent(e, &fuori);
}

TEST(ConfrontaColonne, MenuOpensTheWindow) {
  StatoDiProva p;
  KVZZefiranto w(p.s);
  ASSERT_TRUE(w.Carica(nullptr));
  QAction* voce = w.findChild<QAction*>(QStringLiteral("VoceConfrontaColonne"));
  ASSERT_NE(voce, nullptr);
  EXPECT_TRUE(voce->isEnabled());
  bool aperta = false;
  // The timer must be set before the command runs: the window is modal and holds Esegui until it
  // closes. The callback runs in the window's own event loop, notes the title and clicks the
  // button that closes it, which lets Esegui return.
  QTimer::singleShot(0, [&] {
    if (auto* c = qobject_cast<ConfrontaColonne*>(QApplication::activeModalWidget())) {
      aperta = c->windowTitle() == QStringLiteral("Confronta Colonne:");
      c->CommElimina[3]->click();
    }
  });
  w.Comandi().Esegui(comando::ConfrontaColonne);
  EXPECT_TRUE(aperta);
}

TEST(ConfrontaColonne, LayoutFollowsTheOperationAndARunWritesTheResult) {
  Finestra t;
  // The two systems share just one column, 1-2-3-4-5-7, so AND must give one column and OR would
  // give 3 + 2 - 1 = 4.
  t.Salva("primo", {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}, {1, 2, 3, 4, 5, 8}});
  t.Salva("secondo", {{1, 2, 3, 4, 5, 7}, {10, 11, 12, 13, 14, 15}});
  t.Scrivi("kvz/senza.cna", TestoFileColonne({{1, 2, 3, 4, 5, 6}}));  // no settings file
  ConfrontaColonne w(t.s);
  ASSERT_EQ(w.ComboS1[0]->count(), 2);
  // Both lists start on the last system; the first operation is the points comparison.
  EXPECT_EQ(w.ComboS1[0]->currentText(), QStringLiteral("secondo   N° Colonne= 2"));
  EXPECT_EQ(w.ComboS1[1]->currentData().toString(), QStringLiteral("secondo"));
  EXPECT_FALSE(w.Frame6->isHidden());
  EXPECT_FALSE(w.Frame2[2]->isHidden());
  EXPECT_EQ(w.Frame2[2]->title(), QStringLiteral("Secondo Sistema:"));
  EXPECT_EQ(w.TexPiccheDue[4]->text(), QStringLiteral("2"));
  EXPECT_EQ(w.TextColUsc[1]->text(), QStringLiteral("2"));
  // The width is taken while the points comparison shows its second frame. AND hides that frame,
  // and the check further down expects the window to ask for less room.
  const int largo = w.sizeHint().width();

  Scegli(w, 3, QStringLiteral("Sostituzione di Segni"));
  EXPECT_FALSE(w.Frame7->isHidden());
  EXPECT_TRUE(w.Frame6->isHidden());
  EXPECT_TRUE(w.ComboS1[1]->isHidden());
  Scegli(w, 3, QStringLiteral("AND"));
  EXPECT_TRUE(w.Frame7->isHidden());
  EXPECT_TRUE(w.Frame2[2]->isHidden());
  EXPECT_FALSE(w.ComboS1[1]->isHidden());
  EXPECT_LT(w.sizeHint().width(), largo);

  // A result named like the first system is refused, in any letter case.
  Scegli(w, 0, QStringLiteral("primo"));
  // Where file names ignore case, PRIMO.cna is primo.cna itself, and the result would overwrite
  // one of its own sources.
  w.Text2->setText(QStringLiteral("PRIMO"));
  w.Avvia();
  ASSERT_EQ(t.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(t.avvisi.mostrati[0].titolo, "Unisci sistemi:");

  w.Text2->setText(QStringLiteral("ris"));
  w.Avvia();
  ASSERT_TRUE(t.Esiste("kvz/ris.sse"));
  std::vector<Colonna6> lette;
  ASSERT_EQ(LeggiFileColonne(t.s.dati.Percorso("kvz/ris.cna"), 1, 48, lette, StratoDisco()),
            EsitoFileColonne::Letto);
  EXPECT_EQ(lette, (std::vector<Colonna6>{{1, 2, 3, 4, 5, 7}}));
  EXPECT_EQ(w.Labnome[2]->text(), QStringLiteral("ris.cna"));
  EXPECT_EQ(w.Labnome[3]->text(), QStringLiteral(" 1"));
  EXPECT_EQ(w.Labnome[5]->text(), QStringLiteral(" 2"));
  EXPECT_FALSE(w.CommElimina[6]->isHidden());
  // After a run this button stays disabled until NuovoCalcolo, which also clears the result's
  // labels. The lists are refilled at once, so the new system makes 3 entries.
  EXPECT_FALSE(w.CommElimina[2]->isEnabled());
  EXPECT_EQ(w.ComboS1[0]->count(), 3);
  w.NuovoCalcolo();
  EXPECT_TRUE(w.CommElimina[2]->isEnabled());
  EXPECT_TRUE(w.Labnome[3]->text().isEmpty());

  // An existing result: "No" keeps it as it was.
  const std::string prima = t.Leggi("kvz/ris.cna");
  Scegli(w, 3, QStringLiteral("OR"));
  t.avvisi.risposte.push_back(2);
  w.Avvia();
  EXPECT_EQ(t.avvisi.mostrati.back().titolo, "Nome sistema = ris.cna");
  EXPECT_EQ(t.Leggi("kvz/ris.cna"), prima);
}

TEST(ConfrontaColonne, DamagedSystemLeavesEverythingAsItWas) {
  Finestra t;
  t.Salva("primo", {{1, 2, 3, 4, 5, 6}});
  t.Salva("secondo", {{1, 2, 3, 4, 5, 6}});
  // Only the column file is spoilt. The settings file stays valid, so the system can still be
  // chosen and the failure comes when the run reads it.
  t.Scrivi("kvz/secondo.cna", " 1  2  x\r\n");
  // An arbitrary count, set so that the check after the failed run can tell whether the columns in
  // memory were touched.
  t.s.colonne.ColonneInMemoria = 7;
  ConfrontaColonne w(t.s);
  Scegli(w, 3, QStringLiteral("XOR"));
  Scegli(w, 0, QStringLiteral("primo"));
  Scegli(w, 1, QStringLiteral("secondo"));
  w.Avvia();
  ASSERT_EQ(t.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(t.avvisi.mostrati[0].titolo, "Sistema non....?");
  EXPECT_FALSE(t.Esiste("kvz/terzo.cna"));
  EXPECT_FALSE(t.Esiste("kvz/terzo.sse"));
  EXPECT_EQ(t.s.colonne.ColonneInMemoria, 7);
  // A failed run has to put the buttons back and end the running state, or no further run could be
  // started from this window.
  EXPECT_TRUE(w.CommElimina[2]->isEnabled());
  EXPECT_TRUE(w.CommElimina[5]->isHidden());
  EXPECT_FALSE(w.InCorso());
}

TEST(ConfrontaColonne, FieldsKeepTheirRulesAndSignsAreShown) {
  Finestra t;
  // Ten of the 1500 columns become 5..10 and the other 1490 stay 1..6. Number 5 is therefore in
  // all 1500, 7 in just 10 and 48 in none, which the table of signs is checked against at the end.
  std::vector<Colonna6> molte(1500, Colonna6{1, 2, 3, 4, 5, 6});
  for (int i = 0; i < 10; ++i) molte[static_cast<std::size_t>(i)] = {5, 6, 7, 8, 9, 10};
  t.Salva("grande", molte);
  ConfrontaColonne w(t.s);
  // The range field of "Secondo Sistema:" holds at most the second system's count.
  QKeyEvent tasto(QEvent::KeyPress, Qt::Key_9, Qt::NoModifier, QStringLiteral("9"));
  QApplication::sendEvent(w.TextColUsc[1], &tasto);
  w.TextColUsc[1]->setText(QStringLiteral("99999"));
  // The text is cut to the system's 1500 columns and the scroll bar follows it, so the two show
  // the same value.
  EXPECT_EQ(w.TextColUsc[1]->text(), QStringLiteral("1500"));
  EXPECT_EQ(w.Scrol1[1]->value(), 1500);
  QKeyEvent spazio(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  QApplication::sendEvent(w.TextColUsc[0], &spazio);
  EXPECT_EQ(w.TextColUsc[0]->text(), QStringLiteral("0"));
  // Leaving "Da:" above "A:" raises "A:".
  w.Scrol1[1]->setValue(500);
  // The scroll bars write into their fields, which gives a range from 900 to 500. The correction
  // comes when the first field loses the focus, and it raises the end to 900 rather than lowering
  // the start.
  w.Scrol1[0]->setValue(900);
  QFocusEvent fuori(QEvent::FocusOut);
  QApplication::sendEvent(w.TextColUsc[0], &fuori);
  EXPECT_EQ(w.TextColUsc[1]->text(), QStringLiteral("900"));

  struct Caso {
    QLineEdit* campo;
    QString scritto, atteso;
  };
  // Several rows reuse one field, so each starts from what the row before left. An empty TexPicche
  // becomes " 0" and "012" loses its leading zero. TexCons1 puts its digits in order, "530" to
  // "035", drops a 9 and falls back to "0123" when left empty. Tex1 accepts 48 but clears 60, and
  // Tex2 clears "00".
  const Caso casi[] = {
      {w.TexPicche[1], QString(), QStringLiteral(" 0")},
      {w.TexPicche[1], QStringLiteral("012"), QStringLiteral(" 12")},
      {w.TexCons1[3], QStringLiteral("530"), QStringLiteral("035")},
      {w.TexCons1[3], QStringLiteral("9"), QString()},
      {w.TexCons1[3], QString(), QStringLiteral("0123")},
      {w.Tex1[2], QStringLiteral("60"), QString()},
      {w.Tex1[2], QStringLiteral("48"), QStringLiteral("48")},
      {w.Tex2[5], QStringLiteral("00"), QString()},
  };
  for (const Caso& c : casi) {
    Lascia(c.campo, c.scritto);
    EXPECT_EQ(c.campo->text(), c.atteso) << c.scritto.toStdString();
  }

  Scegli(w, 3, QStringLiteral("Sostituzione di Segni"));
  w.MostraSegni();
  // Row n of the table belongs to number n, with the number in column 0 and the count of columns
  // that contain it in column 1.
  EXPECT_EQ(w.MSFSegni->item(5, 0)->text(), QStringLiteral(" 5"));
  EXPECT_EQ(w.MSFSegni->item(5, 1)->text(), QStringLiteral("1500"));
  EXPECT_EQ(w.MSFSegni->item(7, 1)->text(), QStringLiteral("10"));
  EXPECT_EQ(w.MSFSegni->item(48, 1)->text(), QStringLiteral("0"));
  // Counting must leave the window enabled, ready for input.
  EXPECT_TRUE(w.isEnabled());
}

}  // namespace
}  // namespace zef::test
