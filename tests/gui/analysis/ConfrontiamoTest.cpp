// The comparison with the archive: a run fills the lists and the statistics, a stop keeps what
// was listed, the search settings come before a run.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "core/ArchivioDiProva.h"
#include "core/development/AvviaSviluppo.h"
#include "core/engines/AiutiSviluppo.h"
#include "gui/analysis/Confrontiamo.h"

namespace zef::test {
namespace {

using gui::Confrontiamo;

// The integral system of 1..7 and three draws: 1..6 (one column with 6 points, six with 5),
// none of the numbers, then only the 7.
struct Integrale : StatoSviluppo {
  Integrale() {
    Gioca(7);
    AvanzamentoDiProva av;
    AvviaSviluppo(s, av);
    Scrivi(kFileArchivioInGioco, RigaEstrazione({1, 2, 3, 4, 5, 6}) +
                                     RigaEstrazione({40, 41, 42, 43, 44, 45}) +
                                     RigaEstrazione({7, 20, 21, 22, 23, 24}));
    s.ConcorsiInGioco = 3;
  }
};

QString Cella(QTableWidget* g, int r, int c) {
  return g->item(r, c) ? g->item(r, c)->text() : QString();
}

TEST(Confrontiamo, CorsaCompletaStopERicerca) {
  Integrale t;
  Confrontiamo w(t.s);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Confronta Sistema Archivio:"));
  EXPECT_EQ(Cella(w.MSFLStatistiche, 6, 0), QStringLiteral("6 ="));
  w.Esci_Click(1);
  EXPECT_FALSE(w.InCorso());
  EXPECT_EQ(w.Esci[0]->text(), QStringLiteral("Chiudi"));
  EXPECT_EQ(w.LabConfronto[0]->text(), QStringLiteral("8"));
  EXPECT_EQ(w.LabConfronto[5]->text(), QStringLiteral("6"));
  ASSERT_EQ(w.MSFlexGrid6->rowCount(), 2);
  EXPECT_EQ(
      Cella(w.MSFlexGrid6, 0, 0),
      QStringLiteral("0    0       0       0      0     6   1  01-02-03-04-05-06 [01-02-2016]"));
  EXPECT_TRUE(Cella(w.MSFlexGrid6, 1, 0).startsWith(QStringLiteral("1    6 ")));
  ASSERT_EQ(w.MSFlexGrid1->rowCount(), 1);
  EXPECT_EQ(Cella(w.MSFlexGrid1, 0, 0), QStringLiteral("2016  6      0      0      0     6    1"));
  // 6 points: once, three draws per occurrence, two draws ago, cycle 2 / 3.
  EXPECT_EQ(Cella(w.MSFLStatistiche, 6, 1), QStringLiteral(" 1"));
  EXPECT_EQ(Cella(w.MSFLStatistiche, 6, 2), QStringLiteral("3,00"));
  EXPECT_EQ(Cella(w.MSFLStatistiche, 6, 3), QStringLiteral(" 2"));
  EXPECT_EQ(Cella(w.MSFLStatistiche, 6, 4), QStringLiteral(" 2"));
  EXPECT_EQ(Cella(w.MSFLStatistiche, 6, 5), QStringLiteral("0,67"));
  // 2 points never: delay and gap are every draw.
  EXPECT_EQ(Cella(w.MSFLStatistiche, 2, 1), QStringLiteral(" 0"));
  EXPECT_EQ(Cella(w.MSFLStatistiche, 2, 3), QStringLiteral(" 3"));

  // A stop after the first draw: what was listed stays, the statistics are not written again.
  w.MSFLStatistiche->item(6, 1)->setText(QString());
  QTimer::singleShot(0, &w, [&] { w.Esci[0]->click(); });
  w.Esci_Click(1);
  EXPECT_FALSE(w.InCorso());
  EXPECT_EQ(w.MSFlexGrid6->rowCount(), 1);
  EXPECT_EQ(w.MSFlexGrid1->rowCount(), 0);  // the year in progress has no row
  EXPECT_EQ(Cella(w.MSFLStatistiche, 6, 1), QString());
  EXPECT_EQ(w.Esci[0]->text(), QStringLiteral("Chiudi"));

  // The search settings, then a run; no draws in play: nothing is run.
  int ricerche = 0;
  auto gancio = Confrontiamo::Ricerca;
  Confrontiamo::Ricerca = [&](Stato& s, QWidget*) {
    ++ricerche;
    s.ConcorsiInGioco = 0;
  };
  w.Esci_Click(2);
  Confrontiamo::Ricerca = gancio;
  EXPECT_EQ(ricerche, 1);
  EXPECT_EQ(w.RicercaUsata, 1);
  EXPECT_EQ(w.LabConfronto[0]->text(), QStringLiteral("0"));
  EXPECT_EQ(w.MSFlexGrid6->rowCount(), 1);
}

}  // namespace
}  // namespace zef::test
