// The grids of hits of the three check windows take their heads and widths from their column
// tables, through the grid helper, and keep them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTableView>
#include <QTableWidget>
#include <span>

#include "core/TestStato.h"
#include "core/analysis/ColonneGriglia.h"
#include "core/cruciverba/SpoglioCruciverba.h"
#include "core/retailer/bank/SpoglioBanco.h"
#include "gui/Controlli.h"
#include "gui/SchermiDiProva.h"
#include "gui/analysis/spoglio.h"
#include "gui/cruciverba/CruciverbaSpoglio.h"
#include "gui/platform/Twip.h"
#include "gui/retailer/bank/StampaSingola.h"
#include "gui/systems/ElencoFile.h"

namespace zef::test {
namespace {

QString Testo(std::string_view t) {
  return QString::fromUtf8(t.data(), static_cast<int>(t.size()));
}

// The grid as its table makes it: the same count, heads and widths as a fresh grid of the same
// fonts given the table, every head whole.
void SegueLaTabella(const QTableWidget* g, std::span<const ColonnaGriglia> tabella) {
  ASSERT_NE(g, nullptr);
  QTableWidget prova;
  prova.setFont(g->font());
  prova.horizontalHeader()->setFont(g->horizontalHeader()->font());
  ColonneDaTabella(&prova, tabella);
  ASSERT_EQ(g->columnCount(), static_cast<int>(tabella.size())) << g->objectName().toStdString();
  const QFontMetrics fm(g->horizontalHeader()->font());
  for (int c = 0; c < g->columnCount(); ++c) {
    const QTableWidgetItem* h = g->horizontalHeaderItem(c);
    ASSERT_NE(h, nullptr) << g->objectName().toStdString() << " " << c;
    EXPECT_EQ(h->text(), Testo(tabella[static_cast<std::size_t>(c)].testa))
        << g->objectName().toStdString() << " " << c;
    EXPECT_EQ(g->columnWidth(c), prova.columnWidth(c)) << g->objectName().toStdString() << " " << c;
    EXPECT_GT(g->columnWidth(c), fm.horizontalAdvance(h->text()))
        << g->objectName().toStdString() << " " << c;
  }
}

}  // namespace

TEST(GriglieVincite, OgniGrigliaSegueLaSuaTabella) {
  StatoDiProva p;
  {
    spoglio w(p.s);
    const QAbstractItemModel* m = w.MSFVincite->model();
    ASSERT_EQ(m->columnCount(), static_cast<int>(kTabellaVincite.size()));
    for (int c = 0; c < m->columnCount(); ++c)
      EXPECT_EQ(m->headerData(c, Qt::Horizontal).toString(),
                Testo(kTabellaVincite[static_cast<std::size_t>(c)].testa))
          << c;
    EXPECT_EQ(w.MSFVincite->horizontalHeader()->minimumSectionSize(),
              Pixel(kTabellaVincite[1].twip));
  }
  // Every head whole, and the windows still inside a 1024 x 768 screen.
  const QRect area = SchermoDiProva(QSize(1024, 768))->availableGeometry();
  {
    gui::CruciverbaSpoglio w(p.s);
    EXPECT_LE(w.width(), area.width());
    auto* linee = Controllo<QTableWidget>(w, QStringLiteral("MSFPunT"));
    SegueLaTabella(linee, kTabellaPuntiLinea);
    // A check clears the table and writes it again: the heads stay.
    w.SpoglioVai_Click(1);
    SegueLaTabella(linee, kTabellaPuntiLinea);
  }
  {
    gui::StampaSingola g(p.s);
    SulloSchermoDiProva(g, QSize(1024, 768));
    g.show();
    g.CommSpoEsci_Click(0);
    QApplication::processEvents();
    EXPECT_TRUE(area.contains(g.geometry())) << g.geometry().width();
    SegueLaTabella(Controllo<QTableWidget>(g, QStringLiteral("MSFlRisultato")),
                   kTabellaRisultatoBanco);
    SegueLaTabella(Controllo<QTableWidget>(g, QStringLiteral("MSFlexSpogRidotto")),
                   kTabellaSpoglioBanco);
  }
}

}  // namespace zef::test
