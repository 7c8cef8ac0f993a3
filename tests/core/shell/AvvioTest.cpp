#include <gtest/gtest.h>

#include "core/StratoGuasto.h"
#include "core/TestStato.h"
#include "core/base/FileForniti.h"
#include "core/shell/Avvio.h"
#include "core/shell/NomeSistema.h"
#include "core/shell/ProcedureComuni.h"

namespace zef {

// A start without the shipped data says which files are missing, the long list cut; a complete
// data folder says nothing.
TEST(Avvio, FileFornitiMancantiDetti) {
  test::StatoDiProva completo;
  EXPECT_TRUE(AvvisaFileFornitiMancanti(completo.s).empty());
  EXPECT_TRUE(completo.avvisi.messaggi.empty());

  test::CartellaTemporanea nessuna;
  test::StatoDiProva p(test::StatoDiProva::Forniti::No);
  p.s.dati.UsaDatiForniti(nessuna.Percorso());
  ASSERT_TRUE(p.s.dati.Prepara());
  const std::vector<std::string> mancanti = AvvisaFileFornitiMancanti(p.s);
  ASSERT_EQ(mancanti.size(), ElencoFileForniti().size());
  ASSERT_EQ(p.avvisi.messaggi.size(), 1u);
  const std::string& m = p.avvisi.messaggi[0];
  EXPECT_EQ(m.rfind("File mancanti:\n", 0), 0u) << m;
  EXPECT_NE(m.find(p.s.dati.Radice().string()), std::string::npos);
  for (size_t i = 0; i < 12; ++i)
    EXPECT_NE(m.find(mancanti[i] + "\n"), std::string::npos) << mancanti[i];
  EXPECT_EQ(m.find(mancanti[12] + "\n"), std::string::npos);
  EXPECT_NE(m.find("... e altri " + std::to_string(mancanti.size() - 12) + " file."),
            std::string::npos);
}

TEST(Avvio, CapacitaScendeFinoAQuellaCheRiesce) {
  struct Caso {
    std::size_t limite;
    bool riesce;
    std::int32_t capacita;
  };
  for (const Caso& c : std::initializer_list<Caso>{{SIZE_MAX, true, 14'000'000},
                                                   {13'500'000ull * 6, true, 13'000'000},
                                                   {1'000'001ull * 6, true, 1'000'000},
                                                   {999'999ull * 6, true, 900'000},
                                                   {299'999ull * 6, true, 200'000},
                                                   {200'000ull * 6, false, 0}}) {
    Stato s;
    s.colonne.LimiteByte = c.limite;
    EXPECT_EQ(DimensionaMatriceColonne(s), c.riesce) << c.limite;
    EXPECT_EQ(s.colonne.CapacitaColonne, c.capacita) << c.limite;
  }
}

TEST(Avvio, StatoIniziale) {
  Stato s;
  PreparaStatoIniziale(s);
  EXPECT_EQ(s.gioco.NumeriGioco, 48);
  EXPECT_EQ(s.gioco.NumeroPari[48], 1);
  EXPECT_EQ(s.gioco.NumeroPari[47], 0);
  EXPECT_EQ(s.gioco.NumeroPari[0], 1);
  EXPECT_EQ(s.gioco.NumeroPari[49], 0);
  EXPECT_EQ(s.LettereQuadriAndOr[10], "J");
  EXPECT_EQ(s.LettereQuadriAndOr[20], "T");
  EXPECT_EQ(s.sviluppo.CoperturaSistema, 100.0);
}

TEST(Avvio, PercorsoSfondo) {
  test::StatoDiProva p;
  EXPECT_EQ(LeggiPercorsoSfondo(p.s), "");
  p.Scrivi("garv/foto.txt", "/home/u/foto mia.png\r\n");
  EXPECT_EQ(LeggiPercorsoSfondo(p.s), "/home/u/foto mia.png");
  p.Scrivi("garv/foto.txt", "\"/a,b.png\"\r\n");
  EXPECT_EQ(LeggiPercorsoSfondo(p.s), "/a,b.png");
}

// The background is read again at every re-tile of the windows: a file that will not read is told
// once per failure, not at each re-tile, and again once it failed anew after a good read.
TEST(Avvio, SfondoIlleggibileDettoUnaVoltaPerGuasto) {
  test::StatoDiProva p;
  p.Scrivi("garv/foto.txt", "/home/u/foto.png\r\n");
  const test::StratoLetturaGuasta guasto("foto.txt");
  p.s.dati.UsaStrato(guasto);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(LeggiPercorsoSfondo(p.s), "");
  ASSERT_EQ(p.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(p.avvisi.mostrati[0].righe[2], "garv/foto.txt");
  p.s.dati.UsaStrato(StratoDisco());
  EXPECT_EQ(LeggiPercorsoSfondo(p.s), "/home/u/foto.png");
  p.s.dati.UsaStrato(guasto);
  EXPECT_EQ(LeggiPercorsoSfondo(p.s), "");
  EXPECT_EQ(LeggiPercorsoSfondo(p.s), "");
  EXPECT_EQ(p.avvisi.mostrati.size(), 2u);
  p.s.dati.UsaStrato(StratoDisco());
}

TEST(NomeSistema, PrimoNomeLiberoETitoli) {
  test::StatoDiProva p;
  CeilFileSi(p.s);
  EXPECT_EQ(p.s.esecuzione.NomeSistema, "kvz0");
  for (const char* n : {"kvz0", "kvz1", "kvz3"}) p.Scrivi(std::string("kvz/") + n + ".sse", "x");
  CeilFileSi(p.s);
  EXPECT_EQ(p.s.esecuzione.NomeSistema, "kvz2");
  CapitoloNome(p.s);
  EXPECT_EQ(p.s.schermo.TitoloPrincipale, "Programma del Zefiranto   ...Nome sistema = kvz2.cna");
  EXPECT_EQ(p.s.schermo.TitoloPronostico, "Pronostico   ...Nome sistema = kvz2.cna");
}

TEST(ProcedureComuni, EstrazioniENomiRidotti) {
  test::StatoDiProva p;
  ContaEstrazioniArchivio(p.s);
  EXPECT_EQ(p.s.ConcorsiInGioco, 0);
  p.Scrivi("garv/archivio2.cna", "");
  ContaEstrazioniArchivio(p.s);
  EXPECT_EQ(p.s.ConcorsiInGioco, 0);
  std::string arch;
  for (int i = 0; i < 1500; ++i) arch += "01-02-03-04-05-06-07-01-01-2000\r\n";
  p.Scrivi("garv/archivio2.cna", arch + "\r\n01-02-03-04-05-06");
  ContaEstrazioniArchivio(p.s);
  EXPECT_EQ(p.s.ConcorsiInGioco, 1502);  // an empty line and a last line without its end count

  p.Scrivi("garv/nomir.rid", "Uno\r\n\"Due, tre\"\r\nQuattro,Cinque\r\n");
  std::vector<std::string> nomi(6, "x");
  LeggiNomiRidotti(p.s, nomi);
  EXPECT_EQ(nomi, (std::vector<std::string>{"x", "Uno", "Due, tre", "Quattro", "Cinque", "x"}));
  std::vector<std::string> stretto(3);
  LeggiNomiRidotti(p.s, stretto);
  EXPECT_EQ(stretto[2], "Due, tre");
}

}  // namespace zef
