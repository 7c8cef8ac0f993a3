// The forecast window grows with its statistics panels and its music player: on a 1280 x 1024 and
// on a 1024 x 768 screen it stays inside the main window's work area and on the screen, with the
// room its contents need, and does not scroll.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QPushButton>
#include <QLayout>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>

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
      const QWidget* corpo = w->widget();
      for (QWidget* c : w->findChildren<QWidget*>()) if (c->isVisible() && (c->layout() || qobject_cast<QLabel*>(c)) ) { QSize mn = c->layout() ? c->layout()->totalMinimumSize() : c->minimumSizeHint(); if (mn.height() > c->height() || mn.width() > c->width()) fprintf(stderr, "DBGS %s %s %s %dx%d < %dx%d\n", quando, c->metaObject()->className(), c->objectName().toStdString().c_str(), c->width(), c->height(), mn.width(), mn.height()); }
      fprintf(stderr, "DBG %s %d: win %dx%d min %dx%d lay %dx%d view %d\n", quando, area.width(), w->width(), w->height(), w->minimumWidth(), w->minimumHeight(), w->layout()->totalMinimumSize().width(), w->layout()->totalMinimumSize().height(), vista->height());
      EXPECT_EQ(qobject_cast<const QScrollArea*>(corpo), nullptr) << quando << " " << area.width();
      if (const auto* a = qobject_cast<const QScrollArea*>(corpo)) corpo = a->widget();
      const QSize serve = corpo->layout()->totalMinimumSize();
      EXPECT_TRUE(corpo->width() >= serve.width() && corpo->height() >= serve.height())
          << quando << " " << area.width() << ": " << serve.width() << "x" << serve.height()
          << " in " << corpo->width() << "x" << corpo->height();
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
}

}  // namespace
}  // namespace zef::test
