#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "core/TestStato.h"
#include "gui/Controlli.h"
#include "gui/reduced/Ridotti.h"
#include "gui/systems/GestioneRidotto.h"

namespace zef {
namespace {

using test::TestoCella;

// A settings file whose header states `colonne` final columns.
std::string Testa(int colonne) {
  std::string t;
  for (int i = 1; i <= 20; ++i) t += " " + std::to_string(i == 9 ? colonne : 0) + " ";
  return t + "\r\n";
}

TEST(GestioneRidotto, ElencaApreEdElimina) {
  test::StatoDiProva p;
  p.Scrivi("ridotti/mio.rid",
           " 2 \r\n 7 \r\n 0 \r\n 5 \r\n*\r\n01 02 03 04 05 06 \r\n01 02 03 04 05 07 \r\n");
  p.Scrivi("ridotti/vuoto.rid", "");
  p.Scrivi("kvz/mio.sse", Testa(10000));
  p.Scrivi("kvz/mio.cna", "x");
  p.Scrivi("kvz/grande.sse", Testa(10001));
  p.Scrivi("kvz/grande.cna", "x");
  GestioneRidotto w(p.s);
  w.show();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Ridotti personali:"));
  ASSERT_EQ(w.MSFGestioneS->rowCount(), 3);
  EXPECT_EQ(TestoCella(w.MSFGestioneS, 0, 0), QStringLiteral("Ridotto"));
  EXPECT_EQ(TestoCella(w.MSFGestioneS, 0, 2), QStringLiteral(" 2"));
  EXPECT_EQ(TestoCella(w.MSFGestioneS, 1, 1), QStringLiteral("vuoto"));
  EXPECT_EQ(TestoCella(w.MSFGestioneS, 1, 2), QString());
  EXPECT_EQ(TestoCella(w.MSFGestioneS, 2, 0), QStringLiteral("Sistema"));
  EXPECT_EQ(TestoCella(w.MSFGestioneS, 2, 2), QStringLiteral(" 10000"));
  // A system is never deleted here.
  w.MSFGestioneS->setCurrentCell(2, 2);
  w.CommGestione_Click();
  ASSERT_EQ(p.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(*p.avvisi.mostrati[0].titolo, "Questo e un Sistema!");
  EXPECT_TRUE(std::filesystem::exists(p.s.dati.Percorso("kvz/mio.sse")));
  // F1 does nothing; Delete asks about the reduced system, No keeps it, Sì deletes it.
  w.MSFGestioneS->setCurrentCell(1, 1);
  QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(w.MSFGestioneS, &f1);
  EXPECT_TRUE(w.isVisible());
  p.avvisi.risposte = {2, 1};
  QKeyEvent canc(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  QApplication::sendEvent(w.MSFGestioneS, &canc);
  EXPECT_TRUE(std::filesystem::exists(p.s.dati.Percorso("ridotti/vuoto.rid")));
  QApplication::sendEvent(w.MSFGestioneS, &canc);
  EXPECT_EQ(*p.avvisi.mostrati.back().titolo, "Ridotto personale  = vuoto.rid");
  EXPECT_FALSE(std::filesystem::exists(p.s.dati.Percorso("ridotti/vuoto.rid")));
  ASSERT_EQ(w.MSFGestioneS->rowCount(), 2);
  // Opening hands back the name with the extension of its kind; any key opens.
  w.MSFGestioneS->setCurrentCell(1, 2);
  QKeyEvent invio(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(w.MSFGestioneS, &invio);
  EXPECT_EQ(w.Scelta(), "mio.cna");
  EXPECT_FALSE(w.isVisible());
}

TEST(GestioneRidotto, UltimaRigaSvuotata) {
  test::StatoDiProva p;
  p.Scrivi("ridotti/solo.rid", " 0 \r\n 6 \r\n 0 \r\n 5 \r\n*\r\n");
  GestioneRidotto w(p.s);
  p.avvisi.risposte = {1};
  w.CommGestione_Click();
  ASSERT_EQ(w.MSFGestioneS->rowCount(), 1);
  EXPECT_EQ(TestoCella(w.MSFGestioneS, 0, 1), QString());
  // A blank row asks nothing and opens nothing.
  w.CommGestione_Click();
  EXPECT_EQ(p.avvisi.mostrati.size(), 1u);
  w.CommApri_Click();
  EXPECT_FALSE(w.Scelta());
}

TEST(GestioneRidotto, SiApreDallEditorDeiRidotti) {
  test::StatoDiProva p;
  p.Scrivi("ridotti/mio.rid", " 0 \r\n 6 \r\n 0 \r\n 5 \r\n*\r\n");
  auto resto = test::RispondiModali({{QStringLiteral("GestioneRidotto"), [](QWidget* w) {
                                        static_cast<GestioneRidotto*>(w)->CommApri_Click();
                                      }}});
  EXPECT_EQ(gui::Ridotti::ScegliFile(p.s, nullptr), "mio.rid");
  EXPECT_TRUE(resto->empty());
}

}  // namespace
}  // namespace zef
