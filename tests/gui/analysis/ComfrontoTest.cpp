// The win graph: the best score of every six-number draw, kept for the same system.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>

#include "core/engines/AiutiSviluppo.h"
#include "core/printing/RegistratoreComandi.h"
#include "gui/analysis/Comfronto.h"
#include "gui/systems/GraficoVideo.h"

namespace zef::test {
namespace {

using gui::Comfronto;

struct UnaColonna : StatoSviluppo {
  UnaColonna() {
    Gioca(7);
    const std::uint8_t c[6] = {1, 2, 3, 4, 5, 6};
    s.colonne.Memorizza(c);
    s.colonne.ColonneTotali = 1;
    Comfronto::Tabella = {};
  }
  ~UnaColonna() { Comfronto::Tabella = {}; }
};

TEST(Comfronto, GraficoDiUnaColonnaETabellaTenuta) {
  UnaColonna t;
  {
    Comfronto w(t.s);
    EXPECT_EQ(w.AvvioAutomaticoFatto, 0);
    w.Esci_Click(1);
    EXPECT_EQ(w.Grafico->Labspoglio[6].testo, QStringLiteral("014,2857"));
    EXPECT_EQ(w.Grafico->Labspoglio[5].testo, QStringLiteral("085,7143"));
    EXPECT_EQ(w.Grafico->Labspoglio[0].testo, QStringLiteral("000,0000"));
    EXPECT_FALSE(w.Grafico->Picture1[0].visibile);
    // 9.71 + 0.5 mm high, top 62.29 mm.
    EXPECT_EQ(w.Grafico->Picture1[6].height, 579);
    EXPECT_EQ(w.Grafico->Picture1[6].top, 3531);
  }
  Comfronto w(t.s);
  EXPECT_EQ(w.AvvioAutomaticoFatto, 1);
  EXPECT_EQ(w.Grafico->Labspoglio[5].testo, QStringLiteral("085,7143"));
  // The number 1 fixed and the option on: six draws.
  t.Fissa({1});
  Comfronto f(t.s);
  EXPECT_TRUE(f.Check1->isChecked());
  f.Esci_Click(1);
  EXPECT_EQ(f.Grafico->Labspoglio[6].testo, QStringLiteral("016,6667"));
}

TEST(Comfronto, StampaDellaFinestra) {
  UnaColonna t;
  t.s.esecuzione.NomeSistema = "kvz1";
  t.Fissa({1});
  Comfronto w(t.s);
  w.Esci_Click(1);
  bool vista = false;
  auto gancio = Comfronto::MostraAnteprima;
  Comfronto::MostraAnteprima = [&](ZadaRodez& z) {
    vista = true;
    // The window without its buttons, on white.
    EXPECT_TRUE(w.Esci[0]->isHidden());
    EXPECT_TRUE(w.ComStampa->isHidden());
    EXPECT_TRUE(w.Check1->isHidden());
    ASSERT_EQ(z.PagineTotAnteprima(), 1);
    const auto& c = z.Pagine()[0].Param;
    ASSERT_EQ(c.size(), 5u);
    EXPECT_EQ(std::get<std::string>(c[2].P[2]), "Nome Sistema = kvz1");
    ASSERT_EQ(c[4].Comando, CmdPrintPicture);
    EXPECT_EQ(std::get<float>(c[4].P[0]), 30.0f);
    const auto foto = std::static_pointer_cast<const ContenitoreImmagine>(
        std::get<std::shared_ptr<const void>>(c[4].P[2]));
    EXPECT_EQ(foto->immagine.pixel[0], 0xFFFFFFu);
  };
  w.ComStampa->click();
  Comfronto::MostraAnteprima = gancio;
  EXPECT_TRUE(vista);
  // As before, and the activation after the preview starts no run.
  EXPECT_FALSE(w.Esci[0]->isHidden());
  EXPECT_FALSE(w.Check1->isHidden());
  EXPECT_EQ(w.AvvioAutomaticoFatto, 10);
}

TEST(Comfronto, SistemaFuoriMemoriaETroppeFisse) {
  UnaColonna t;
  t.s.colonne.ColonneTotali = 2;
  {
    Comfronto w(t.s);
    w.Esci_Click(1);
    ASSERT_EQ(t.avvisi.mostrati.size(), 1u);
    EXPECT_EQ(t.avvisi.mostrati[0].titolo, std::optional<std::string>("Colonne N°=  2"));
    EXPECT_FALSE(Comfronto::Tabella.Piena);
  }
  t.s.colonne.ColonneTotali = 1;
  t.Fissa({1, 2, 3, 4, 5});
  Comfronto w(t.s);
  w.Esci_Click(1);
  ASSERT_EQ(t.avvisi.mostrati.size(), 2u);
  EXPECT_EQ(t.avvisi.mostrati[1].titolo, std::optional<std::string>("Troppi capogiochi:"));
}

}  // namespace
}  // namespace zef::test
