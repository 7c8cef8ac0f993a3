// The number board's keys and clicks: what each asks of which number, and where the current cell
// goes next, on a board whose width is neither window's.
#include <gtest/gtest.h>

#include <QTableWidget>
#include <QTest>
#include <utility>
#include <vector>

#include "gui/reduced/TabelloneNumeri.h"

namespace zef::test {
namespace {

using gui::SceltaNumero;

struct Tabellone {
  QWidget genitore;
  QTableWidget* t =
      gui::CreaTabelloneNumeri(&genitore, QStringLiteral("T"), 3, 4, 30, 24, 12, nullptr, false);
  std::vector<std::pair<int, SceltaNumero>> scelte;
  Tabellone() {
    gui::TastiTabellone(t, [this](int n, SceltaNumero s) { scelte.emplace_back(n, s); });
    genitore.show();
  }
};

TEST(TabelloneNumeri, TastiSullaCellaCorrenteEPoiLaProssima) {
  struct Caso {
    const char* nome;
    Qt::Key tasto;
    const char* testo;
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
    QKeyEvent k(QEvent::KeyPress, c.tasto, Qt::NoModifier, QString::fromLatin1(c.testo));
    QApplication::sendEvent(b.t, &k);
    EXPECT_TRUE(k.isAccepted());
    EXPECT_EQ(b.scelte, c.attese);
    EXPECT_EQ(b.t->currentRow(), 1);
    EXPECT_EQ(b.t->currentColumn(), 3);
  }
  // From the last cell to the first; a row's end goes to the next row.
  Tabellone b;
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
  const std::vector<std::pair<Qt::MouseButton, SceltaNumero>> casi = {
      {Qt::LeftButton, SceltaNumero::AlternaGioca},
      {Qt::RightButton, SceltaNumero::AlternaFissa},
      {Qt::MiddleButton, SceltaNumero::AlternaFissa},
  };
  for (const auto& [tasto, attesa] : casi) {
    SCOPED_TRACE(tasto);
    Tabellone b;
    const QRect cella = b.t->visualItemRect(b.t->item(2, 1));  // number 10
    QTest::mouseClick(b.t->viewport(), tasto, Qt::NoModifier, cella.center());
    ASSERT_EQ(b.scelte.size(), 1u);
    EXPECT_EQ(b.scelte[0], std::make_pair(10, attesa));
    EXPECT_EQ(b.t->currentRow(), 2);
    EXPECT_EQ(b.t->currentColumn(), 1);
  }
}

}  // namespace
}  // namespace zef::test
