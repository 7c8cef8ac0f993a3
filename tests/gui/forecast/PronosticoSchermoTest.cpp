// The forecast window grows with its statistics panels and its music player: on a 1280 x 1024 and
// on a 1024 x 768 screen it stays inside the main window's work area and on the screen, with the
// room its contents need, and does not scroll: with the test's letters and with those of a GTK
// desktop (its 11 points draw here as 10: the same board, buttons and frames in pixels).
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QLayout>
#include <QMdiArea>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>

#include "core/TestStato.h"
#include "gui/SchermiDiProva.h"
#include "gui/forecast/Pronostico.h"
#include "gui/shell/KVZZefiranto.h"

namespace zef::test {
namespace {

TEST(Pronostico, ConIPannelliRestaNelloSchermo) {
  const QFont prima = QApplication::font();
  for (const double punti : {prima.pointSizeF(), 10.0})
    for (const QRect area : AreeSchermiDiProva()) {
      QFont lettere = prima;
      lettere.setPointSizeF(punti);
      QApplication::setFont(lettere);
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
        EXPECT_TRUE(area.contains(r))
            << quando << " " << punti << " pt " << area.width() << ": " << r.bottom();
        EXPECT_TRUE(v.contains(r)) << quando << " " << punti << " pt " << area.width() << ": "
                                   << r.bottom() << " " << v.bottom();
        // Neither scrolling nor squeezed: every frame inside has what its layout needs.
        EXPECT_EQ(qobject_cast<const QScrollArea*>(w->widget()), nullptr)
            << quando << " " << punti << " pt " << area.width();
        for (const QWidget* c : w->findChildren<QWidget*>()) {
          if (!c->isVisible() || !c->layout()) continue;
          const QSize serve = c->layout()->totalMinimumSize();
          EXPECT_TRUE(c->width() >= serve.width() && c->height() >= serve.height())
              << quando << " " << punti << " pt " << area.width() << ": "
              << c->objectName().toStdString() << " " << serve.width() << "x" << serve.height()
              << " in " << c->width() << "x" << c->height();
        }
      };
      dentro("apertura");
      w->MostraStatistiche(true);  // St.S
      dentro("St.S");
      w->MostraStatistiche(false);  // St.A in its place
      dentro("St.A");
      w->CalcSviluppo_Click(11);  // "Musica Midi" beside St.A
      dentro("St.A e musica");
      w->MostraStatistiche(true);  // St.S in its place
      dentro("St.S e musica");
      w->MostraStatistiche(true);  // closed again
      dentro("musica");
      w->MostraStatistiche(false);  // St.A beside the music
      dentro("musica e St.A");
      w->findChild<QPushButton*>(QStringLiteral("CloseMid"))->click();
      dentro("St.A senza musica");
      w->MostraStatistiche(false);
      dentro("chiusi");
    }
  QApplication::setFont(prima);
}

}  // namespace
}  // namespace zef::test
