/*
 * Sizes the small tables of the output windows and fills them from a scheme; the size comes first,
 * as MostraCelleSchema writes only to rows and columns already there.
 */
#include "gui/cruciverba/GrigliaSchema.h"

#include <QTableWidget>
#include <algorithm>

#include "core/base/Numeri.h"
#include "core/state/StatoCruciverba.h"
#include "gui/platform/Twip.h"

namespace zef::gui {

QTableWidgetItem* CellaGriglia(QTableWidget* g, int r, int c) {
  QTableWidgetItem* i = g->item(r, c);
  if (!i) {
    i = new QTableWidgetItem;
    i->setTextAlignment(Qt::AlignCenter);
    // The table owns the item from here on, so callers must not delete it.
    g->setItem(r, c, i);
  }
  return i;
}

void DimensionaGrigliaSchema(QTableWidget* g, int giu, int lato, int altezza, int larghezza) {
  // Avoids dividing by zero below.
  giu = std::max(giu, 1);
  lato = std::max(lato, 1);
  g->setRowCount(giu);
  g->setColumnCount(lato);
  const int alto = static_cast<int>(InteroPari(static_cast<double>(altezza) / giu));
  const int largo = static_cast<int>(InteroPari(static_cast<double>(larghezza) / lato));
  for (int a = 0; a < giu; ++a) g->setRowHeight(a, Pixel(alto));
  for (int b = 0; b < lato; ++b) g->setColumnWidth(b, Pixel(largo));
  // Follows the rounded cells, not the box: 6200 over 15 columns gives 413 each, so 6265.
  g->resize(Pixel(lato * largo + 70), Pixel(giu * alto + 70));
}

void MostraCelleSchema(QTableWidget* g, const StatoCruciverba& c, int numeriGioco,
                       bool zeroVisibile) {
  // The table may be larger than the scheme's array.
  for (int a = 0; a < g->rowCount() && a < kLatoTabellaCruciverba; ++a)
    for (int b = 0; b < g->columnCount() && b < kLatoTabellaCruciverba; ++b) {
      const int v = c.CelleCruciverba[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
      QTableWidgetItem* i = CellaGriglia(g, a, b);
      // Blocks get no text.
      if (v >= 200) {
        i->setBackground(QColor(2, 2, 2));
      } else if (v > numeriGioco) {
        i->setBackground(QColor(255, 255, 0));
        i->setText(QString::number(v - 100));
      } else if (v > 0 || zeroVisibile) {
        i->setText(QString::number(v));
      }
    }
}

}  // namespace zef::gui
