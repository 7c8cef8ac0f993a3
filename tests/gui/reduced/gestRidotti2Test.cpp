// "Ridotti Automatici:": from its menu entry; requests, board, generation into columns, saving,
// and the state kept for the next opening.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

#include "core/TestStato.h"
#include "gui/reduced/gestRidotti2.h"
#include "gui/shell/KVZZefiranto.h"
#include "gui/shell/RegistroComandi.h"

namespace zef::test {
namespace {

using gui::gestRidotti2;

int Riga(const gestRidotti2& g, const QString& codice) {
  for (int r = 0; r < g.RigheElenco(); ++r)
    if (g.MSFGestioneS->item(r, 7)->text().startsWith(codice)) return r;
  return -1;
}

TEST(gestRidotti2, DalMenuGeneraSalvaERicorda) {
  StatoDiProva p;
  KVZZefiranto w(p.s);
  ASSERT_TRUE(w.Carica(nullptr));
  p.s.pronostico.StatoNumeri[4] = 1;
  const auto principale = p.s.pronostico.StatoNumeri;

  QAction* voce = w.findChild<QAction*>(QStringLiteral("VoceRidottiAutomatici"));
  ASSERT_NE(voce, nullptr);
  EXPECT_TRUE(voce->isEnabled());
  EXPECT_TRUE(voce->isVisible());
  bool aperta = false;
  QTimer::singleShot(0, [&] {
    if (auto* g = qobject_cast<gestRidotti2*>(QApplication::activeModalWidget())) {
      aperta = true;
      g->Command1[14]->click();
    }
  });
  w.Comandi().Esegui(QStringLiteral("RidottiAutomatici"));
  EXPECT_TRUE(aperta);

  {
    gestRidotti2 g(w);
    const int tutte = g.RigheElenco();
    ASSERT_GT(tutte, 100);
    g.OptRid_Click(3);
    ASSERT_GT(g.RigheElenco(), 0);
    EXPECT_LT(g.RigheElenco(), tutte);
    for (int r = 0; r < g.RigheElenco(); ++r)
      ASSERT_TRUE(g.MSFGestioneS->item(r, 3)->text().startsWith(QLatin1String("3  punti su  ")));

    g.CalcSviluppo_Click(13);
    EXPECT_EQ(g.Labpron->text(), QStringLiteral("90"));
    g.ImpostaNumeroQuadrante(5, 0);  // a marked number goes out
    EXPECT_EQ(g.NumeriFinestra()[5], 0);
    g.ImpostaNumeroQuadrante(5, 0);  // an unmarked one becomes fixed
    EXPECT_EQ(g.NumeriFinestra()[5], 2);

    const int r = Riga(g, QStringLiteral("R6N10F0G36"));
    ASSERT_GE(r, 0);
    for (int i = 0; i < 3; ++i) g.CambiaRichiesta(r, 1);
    g.CambiaRichiesta(r, -1);
    g.CambiaRichiesta(r, 1);
    EXPECT_EQ(g.MSFGestioneS->item(r, 0)->text(), QStringLiteral("3"));
    const int colonne = g.MSFGestioneS->item(r, 6)->text().toInt();
    ASSERT_GT(colonne, 0);
    EXPECT_EQ(g.Label3->text(), QStringLiteral("Sist. 3"));
    EXPECT_EQ(g.Label5->text(), QStringLiteral("Colo. %1").arg(3 * colonne));

    g.Command1[2]->click();
    ASSERT_EQ(g.CombNomiS->count(), 3);
    EXPECT_EQ(g.CombNomiS->itemText(2), QStringLiteral("rex3"));
    EXPECT_EQ(p.s.colonne.ColonneInMemoria, 3 * colonne);
    EXPECT_TRUE(g.Command1[8]->isVisibleTo(&g));
    g.Command1[8]->click();
    EXPECT_FALSE(p.Leggi("kvz/rex.sse").empty());
    g.Command1[5]->click();
  }
  // Closing put the program back.
  EXPECT_EQ(p.s.pronostico.StatoNumeri, principale);
  EXPECT_EQ(p.s.colonne.ColonneInMemoria, 0);
  const std::string cna = p.Leggi("kvz/rex.cna");
  EXPECT_GT(std::count(cna.begin(), cna.end(), '\n'), 0);

  gestRidotti2 g(w);
  EXPECT_TRUE(g.OptRid[3]->isChecked());
  const int r = Riga(g, QStringLiteral("R6N10F0G36"));
  ASSERT_GE(r, 0);
  EXPECT_EQ(g.MSFGestioneS->item(r, 0)->text(), QStringLiteral("3"));
  EXPECT_EQ(g.Label3->text(), QStringLiteral("Sist. 3"));
  EXPECT_EQ(g.NumeriFinestra()[5], 2);
  EXPECT_EQ(g.NumeriFinestra()[6], 1);
  // Too many requests: the notice, and nothing changes.
  for (int i = 0; i < 997; ++i) g.CambiaRichiesta(r, 1);
  const size_t prima = p.avvisi.mostrati.size();
  g.CambiaRichiesta(r, 1);
  ASSERT_EQ(p.avvisi.mostrati.size(), prima + 1);
  EXPECT_EQ(p.avvisi.mostrati.back().titolo, "Max 1000:");
  EXPECT_EQ(g.MSFGestioneS->item(r, 0)->text(), QStringLiteral("1000"));
  g.CambiaRichiesta(r, -1);
  EXPECT_EQ(g.MSFGestioneS->item(r, 0)->text(), QStringLiteral("999"));
}

}  // namespace
}  // namespace zef::test
