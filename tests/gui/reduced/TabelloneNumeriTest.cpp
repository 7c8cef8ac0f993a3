// The number board's keys and clicks: what each asks of which number, and where the current cell
// goes next, on a board whose width is neither window's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/TestStato.h"
#include "core/retailer/bank/PronosticoBanco.h"
#include "gui/reduced/Ridotti.h"
#include "gui/reduced/TabelloneNumeri.h"
#include "gui/retailer/bank/StampaSingola.h"

namespace zef::test {
namespace {

using gui::SceltaNumero;

// Checks number boards at two levels: a bare three by four grid whose callback records each number
// and choice asked for, and the real boards inside the reduced-systems and bank windows, where the
// resulting mark is read back. In both, a key or mouse event goes to the table or its viewport,
// and the test then compares what was marked and where the current cell ended up. The window tests
// are tables of cases run against three boards, with a new window and state for each pair, so no
// mark carries over. Each of those runs starts from an unmarked board with cell (1, 2) current,
// and the expected positions are written relative to that cell.
struct Tabellone {
  QWidget genitore;
  // Members are initialized in declaration order, so genitore must stay above t, whose initializer
  // passes its address.
  QTableWidget* t =
      gui::CreaTabelloneNumeri(&genitore, QStringLiteral("T"), 3, 4, 30, 24, 12, nullptr, false);
  std::vector<std::pair<int, SceltaNumero>> scelte;
  Tabellone() {
    // The callback holds this, so the struct has to stay at one address; the QWidget member
    // already rules out copying and moving it.
    gui::TastiTabellone(t, [this](int n, SceltaNumero s) { scelte.emplace_back(n, s); });
    genitore.show();
  }
};

TEST(TabelloneNumeri, TastiSullaCellaCorrenteEPoiLaProssima) {
  struct Caso {
    const char* nome;
    Qt::Key tasto;
    const char* testo;
    // Empty when the key asks for nothing, as with X; the cell must still move on in that case.
    std::vector<std::pair<int, SceltaNumero>> attese;
  };
  const std::vector<Caso> casi = {
      {"spazio", Qt::Key_Space, " ", {{7, SceltaNumero::Gioca}}},
      {"piu", Qt::Key_Plus, "+", {{7, SceltaNumero::Gioca}}},
      {"S", Qt::Key_S, "S", {{7, SceltaNumero::Gioca}}},
      {"meno", Qt::Key_Minus, "-", {{7, SceltaNumero::Togli}}},
      {"c", Qt::Key_C, "c", {{7, SceltaNumero::Togli}}},
      {"indietro", Qt::Key_Backspace, "", {{7, SceltaNumero::Togli}}},
      {"f", Qt::Key_F, "f", {{7, SceltaNumero::Fissa}}},
      {"altro", Qt::Key_X, "x", {}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Tabellone b;
    b.t->setCurrentCell(1, 2);  // number 7 on four columns
    // Built by hand instead of through QTest so that the accepted flag can be read afterwards.
    // sendEvent delivers synchronously, so an event on the stack is enough.
    QKeyEvent k(QEvent::KeyPress, c.tasto, Qt::NoModifier, QString::fromLatin1(c.testo));
    QApplication::sendEvent(b.t, &k);
    EXPECT_TRUE(k.isAccepted());
    EXPECT_EQ(b.scelte, c.attese);
    EXPECT_EQ(b.t->currentRow(), 1);
    EXPECT_EQ(b.t->currentColumn(), 3);
  }
  // From the last cell to the first; a row's end goes to the next row.
  Tabellone b;
  // Cell (2, 3) is 2 * 4 + 3 + 1 = 12, the last number, and the next cell wraps to (0, 0). Further
  // down, (0, 3) is number 4 and leads to (1, 0).
  b.t->setCurrentCell(2, 3);
  QTest::keyClick(b.t, Qt::Key_Space);
  EXPECT_EQ(b.scelte.back().first, 12);
  EXPECT_EQ(b.t->currentRow(), 0);
  EXPECT_EQ(b.t->currentColumn(), 0);
  b.t->setCurrentCell(0, 3);
  QTest::keyClick(b.t, Qt::Key_Space);
  EXPECT_EQ(b.scelte.back().first, 4);
  EXPECT_EQ(b.t->currentRow(), 1);
  EXPECT_EQ(b.t->currentColumn(), 0);
}

TEST(TabelloneNumeri, ClicAlternaIlNumero) {
  // The back button toggles play here, while on the two bank boards of ClicDelleFinestre it leaves
  // mark 2, as the right button does.
  const std::vector<std::pair<Qt::MouseButton, SceltaNumero>> casi = {
      {Qt::LeftButton, SceltaNumero::AlternaGioca},
      {Qt::RightButton, SceltaNumero::AlternaFissa},
      {Qt::MiddleButton, SceltaNumero::AlternaFissa},
      {Qt::BackButton, SceltaNumero::AlternaGioca},
  };
  for (const auto& [tasto, attesa] : casi) {
    SCOPED_TRACE(tasto);
    Tabellone b;
    // visualItemRect answers in viewport coordinates, which is why the click below goes to the
    // viewport and not to the table.
    const QRect cella = b.t->visualItemRect(b.t->item(2, 1));  // number 10
    QTest::mouseClick(b.t->viewport(), tasto, Qt::NoModifier, cella.center());
    // A click is a press and a release, yet it must yield one choice. The assertion also guards
    // the index on the next line.
    ASSERT_EQ(b.scelte.size(), 1u);
    EXPECT_EQ(b.scelte[0], std::make_pair(10, attesa));
    EXPECT_EQ(b.t->currentRow(), 2);
    EXPECT_EQ(b.t->currentColumn(), 1);
  }
}

// The other boards: the personal reduced systems' column, and the bank window's forecast and
// drawn numbers; each marks through its window and moves on as the table below says.
enum class Quale { Ridotti, Pronostico, Estratti };
const char* Nome(Quale q) {
  return q == Quale::Ridotti ? "ridotti" : q == Quale::Pronostico ? "pronostico" : "estratti";
}

// Opens one of the three boards and hides their differences behind segno, segna and colonne. p is
// declared before w so that the window is destroyed while the state it was built on still exists.
struct Finestra {
  StatoDiProva p;
  std::unique_ptr<QWidget> w;
  QTableWidget* t = nullptr;
  std::function<int(int)> segno;   // the number's mark: 0, 1 played or drawn, 2 fixed or bonus
  std::function<void(int)> segna;  // marks the number played or drawn
  int colonne = 0;
  explicit Finestra(Quale q) {
    if (q == Quale::Ridotti) {
      auto* r = new gui::Ridotti(p.s);
      r->TastiColViveo[6]->click();  // a new column
      t = r->MSFCV;
      // Number 10 gives row 9 / 7 = 1 and column 9 % 7 = 2. The result is only 0 or 1, red or not,
      // so this board never reports a 2.
      segno = [r](int n) {
        const QTableWidgetItem* i = r->MSFCV->item((n - 1) / 7, (n - 1) % 7);
        return i->background().style() != Qt::NoBrush && i->background().color() == Qt::red;
      };
      segna = [r](int n) { r->SegnaNumero(n, 1); };
      colonne = 7;
      w.reset(r);
    } else {
      auto* b = new gui::StampaSingola(p.s);
      if (q == Quale::Pronostico) {
        t = b->MSFlexGrid3;
        segno = [b](int n) { return b->Pronostico()[static_cast<std::size_t>(n)]; };
        segna = [b](int n) { b->AggiornaCellaPronostico(n, AzioneQuadrante::Gioca); };
      } else {
        b->CommSpoEsci_Click(0);
        t = b->MSFSpoglio;
        // Reads the shared state rather than the window, hence the capture of this; a Finestra
        // must therefore not change address.
        segno = [this](int n) { return p.s.spoglio.NumeriEstratti[static_cast<std::size_t>(n)]; };
        segna = [b](int n) { b->SegnaEstratto(n, AzioneEstratto::Segna); };
      }
      colonne = 10;
      w.reset(b);
    }
    // Every case counts on an unmarked start. The row count test has to come before segno(n),
    // because on the seven-column board item() returns null beyond the last row.
    for (int n = 1; n <= 90; ++n)
      if (segno && n <= t->rowCount() * colonne && segno(n)) ADD_FAILURE() << "segnato " << n;
    t->setCurrentCell(1, 2);
  }
  // Numbers start at 1 and run along the rows: cell (1, 2) is 10 on seven columns and 13 on ten.
  int Numero(int r, int c) const { return r * colonne + c + 1; }
};

enum class Dove { Stessa, Prossima, Sotto, Cliccata };

// riga and colonna matter only for Cliccata. The other outcomes are literals derived from the
// starting cell (1, 2), so changing the cell set in Finestra means changing them too.
void VerificaCella(const QTableWidget* t, Dove d, int riga, int colonna) {
  const std::pair cella(t->currentRow(), t->currentColumn());
  switch (d) {
    case Dove::Stessa:
      EXPECT_EQ(cella, std::pair(1, 2));
      break;
    case Dove::Prossima:
      EXPECT_EQ(cella, std::pair(1, 3));
      break;
    case Dove::Sotto:
      EXPECT_EQ(cella, std::pair(2, 2));
      break;
    case Dove::Cliccata:
      EXPECT_EQ(cella, std::pair(riga, colonna));
      break;
  }
}

// What one board should show after the event: the mark on the number concerned, and the current
// cell.
struct Esito {
  int segno;
  Dove dove;
};

TEST(TabelloneNumeri, TastiDelleFinestre) {
  struct Caso {
    const char* nome;
    Qt::Key tasto;
    const char* testo;
    bool segnato;  // the current number played or drawn before the key
    Esito ridotti, pronostico, estratti;
  };
  using D = Dove;
  // The boards part ways on F, which the reduced board ignores, the forecast fixes before moving
  // on, and the drawn numbers mark as 2 without moving. Unknown keys, Return and Escape advance on
  // the bank boards but not on the reduced one.
  const Caso casi[] = {
      {"spazio", Qt::Key_Space, " ", false, {1, D::Prossima}, {1, D::Prossima}, {1, D::Prossima}},
      {"piu", Qt::Key_Plus, "+", false, {1, D::Prossima}, {1, D::Prossima}, {1, D::Prossima}},
      {"s", Qt::Key_S, "s", false, {1, D::Prossima}, {1, D::Prossima}, {1, D::Prossima}},
      {"S su segnato", Qt::Key_S, "S", true, {1, D::Prossima}, {1, D::Prossima}, {1, D::Prossima}},
      {"meno", Qt::Key_Minus, "-", true, {0, D::Prossima}, {0, D::Prossima}, {0, D::Prossima}},
      {"c", Qt::Key_C, "c", true, {0, D::Prossima}, {0, D::Prossima}, {0, D::Prossima}},
      {"C", Qt::Key_C, "C", true, {0, D::Prossima}, {0, D::Prossima}, {0, D::Prossima}},
      {"indietro",
       Qt::Key_Backspace,
       "",
       true,
       {0, D::Prossima},
       {0, D::Prossima},
       {0, D::Prossima}},
      {"f", Qt::Key_F, "f", false, {0, D::Stessa}, {2, D::Prossima}, {2, D::Stessa}},
      {"F su segnato", Qt::Key_F, "F", true, {1, D::Stessa}, {2, D::Prossima}, {2, D::Stessa}},
      {"x", Qt::Key_X, "x", true, {1, D::Stessa}, {1, D::Prossima}, {1, D::Prossima}},
      {"giu", Qt::Key_Down, "", false, {0, D::Sotto}, {0, D::Sotto}, {0, D::Sotto}},
      {"invio", Qt::Key_Return, "\r", false, {0, D::Stessa}, {0, D::Prossima}, {0, D::Prossima}},
      {"esc", Qt::Key_Escape, "\x1b", false, {0, D::Stessa}, {0, D::Prossima}, {0, D::Prossima}},
  };
  for (const Caso& k : casi)
    for (Quale q : {Quale::Ridotti, Quale::Pronostico, Quale::Estratti}) {
      SCOPED_TRACE(std::string(k.nome) + " " + Nome(q));
      Finestra f(q);
      const int n = f.Numero(1, 2);
      if (k.segnato) {
        f.segna(n);
        // Set again so that the key starts from (1, 2) whatever segna did to the current cell.
        f.t->setCurrentCell(1, 2);
      }
      QKeyEvent e(QEvent::KeyPress, k.tasto, Qt::NoModifier, QString::fromLatin1(k.testo));
      QApplication::sendEvent(f.t, &e);
      const Esito& atteso = q == Quale::Ridotti      ? k.ridotti
                            : q == Quale::Pronostico ? k.pronostico
                                                     : k.estratti;
      // n is the number that was current before the key, not the one the board has moved to.
      EXPECT_EQ(f.segno(n), atteso.segno);
      VerificaCella(f.t, atteso.dove, 1, 2);
    }
}

TEST(TabelloneNumeri, ClicDelleFinestre) {
  struct Caso {
    const char* nome;
    QEvent::Type tipo;
    Qt::MouseButton tasto;
    Esito ridotti, pronostico, estratti;
    bool acceso = true;
  };
  using D = Dove;
  const QEvent::Type rilascio = QEvent::MouseButtonRelease;
  // The mark comes with the release: a press alone makes the cell current and marks nothing. On
  // the reduced board only the left button has an effect.
  const Caso casi[] = {
      {"sinistro", rilascio, Qt::LeftButton, {1, D::Cliccata}, {1, D::Cliccata}, {1, D::Cliccata}},
      {"destro", rilascio, Qt::RightButton, {0, D::Stessa}, {2, D::Cliccata}, {2, D::Cliccata}},
      {"centrale", rilascio, Qt::MiddleButton, {0, D::Stessa}, {2, D::Cliccata}, {2, D::Cliccata}},
      {"indietro", rilascio, Qt::BackButton, {0, D::Stessa}, {2, D::Cliccata}, {2, D::Cliccata}},
      {"premuto",
       QEvent::MouseButtonPress,
       Qt::LeftButton,
       {0, D::Cliccata},
       {0, D::Cliccata},
       {0, D::Cliccata}},
      // A board switched off (the drawn numbers while the register is checked) takes no click.
      {"spento", rilascio, Qt::LeftButton, {0, D::Stessa}, {0, D::Stessa}, {0, D::Stessa}, false},
  };
  for (const Caso& k : casi)
    for (Quale q : {Quale::Ridotti, Quale::Pronostico, Quale::Estratti}) {
      SCOPED_TRACE(std::string(k.nome) + " " + Nome(q));
      Finestra f(q);
      f.w->show();
      f.t->setEnabled(k.acceso);
      const QPoint punto = f.t->visualItemRect(f.t->item(2, 4)).center();
      // The buttons argument is the state after the event, so a press includes its own button and
      // a release does not.
      QMouseEvent e(k.tipo, punto, f.t->viewport()->mapToGlobal(punto), k.tasto,
                    k.tipo == QEvent::MouseButtonPress ? k.tasto : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(f.t->viewport(), &e);
      const Esito& atteso = q == Quale::Ridotti      ? k.ridotti
                            : q == Quale::Pronostico ? k.pronostico
                                                     : k.estratti;
      EXPECT_EQ(f.segno(f.Numero(2, 4)), atteso.segno);
      // The clicked number is 19 on seven columns and 25 on ten; the cell that was current before
      // must stay unmarked, so a click cannot act on the old position.
      EXPECT_EQ(f.segno(f.Numero(1, 2)), 0);
      VerificaCella(f.t, atteso.dove, 2, 4);
    }
}

}  // namespace
}  // namespace zef::test
