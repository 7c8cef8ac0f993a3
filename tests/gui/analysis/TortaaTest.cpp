// The sign distribution: counts of the columns in memory and in the overflow file, kept for the
// same system, and the notice of a system whose overflow file is missing.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QPushButton>
#include <QTableWidget>

#include "core/development/AvviaSviluppo.h"
#include "core/engines/AiutiSviluppo.h"
#include "core/printing/RegistratoreComandi.h"
#include "gui/analysis/Tortaa.h"
#include "gui/systems/GraficoVideo.h"

namespace zef::test {
namespace {

using gui::Tortaa;

// Development of 1 to 7 under the name kvz1, which the print heading and the missing-file notice
// quote. The kept counts are static and outlive a window, so they are emptied before and after
// each test; otherwise one test would open on another's counts.
struct Integrale : StatoSviluppo {
  Integrale() {
    Gioca(7);
    s.esecuzione.NomeSistema = "kvz1";
    AvanzamentoDiProva av;
    AvviaSviluppo(s, av);
    Tortaa::FrequenzaNumeriSistema = {};
  }
  ~Integrale() { Tortaa::FrequenzaNumeriSistema = {}; }
};

TEST(Tortaa, ConteggioTabellaERiapertura) {
  Integrale t;
  {
    Tortaa w(t.s);
    EXPECT_EQ(w.ValoriMostrati, 0);
    w.Esci_Click(1);
    // Each of 1..7 is in six of the seven columns: 58.29 + 0.5 mm high.
    EXPECT_TRUE(w.Grafico->PictNome[1].visibile);
    // In twips, 1440 to the inch, 58.79 mm comes to 3333.
    EXPECT_EQ(w.Grafico->PictNome[1].height, 3333);
    EXPECT_EQ(w.Grafico->PictNome[1].suggerimento, QStringLiteral(" 6 "));
    EXPECT_FALSE(w.Grafico->PictNome[8].visibile);
    EXPECT_EQ(w.MSFLStatistiche->item(0, 1)->text(), QStringLiteral(" 6"));
    // Label and count columns alternate, ten numbers to a pair: 48 falls in the fifth pair, row 7,
    // with its label in column 8 and its count in column 9.
    EXPECT_EQ(w.MSFLStatistiche->item(7, 9)->text(), QStringLiteral(" 0"));
    EXPECT_EQ(w.MSFLStatistiche->item(7, 8)->text(), QStringLiteral(" 48 ="));
    EXPECT_TRUE(w.Frame1->isHidden());
    w.Esci_Click(2);
    EXPECT_FALSE(w.Frame1->isHidden());
  }
  // The first window is gone, yet the new one fills its table from the static counts without a
  // click; its bars have no tooltip yet.
  Tortaa w(t.s);
  EXPECT_EQ(w.ValoriMostrati, 1);
  EXPECT_EQ(w.MSFLStatistiche->item(6, 1)->text(), QStringLiteral(" 6"));
  EXPECT_TRUE(w.Grafico->PictNome[7].suggerimento.isEmpty());
}

TEST(Tortaa, StampaDellaFinestra) {
  Integrale t;
  Tortaa w(t.s);
  w.Esci_Click(1);
  bool vista = false;
  auto gancio = Tortaa::MostraAnteprima;
  Tortaa::MostraAnteprima = [&](ZadaRodez& z) {
    vista = true;
    EXPECT_TRUE(w.Esci[2]->isHidden());
    EXPECT_TRUE(w.ComStampa->isHidden());
    ASSERT_EQ(z.PagineTotAnteprima(), 1);
    // A failed ASSERT leaves only the lambda, so the hook, which captures locals by reference, is
    // still put back below.
    const auto& c = z.Pagine()[0].Param;
    ASSERT_EQ(c.size(), 5u);
    EXPECT_EQ(std::get<std::string>(c[2].P[2]), "Nome Sistema = kvz1");
    EXPECT_EQ(c[4].Comando, CmdPrintPicture);
    EXPECT_EQ(std::get<float>(c[4].P[0]), 20.0f);
  };
  w.ComStampa->click();
  Tortaa::MostraAnteprima = gancio;
  EXPECT_TRUE(vista);
  EXPECT_FALSE(w.Esci[2]->isHidden());
  EXPECT_EQ(w.ValoriMostrati, 10);
}

TEST(Tortaa, FileEccedenteMancante) {
  Integrale t;
  // Three columns more than memory holds force the count to look for the overflow file.
  t.s.colonne.ColonneTotali = t.s.colonne.ColonneInMemoria + 3;
  Tortaa w(t.s);
  w.Esci_Click(1);
  ASSERT_EQ(t.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(t.avvisi.mostrati[0].titolo,
            std::optional<std::string>("Sistema senza sviluppato = kvz1.cna"));
  // A count that could not finish is not kept as full.
  EXPECT_FALSE(Tortaa::FrequenzaNumeriSistema.Piena);
}

}  // namespace
}  // namespace zef::test
