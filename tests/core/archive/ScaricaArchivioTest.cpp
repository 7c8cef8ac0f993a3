#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/SalvataggioInterrotto.h"
#include "core/StratoGuasto.h"
#include "core/TestStato.h"
#include "core/archive/Archivio.h"
#include "core/archive/ScaricaArchivio.h"

namespace zef {
namespace {

// Draw i of the maker's archive; the same numbers come back every 40 draws, the dates differ.
std::string Estrazione(int i) {
  const int a = 1 + i % 40;
  char b[96];
  std::snprintf(b, sizeof b, "%02d-%02d-%02d-%02d-%02d-%02d%02d%02d-01-%04d", a, a + 1, a + 2,
                a + 3, a + 4, a + 5, 1 + i % 48, 1 + i % 28, 1900 + i / 12);
  return b;
}

std::vector<std::string> Estrazioni(int da, int a) {
  std::vector<std::string> v;
  for (int i = da; i <= a; ++i) v.push_back(Estrazione(i));
  return v;
}

std::string Testo(const std::vector<std::string>& righe) {
  std::string t;
  for (const auto& r : righe) t += r + "\r\n";
  return t;
}

TEST(ScaricaArchivio, UnioneDeiNuoviConcorsi) {
  // Both archives hold the first 700 draws; the maker's goes on to 710 and publishes 622..710.
  std::vector<std::string> locale = Estrazioni(1, 700);
  locale[650] = Estrazione(9999);  // a hand-edited draw after line 621 is replaced
  const std::string chiave = ChiaveUltimaEstrazione(locale);
  EXPECT_EQ(chiave, Estrazione(700).substr(0, 19));
  const UnioneArchivio u = UnisciArchivioScaricato(locale, Testo(Estrazioni(622, 710)), chiave);
  ASSERT_EQ(u.esito, UnioneArchivio::Esito::Unito);
  EXPECT_EQ(u.righe, Estrazioni(1, 710));

  // A short local archive keeps all of its lines.
  const auto corto = Estrazioni(1, 10);
  const UnioneArchivio c =
      UnisciArchivioScaricato(corto, Testo(Estrazioni(9, 12)), ChiaveUltimaEstrazione(corto));
  ASSERT_EQ(c.esito, UnioneArchivio::Esito::Unito);
  EXPECT_EQ(c.righe.size(), 14u);
}

TEST(ScaricaArchivio, TestiCheNonCambianoLArchivio) {
  const auto locale = Estrazioni(1, 700);
  const std::string chiave = ChiaveUltimaEstrazione(locale);
  struct Caso {
    std::string testo;
    UnioneArchivio::Esito esito;
    std::int64_t riga;
  };
  const std::string buono = Testo(Estrazioni(622, 700));
  for (const Caso& k : std::initializer_list<Caso>{
           {buono, UnioneArchivio::Esito::NessunaNovita, 0},
           {Testo(Estrazioni(702, 710)), UnioneArchivio::Esito::ChiaveAssente, 0},
           {"", UnioneArchivio::Esito::ChiaveAssente, 0},
           {buono + "<html>Not found</html>\r\n", UnioneArchivio::Esito::TestoGuasto, 80},
           {buono + Estrazione(701) + "x\r\n", UnioneArchivio::Esito::TestoGuasto, 80},
           {buono + "01-02-03-04-05-490101-01-2016\r\n", UnioneArchivio::Esito::TestoGuasto, 80},
           {std::string("\xff\xfe", 2) + buono, UnioneArchivio::Esito::TestoGuasto, 1},
           {std::string(9u << 20, '0'), UnioneArchivio::Esito::TestoGuasto, 0}}) {
    SCOPED_TRACE(testing::Message() << "row " << testing::PrintToString(k.testo.substr(0, 40)));
    const UnioneArchivio u = UnisciArchivioScaricato(locale, k.testo, chiave);
    EXPECT_EQ(u.esito, k.esito) << k.testo.substr(0, 40);
    EXPECT_EQ(u.rigaGuasta, k.riga);
    EXPECT_TRUE(u.righe.empty());
  }
}

TEST(ScaricaArchivio, VersioneEAvviso) {
  EXPECT_EQ(TestoAvvisoScaricato("1025\r\n5000\r\n  Nuova versione, da oggi  \r\n01/01/2026\r\n"),
            "Nuova versione, da oggi");
  EXPECT_EQ(TestoAvvisoScaricato("1025\r\n5000\r\n"), "");
  EXPECT_EQ(TestoAvvisoScaricato(""), "");
  EXPECT_EQ(VersionePubblicata("1025\r\n5000\r\n"), 1025);
  EXPECT_EQ(VersionePubblicata("<html>\r\n"), -1);
}

TEST(ScaricaArchivio, SitoDalleImpostazioni) {
  test::StatoDiProva p;
  EXPECT_EQ(SitoProduttore(p.s), kSitoProduttorePredefinito);
  p.Scrivi(kFileSito, "http://127.0.0.1:8080/\r\n");
  EXPECT_EQ(IndirizzoPubblicato(SitoProduttore(p.s).value_or(""), kPercorsoArchivioPubblicato),
            "http://127.0.0.1:8080/archivi/zefiranto/archivio.txt");
  for (const char* guasto : {"ftp://host", "file:///etc/passwd", "http://a b", ""}) {
    p.Scrivi(kFileSito, guasto);
    EXPECT_EQ(SitoProduttore(p.s), kSitoProduttorePredefinito) << guasto;
  }
}

// The work copy or the export's last version file the disk will not give back: the read notice
// naming it, never the write notice, and nothing replaced.
TEST(ScaricaArchivio, UnaLetturaGuastaLoDiceENonSostituisceNulla) {
  for (const bool esportazione : {false, true}) {
    SCOPED_TRACE(esportazione ? "export" : "download");
    test::StatoDiProva p;
    p.Scrivi(kFileArchivio, Testo(Estrazioni(1, 20)));
    const std::string versione = "esportazione/versione.txt";
    if (esportazione) {
      std::filesystem::create_directories(p.s.dati.Percorso("esportazione"));
      p.Scrivi(versione, "1\r\n2\r\nciao\r\n01/01/2020\r\n");
    }
    const std::string archivio = p.Leggi(kFileArchivio);
    const test::StratoLetturaGuasta guasto(
        esportazione ? "versione.txt"
                     : std::filesystem::path(kFileArchivioLavoro).filename().string());
    p.s.dati.UsaStrato(guasto);
    EXPECT_FALSE(esportazione ? EsportazioneSito(p.s, 0, {}, "02/02/2020")
                              : ApplicaArchivioLavoro(p.s, Estrazioni(1, 30)));
    p.s.dati.UsaStrato(StratoDisco());
    ASSERT_EQ(p.avvisi.mostrati.size(), 1u);
    EXPECT_EQ(p.avvisi.mostrati[0].titolo, std::string("Errore di lettura:"));
    EXPECT_EQ(p.avvisi.mostrati[0].righe[2],
              esportazione ? p.s.dati.Percorso(versione).string() : kFileArchivioLavoro);
    EXPECT_EQ(p.Leggi(kFileArchivio), archivio);
    EXPECT_FALSE(std::filesystem::exists(p.s.dati.Percorso("esportazione/archivio.txt")));
  }
}

// The window's close: the texts as received go, then the merged archive is put in place.
TEST(ScaricaArchivio, ArchivioNuovoScrittoOppureLasciatoCom_era) {
  const auto nuove = Estrazioni(1, 30);
  bool rimastoUnoScaricato = false;
  test::FinoASenzaGuasto([&](const test::StratoGuasto& strato, int guasto) {
    test::StatoDiProva p;
    p.Scrivi(kFileArchivio, Testo(Estrazioni(1, 20)));
    p.Scrivi(kFileArchivioScaricato, Testo(Estrazioni(11, 30)));
    p.Scrivi(kFileVersioneScaricata, "1025\r\n30\r\n\r\n01/01/2026\r\n");
    p.s.dati.UsaStrato(strato);
    RimuoviFileScaricati(p.s);
    const bool fatto = ApplicaArchivioLavoro(p.s, nuove);
    // A text a failed removal leaves is harmless (the next download writes it whole before any
    // read); without a fault both go.
    for (const char* f : {kFileArchivioScaricato, kFileVersioneScaricata}) {
      const bool rimasto = std::filesystem::exists(p.s.dati.Percorso(f));
      EXPECT_TRUE(!rimasto || strato.Guastato()) << f;
      rimastoUnoScaricato = rimastoUnoScaricato || rimasto;
    }
    // No work copy is left in the user's sight, whatever happened; one the fault kept from going
    // goes at the next start.
    const auto lavoro = std::filesystem::path(kFileArchivioLavoro).extension();
    for (const auto& f : std::filesystem::directory_iterator(p.s.dati.Percorso("garv")))
      EXPECT_TRUE(f.path().filename().string().front() == '.' || f.path().extension() != lavoro)
          << f.path();
    test::AlProssimoAvvio(p.s);
    EXPECT_FALSE(std::filesystem::exists(p.s.dati.Percorso(kFileArchivioLavoro))) << guasto;
    if (!strato.Guastato()) {
      ASSERT_TRUE(fatto);
      EXPECT_EQ(p.Leggi(kFileArchivio), Testo(nuove));
      EXPECT_FALSE(p.Leggi("kvz/archivio.cna").empty());
      return;
    }
    // A failure before the archive's own write leaves it whole.
    if (!fatto) {
      EXPECT_EQ(p.Leggi(kFileArchivio), Testo(Estrazioni(1, 20))) << guasto;
    }
  });
  EXPECT_TRUE(rimastoUnoScaricato) << "no fault met the removal of the downloaded texts";
}

// The update of the download window, killed at any point of its writes: the next start finds the
// old archive with its system or the new archive with its own.
TEST(ScaricaArchivio, AggiornamentoUccisoLasciaArchivioESistemaInsieme) {
  test::StatoDiProva p;
  p.Scrivi(kFileArchivio, Testo(Estrazioni(1, 20)));
  ASSERT_TRUE(ApplicaArchivioLavoro(p.s, Estrazioni(1, 20)));
  // The work copy goes after the update; a kill can leave it, hidden, for the next to replace.
  EXPECT_FALSE(std::filesystem::exists(p.s.dati.Percorso(kFileArchivioLavoro)));
  p.Scrivi(kFileArchivioLavoro, "lavoro di prima\r\n");
  const auto nuove = Estrazioni(1, 30);
  test::UccidiAOgniPunto(
      p.s, p.cartella.Percorso(), {"garv/archivio.cna", "kvz/archivio.cna", "kvz/archivio.sse"},
      [&](Stato& s) { return ApplicaArchivioLavoro(s, nuove); }, nullptr,
      [&](const std::filesystem::path&) { ASSERT_TRUE(p.s.dati.Prepara()); });
}

}  // namespace
}  // namespace zef

namespace zef {
namespace {

TEST(EsportazioneSito, ScriveArchivioEVersionePerIlSito) {
  test::StatoDiProva p;
  test::CartellaTemporanea uscita;
  const std::filesystem::path cartella = uscita.Percorso() / "sito";
  p.Scrivi(kFileCartellaEsportazione, cartella.string() + "\r\n");
  EXPECT_EQ(CartellaEsportazione(p.s), cartella);
  std::vector<std::string> archivio = Estrazioni(1, 622);
  p.Scrivi(kFileArchivio, Testo(archivio));
  // The editor holds the last two draws and one it added.
  std::vector<RigaEditorArchivio> righe;
  for (int i = 621; i <= 623; ++i) {
    const std::string r = Estrazione(i);
    righe.push_back({r.substr(19, 10), r.substr(0, 17), r.substr(17, 2)});
  }
  // The first export: no previous notice to keep.
  ASSERT_TRUE(EsportazioneSito(p.s, 620, righe, "18/12/2026"));
  EXPECT_EQ(p.Leggi(kFileArchivio), Testo(Estrazioni(1, 623)));
  std::ifstream a(cartella / "archivio.txt", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(a), {}), Testo(Estrazioni(622, 623)));
  const std::string versione = std::to_string(NumeroVersioneProgramma());
  {
    std::ifstream v(cartella / "versione.txt", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(v), {}),
              versione + "\r\n623\r\n\r\n18/12/2026\r\n");
  }
  // The notice written by hand into the published version text is kept by the next export.
  std::ofstream(cartella / "versione.txt", std::ios::binary) << "1,623,Nuove estrazioni\r\nx\r\n";
  ASSERT_TRUE(EsportazioneSito(p.s, 623, {}, "19/12/2026"));
  std::ifstream v(cartella / "versione.txt", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(v), {}),
            versione + "\r\n623\r\nNuove estrazioni\r\n19/12/2026\r\n");
}

}  // namespace
}  // namespace zef
