#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QTableView>

#include "core/TestStato.h"
#include "core/archive/Archivio.h"
#include "gui/Controlli.h"
#include "gui/archive/ColonneUsciteTutte.h"

namespace zef {
namespace {

TEST(ColonneUsciteTutte, TuttoLArchivioInSolaLettura) {
  test::StatoDiProva p;
  std::string archivio;
  for (int i = 0; i < 3000; ++i) archivio += "03-11-17-25-40-480507-06-2016\r\n";
  archivio += "xx 03-11-17-25-40-480507-06-2016\r\n\r\n03-11-17-25-40-487 07-06-2016\r\n";
  p.Scrivi(kFileArchivio, archivio);
  ColonneUsciteTutte w(p.s);
  w.show();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Visualizza tutto l'archivio"));
  auto* g = test::Controllo<QTableView>(w, QStringLiteral("MSFlexGrid6"));
  const QAbstractItemModel* m = g->model();
  ASSERT_EQ(m->rowCount(), 3003);
  ASSERT_EQ(m->columnCount(), 3);
  EXPECT_EQ(m->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Zusatzzahl"));
  auto riga = [&](int r) {
    return m->index(r, 0).data().toString() + "|" + m->index(r, 1).data().toString() + "|" +
           m->index(r, 2).data().toString();
  };
  EXPECT_EQ(riga(0), QStringLiteral("07-06-2016|03-11-17-25-40-48|05"));
  EXPECT_EQ(riga(3000), QStringLiteral("07-06-2016|03-11-17-25-40-48|05"));  // prefix dropped
  EXPECT_EQ(riga(3001), QStringLiteral("          |                 |00"));  // empty line
  EXPECT_EQ(riga(3002), QStringLiteral("07-06-2016|03-11-17-25-40-48|07"));
  EXPECT_EQ(g->currentIndex().row(), 3002);
  EXPECT_EQ(g->currentIndex().column(), 0);
}

}  // namespace
}  // namespace zef
