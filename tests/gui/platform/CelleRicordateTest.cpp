// A grid whose cells are copied from remembered pictures looks pixel for pixel like the same grid
// drawn cell by cell, also after its colours, texts, selection or enabled state change.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QTableWidget>
#include <QWidget>
#include <functional>

#include "gui/platform/CelleRicordate.h"

namespace zef {
namespace {

QTableWidget* Griglia(QWidget* genitore) {
  auto* g = new QTableWidget(6, 2, genitore);
  g->horizontalHeader()->hide();
  g->verticalHeader()->hide();
  g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  g->setFixedSize(230, 150);
  // Neither grid takes the keyboard: a focus frame on one only would tell them apart.
  g->setFocusPolicy(Qt::NoFocus);
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 2; ++c) {
      auto* it = new QTableWidgetItem(QStringLiteral("Somme %1.%2").arg(r).arg(c));
      it->setTextAlignment(Qt::AlignCenter);
      if (r % 3 == 1) it->setBackground(QColor(192, 255, 192));
      it->setForeground(QColor(Qt::black));
      g->setItem(r, c, it);
    }
  // Too long for its cell: the elided text is remembered too.
  g->item(5, 1)->setText(QStringLiteral("Ritardo Somma Ambata Ritardo Somma Ambata"));
  return g;
}

TEST(CelleRicordate, ComeLaGrigliaDisegnataCellaPerCella) {
  QWidget w;
  auto* l = new QHBoxLayout(&w);
  QTableWidget* semplice = Griglia(&w);
  QTableWidget* ricordata = Griglia(&w);
  auto* delegato = new DelegatoCelleRicordate(ricordata);
  ricordata->setItemDelegate(delegato);
  l->addWidget(semplice);
  l->addWidget(ricordata);
  w.show();
  QApplication::processEvents();

  struct Caso {
    const char* nome;
    std::function<void(QTableWidget&)> cambia;
    bool pronte = false;  // every look it shows was drawn before
  };
  const Caso casi[] = {
      {"appena aperta", [](QTableWidget&) {}},
      {"di nuovo uguale", [](QTableWidget&) {}, true},
      {"sfondo cambiato",
       [](QTableWidget& g) { g.item(0, 0)->setBackground(QColor(159, 159, 159)); }},
      {"testo grigio", [](QTableWidget& g) { g.item(2, 1)->setForeground(QColor(120, 120, 120)); }},
      {"testo cambiato", [](QTableWidget& g) { g.item(3, 0)->setText(QStringLiteral("Pari")); }},
      {"disabilitata", [](QTableWidget& g) { g.setEnabled(false); }, true},
      {"riabilitata", [](QTableWidget& g) { g.setEnabled(true); }, true},
      {"cella scelta", [](QTableWidget& g) { g.setCurrentCell(4, 1); }},
      // The chosen cell's highlight follows the grid's own state.
      {"disabilitata con la cella scelta", [](QTableWidget& g) { g.setEnabled(false); }},
      {"riabilitata con la cella scelta", [](QTableWidget& g) { g.setEnabled(true); }, true},
      {"righe alterne", [](QTableWidget& g) { g.setAlternatingRowColors(true); }},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    const qsizetype prima = delegato->Ricordate();
    k.cambia(*semplice);
    k.cambia(*ricordata);
    QApplication::processEvents();
    const QImage a = semplice->viewport()->grab().toImage();
    const QImage b = ricordata->viewport()->grab().toImage();
    ASSERT_EQ(a.size(), b.size());
    EXPECT_TRUE(a == b);
    // The same looks again, and the locked ones, are copied, not drawn anew.
    if (k.pronte) {
      EXPECT_EQ(delegato->Ricordate(), prima);
    }
  }
}

}  // namespace
}  // namespace zef
