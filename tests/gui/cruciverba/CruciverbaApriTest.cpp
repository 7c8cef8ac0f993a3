#include <gtest/gtest.h>

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <optional>
#include <string>

#include "core/TestStato.h"
#include "core/cruciverba/FileSchema.h"
#include "core/cruciverba/SchemaCruciverba.h"
#include "gui/Controlli.h"
#include "gui/cruciverba/CruciverbaApri.h"

namespace zef::gui {
namespace {

// Saves a scheme of giu x lato cells (no number twice in a line, a block) as nome.
void Salva(Stato& s, const std::string& nome, int giu, int lato, int principale) {
  StatoCruciverba& c = s.cruciverba;
  c = StatoCruciverba{};
  c.RigheCruciverba = static_cast<std::uint8_t>(giu);
  c.ColonneCruciverba = static_cast<std::uint8_t>(lato);
  for (int a = 0; a < giu; ++a)
    for (int b = 0; b < lato; ++b)
      c.CelleCruciverba[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] =
          static_cast<std::int16_t>(1 + (2 * a + b) % 48);
  c.CelleCruciverba[0][1] = 200;
  c.DiagonalePrincipale = static_cast<std::uint8_t>(principale);
  ASSERT_TRUE(SalvaSchema(s, nome));
}

TEST(CruciverbaApri, ElencoAnteprimaAperturaEdEliminazione) {
  test::StatoDiProva p;
  Stato& s = p.s;
  Salva(s, "kvz1", 15, 20, 0);
  Salva(s, "kvz2", 8, 8, 1);
  p.Scrivi("andor/rotto.sck", " 8  8 \r\n 0 0 0 0 0\r\n 1 2 tre\r\n");
  s.cruciverba.NomeSchema = "corrente";
  s.sistemi.SorgenteColonne = "R6N07F0G36V01";
  {
    CruciverbaApri w(s);
    auto* elenco = test::Controllo<QTableWidget>(w, QStringLiteral("MSFGestioneS"));
    ASSERT_EQ(elenco->rowCount(), 3);
    EXPECT_EQ(test::TestoCella(elenco, 0, 0), QStringLiteral("Schema Cruciverba"));
    EXPECT_EQ(test::TestoCella(elenco, 0, 2), QStringLiteral(" 15   x   20"));
    EXPECT_EQ(test::TestoCella(elenco, 2, 2), QStringLiteral("danneggiato"));
    // The first scheme is selected and previewed.
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Apri Sistema   = kvz1.sck"));
    EXPECT_EQ(test::Controllo<QLabel>(w, QStringLiteral("Label0"))->text(),
              QStringLiteral("  Verticale     = 15"));
    EXPECT_EQ(test::Controllo<QLabel>(w, QStringLiteral("Label1"))->text(),
              QStringLiteral("  Orizzontale = 20"));
    auto* anteprima = test::Controllo<QTableWidget>(w, QStringLiteral("MsCruc"));
    EXPECT_EQ(anteprima->rowCount(), 15);
    EXPECT_EQ(anteprima->item(0, 1)->background().color(), QColor(2, 2, 2));
    // The second; its diagonal option cannot be changed here.
    elenco->setCurrentCell(1, 2);
    EXPECT_EQ(elenco->currentColumn(), 1);
    auto* principali = test::Controllo<QCheckBox>(w, QStringLiteral("Check1_0"));
    EXPECT_TRUE(principali->isChecked());
    principali->click();
    EXPECT_TRUE(principali->isChecked());
    // The damaged file: a clear notice, the preview of the last good one stays.
    elenco->setCurrentCell(2, 1);
    auto* avviso = test::Controllo<QLabel>(w, QStringLiteral("Danneggiato"));
    EXPECT_FALSE(avviso->isHidden());
    EXPECT_TRUE(avviso->text().contains(QStringLiteral("rotto.sck")));
    EXPECT_EQ(anteprima->rowCount(), 8);
    // Closing without opening: nothing to open.
    test::Controllo<QPushButton>(w, QStringLiteral("ComChiudi"))->click();
    EXPECT_EQ(w.SchemaScelto(), std::nullopt);
    EXPECT_EQ(w.result(), QDialog::Rejected);
  }
  {
    // Delete the selected scheme after the question; then open the next.
    CruciverbaApri w(s);
    p.avvisi.risposteSiNo = {false, true};
    test::Controllo<QPushButton>(w, QStringLiteral("CommGestione"))->click();  // "No"
    EXPECT_TRUE(EsisteSchema(s, "kvz1"));
    test::Controllo<QPushButton>(w, QStringLiteral("CommGestione"))->click();
    EXPECT_FALSE(EsisteSchema(s, "kvz1"));
    EXPECT_EQ(p.avvisi.domandeSiNo.back(),
              "Eliminare il sistema  = kvz1\nEliminare questo sistema = kvz1");
    auto* elenco = test::Controllo<QTableWidget>(w, QStringLiteral("MSFGestioneS"));
    EXPECT_EQ(elenco->rowCount(), 2);
    EXPECT_EQ(test::Controllo<QLineEdit>(w, QStringLiteral("Text1"))->text(),
              QStringLiteral("kvz2"));
    QKeyEvent tasto(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(elenco, &tasto);  // any key opens
    EXPECT_EQ(w.SchemaScelto(), "kvz2.sck");
    EXPECT_EQ(w.result(), QDialog::Accepted);
  }
  // It answers with the choice: the state keeps the scheme in use and the pickers' file name.
  EXPECT_EQ(s.cruciverba.NomeSchema, "corrente");
  EXPECT_EQ(s.sistemi.SorgenteColonne, "R6N07F0G36V01");
}

TEST(CruciverbaApri, CartellaVuotaEUltimaRiga) {
  test::StatoDiProva p;
  Stato& s = p.s;
  {
    CruciverbaApri w(s);
    auto* elenco = test::Controllo<QTableWidget>(w, QStringLiteral("MSFGestioneS"));
    EXPECT_EQ(elenco->rowCount(), 1);
    test::Controllo<QPushButton>(w, QStringLiteral("CommGestione"))->click();  // asks nothing
    EXPECT_TRUE(p.avvisi.domandeSiNo.empty());
  }
  Salva(s, "solo", 6, 6, 0);
  CruciverbaApri w(s);
  p.avvisi.risposteSiNo = {true, true};
  auto* elenco = test::Controllo<QTableWidget>(w, QStringLiteral("MSFGestioneS"));
  test::Controllo<QPushButton>(w, QStringLiteral("CommGestione"))->click();
  EXPECT_FALSE(EsisteSchema(s, "solo"));
  EXPECT_EQ(elenco->rowCount(), 1);  // the last row stays with its name
  EXPECT_EQ(test::TestoCella(elenco, 0, 1), QStringLiteral("solo"));
  test::Controllo<QPushButton>(w, QStringLiteral("CommGestione"))->click();
  EXPECT_EQ(test::TestoCella(elenco, 0, 1), QString());
}

}  // namespace
}  // namespace zef::gui
