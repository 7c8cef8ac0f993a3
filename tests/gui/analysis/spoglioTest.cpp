#include "gui/analysis/spoglio.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>

#include "core/TestStato.h"
#include "core/state/DepositoColonne.h"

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
  for (int i = 0; i < 7; ++i) w.TabelloneTasto('S');
  EXPECT_EQ(ContaEstratti(p.s), 6);
  EXPECT_EQ(p.s.spoglio.NumeriEstratti[7], 0);
  EXPECT_EQ(w.MSFSpoglio->currentRow(), 1);
  EXPECT_EQ(w.MSFSpoglio->currentColumn(), 0);

  w.close();
  EXPECT_EQ(p.s.spoglio.NumeriSpoglio, 0);
  EXPECT_EQ(p.Leggi("garv/colonnavincente.txt").substr(0, 10), " 1 \r\n 1 \r\n");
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
  p.Scrivi("garv/archivio.cna", "01-02-03-04-05-062001-01-2000\r\n20-21-22-23-24-250108-01-2000\r\n");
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

}  // namespace zef
