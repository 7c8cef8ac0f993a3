// The keys the two check windows share, on the hit check.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

#include "core/TestStato.h"
#include "core/analysis/Spoglio.h"
#include "gui/analysis/spoglio.h"

namespace zef {
namespace {

// "P" on a button draws a random column from the forecast, and only while no check runs.
TEST(spoglio, TastoPSuiPulsanti) {
  test::StatoDiProva p;
  for (int n = 1; n <= 10; ++n) p.s.pronostico.StatoNumeri[static_cast<size_t>(n)] = 1;
  spoglio w(p.s);
  w.SpoglioVai_Click(0);
  ASSERT_EQ(ContaEstratti(p.s), 0);
  QKeyEvent tasto(QEvent::KeyPress, Qt::Key_P, Qt::NoModifier, QStringLiteral("p"));
  w.Corsa().stato = StatoCorsa::Avvio;
  QApplication::sendEvent(w.SpoglioVai[1], &tasto);
  EXPECT_EQ(ContaEstratti(p.s), 0);
  w.Corsa().stato = StatoCorsa::Inattivo;
  QApplication::sendEvent(w.SpoglioVai[1], &tasto);
  EXPECT_EQ(ContaEstratti(p.s), 6);
  EXPECT_TRUE(p.avvisi.mostrati.empty());
  for (int n = 11; n <= 48; ++n) EXPECT_EQ(p.s.spoglio.NumeriEstratti[n], 0) << n;
}

}  // namespace
}  // namespace zef
