#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>

#include "core/TestStato.h"
#include "core/state/DepositoColonne.h"
#include "gui/SchermiDiProva.h"
#include "gui/analysis/spoglio.h"
#include "gui/platform/Shell.h"

namespace zef {
namespace {

void Sistema(test::StatoDiProva& p, int colonne) {
  ASSERT_TRUE(p.s.colonne.Dimensiona(1000));
  for (int i = 0; i < colonne; ++i) {
    Colonna6 c = {1, 2, 3, 4, 5, static_cast<std::uint8_t>(10 + i)};
    if (i % 3) c = {20, 21, 22, 23, 24, 25};
    p.s.colonne.Memorizza(c.data());
  }
  p.s.colonne.ColonneTotali = colonne;
  p.s.esecuzione.NomeSistema = "kvz0";
}

}  // namespace

TEST(spoglio, ApreEControllaSubito) {
  test::StatoDiProva p;
  Sistema(p, 12);
  p.Scrivi("garv/colonnavincente.txt", " 1 \r\n 1 \r\n 1 \r\n 0 \r\n");
  spoglio w(p.s);
  w.show();
  QApplication::processEvents();  // activation runs the check once
  EXPECT_EQ(w.Corsa().ConteggioPunti[3], 4);
  EXPECT_EQ(w.Corsa().righe[w.Corsa().rigaTotali][0], "Vincite");
  EXPECT_EQ(w.MSFSpoglio->item(0, 0)->background().color(), QColor(255, 0, 0));
  EXPECT_EQ(w.MSFSpoglio->item(6, 6)->background().color(), QColor(0, 255, 0));
  EXPECT_EQ(w.Label3->text(), QStringLiteral(" 6"));
  EXPECT_EQ(p.s.spoglio.NumeriSpoglio, 6);

  // The board: clicks mark numbers; a seventh is refused.
  w.SpoglioVai_Click(0);
  for (int n = 1; n <= 7; ++n) w.TabelloneClic((n - 1) / 7, (n - 1) % 7, Qt::LeftButton);
  EXPECT_EQ(ContaEstratti(p.s), 6);
  EXPECT_EQ(w.PulsanteMouse, 1);
  EXPECT_EQ(w.MSFSpoglio->item(0, 6)->background().color(), QColor(0, 0, 0));
  w.SpoglioVai_Click(1);
  EXPECT_EQ(w.Corsa().ConteggioPunti[6], 0);
  EXPECT_EQ(w.Corsa().ConteggioPunti[5], 4);
  w.SpoglioVai_Click(6);
  EXPECT_TRUE(w.MSFVincite->isVisible());
  EXPECT_EQ(w.MSFVincite->model()->rowCount(), w.Corsa().rigaTotali);

  // Keys: "S" seven times from (0, 0) marks 1..6, refuses 7 and stops on (1, 0).
  w.SpoglioVai_Click(0);
  w.MSFSpoglio->setCurrentCell(0, 0);
  for (int i = 0; i < 7; ++i) {
    QKeyEvent tasto(QEvent::KeyPress, Qt::Key_S, Qt::NoModifier, QStringLiteral("S"));
    QApplication::sendEvent(w.MSFSpoglio, &tasto);
  }
  EXPECT_EQ(ContaEstratti(p.s), 6);
  EXPECT_EQ(p.s.spoglio.NumeriEstratti[7], 0);
  EXPECT_EQ(w.MSFSpoglio->currentRow(), 1);
  EXPECT_EQ(w.MSFSpoglio->currentColumn(), 0);

  w.close();
  EXPECT_EQ(p.s.spoglio.NumeriSpoglio, 0);
  EXPECT_EQ(p.Leggi("garv/colonnavincente.txt").substr(0, 10), " 1 \r\n 1 \r\n");
}

TEST(spoglio, SpogliaTuttiISistemiMostraLeRighe) {
  test::StatoDiProva p;
  Sistema(p, 3);
  p.Scrivi("kvz/mio.sse", " 1  2  3  4  5  6  7  8  2  0 \r\n");
  p.Scrivi("kvz/mio.cna", " 1  2  3  4  5  7 \r\n 1  2  30  31  32  33 \r\n");
  spoglio w(p.s);
  w.PulsanteMouse = 1;
  w.show();
  QApplication::processEvents();
  for (int n = 1; n <= 6; ++n) p.s.spoglio.NumeriEstratti[n] = 1;
  w.SpoglioVai_Click(4);
  EXPECT_TRUE(w.MSFVincite->isVisible());
  const QAbstractItemModel* m = w.MSFVincite->model();
  EXPECT_EQ(m->headerData(7, Qt::Horizontal).toString(), QStringLiteral("Colonne"));
  ASSERT_GE(m->rowCount(), 1);
  EXPECT_EQ(m->index(0, 0).data().toString(), QStringLiteral("   Vincite   mio.cna"));
  EXPECT_EQ(m->index(0, 5).data().toString(), QStringLiteral(" 1"));
  EXPECT_EQ(m->index(0, 7).data().toString(), QStringLiteral(" 2"));
  EXPECT_TRUE(w.SpoglioVai[4]->isEnabled());
  w.close();
}

TEST(spoglio, ChiusuraDuranteLoSpoglio) {
  test::StatoDiProva p;
  Sistema(p, 3);
  spoglio w(p.s);
  w.PulsanteMouse = 1;  // no automatic check
  w.show();
  QApplication::processEvents();
  w.Corsa().stato = StatoCorsa::Avvio;
  EXPECT_FALSE(w.close());
  EXPECT_EQ(w.Corsa().stato, StatoCorsa::Esci);
  EXPECT_TRUE(w.isVisible());
  w.Corsa().stato = StatoCorsa::Inattivo;
  EXPECT_TRUE(w.close());
}

TEST(spoglio, EstrazioniDellArchivioEColonnaCasuale) {
  test::StatoDiProva p;
  Sistema(p, 6);
  p.Scrivi("garv/archivio.cna",
           "01-02-03-04-05-062001-01-2000\r\n20-21-22-23-24-250108-01-2000\r\n");
  spoglio w(p.s);
  w.PulsanteMouse = 1;
  w.show();
  QApplication::processEvents();
  EXPECT_EQ(w.LabArch->text(), QStringLiteral("Del 08-01-2000"));
  w.CommArc_Click(3);  // the latest draw
  EXPECT_EQ(w.Corsa().ConteggioPunti[6], 4);
  w.CommArc_Click(0);
  EXPECT_EQ(w.Corsa().ConteggioPunti[5], 2);
  EXPECT_EQ(w.LabArch->text(), QStringLiteral("Del 01-01-2000"));
  EXPECT_EQ(p.s.spoglio.NumeriEstratti[20], 2);

  for (int n = 1; n <= 6; ++n) p.s.pronostico.StatoNumeri[n] = 1;
  w.SpoglioVai_Click(8);
  EXPECT_EQ(ContaEstratti(p.s), 6);
  EXPECT_EQ(w.Corsa().ConteggioPunti[5], 2);  // columns 1 2 3 4 5 x score 5
  w.close();
}

// The column an earlier check left on the board opens under its own name, not under the date of
// the archive's latest draw; the latest draw's own numbers keep the date.
TEST(spoglio, LaColonnaPrecedenteNonPrendeLaData) {
  for (const bool ultima : {false, true}) {
    test::StatoDiProva p;
    Sistema(p, 6);
    p.Scrivi("garv/archivio.cna",
             "01-02-03-04-05-062001-01-2000\r\n20-21-22-23-24-250108-01-2000\r\n");
    std::string colonna;
    for (int n = 1; n <= 48; ++n) {
      const bool estratto = ultima ? n >= 20 && n <= 25 : n <= 6;
      colonna += estratto ? " 1 \r\n" : " 0 \r\n";
    }
    p.Scrivi("garv/colonnavincente.txt", colonna);
    spoglio w(p.s);
    EXPECT_EQ(w.LabArch->text(), ultima ? QStringLiteral("Del 08-01-2000")
                                        : QStringLiteral("Colonna dello spoglio precedente"))
        << ultima;
    w.close();
  }
}

// Figures of eight digits (the columns of 48 numbers) stay whole: the count over each bar inside
// its own 770 twips, every column of the winnings grid as wide as its head and its figures.
TEST(spoglio, CifreLungheNonTagliate) {
  test::StatoDiProva p;
  Sistema(p, 12);
  spoglio w(p.s);
  test::SulloSchermoDiProva(w, QSize(1280, 1024));  // room for the widened grid
  w.show();
  QApplication::processEvents();
  EXPECT_EQ(w.width(), Pixel(9900));  // the hidden grid asks for nothing
  CorsaSpoglio& c = w.Corsa();
  auto* grafico = w.findChild<QWidget*>(QStringLiteral("Grafico"));
  ASSERT_TRUE(grafico);
  for (int k : {0, 3, 6}) {
    for (auto& t : c.SpogRis) t.clear();
    c.SpogRis[k] = " 12271512";
    QImage img(grafico->size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    grafico->render(&img);
    // The band of the counts, left of the percent scale.
    const int sopra = Pixel(560) - grafico->y(), x0 = Pixel(3590 + 810 * k + 20) - grafico->x();
    const int scala = Pixel(9330) - grafico->x();
    int minX = img.width(), maxX = -1;
    for (int y = std::max(0, sopra); y < sopra + 16 && y < img.height(); ++y)
      for (int x = 0; x < scala; ++x)
        if (qGray(img.pixel(x, y)) < 80) {
          minX = std::min(minX, x);
          maxX = std::max(maxX, x);
        }
    ASSERT_GE(maxX, 0) << "class " << k;
    // The box clips: a count cut short fills it to both edges.
    EXPECT_GT(minX, x0) << "class " << k;
    EXPECT_LT(maxX, x0 + Pixel(770) - 1) << "class " << k;
  }

  for (auto& riga : c.righe)
    for (int col = 1; col <= 7; ++col)
      if (!riga[col].empty()) riga[col] = " 12271512";
  w.SpoglioVai_Click(6);
  QApplication::processEvents();
  const QFontMetrics fm(w.MSFVincite->font());
  const QFontMetrics fmTesta(w.MSFVincite->horizontalHeader()->font());
  for (int col = 0; col < 8; ++col) {
    const QString testa = w.MSFVincite->model()->headerData(col, Qt::Horizontal).toString();
    EXPECT_GT(w.MSFVincite->columnWidth(col), fmTesta.horizontalAdvance(testa)) << col;
    EXPECT_GT(w.MSFVincite->columnWidth(col), fm.horizontalAdvance(QStringLiteral(" 12271512")))
        << col;
  }
  // Every column in view, without scrolling, and the grid inside the window.
  QApplication::processEvents();  // the widening is queued
  EXPECT_EQ(w.MSFVincite->horizontalScrollBar()->maximum(), 0);
  EXPECT_LE(w.MSFVincite->geometry().right(), w.width());
  EXPECT_GT(w.width(), Pixel(9900));
  // Back to the chart, back to the design's width.
  w.SpoglioVai_Click(5);
  QApplication::processEvents();
  EXPECT_EQ(w.width(), Pixel(9900));
}

}  // namespace zef
