#include <gtest/gtest.h>

#include <filesystem>

#include "core/TestStato.h"
#include "core/base/Notifiche.h"
#include "core/shell/ProcedureComuni.h"

namespace zef {
namespace {

namespace fs = std::filesystem;

// The end of a command tells the views again; a fault clears the mark of a development that
// never got going, not that of one still running.
TEST(ComandoConcluso, AvvisaESgombraDopoUnGuasto) {
  struct Caso {
    const char* nome;
    bool guasto;
    int32_t sviluppoInCorso, comandoDopo;
  };
  for (const Caso& k : {Caso{"finito", false, 0, 1}, Caso{"guasto", true, 0, 0},
                        Caso{"guasto durante lo sviluppo", true, 1, 1}}) {
    test::StatoInMemoria p;
    std::uint32_t cambi = 0;
    const Ascolto a(p.s.notifiche, [&](std::uint32_t c) { cambi |= c; });
    p.s.esecuzione.ComandoInCorso = 1;
    p.s.esecuzione.SviluppoInCorso = k.sviluppoInCorso;
    ComandoConcluso(p.s, k.guasto);
    EXPECT_EQ(p.s.esecuzione.ComandoInCorso, k.comandoDopo) << k.nome;
    EXPECT_EQ(cambi, static_cast<std::uint32_t>(CambioComandi)) << k.nome;
  }
}

TEST(FileTemporanei, SoloIFileDellaCartellaCheIniziano) {
  test::StatoDiProva p;
  test::CartellaTemporanea fuori;
  const fs::path bersaglio = fuori.Percorso() / "~esterno";
  std::ofstream(bersaglio) << "x";
  for (const char* f : {"~a.tmp", "~", "b~.tmp", "garv/~sotto.tmp"}) p.Scrivi(f, "x");
  fs::create_directory(p.s.dati.Percorso("~cartella"));
  fs::create_symlink(bersaglio, p.s.dati.Percorso("~collegamento"));
  EXPECT_EQ(EliminaFileTemporanei(p.s), 2);
  for (const char* f : {"~a.tmp", "~"}) EXPECT_FALSE(fs::exists(p.s.dati.Percorso(f))) << f;
  // A tilde elsewhere in the name, a file below the folder, a folder and a link stay, and the
  // link's target outside the folder is never touched.
  for (const char* f : {"b~.tmp", "garv/~sotto.tmp", "~cartella"})
    EXPECT_TRUE(fs::exists(p.s.dati.Percorso(f))) << f;
  EXPECT_TRUE(fs::is_symlink(p.s.dati.Percorso("~collegamento")));
  EXPECT_TRUE(fs::exists(bersaglio));
}

TEST(Calcolatrice, ImpostazionePoiQuelleSoliteDelDesktop) {
  using Comandi = std::vector<std::vector<std::string>>;
  const Comandi soliti = {
      {"gnome-calculator"}, {"kcalc"}, {"mate-calc"}, {"galculator"}, {"xcalc"}};
  struct Caso {
    const char* impostazione;  // nullptr: no file
    Comandi attesi;
  };
  Comandi conQalc = {{"qalculate-gtk", "--title", "Conti"}};
  conQalc.insert(conQalc.end(), soliti.begin(), soliti.end());
  Comandi conKcalc = {{"kcalc"}, {"gnome-calculator"}, {"mate-calc"}, {"galculator"}, {"xcalc"}};
  for (const Caso& k :
       std::initializer_list<Caso>{{nullptr, soliti},
                                   {"", soliti},
                                   {"   \r\n", soliti},
                                   {"  qalculate-gtk  --title\tConti\r\naltro\r\n", conQalc},
                                   {"kcalc\n", conKcalc}}) {
    test::StatoDiProva p;
    if (k.impostazione) p.Scrivi(kFileCalcolatrice, k.impostazione);
    EXPECT_EQ(ComandiCalcolatrice(p.s), k.attesi) << (k.impostazione ? k.impostazione : "nessuna");
  }
}

}  // namespace
}  // namespace zef
