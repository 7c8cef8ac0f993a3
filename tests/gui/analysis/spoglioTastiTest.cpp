// The keys, clicks and exit requests of the two check windows, the hit check and the crossword's:
// one table of what each does on each window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <functional>
#include <memory>
#include <numeric>

#include "core/TestStato.h"
#include "core/analysis/Spoglio.h"
#include "core/cruciverba/SpoglioCruciverba.h"
#include "gui/analysis/spoglio.h"
#include "gui/cruciverba/CruciverbaSpoglio.h"

namespace zef {
namespace {

enum class Quale { Spoglio, Cruciverba };
const char* Nome(Quale q) { return q == Quale::Spoglio ? "spoglio" : "cruciverba"; }

// Either window on a small system, its board's current cell at (1, 2), no check run yet.
struct Banco {
  // The window in w is built on p.s, so p stands first: members are destroyed in reverse order,
  // and the window goes before the state it works on.
  test::StatoDiProva p;
  std::unique_ptr<QDialog> w;
  QTableWidget* t = nullptr;
  // The two windows are unrelated types with like-named members. These functions hide which one is
  // in use, so a test body is written once. They hold a raw pointer to the window that w owns and
  // are good only as long as the bench lives.
  std::function<QPushButton*(int)> pulsante;
  std::function<StatoCorsa&()> corsa;
  std::function<std::int64_t()> contate;  // columns the last check counted
  // Width of the board in cells, 7 or 10; Numero needs it to turn a cell into a number.
  int colonne = 0;
  // Counts the dialog's rejected signals, which is how Verifica tells that the window was left
  // even when it was never shown.
  int chiusure = 0;

  // The lambda connected below keeps this bench's address, so a Banco has to stay where it was
  // built; the tests make each one as a local and pass it by reference.
  explicit Banco(Quale q) {
    Stato& s = p.s;
    EXPECT_TRUE(s.colonne.Dimensiona(10));
    // Two columns are enough to prove that a check ran: the tests only ask whether the sum of the
    // points table is above zero.
    const Colonna6 sistema[2] = {{1, 2, 3, 4, 5, 6}, {10, 11, 12, 13, 14, 15}};
    for (const Colonna6& c : sistema) s.colonne.Memorizza(c.data());
    s.colonne.ColonneTotali = 2;
    s.esecuzione.NomeSistema = "kvz0";
    // A random column needs numbers to draw from, so 1 to 36 are all switched on, the same numbers
    // that fill the crossword's grid below.
    for (int n = 1; n <= 36; ++n) s.pronostico.StatoNumeri[static_cast<std::size_t>(n)] = 1;
    if (q == Quale::Spoglio) {
      auto* f = new spoglio(s);
      f->PulsanteMouse = 1;  // no check when it shows
      t = f->MSFSpoglio;
      pulsante = [f](int k) { return f->SpoglioVai[static_cast<std::size_t>(k)]; };
      corsa = [f]() -> StatoCorsa& { return f->Corsa().stato; };
      contate = [f] {
        const auto& c = f->Corsa().ConteggioPunti;
        // The start value is 64 bits wide because accumulate adds in the type of its start value;
        // a plain 0 would add in int.
        return std::accumulate(c.begin(), c.end(), std::int64_t{0});
      };
      colonne = 7;
      w.reset(f);
    } else {
      StatoCruciverba& schema = s.cruciverba;
      schema.RigheCruciverba = schema.ColonneCruciverba = 6;
      // Fills the 6 by 6 grid with 1 to 36, row by row: a = 0, b = 0 gives 1, and a = 5, b = 5
      // gives 1 + 30 + 5 = 36.
      for (int a = 0; a < 6; ++a)
        for (int b = 0; b < 6; ++b)
          schema.CelleCruciverba[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] =
              static_cast<std::int16_t>(1 + a * 6 + b);
      auto* f = new gui::CruciverbaSpoglio(s);
      t = f->MSFSpoglio;
      pulsante = [f](int k) { return f->SpoglioVai[static_cast<std::size_t>(k)]; };
      corsa = [f]() -> StatoCorsa& { return f->Corsa().stato; };
      contate = [f] {
        const auto& c = f->Corsa().ConteggioPunti;
        return std::accumulate(c.begin(), c.end(), std::int64_t{0});
      };
      colonne = 10;
      w.reset(f);
    }
    QObject::connect(w.get(), &QDialog::rejected, [this] { ++chiusure; });
    // The start cell that Verifica takes for granted. It stands for number 10 on the seven-wide
    // board (1 * 7 + 2 + 1) and for 13 on the ten-wide one (1 * 10 + 2 + 1).
    t->setCurrentCell(1, 2);
  }
  int Numero(int r, int c) const { return r * colonne + c + 1; }
  // Reads the mark from the shared state, not from the colour of the cell, so the tests see what a
  // check would work on.
  int Segno(int r, int c) const {
    return p.s.spoglio.NumeriEstratti[static_cast<std::size_t>(Numero(r, c))];
  }
};

// Where the current cell must be afterwards, seen from the start at (1, 2): still there, at (1,
// 3), at (2, 2), or on the cell handed to Verifica.
enum class Dove { Stessa, Prossima, Sotto, Cliccata };

struct Esito {
  int segno;  // the starting cell's mark after; -1 when a random column replaced the marks
  Dove dove;
  bool controllo;  // a check ran
  bool chiusa;
};

// Compares a bench with the expected outcome. It needs a bench used for one event only, since the
// counts of checks and of closings are read as "has it ever happened". The arguments riga and
// colonna matter only for Dove::Cliccata.
void Verifica(Banco& b, const Esito& e, int riga, int colonna) {
  if (e.segno >= 0) {
    EXPECT_EQ(b.Segno(1, 2), e.segno);
  } else {
    // Which numbers come out is random, so only their count can be asserted.
    EXPECT_EQ(ContaEstratti(b.p.s), 6);
  }
  const int r = b.t->currentRow(), c = b.t->currentColumn();
  switch (e.dove) {
    case Dove::Stessa:
      EXPECT_EQ(std::pair(r, c), std::pair(1, 2));
      break;
    case Dove::Prossima:
      EXPECT_EQ(std::pair(r, c), std::pair(1, 3));
      break;
    case Dove::Sotto:
      EXPECT_EQ(std::pair(r, c), std::pair(2, 2));
      break;
    case Dove::Cliccata:
      EXPECT_EQ(std::pair(r, c), std::pair(riga, colonna));
      break;
  }
  // Compares both ways: a check that should not have run fails the test just as a missing one
  // does.
  EXPECT_EQ(b.contate() > 0, e.controllo);
  EXPECT_EQ(b.chiusure > 0, e.chiusa);
}

// Each row is played on both windows, with a fresh bench each time, so no key sees the marks or
// the current cell left by another.
TEST(FinestreSpoglio, TastiSulTabellone) {
  struct Caso {
    const char* nome;
    Qt::Key tasto;
    const char* testo;
    int iniziale;  // the starting cell's mark before
    Esito spoglio, cruciverba;
  };
  using D = Dove;
  // The windows differ in three keys. "P" draws and checks a random column in the hit check, but
  // in the crossword it flips the mark (0 to 1, 1 to 0) and steps on. Down goes to the cell below
  // in the first and to the next cell in the second. Return starts a check only in the crossword.
  // "F" flips the mark in both without moving, and a letter with no meaning, "x", still steps on.
  const Caso casi[] = {
      {"spazio",
       Qt::Key_Space,
       " ",
       0,
       {1, D::Prossima, false, false},
       {1, D::Prossima, false, false}},
      {"piu", Qt::Key_Plus, "+", 0, {1, D::Prossima, false, false}, {1, D::Prossima, false, false}},
      {"s", Qt::Key_S, "s", 0, {1, D::Prossima, false, false}, {1, D::Prossima, false, false}},
      {"S su segnato",
       Qt::Key_S,
       "S",
       1,
       {1, D::Prossima, false, false},
       {1, D::Prossima, false, false}},
      {"meno",
       Qt::Key_Minus,
       "-",
       1,
       {0, D::Prossima, false, false},
       {0, D::Prossima, false, false}},
      {"c", Qt::Key_C, "c", 1, {0, D::Prossima, false, false}, {0, D::Prossima, false, false}},
      {"C su vuoto",
       Qt::Key_C,
       "C",
       0,
       {0, D::Prossima, false, false},
       {0, D::Prossima, false, false}},
      {"indietro",
       Qt::Key_Backspace,
       "",
       1,
       {0, D::Prossima, false, false},
       {0, D::Prossima, false, false}},
      {"f", Qt::Key_F, "f", 0, {1, D::Stessa, false, false}, {1, D::Stessa, false, false}},
      {"F su segnato",
       Qt::Key_F,
       "F",
       1,
       {0, D::Stessa, false, false},
       {0, D::Stessa, false, false}},
      {"p", Qt::Key_P, "p", 0, {-1, D::Prossima, true, false}, {1, D::Prossima, false, false}},
      {"P su segnato",
       Qt::Key_P,
       "P",
       1,
       {-1, D::Prossima, true, false},
       {0, D::Prossima, false, false}},
      {"x", Qt::Key_X, "x", 1, {1, D::Prossima, false, false}, {1, D::Prossima, false, false}},
      {"giu", Qt::Key_Down, "", 0, {0, D::Sotto, false, false}, {0, D::Prossima, false, false}},
      {"invio", Qt::Key_Return, "\r", 0, {0, D::Stessa, false, false}, {0, D::Stessa, true, false}},
      {"esc", Qt::Key_Escape, "\x1b", 0, {0, D::Stessa, false, true}, {0, D::Stessa, false, true}},
  };
  for (const Caso& k : casi)
    for (Quale q : {Quale::Spoglio, Quale::Cruciverba}) {
      SCOPED_TRACE(std::string(k.nome) + " " + Nome(q));
      Banco b(q);
      // The mark goes straight into the state, so the case does not depend on another key or click
      // working.
      if (k.iniziale) b.p.s.spoglio.NumeriEstratti[static_cast<std::size_t>(b.Numero(1, 2))] = 1;
      QKeyEvent e(QEvent::KeyPress, k.tasto, Qt::NoModifier, QString::fromLatin1(k.testo));
      // The event is delivered at once and straight to the board, so neither focus nor a visible
      // window is needed, and the outcome can be read on the next line.
      QApplication::sendEvent(b.t, &e);
      Verifica(b, q == Quale::Spoglio ? k.spoglio : k.cruciverba, 1, 2);
      // Any key the board takes makes "Inizia spoglio" the default button.
      if (k.tasto != Qt::Key_Down && k.tasto != Qt::Key_Return && k.tasto != Qt::Key_Escape) {
        // Down, Return and Escape are left out of this test because their rows say nothing about
        // the default button.
        EXPECT_TRUE(b.pulsante(1)->isDefault());
      }
    }
}

TEST(FinestreSpoglio, ClicSulTabellone) {
  struct Caso {
    const char* nome;
    QEvent::Type tipo;
    Qt::MouseButton tasto;
    Esito spoglio, cruciverba;
    int pulsanteMouse;  // what the hit check records of the button, 0 unchanged
    bool acceso = true;
  };
  using D = Dove;
  // Marks come with the release of a button, whichever it is. The press alone marks nothing, yet
  // it already moves the current cell in the crossword, while in the hit check the cell stays at
  // (1, 2).
  const Caso casi[] = {
      {"sinistro",
       QEvent::MouseButtonRelease,
       Qt::LeftButton,
       {1, D::Cliccata, false, false},
       {1, D::Cliccata, false, false},
       1},
      {"destro",
       QEvent::MouseButtonRelease,
       Qt::RightButton,
       {1, D::Cliccata, false, false},
       {1, D::Cliccata, false, false},
       2},
      {"centrale",
       QEvent::MouseButtonRelease,
       Qt::MiddleButton,
       {1, D::Cliccata, false, false},
       {1, D::Cliccata, false, false},
       4},
      {"premuto",
       QEvent::MouseButtonPress,
       Qt::LeftButton,
       {0, D::Stessa, false, false},
       {0, D::Cliccata, false, false},
       0},
      // While a check runs the board is off: a click must not change the column being checked.
      {"spento",
       QEvent::MouseButtonRelease,
       Qt::LeftButton,
       {0, D::Stessa, false, false},
       {0, D::Stessa, false, false},
       0,
       false},
  };
  for (const Caso& k : casi)
    for (Quale q : {Quale::Spoglio, Quale::Cruciverba}) {
      SCOPED_TRACE(std::string(k.nome) + " " + Nome(q));
      Banco b(q);
      b.t->setEnabled(k.acceso);
      // The rectangle is in the coordinates of the viewport, so the event must go to the viewport
      // and not to the table. Cell (2, 4) is number 19 on the hit check's board and 25 on the
      // crossword's.
      const QPoint punto = b.t->visualItemRect(b.t->item(2, 4)).center();
      // The last but one argument is the set of buttons still held after the event: the pressed
      // one for a press, none for a release.
      QMouseEvent e(k.tipo, punto, b.t->viewport()->mapToGlobal(punto), k.tasto,
                    k.tipo == QEvent::MouseButtonPress ? k.tasto : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(b.t->viewport(), &e);
      const Esito& atteso = q == Quale::Spoglio ? k.spoglio : k.cruciverba;
      EXPECT_EQ(b.Segno(2, 4), atteso.segno);
      EXPECT_EQ(b.Segno(1, 2), 0);
      // Verifica looks at the mark of (1, 2), which a click elsewhere must leave at 0; the clicked
      // cell's own mark was compared above.
      Verifica(b, {0, atteso.dove, atteso.controllo, atteso.chiusa}, 2, 4);
      if (q == Quale::Spoglio) {
        // A 0 in the table means the value 1 that the bench set is still there. The cast holds
        // only in this branch, where the window is a spoglio.
        EXPECT_EQ(static_cast<spoglio&>(*b.w).PulsanteMouse, k.pulsanteMouse ? k.pulsanteMouse : 1);
      }
    }
}

// "P" on a button draws a random column and checks it, and only while no check runs; other keys
// on a button mark nothing.
TEST(FinestreSpoglio, TastoPSuiPulsanti) {
  for (Quale q : {Quale::Spoglio, Quale::Cruciverba})
    for (StatoCorsa stato : {StatoCorsa::Inattivo, StatoCorsa::Avvio, StatoCorsa::Stop})
      for (const char* testo : {"p", "P"}) {
        SCOPED_TRACE(std::string(Nome(q)) + " " + testo + " " +
                     std::to_string(static_cast<int>(stato)));
        Banco b(q);
        // The state is set by hand and no run is really going on, so the answer to the key depends
        // on this value alone.
        b.corsa() = stato;
        QKeyEvent e(QEvent::KeyPress, Qt::Key_P, Qt::NoModifier, QString::fromLatin1(testo));
        QApplication::sendEvent(b.pulsante(1), &e);
        // Stop counts as free, like Inattivo: only Avvio holds the draw back.
        const bool libera = stato != StatoCorsa::Avvio;
        EXPECT_EQ(ContaEstratti(b.p.s), libera ? 6 : 0);
        EXPECT_EQ(b.contate() > 0, libera);
        // On the board "s" would mark a cell; here the count must stay as "P" left it, 6 or 0.
        QKeyEvent altro(QEvent::KeyPress, Qt::Key_S, Qt::NoModifier, QStringLiteral("s"));
        QApplication::sendEvent(b.pulsante(1), &altro);
        EXPECT_EQ(ContaEstratti(b.p.s), libera ? 6 : 0);
      }
  // The hit check's own test of the forecast's numbers: nothing beyond them is drawn.
  Banco b(Quale::Spoglio);
  // Leaves only 1 to 10 to draw from. Six marks in all and none from 11 to 48 then prove that all
  // six fell within those ten.
  for (int n = 11; n <= 36; ++n) b.p.s.pronostico.StatoNumeri[static_cast<std::size_t>(n)] = 0;
  QKeyEvent e(QEvent::KeyPress, Qt::Key_P, Qt::NoModifier, QStringLiteral("p"));
  QApplication::sendEvent(b.pulsante(1), &e);
  EXPECT_EQ(ContaEstratti(b.p.s), 6);
  EXPECT_TRUE(b.p.avvisi.mostrati.empty());
  for (int n = 11; n <= 48; ++n) EXPECT_EQ(b.p.s.spoglio.NumeriEstratti[n], 0) << n;
}

// Leaving while a check runs only asks the run to end; idle, the window closes.
TEST(FinestreSpoglio, UscitaDuranteLaCorsa) {
  struct Modo {
    const char* nome;
    std::function<void(Banco&)> esci;
  };
  // Three ways out that must end alike: the exit button, the reject that a dialog performs on
  // Escape, and the close request of the window frame.
  const Modo modi[] = {
      {"pulsante", [](Banco& b) { b.pulsante(3)->click(); }},
      {"esc", [](Banco& b) { b.w->reject(); }},
      {"chiusura", [](Banco& b) { b.w->close(); }},
  };
  for (const Modo& m : modi)
    for (Quale q : {Quale::Spoglio, Quale::Cruciverba})
      for (StatoCorsa stato : {StatoCorsa::Inattivo, StatoCorsa::Avvio, StatoCorsa::Stop}) {
        SCOPED_TRACE(std::string(m.nome) + " " + Nome(q) + " " +
                     std::to_string(static_cast<int>(stato)));
        Banco b(q);
        // The window has to be visible first, or isVisible below would be false in every case.
        b.w->show();
        b.corsa() = stato;
        m.esci(b);
        const bool inCorsa = stato == StatoCorsa::Avvio;
        EXPECT_EQ(b.w->isVisible(), inCorsa);
        // From Avvio the state becomes Esci and the window stays open. From Stop the crossword
        // keeps Stop, while the hit check goes back to Inattivo.
        EXPECT_EQ(b.corsa(), inCorsa ? StatoCorsa::Esci
                             : stato == StatoCorsa::Stop && q == Quale::Cruciverba
                                 ? StatoCorsa::Stop
                                 : StatoCorsa::Inattivo);
      }
  // The stop button: a running check stops, an idle window stays as it was.
  for (Quale q : {Quale::Spoglio, Quale::Cruciverba})
    for (StatoCorsa stato : {StatoCorsa::Inattivo, StatoCorsa::Avvio, StatoCorsa::Stop}) {
      SCOPED_TRACE(std::string(Nome(q)) + " " + std::to_string(static_cast<int>(stato)));
      Banco f(q);
      f.corsa() = stato;
      f.pulsante(2)->click();
      EXPECT_EQ(f.corsa(), stato == StatoCorsa::Avvio ? StatoCorsa::Stop : stato);
    }
}

}  // namespace
}  // namespace zef
