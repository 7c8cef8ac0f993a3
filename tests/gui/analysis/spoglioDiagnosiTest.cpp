// The diagnosis grid of the hit-check window: " Debug " shows and fills it, "<>" keeps the failed
// rows only, an archive step refills it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>

#include "core/TestStato.h"
#include "core/state/DepositoColonne.h"
#include "gui/analysis/spoglio.h"
#include "gui/conditions/ApriCondizione.h"
#include "gui/conditions/editors/EditoriCifreEFiltri.h"
#include "gui/platform/Shell.h"
#include "gui/printing/preview/cPrinterPreview.h"

namespace zef {
namespace {

QString Testo(const QTableView* g, int r, int c) {
  return g->model()->data(g->model()->index(r, c)).toString();
}
QColor Sfondo(const QTableView* g, int r, int c) {
  return g->model()->data(g->model()->index(r, c), Qt::BackgroundRole).value<QColor>();
}

TEST(spoglioDiagnosi, DebugSoloSbagliateEArchivio) {
  test::StatoDiProva p;
  ASSERT_TRUE(p.s.colonne.Dimensiona(100));
  Colonna6 c = {1, 2, 3, 4, 5, 6};
  p.s.colonne.Memorizza(c.data());
  p.s.colonne.ColonneTotali = 1;
  p.s.esecuzione.NomeSistema = "kvz0";
  for (int n = 1; n <= 48; ++n) p.s.pronostico.StatoNumeri[n] = 1;
  // One filter column that the column 1..6 fails (2 points, only 0 allowed) and 20..25 passes;
  // one link, within its bounds, for rows that do not fail.
  ImpostazioneCondizioni& imp = p.s.condizioni;
  imp.CondizioneAttiva[0] = 1;
  imp.DimensionaColonneFiltro(1);
  for (int x : {1, 2, 40}) imp.NumeriColonneFiltro[1][x] = 1;
  imp.LivelliPuntiFiltro[1] = {1, 0, 0, 0, 0, 0, 0};
  imp.LinkAttivo[1] = 1;
  p.Scrivi("garv/colonnavincente.txt", " 1 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n");
  p.Scrivi("garv/archivio.cna",
           "01-02-03-04-05-062001-01-2000\r\n20-21-22-23-24-250108-01-2000\r\n");

  spoglio w(p.s);
  w.PulsanteMouse = 1;  // no automatic check
  w.show();
  QApplication::processEvents();
  QTableView* g = w.MSFlCondizion;
  EXPECT_FALSE(g->isVisible());
  EXPECT_TRUE(w.SpoglioVai[7]->isVisible());
  EXPECT_TRUE(w.SpoglioVai[7]->isEnabled());
  EXPECT_TRUE(w.SpoglioVai[9]->isVisible());
  EXPECT_EQ(g->columnWidth(0), Pixel(2500));
  EXPECT_EQ(g->columnWidth(1), Pixel(680));

  // " Debug " shows the grid in the taller window and fills it.
  w.SpoglioVai_Click(7);
  ASSERT_TRUE(g->isVisible());
  EXPECT_EQ(w.height(), Pixel(8448));
  EXPECT_EQ(g->height(), w.height() - Pixel(5500));
  EXPECT_EQ(g->model()->rowCount(), 16);  // the design's rows, the run's five at the top
  EXPECT_EQ(g->model()->columnCount(), 3);
  EXPECT_EQ(g->currentIndex(), g->model()->index(0, 0));
  EXPECT_EQ(Testo(g, 0, 0), QStringLiteral("Pronostico"));
  EXPECT_EQ(Testo(g, 0, 1), QStringLiteral(" 6"));
  EXPECT_EQ(Sfondo(g, 0, 1), QColor(192, 255, 192));
  EXPECT_EQ(Testo(g, 1, 0), QStringLiteral("Colonne filtro N° 1"));
  EXPECT_EQ(Testo(g, 1, 1), QStringLiteral(" 2"));
  EXPECT_EQ(Testo(g, 1, 2), QStringLiteral("1"));
  EXPECT_EQ(Sfondo(g, 1, 1), QColor(255, 0, 0));
  EXPECT_EQ(Sfondo(g, 1, 0), QColor(192, 255, 192));
  EXPECT_EQ(Testo(g, 2, 0), QStringLiteral("Link N°  1"));
  EXPECT_EQ(Sfondo(g, 2, 1), QColor(192, 255, 192));
  EXPECT_EQ(Testo(g, 5, 0), QString());

  // The pointer over a cell makes it current.
  const QPoint punto = g->visualRect(g->model()->index(2, 1)).center();
  QMouseEvent moto(QEvent::MouseMove, punto, g->viewport()->mapToGlobal(punto), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(g->viewport(), &moto);
  EXPECT_EQ(g->currentIndex(), g->model()->index(2, 1));

  // "<>": the failed rows alone, red, with column 2 empty, and one empty row.
  w.SpoglioVai_Click(9);
  EXPECT_TRUE(w.SoloRigheSbagliate());
  EXPECT_EQ(g->model()->rowCount(), 3);
  EXPECT_EQ(Testo(g, 1, 0), QStringLiteral("Colonne filtro N° 1"));
  EXPECT_EQ(Sfondo(g, 1, 1), QColor(255, 0, 0));
  EXPECT_EQ(Testo(g, 1, 2), QString());
  EXPECT_EQ(Testo(g, 2, 0), QString());
  w.SpoglioVai_Click(9);
  EXPECT_FALSE(w.SoloRigheSbagliate());
  EXPECT_EQ(g->model()->rowCount(), 5);  // grows from the short view to fit the run

  // An archive step reruns the check and, with the grid shown, the diagnosis.
  w.CommArc_Click(3);  // 20..25
  EXPECT_EQ(Testo(g, 1, 0), QStringLiteral("Colonne filtro"));
  EXPECT_EQ(Testo(g, 1, 1), QStringLiteral("OK"));
  EXPECT_EQ(Sfondo(g, 1, 1), QColor(192, 255, 192));
  EXPECT_TRUE(g->isEnabled());
  w.CommArc_Click(0);  // 1..6 again
  EXPECT_EQ(Testo(g, 1, 1), QStringLiteral(" 2"));

  // The listings go to the printer only after "Sì"; the failed-only one leaves the last row
  // current.
  ASSERT_TRUE(w.ComStampaDebug[1]->isVisible());
  int stampe = 0;
  auto gancio = spoglio::InviaStampa;
  spoglio::InviaStampa = [&](gui::cPrinterPreview& d) { stampe += d.Pages(); };
  p.avvisi.risposte = {2, 1, 1};
  w.ComStampaDebug[0]->click();
  EXPECT_EQ(stampe, 0);
  ASSERT_FALSE(p.avvisi.mostrati.empty());
  EXPECT_EQ(p.avvisi.mostrati.back().codice, 105);
  EXPECT_EQ(p.avvisi.mostrati.back().titolo->rfind("Stampante in corso... ", 0), 0u);
  w.ComStampaDebug[0]->click();
  w.ComStampaDebug[1]->click();
  spoglio::InviaStampa = gancio;
  EXPECT_EQ(stampe, 2);
  EXPECT_EQ(g->currentIndex().row(), g->model()->rowCount() - 1);

  // " Debug " again hides the grid; a check then leaves the grid as it was.
  w.SpoglioVai_Click(7);
  EXPECT_FALSE(g->isVisible());
  EXPECT_EQ(w.height(), Pixel(5600));
  w.CommArc_Click(3);
  EXPECT_EQ(Testo(g, 1, 1), QStringLiteral(" 2"));

  // "<>" on the hidden grid brings it into view with the failed rows only.
  w.SpoglioVai_Click(9);
  EXPECT_TRUE(g->isVisible());
  EXPECT_EQ(w.height(), Pixel(8448));
  EXPECT_EQ(g->model()->rowCount(), 2);  // 20..25 fails nothing: row 0 and an empty row
  w.close();
}

// A row of the grid opens its window through the one opener: not on a left click; a right click
// then checks the system again with the row still current.
TEST(spoglioDiagnosi, RigaApreLaSuaFinestra) {
  test::StatoDiProva p;
  ASSERT_TRUE(p.s.colonne.Dimensiona(100));
  Colonna6 c = {1, 2, 3, 4, 5, 6};
  p.s.colonne.Memorizza(c.data());
  p.s.colonne.ColonneTotali = 1;
  for (int n = 1; n <= 48; ++n) p.s.pronostico.StatoNumeri[n] = 1;
  p.s.esecuzione.NomeSistema = "kvz0";
  ImpostazioneCondizioni& imp = p.s.condizioni;
  imp.CondizioneAttiva[0] = 1;
  imp.DimensionaColonneFiltro(1);
  for (int x : {1, 2, 40}) imp.NumeriColonneFiltro[1][x] = 1;
  imp.LivelliPuntiFiltro[1] = {1, 0, 0, 0, 0, 0, 0};
  p.Scrivi("garv/colonnavincente.txt", " 1 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n");
  spoglio w(p.s);
  w.PulsanteMouse = 1;
  w.SpoglioVai_Click(7);
  ASSERT_GE(w.Diagnosi().righe.size(), 2u);
  ASSERT_EQ(w.Diagnosi().righe[1].Codice, kCodiceFiltri);
  int aperture = 0;
  RegistraEditore("ColonneFiltro", [&](Stato&, QWidget*) { ++aperture; });
  QTableView* g = w.MSFlCondizion;
  g->setCurrentIndex(g->model()->index(1, 1));
  w.MSFlCondizion_MouseUp(1);
  EXPECT_EQ(aperture, 0);
  w.MSFlCondizion_MouseUp(4);
  EXPECT_EQ(aperture, 1);
  w.MSFlCondizion_MouseUp(2);
  EXPECT_EQ(aperture, 2);
  EXPECT_EQ(g->currentIndex().row(), 1);
  EXPECT_EQ(w.PulsanteMouse, 2);
  w.MSFlCondizion_KeyUp();
  EXPECT_EQ(aperture, 3);
  RegistraEditoriCifreEFiltri();
}

}  // namespace
}  // namespace zef
