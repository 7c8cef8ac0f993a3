/*
 * Drives the forecast window and its settings dialog with synthetic mouse, key and button input,
 * then checks the state, the labels and the painted pixels. Tests build a Banco first and the
 * window on its Stato afterwards, so the window is destroyed before the state it refers to. Some
 * tests write the state directly and signal the change themselves, to see the window follow it. To
 * act inside a running development, a subclass of the window hooks Cedi, which the run calls as it
 * works. Expected counts of integral systems are the combinations of n numbers by six: 7 give 7
 * columns, 8 give 28.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <chrono>
#include <utility>
#include <vector>

#include "core/TestStato.h"
#include "core/forecast/TabelleBinomiali.h"
#include "core/shell/Avvio.h"
#include "gui/Controlli.h"
#include "gui/forecast/Pronostico.h"
#include "gui/forecast/Sviluppatore.h"

namespace zef {
namespace {

// The state must be declared before the reference bound to it, since members are initialised in
// order of declaration. The constructor then fills the tables through that reference, before a
// window can read them.
struct Banco {
  test::StatoDiProva p;
  Stato& s = p.s;
  Banco() {
    PreparaStatoIniziale(s);
    TabellaColonneIntegrali(s);
    // A column costs 0,50 at this setting, so 10000 would be 1,00; the cost labels checked below
    // rest on it.
    s.opzioni.CostoColonna = 5000;
    s.colonne.Dimensiona(2000);
  }
};

// The forecast window's controls, by name.
QLabel* Labba(const QObject& w, int i) {
  // Looks the label up by its object name, so renaming a control in the window breaks these
  // helpers at run time, not at compile time.
  return test::Controllo<QLabel>(w, QStringLiteral("Labba%1").arg(i));
}
QPushButton* Pulsante(const QObject& w, int i) {
  return test::Controllo<QPushButton>(w, QStringLiteral("CalcSviluppo%1").arg(i));
}
GrigliaPronostico* Griglia(const QObject& w) {
  return test::Controllo<GrigliaPronostico>(w, QStringLiteral("MSFlexGrid3"));
}
QGroupBox* Frame1(const QObject& w) {
  return test::Controllo<QGroupBox>(w, QStringLiteral("Frame1"));
}
QPushButton* RossoNero(const QObject& w) {
  return test::Controllo<QPushButton>(w, QStringLiteral("ComRossoNero"));
}

// pulsante is the button that changed, tenuti the buttons held once the event has happened: a
// press names its button in both, a release leaves it out of tenuti, and a move has no button that
// changed.
void Mouse(QWidget* w, QEvent::Type tipo, QPoint punto, Qt::MouseButton pulsante,
           Qt::MouseButtons tenuti) {
  QMouseEvent e(tipo, QPointF(punto), w->mapToGlobal(QPointF(punto)), pulsante, tenuti,
                Qt::NoModifier);
  // sendEvent delivers at once and returns after the handlers have run, so a test can check the
  // state on the next line without an event loop.
  QApplication::sendEvent(w, &e);
}

void Clic(GrigliaPronostico* g, int n, Qt::MouseButton b = Qt::LeftButton) {
  // Numbers start at 1 and fill rows of seven: 9 gives row 8 / 7 = 1 and column 8 % 7 = 1, the
  // second cell of the second row.
  const QPoint c = g->RettangoloCella((n - 1) / 7, (n - 1) % 7).center();
  Mouse(g, QEvent::MouseMove, c, Qt::NoButton, Qt::NoButton);
  Mouse(g, QEvent::MouseButtonPress, c, b, b);
  Mouse(g, QEvent::MouseButtonRelease, c, b, Qt::NoButton);
}

// Sends the press alone, without a release, and carries the typed character as well as the key
// code, so that a handler reading either one finds it.
void Tasto(QWidget* w, int tasto, const QString& testo) {
  QKeyEvent e(QEvent::KeyPress, tasto, Qt::NoModifier, testo);
  QApplication::sendEvent(w, &e);
}

TEST(Pronostico, TabelloneConteggiECosto) {
  Banco b;
  Pronostico w(b.s);
  w.show();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Pronostico:"));
  GrigliaPronostico* g = Griglia(w);
  // Six played numbers make one column, C(6,6) = 1, which costs 0,50.
  for (int n = 1; n <= 6; ++n) Clic(g, n);
  EXPECT_EQ(Labba(w, 0)->text(), QStringLiteral("6"));
  EXPECT_EQ(Labba(w, 1)->text(), QStringLiteral("1"));
  EXPECT_EQ(Labba(w, 2)->text(), QStringLiteral("0,50"));
  // The right button fixes a number, state 2, where the left one plays it, state 1. The fixed
  // number is counted like the others in the column count: C(7,6) = 7, not the C(6,5) = 6 columns
  // that would hold it.
  Clic(g, 7, Qt::RightButton);
  EXPECT_EQ(b.s.pronostico.StatoNumeri[7], 2);
  EXPECT_EQ(Labba(w, 6)->text(), QStringLiteral("1"));
  EXPECT_EQ(Labba(w, 1)->text(), QStringLiteral("7"));
  // The painted board shows the states: played light red, fixed yellow, out black.
  QImage img = g->grab().toImage();
  // Three pixels in from the cell's corner, the sample is taken on the background, away from the
  // number drawn in the cell.
  EXPECT_EQ(QColor(img.pixel(g->RettangoloCella(0, 0).topLeft() + QPoint(3, 3))),
            QColor(255, 0, 0));
  EXPECT_EQ(QColor(img.pixel(g->RettangoloCella(0, 6).topLeft() + QPoint(3, 3))),
            QColor(255, 255, 0));
  EXPECT_EQ(QColor(img.pixel(g->RettangoloCella(1, 0).topLeft() + QPoint(3, 3))), QColor(0, 0, 0));
  // Cell (6, 6) would be number 6 * 7 + 6 + 1 = 49, past the last number in play, 48: it has a
  // colour of its own, which none of the three states uses.
  EXPECT_EQ(QColor(img.pixel(g->RettangoloCella(6, 6).topLeft() + QPoint(3, 3))),
            QColor(0, 255, 0));

  Pulsante(w, 13)->click();
  EXPECT_EQ(Labba(w, 0)->text(), QStringLiteral("48"));
  // C(48,6) = 12271512 columns, and half of that at 0,50 each: this also checks the thousands
  // separators of the cost.
  EXPECT_EQ(Labba(w, 1)->text(), QStringLiteral("12271512"));
  EXPECT_EQ(Labba(w, 2)->text(), QStringLiteral("6.135.756,00"));
  Pulsante(w, 14)->click();
  EXPECT_EQ(Labba(w, 0)->text(), QStringLiteral("0"));
}

// The extra-number box switches the game in the core, which tells every window of the forecast.
TEST(Pronostico, GiocoExtraDalPronostico) {
  Banco b;
  Pronostico w(b.s);
  w.show();
  // Changes are gathered with OR, because one click may signal several times. The mask is cleared
  // before the second click, so that each click has to raise CambioPronostico by itself.
  std::uint32_t cambi = 0;
  const Ascolto ascolto(b.s.notifiche, [&](std::uint32_t c) { cambi |= c; });
  auto* casella = test::Controllo<QCheckBox>(w, QStringLiteral("CheckItaEst"));
  auto* superStar = test::Controllo<QPushButton>(w, QStringLiteral("CommSuperStar"));
  casella->click();
  // The extra game is 2 when on and 1 when off, not 1 and 0.
  EXPECT_EQ(b.s.esecuzione.GiocoExtra, 2);
  EXPECT_TRUE(superStar->isVisible());
  EXPECT_NE(cambi & CambioPronostico, 0u);
  cambi = 0;
  casella->click();
  EXPECT_EQ(b.s.esecuzione.GiocoExtra, 1);
  EXPECT_FALSE(superStar->isVisible());
  EXPECT_NE(cambi & CambioPronostico, 0u);
}

TEST(Pronostico, TrascinamentoETasti) {
  Banco b;
  Pronostico w(b.s);
  w.show();
  GrigliaPronostico* g = Griglia(w);
  Mouse(g, QEvent::MouseButtonPress, g->RettangoloCella(0, 0).center(), Qt::LeftButton,
        Qt::LeftButton);
  // The first move falls on the cell already pressed and must not toggle it back. From 8 on the
  // drag goes into the second row, and it ends on cell (1, 2), number 10.
  for (int n = 1; n <= 10; ++n)
    Mouse(g, QEvent::MouseMove, g->RettangoloCella((n - 1) / 7, (n - 1) % 7).center(), Qt::NoButton,
          Qt::LeftButton);
  Mouse(g, QEvent::MouseButtonRelease, g->RettangoloCella(1, 2).center(), Qt::LeftButton,
        Qt::NoButton);
  for (int n = 1; n <= 10; ++n) EXPECT_EQ(b.s.pronostico.StatoNumeri[n], 1) << n;
  EXPECT_EQ(Labba(w, 0)->text(), QStringLiteral("10"));

  w.Tabellone().Riga = 2;
  w.Tabellone().Colonna = 0;  // number 15
  // Each key acts on the number under the cursor and moves on by one: f fixes 15, s plays 16, and
  // Backspace clears 17, the current number, rather than going back to erase 16.
  Tasto(g, Qt::Key_F, QStringLiteral("f"));
  Tasto(g, Qt::Key_S, QStringLiteral("s"));
  Tasto(g, Qt::Key_Backspace, QString(QChar(8)));
  EXPECT_EQ(b.s.pronostico.StatoNumeri[15], 2);
  EXPECT_EQ(b.s.pronostico.StatoNumeri[16], 1);
  EXPECT_EQ(b.s.pronostico.StatoNumeri[17], 0);
  EXPECT_EQ(Labba(w, 6)->text(), QStringLiteral("1"));
}

TEST(Pronostico, SviluppoConMenoDiSeiNumeri) {
  Banco b;
  Pronostico w(b.s);
  // Written straight into the state, without clicks. Five numbers cannot fill a column of six, so
  // the develop button must answer with a single notice and leave no system developed.
  for (int n = 1; n <= 5; ++n) b.s.pronostico.StatoNumeri[n] = 1;
  Pulsante(w, 0)->click();
  ASSERT_EQ(b.p.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(b.p.avvisi.mostrati[0].titolo, "Sviluppo:");
  EXPECT_EQ(b.p.avvisi.mostrati[0].righe[1], "per poter andare allo sviluppo");
  EXPECT_EQ(b.p.avvisi.mostrati[0].righe[2], "inserire almeno 6 numeri");
  EXPECT_FALSE(b.s.esecuzione.SistemaSviluppato);
}

TEST(Pronostico, SviluppaEScartaAlCambio) {
  Banco b;
  Pronostico w(b.s);
  w.show();
  for (int n = 1; n <= 7; ++n) Clic(Griglia(w), n);
  Pulsante(w, 0)->click();
  EXPECT_TRUE(b.s.esecuzione.SistemaSviluppato);
  EXPECT_EQ(b.s.colonne.ColonneInMemoria, 7);
  // Trimmed because the count written by a run may carry a leading blank for the sign; the zero
  // checked after the discard is compared as it is.
  EXPECT_EQ(Labba(w, 4)->text().trimmed(), QStringLiteral("7"));
  EXPECT_TRUE(Frame1(w)->isEnabled());
  EXPECT_TRUE(Pulsante(w, 0)->isEnabled());
  EXPECT_FALSE(Pulsante(w, 2)->isVisible());
  // Select all changes the forecast: no column of the old one may survive.
  Pulsante(w, 13)->click();
  EXPECT_FALSE(b.s.esecuzione.SistemaSviluppato);
  EXPECT_EQ(b.s.colonne.ColonneInMemoria, 0);
  EXPECT_EQ(Labba(w, 4)->text(), QStringLiteral("0"));
}

// Acts at the first yield of a development, as the user would through the event loop.
class PronosticoConUtente : public Pronostico {
 public:
  using Pronostico::Pronostico;
  std::function<void(PronosticoConUtente&)> AllaPrimaCessione;
  // profondita is the number of Cedi calls now open. Its maximum stays at 1 as long as no second
  // development starts, and yields, inside the first.
  int cessioni = 0, profondita = 0, massimaProfondita = 0;
  void Cedi() override {
    ++cessioni;
    ++profondita;
    massimaProfondita = std::max(massimaProfondita, profondita);
    Pronostico::Cedi();
    // The base class yields first, so the action finds the window with its pending events handled.
    // It runs at the first yield alone: a pass that restarts because of it would otherwise trigger
    // it again without end.
    if (cessioni == 1 && AllaPrimaCessione) AllaPrimaCessione(*this);
    --profondita;
  }
  // Every yield reaches the window, however short the run.
  std::chrono::milliseconds AttesaPrimaCessione() const override { return {}; }
};

TEST(Pronostico, InterrompiElaborazione) {
  Banco b;
  PronosticoConUtente w(b.s);
  w.show();
  // All 48 numbers make over twelve million columns, a run that is still far from its end when the
  // stop button is pressed at the first yield.
  Pulsante(w, 13)->click();
  bool visto = false;
  w.AllaPrimaCessione = [&](PronosticoConUtente& f) {
    visto = true;
    EXPECT_TRUE(Pulsante(f, 2)->isVisible());
    EXPECT_FALSE(Pulsante(f, 8)->isVisible());
    EXPECT_FALSE(Pulsante(f, 0)->isEnabled());
    EXPECT_FALSE(Pulsante(f, 4)->isEnabled());
    EXPECT_FALSE(Frame1(f)->isEnabled());
    EXPECT_FALSE(Pulsante(f, 13)->isEnabled());
    // Neither the develop key nor the select buttons start anything inside the run.
    f.CalcSviluppo_Click(0);
    // The handlers are called directly because click() does nothing on a disabled button, and
    // would not show that the handlers themselves refuse to start during a run.
    f.CalcSviluppo_Click(13);
    Pulsante(f, 2)->click();
  };
  Pulsante(w, 0)->click();
  EXPECT_TRUE(visto);
  // A development started by the two calls above would have yielded inside the first yield and
  // brought this to 2.
  EXPECT_EQ(w.massimaProfondita, 1);
  EXPECT_EQ(b.s.esecuzione.CalcoloAnnullato, 1);
  EXPECT_EQ(b.s.esecuzione.SviluppoInCorso, 0);
  EXPECT_EQ(b.s.esecuzione.ChiusuraRichiesta, 0);  // no loop was running: nothing left pending
  EXPECT_EQ(b.s.colonne.ColonneInMemoria, 0);
  EXPECT_FALSE(Pulsante(w, 2)->isVisible());
  EXPECT_TRUE(Pulsante(w, 0)->isEnabled());
  EXPECT_TRUE(Frame1(w)->isEnabled());
  // Stopping throws away the columns but not the forecast they came from.
  for (int n = 1; n <= 48; ++n) ASSERT_EQ(b.s.pronostico.StatoNumeri[n], 1);
}

// What a run shows and hides (the stop button for "Pronostico casuale", the progress track)
// keeps its room: nothing else moves at the run's start or end, so neither repaints the window
// whole. The board is not repainted by the run (its lock, progress and end leave the numbers as
// they were), and of its frame the lock repaints the title alone (the style draws the frame
// alike in both states).
TEST(Pronostico, UnoSviluppoNonSpostaIControlli) {
  Banco b;
  PronosticoConUtente w(b.s);
  w.show();
  QApplication::processEvents();
  for (int n = 1; n <= 8; ++n) Clic(Griglia(w), n);
  QApplication::processEvents();
  // The places of the controls visible before the run, which include button 8, hidden while it
  // lasts: a hidden control must keep its geometry too. PictCalcolo is left out of the comparison.
  std::vector<std::pair<QWidget*, QRect>> posti;
  for (QWidget* c : w.findChildren<QWidget*>())
    if (c->isVisible() && c->objectName() != QStringLiteral("PictCalcolo"))
      posti.emplace_back(c, c->geometry());
  // Without a minimum, an empty list would let the comparisons below pass without checking
  // anything.
  ASSERT_GT(posti.size(), 30u);
  auto fermi = [&posti](const char* quando) {
    for (const auto& [c, g] : posti)
      EXPECT_EQ(c->geometry(), g) << quando << " " << c->objectName().toStdString();
  };
  // Paints of the board and of its frame, counted by a filter on each.
  struct ContaDisegni : QObject {
    int n = 0;
    QRegion dipinta;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) {
        ++n;
        dipinta += static_cast<QPaintEvent*>(e)->region();
      }
      // False lets the paint go on to the widget: the filter counts and does not swallow.
      return false;
    }
  } disegni, cornice;
  Griglia(w)->installEventFilter(&disegni);
  Frame1(w)->installEventFilter(&cornice);
  int primaDellaCorsa = 0;
  bool visto = false;
  w.AllaPrimaCessione = [&, &fermi = fermi](PronosticoConUtente& f) {
    visto = true;
    // Paints are queued, so those asked for by the lock have to be delivered here before they can
    // be counted.
    QApplication::processEvents();
    ASSERT_TRUE(Pulsante(f, 2)->isVisible());
    ASSERT_FALSE(Pulsante(f, 8)->isVisible());
    ASSERT_FALSE(Frame1(f)->isEnabled());
    fermi("nella corsa");
    EXPECT_EQ(disegni.n, primaDellaCorsa);
    EXPECT_FALSE(cornice.dipinta.isEmpty());
    // The painted region is in the frame's coordinates and has to end above the board's top edge,
    // which leaves the title strip alone.
    EXPECT_LT(cornice.dipinta.boundingRect().bottom(), Griglia(f)->geometry().top());
    const int prima = disegni.n;
    // Progress and text changes, signalled as a run would do, must not reach the board either.
    for (int i = 0; i < 3; ++i) {
      b.s.notifiche.Segnala(CambioCalcolo | CambioTesti);
      QApplication::processEvents();
    }
    EXPECT_EQ(disegni.n, prima);
  };
  // As the menu's command finds it: no control of the window has the keyboard (a control that
  // has it passes it on when the lock disables it, and the board repaints its focus).
  if (QWidget* f = w.focusWidget()) f->clearFocus();
  QApplication::processEvents();
  // Taken after the events above, so that the repaint caused by losing the focus is not charged to
  // the run. The lambda holds this variable by reference and sees the value set here.
  primaDellaCorsa = disegni.n;
  cornice.dipinta = QRegion();
  Pulsante(w, 0)->click();
  QApplication::processEvents();
  EXPECT_TRUE(visto);
  ASSERT_EQ(b.s.colonne.ColonneInMemoria, 28);
  fermi("dopo la corsa");
  EXPECT_EQ(disegni.n, primaDellaCorsa);
  // A change of the forecast still repaints the board.
  const int prima = disegni.n;
  Clic(Griglia(w), 9);
  QApplication::processEvents();
  EXPECT_GT(disegni.n, prima);
  Griglia(w)->removeEventFilter(&disegni);
  Frame1(w)->removeEventFilter(&cornice);
}

TEST(Pronostico, CalcoloImmediatoRiparteColNuovoPronostico) {
  Banco b;
  b.s.opzioni.CalcoloImmediato = 1;
  b.s.opzioni.ModoRicalcolo = 1;
  PronosticoConUtente w(b.s);
  w.show();
  for (int n = 1; n <= 6; ++n) Clic(Griglia(w), n);
  EXPECT_EQ(b.s.colonne.ColonneInMemoria, 1);  // developed at once
  // The clicks above have already yielded. Unless the count goes back to 0, the action, which
  // waits for cessioni == 1, would never run.
  w.cessioni = 0;
  w.AllaPrimaCessione = [](PronosticoConUtente& f) { Clic(Griglia(f), 7); };
  // The pass starts on seven numbers, 1 to 6 and 8, and 7 arrives at its first yield. A pass that
  // went on with the old forecast would end with C(7,6) = 7 columns instead of C(8,6) = 28.
  Clic(Griglia(w), 8);
  EXPECT_EQ(b.s.colonne.ColonneInMemoria, 28);  // eight numbers: the pass restarted
  EXPECT_EQ(b.s.opzioni.CalcoloImmediato, 1);
  EXPECT_EQ(b.s.esecuzione.CalcoloInCorso, 0);
}

TEST(Pronostico, OgniSviluppoAzzeraITempi) {
  // A built-in table kept whole (9 numbers at difference 3) enumerates nothing: the times shown
  // must be this run's, not the ones left by the run before.
  Banco b;
  // The clock stands still, so a run that takes its own start time measures exactly zero on a
  // machine of any speed.
  b.s.calcolo.Orologio = [] { return 5000.0; };
  b.s.sviluppo.CoperturaSistema = 100.0;
  b.s.sviluppo.DifferenzaColonne = 3;
  b.s.sviluppo.CodiceGaranzia = 4;
  b.s.schermo.TempoCalcolo[2] = "00.00.03.00";
  b.s.schermo.TempoCalcolo[3] = "00.00.01.30";
  // Leftovers of an earlier run: with the start still at 10 and the clock at 5000, the elapsed
  // time would not come out as zero.
  b.s.calcolo.InizioCalcolo = 10;
  b.s.calcolo.ContatoreAvanzamento = 2150;
  Pronostico w(b.s);
  w.show();
  auto tempo = [&w](int i) {
    return test::Controllo<QLabel>(w, QStringLiteral("TempoCalcolo%1").arg(i))->text();
  };
  // Shows that the labels really display the old times, so that the zeros checked at the end are a
  // change.
  EXPECT_EQ(tempo(3), QStringLiteral("00.00.01.30"));
  for (int n = 1; n <= 9; ++n) Clic(Griglia(w), n);
  Pulsante(w, 0)->click();
  ASSERT_GT(b.s.colonne.ColonneInMemoria, 0);
  // The integral system of nine numbers has C(9,6) = 84 columns.
  EXPECT_LT(b.s.colonne.ColonneInMemoria, 84);  // the table, not the integral system
  EXPECT_EQ(tempo(2), QStringLiteral("00.00.00.00"));
  EXPECT_EQ(tempo(3), QStringLiteral("00.00.00.00"));
}

TEST(Pronostico, BloccoEChiusura) {
  Banco b;
  Pronostico w(b.s);
  w.show();
  // The button's text names what the next press will do: "Sblocca" while the board is locked,
  // "Blocca" while it is free.
  RossoNero(w)->click();
  EXPECT_EQ(RossoNero(w)->text(), QStringLiteral("Sblocca"));
  EXPECT_FALSE(Frame1(w)->isEnabled());
  EXPECT_FALSE(Pulsante(w, 13)->isEnabled());
  RossoNero(w)->click();
  EXPECT_EQ(RossoNero(w)->text(), QStringLiteral("Blocca"));
  EXPECT_TRUE(Frame1(w)->isEnabled());
  EXPECT_TRUE(Pulsante(w, 14)->isEnabled());

  // The window refuses an ordinary close and stays on screen; with ChiusuraRichiesta at 100 it
  // accepts.
  EXPECT_FALSE(w.close());
  EXPECT_TRUE(w.isVisible());
  b.s.esecuzione.ChiusuraRichiesta = 100;
  EXPECT_TRUE(w.close());
}

// The re-elaboration's long frame title and its label: the window grows, nothing is cut.
TEST(Pronostico, RielaborazioneSenzaTestiTagliati) {
  Banco b;
  Pronostico w(b.s);
  w.show();
  b.s.comandi.TitoloFrame1 = "Nella Rielaborazione non e possibile modificare il pronostico:";
  b.s.comandi.LabRicalcoloVisibile = true;
  b.s.notifiche.Segnala(CambioTesti);
  // The new size comes from a layout pass that runs in the event loop, so measuring before this
  // would read the old widths.
  QApplication::processEvents();
  auto* f = Frame1(w);
  EXPECT_EQ(f->title().toStdString(), b.s.comandi.TitoloFrame1);
  EXPECT_GE(f->width(), f->minimumSizeHint().width());
  for (QPushButton* p : w.findChildren<QPushButton*>()) {
    // isVisibleTo also takes in buttons that would show along with the window, and leaves out
    // those hidden on their own, whose width does not matter.
    if (p->isVisibleTo(&w) && !p->text().isEmpty()) {
      EXPECT_GE(p->width(), p->fontMetrics().horizontalAdvance(p->text()))
          << p->text().toStdString();
    }
  }
  EXPECT_GE(w.width(), w.minimumSizeHint().width());
}

TEST(Pronostico, ImpostaSistemaConCalcoloImmediato) {
  Banco b;
  Pronostico w(b.s);
  for (int n = 1; n <= 7; ++n) b.s.pronostico.StatoNumeri[n] = 1;
  // Stands in for the modal opening: the dialog is built and clicked without exec, so nothing
  // waits for a user. The returned value tells the window whether the choices were confirmed.
  w.MostraSviluppatore = [&] {
    Sviluppatore d(b.s, &w);
    test::Controllo<QCheckBox>(d, QStringLiteral("Check8"))->click();
    test::Controllo<QPushButton>(d, QStringLiteral("CalcSviluppo1"))->click();
    return d.SceltaCambiata();
  };
  Pulsante(w, 4)->click();
  EXPECT_EQ(b.s.opzioni.CalcoloImmediato, 1);
  EXPECT_EQ(b.s.colonne.ColonneInMemoria, 7);  // developed again at once
}

// Each block opens a new dialog on the same state, so it checks both what the one before wrote and
// how it is read back into the controls.
TEST(Sviluppatore, ScelteScritteSoloConOk) {
  Banco b;
  {
    Sviluppatore d(b.s);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Imposta sistema:"));
    EXPECT_TRUE(test::Controllo<QRadioButton>(d, QStringLiteral("Option1_0"))->isChecked());
    EXPECT_FALSE(test::Controllo<QScrollBar>(d, QStringLiteral("HScroll1"))->isEnabled());
    EXPECT_FALSE(test::Controllo<QComboBox>(d, QStringLiteral("Combs"))->isEnabled());
    EXPECT_EQ(test::Controllo<QPushButton>(d, QStringLiteral("CmdCosto"))->text(),
              QStringLiteral("0,50"));
    test::Controllo<QRadioButton>(d, QStringLiteral("Option1_3"))->click();
    EXPECT_TRUE(test::Controllo<QScrollBar>(d, QStringLiteral("HScroll1"))->isEnabled());
    test::Controllo<QPushButton>(d, QStringLiteral("CalcSviluppo0"))->click();  // "Annulla"
    EXPECT_FALSE(d.SceltaCambiata());
  }
  // "Annulla" leaves the state alone, even though Option1_3 had been chosen in the dialog.
  EXPECT_EQ(b.s.sviluppo.DifferenzaColonne, 1);
  {
    Sviluppatore d(b.s);
    test::Controllo<QRadioButton>(d, QStringLiteral("Option1_3"))->click();
    test::Controllo<QLineEdit>(d, QStringLiteral("Text1"))->setText(QStringLiteral("33.3"));
    // The scroll bar counts tenths of a percent: 33.3 becomes 333.
    EXPECT_EQ(test::Controllo<QScrollBar>(d, QStringLiteral("HScroll1"))->value(), 333);
    // The field corrects itself while it is being filled: anything above 500 becomes 500 and, as
    // the last block shows, an empty text becomes 1.
    test::Controllo<QLineEdit>(d, QStringLiteral("TexNumConcorso"))->setText(QStringLiteral("501"));
    EXPECT_EQ(test::Controllo<QLineEdit>(d, QStringLiteral("TexNumConcorso"))->text(),
              QStringLiteral("500"));
    test::Controllo<QPushButton>(d, QStringLiteral("CalcSviluppo1"))->click();  // "OK"
    EXPECT_TRUE(d.SceltaCambiata());
  }
  // The option's index is one less than the difference, so Option1_3 gives 4. Difference and
  // guarantee add up to 7, hence the 3 checked next.
  EXPECT_EQ(b.s.sviluppo.DifferenzaColonne, 4);
  EXPECT_EQ(b.s.sviluppo.CodiceGaranzia, 3);
  EXPECT_DOUBLE_EQ(b.s.sviluppo.CoperturaSistema, 33.3);
  EXPECT_EQ(b.s.opzioni.NumeroConcorso, 500);
  {
    Sviluppatore d(b.s);
    EXPECT_TRUE(test::Controllo<QRadioButton>(d, QStringLiteral("Option1_3"))->isChecked());
    EXPECT_EQ(test::Controllo<QLineEdit>(d, QStringLiteral("Text1"))->text(),
              QStringLiteral("33.3"));
    test::Controllo<QCheckBox>(d, QStringLiteral("Check3"))->click();
    EXPECT_TRUE(test::Controllo<QComboBox>(d, QStringLiteral("Combs"))->isEnabled());
    EXPECT_FALSE(test::Controllo<QRadioButton>(d, QStringLiteral("Option1_0"))->isEnabled());
    // The greyed guarantee says why.
    EXPECT_EQ(test::Controllo<QRadioButton>(d, QStringLiteral("Option1_0"))->toolTip(),
              QStringLiteral("Non disponibile con lo Sviluppo Ortogonale spuntato."));
    // The list starts at 0 and the development type at 1, so entry 6 is stored as type 7 and shown
    // again as entry 6 when the dialog reopens.
    test::Controllo<QComboBox>(d, QStringLiteral("Combs"))->setCurrentIndex(6);
    test::Controllo<QPushButton>(d, QStringLiteral("CalcSviluppo1"))->click();
  }
  EXPECT_EQ(b.s.sviluppo.TipoSviluppo, 7);
  EXPECT_EQ(b.s.sviluppo.CodiceGaranzia, 2);
  EXPECT_EQ(b.s.schermo.Labba[10], "5");
  {
    Sviluppatore d(b.s);
    EXPECT_TRUE(test::Controllo<QCheckBox>(d, QStringLiteral("Check3"))->isChecked());
    EXPECT_EQ(test::Controllo<QComboBox>(d, QStringLiteral("Combs"))->currentIndex(), 6);
    test::Controllo<QLineEdit>(d, QStringLiteral("TexNumConcorso"))->setText(QString());
    EXPECT_EQ(test::Controllo<QLineEdit>(d, QStringLiteral("TexNumConcorso"))->text(),
              QStringLiteral("1"));
  }
}

}  // namespace
}  // namespace zef
