// The cells' delegate keeps each text's layout for all views: the same text in another font,
// colour, background, alignment, width or state, and after the view's font changes, is drawn as the
// standard delegate draws it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QHeaderView>
#include <QImage>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>

#include "gui/platform/CelleTesto.h"

namespace zef::test {
namespace {

TEST(CelleTesto, OgniVarianteComeIlDelegatoStandard) {
  QStandardItemModel modello(6, 3);
  QFont grassetto;
  grassetto.setBold(true);
  QFont grande;
  grande.setPointSize(grande.pointSize() + 4);
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 3; ++c) {
      auto* i = new QStandardItem(r % 2 ? QStringLiteral("12") : QStringLiteral("1,37"));
      i->setTextAlignment(c == 1 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter);
      if (r == 2) i->setFont(grassetto);
      if (r == 3) i->setFont(grande);
      if (r == 4) i->setForeground(QColor(255, 128, 0));
      if (r >= 4) i->setBackground(r == 4 ? QColor(128, 255, 255) : QColor(Qt::white));
      modello.setItem(r, c, i);
    }
  QTableView g;
  g.setModel(&modello);
  g.setWordWrap(false);
  g.setColumnWidth(0, 60);
  g.setColumnWidth(1, 60);
  g.setColumnWidth(2, 90);
  g.resize(300, 260);
  auto* proprio = new CelleTesto(&g);
  g.setItemDelegate(proprio);
  g.selectionModel()->select(modello.index(1, 2), QItemSelectionModel::Select);
  g.show();
  QApplication::processEvents();
  QStyledItemDelegate standard;
  const auto confronta = [&](const char* quando) {
    // Drawn twice: the second time from the kept layouts.
    g.grab();
    const QImage mia = g.grab().toImage();
    g.setItemDelegate(&standard);
    const QImage attesa = g.grab().toImage();
    g.setItemDelegate(proprio);
    ASSERT_EQ(mia.size(), attesa.size()) << quando;
    int diverse = 0;
    for (int y = 0; y < mia.height(); ++y)
      for (int x = 0; x < mia.width(); ++x) diverse += mia.pixel(x, y) != attesa.pixel(x, y);
    EXPECT_EQ(diverse, 0) << quando;
  };
  confronta("aperta");
  QFont f = g.font();
  f.setPointSize(f.pointSize() + 2);
  g.setFont(f);
  g.verticalHeader()->setDefaultSectionSize(34);
  g.setColumnWidth(2, 70);
  QPalette p = g.palette();
  p.setColor(QPalette::Text, QColor(0, 0, 192));
  g.setPalette(p);
  QApplication::processEvents();
  confronta("altro carattere, larghezza e colore");
}

}  // namespace
}  // namespace zef::test
