// The forecast window grows with its statistics panels: on a 1280 x 1024 and on a 1024 x 768
// screen it stays inside the main window's work area and on the screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QScreen>

#include "core/TestStato.h"
#include "gui/SchermiDiProva.h"
#include "gui/forecast/Pronostico.h"
#include "gui/shell/KVZZefiranto.h"

namespace zef::test {
namespace {

TEST(Pronostico, ConIPannelliRestaNelloSchermo) {
  for (const QRect area : AreeSchermiDiProva()) {
    StatoDiProva p;
    KVZZefiranto m(p.s);
    m.setGeometry(QRect(area.topLeft() + QPoint(0, 30), QSize(area.width(), area.height() - 30)));
    ASSERT_TRUE(m.Carica(nullptr));
    m.show();
    auto* w = m.findChild<Pronostico*>(QStringLiteral("Pronostico"));
    ASSERT_NE(w, nullptr);
    const QWidget* vista = m.Area()->viewport();
    auto dentro = [&](const char* quando) {
      for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
      const QRect r(w->mapToGlobal(QPoint(0, 0)), w->size());
      const QRect v(vista->mapToGlobal(QPoint(0, 0)), vista->size());
      EXPECT_TRUE(area.contains(r)) << quando << " " << area.width() << ": " << r.bottom();
      EXPECT_TRUE(v.contains(r)) << quando << " " << area.width() << ": " << r.bottom() << " "
                                 << v.bottom();
    };
    dentro("apertura");
    w->MostraStatistiche(true);  // St.S
    dentro("St.S");
    w->MostraStatistiche(false);  // St.A in its place
    dentro("St.A");
    w->MostraStatistiche(false);  // closed again
    dentro("chiusi");
  }
}

}  // namespace
}  // namespace zef::test
