/*
 * Tests the window where the numbers of the extra game are picked on a grid. It works on its own
 * copy of the pool: the third button writes the pool back to the state and saves the file, the
 * second leaves both alone. The count in the state is less strict and changes as soon as the
 * choice is cleared. The last test reaches the window through the slip window's button.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "core/TestStato.h"
#include "gui/printing/slips/ImSuperStar.h"
#include "gui/printing/slips/ImpostaStampa.h"

namespace zef::gui {

TEST(ImSuperStar, GrigliaConteggioEConferma) {
  test::StatoDiProva p;
  p.s.stampa.SceltaNumeriExtra[40] = 1;
  p.s.esecuzione.NumeriExtra = 1;
  ImSuperStar w(p.s);
  w.show();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("SuperStar:"));
  EXPECT_EQ(w.texNumComp->text(), QStringLiteral("1"));
  if (qEnvironmentVariableIsSet("ZEF_SCREENSHOT3"))
    w.grab().save(qEnvironmentVariable("ZEF_SCREENSHOT3"));
  // Space chooses and moves on; "c" removes; a left click toggles.
  QTest::keyClick(w.MSFlexGrid3, Qt::Key_Space);
  // With 40 already chosen, the three keys add 1, 2 and 3, which makes four.
  QTest::keyClick(w.MSFlexGrid3, Qt::Key_Space);
  QTest::keyClick(w.MSFlexGrid3, Qt::Key_Plus);
  EXPECT_EQ(w.texNumComp->text(), QStringLiteral("4"));
  EXPECT_EQ(w.CombRec->count(), 4);
  // Columns count from 0 but the pool is indexed by number, so column 1 is number 2, and column 4
  // below is number 5.
  w.MSFlexGrid3->setCurrentCell(0, 1);
  QTest::keyClick(w.MSFlexGrid3, Qt::Key_C);
  EXPECT_EQ(w.Scelta().pool[2], 0);
  EXPECT_EQ(w.MSFlexGrid3->currentColumn(), 2);
  const QRect cella = w.MSFlexGrid3->visualItemRect(w.MSFlexGrid3->item(0, 4));
  // visualItemRect is in viewport coordinates, so the click goes to the viewport and not to the
  // table.
  QTest::mouseClick(w.MSFlexGrid3->viewport(), Qt::LeftButton, {}, cella.center());
  EXPECT_EQ(w.Scelta().pool[5], 1);
  // The last cell wraps to the first.
  w.MSFlexGrid3->setCurrentCell(8, 9);
  QTest::keyClick(w.MSFlexGrid3, Qt::Key_Right);
  EXPECT_EQ(w.MSFlexGrid3->currentRow(), 0);
  EXPECT_EQ(w.MSFlexGrid3->currentColumn(), 0);
  w.CombRec->setEditText(QStringLiteral("3"));
  w.Cancella[2]->click();
  // The typed 3 is stored as the count although four numbers stay in the pool.
  EXPECT_EQ(p.s.esecuzione.NumeriExtra, 3);
  for (int n : {1, 3, 5, 40}) EXPECT_EQ(p.s.stampa.SceltaNumeriExtra[n], 1) << n;
  EXPECT_EQ(p.s.stampa.SceltaNumeriExtra[2], 0);
  EXPECT_TRUE(std::filesystem::exists(p.s.dati.Percorso("garv/superstar.txt")));
}

TEST(ImSuperStar, CancellaEAnnulla) {
  test::StatoDiProva p;
  p.s.stampa.SceltaNumeriExtra[7] = 1;
  p.s.esecuzione.NumeriExtra = 1;
  ImSuperStar w(p.s);
  w.Cancella[0]->click();
  EXPECT_EQ(w.texNumComp->text(), QStringLiteral("0"));
  EXPECT_EQ(p.s.esecuzione.NumeriExtra, 0);  // the count follows at once
  w.Cancella[1]->click();
  EXPECT_EQ(p.s.stampa.SceltaNumeriExtra[7], 1);  // the pool only with "OK"
  EXPECT_FALSE(std::filesystem::exists(p.s.dati.Percorso("garv/superstar.txt")));
}

// The slip window's "SuperStar" button opens it when the extra game is played.
TEST(ImSuperStar, DallaFinestraSchedine) {
  test::StatoDiProva p;
  // Room for the columns is made before one is stored.
  p.s.colonne.Dimensiona(10);
  Colonna6 c{1, 2, 3, 4, 5, 6};
  p.s.colonne.Memorizza(c.data());
  p.s.esecuzione.GiocoExtra = 2;
  ImpostaStampa w(p.s);
  ASSERT_FALSE(w.Rifiutata());
  bool aperta = false;
  QTimer t;
  // The click below blocks while the modal window is open, so the timer finds that window and
  // closes it.
  QObject::connect(&t, &QTimer::timeout, [&] {
    if (auto* d = qobject_cast<ImSuperStar*>(QApplication::activeModalWidget())) {
      t.stop();
      aperta = true;
      d->Cancella[1]->click();
    }
  });
  t.start(10);
  w.ComSuperStar->click();
  EXPECT_TRUE(aperta);
}

}  // namespace zef::gui
