#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "core/CorrenteInterrotta.h"
#include "core/SalvataggioInterrotto.h"
#include "core/StratoGuasto.h"
#include "core/TestStato.h"
#include "core/base/BloccoCartella.h"
#include "core/base/ScritturaSicura.h"
#include "core/systems/TrasferimentoSistemi.h"

namespace zef {
namespace {

std::string Leggi(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

void Scrivi(const std::filesystem::path& p, const std::string& t) {
  std::ofstream(p, std::ios::binary) << t;
}

TEST(TrasferimentoSistemi, ElenchiInOrdine) {
  test::StatoDiProva p;
  p.Scrivi("kvz/b.sse", "x");
  p.Scrivi("kvz/a.sse", "x");
  p.Scrivi("kvz/a.cna", "x");
  p.Scrivi("andor/kvzs.sck", "x");
  const auto locali = ElencaSistemiLocali(p.s);
  ASSERT_EQ(locali.size(), 3u);
  EXPECT_EQ(locali[0].nome, "a");
  EXPECT_EQ(locali[1].nome, "b");
  EXPECT_EQ(locali[2].tipo, "Cruciverba");
  // A medium mixes both kinds in alphabetical order, names in lower case.
  test::CartellaTemporanea u;
  Scrivi(u.Percorso() / "B.SSE", "x");
  Scrivi(u.Percorso() / "a.sck", "x");
  Scrivi(u.Percorso() / "c.txt", "x");
  const auto unita = ElencaFileUnita(u.Percorso());
  ASSERT_EQ(unita.size(), 2u);
  EXPECT_EQ(unita[0].tipo, "Cruciverba");
  EXPECT_EQ(unita[0].nome, "a");
  EXPECT_EQ(unita[1].tipo, "Sistema");
  EXPECT_EQ(unita[1].nome, "b");
  EXPECT_TRUE(ElencaFileUnita(u.Percorso() / "assente").empty());
}

TEST(TrasferimentoSistemi, EsportaEImporta) {
  test::StatoDiProva p;
  test::CartellaTemporanea u;
  p.Scrivi("kvz/mio.sse", "impostazioni");
  p.Scrivi("kvz/mio.cna", "colonne");
  p.Scrivi("kvz/solo.sse", "senza colonne");
  Scrivi(u.Percorso() / "mio.sse", "vecchio");
  ASSERT_TRUE(TrasferisciVoce(p.s, {"Sistema", "mio"}, u.Percorso(), true));
  EXPECT_EQ(Leggi(u.Percorso() / "mio.sse"), "impostazioni");
  EXPECT_EQ(Leggi(u.Percorso() / "mio.cna"), "colonne");
  // A system saved without its columns goes alone.
  ASSERT_TRUE(TrasferisciVoce(p.s, {"Sistema", "solo"}, u.Percorso(), true));
  EXPECT_FALSE(std::filesystem::exists(u.Percorso() / "solo.cna"));
  // Import, whatever the case of the names on the medium.
  Scrivi(u.Percorso() / "Schema.SCK", "schema");
  ASSERT_TRUE(TrasferisciVoce(p.s, {"Cruciverba", "schema"}, u.Percorso(), false));
  EXPECT_EQ(p.Leggi("andor/schema.sck"), "schema");
  // A missing file, an unknown kind or a name leaving its folder copy nothing.
  EXPECT_FALSE(TrasferisciVoce(p.s, {"Sistema", "assente"}, u.Percorso(), false));
  EXPECT_FALSE(TrasferisciVoce(p.s, {"Altro", "mio"}, u.Percorso(), true));
  EXPECT_FALSE(TrasferisciVoce(p.s, {"Sistema", "../garv/varie"}, u.Percorso(), true));
  // A write that fails is reported and leaves the old file.
  test::StratoGuasto guasto(1);
  p.s.dati.UsaStrato(guasto);
  Scrivi(u.Percorso() / "mio.sse", "vecchio");
  EXPECT_FALSE(TrasferisciVoce(p.s, {"Sistema", "mio"}, u.Percorso(), true));
  EXPECT_EQ(Leggi(u.Percorso() / "mio.sse"), "vecchio");
}

// The pair "mio" in the data folder and another on the medium.
void DueCoppie(test::StatoDiProva& p, const test::CartellaTemporanea& u) {
  p.Scrivi("kvz/mio.sse", "impostazioni");
  p.Scrivi("kvz/mio.cna", "colonne");
  Scrivi(u.Percorso() / "mio.sse", "altre impostazioni");
  Scrivi(u.Percorso() / "mio.cna", "altre colonne");
}

// Export and import with a fault at each step in turn (the reads, the writes and their checks):
// the pair at the destination is the new one, or the old one and the call says so.
TEST(TrasferimentoSistemi, AOgniPassoGuastoLaCoppiaNuovaOQuellaVecchia) {
  for (const bool esporta : {true, false}) {
    test::FinoASenzaGuasto([&](const test::StratoGuasto& strato, int guasto) {
      test::StatoDiProva p;
      test::CartellaTemporanea u;
      DueCoppie(p, u);
      p.s.dati.UsaStrato(strato);
      const bool fatto = TrasferisciVoce(p.s, {"Sistema", "mio"}, u.Percorso(), esporta);
      // The next start, and the next listing of the medium.
      test::AlProssimoAvvio(p.s);
      ElencaFileUnita(u.Percorso());
      const auto a = esporta ? u.Percorso() : p.s.dati.Percorso("kvz");
      const std::string nuovo = fatto == esporta ? "" : "altre ";
      EXPECT_TRUE(fatto || strato.Guastato()) << esporta << " " << guasto;
      EXPECT_EQ(Leggi(a / "mio.sse"), nuovo + "impostazioni") << esporta << " " << guasto;
      EXPECT_EQ(Leggi(a / "mio.cna"), nuovo + "colonne") << esporta << " " << guasto;
    });
  }
}

// While another copy exports to the medium it holds it: listing the medium leaves that export's
// half-saved pair alone, a second transfer there is refused, and the export ends whole.
TEST(TrasferimentoSistemi, UnaltraCopiaTieneLUnitaPerTuttoIlTrasferimento) {
  test::StatoDiProva p;
  test::CartellaTemporanea u;
  DueCoppie(p, u);
  BloccoCartella altra;
  ASSERT_EQ(altra.Prendi(u.Percorso(), nullptr, false), BloccoCartella::Esito::Preso);
  const auto cna = u.Percorso() / "mio.cna", sse = u.Percorso() / "mio.sse";
  VersionePrecedente esportazione(StratoDisco(), {cna, sse});
  ASSERT_EQ(esportazione.Errore(), 0);
  ASSERT_TRUE(ScriviFileSicuro(StratoDisco(), cna, "colonne esportate"));
  EXPECT_EQ(ElencaFileUnita(u.Percorso()).size(), 1u);
  EXPECT_FALSE(TrasferisciVoce(p.s, {"Sistema", "mio"}, u.Percorso(), true));
  EXPECT_FALSE(TrasferisciVoce(p.s, {"Sistema", "mio"}, u.Percorso(), false));
  EXPECT_EQ(Leggi(cna), "colonne esportate");
  EXPECT_EQ(p.Leggi("kvz/mio.cna"), "colonne");
  ASSERT_TRUE(ScriviFileSicuro(StratoDisco(), sse, "impostazioni esportate"));
  EXPECT_TRUE(esportazione.Conferma());
  EXPECT_EQ(Leggi(cna), "colonne esportate");
  EXPECT_EQ(Leggi(sse), "impostazioni esportate");
}

// The transfer of "mio" through `strato`, refused with one notice and nothing more to say: that
// notice.
Avviso AvvisoDelRifiuto(test::StatoDiProva& p, const StratoFile& strato,
                        const std::filesystem::path& unita, bool esporta) {
  p.s.dati.UsaStrato(strato);
  bool avvisato = false;
  EXPECT_FALSE(TrasferisciVoce(p.s, {"Sistema", "mio"}, unita, esporta, &avvisato));
  p.s.dati.UsaStrato(StratoDisco());
  EXPECT_TRUE(avvisato);
  EXPECT_EQ(p.avvisi.mostrati.size(), 1u);
  Avviso a = p.avvisi.mostrati.empty() ? Avviso{} : p.avvisi.mostrati[0];
  p.avvisi.mostrati.clear();
  return a;
}

// A pair goes with its check values; one that may be a mix (a save of it killed after its new
// columns, its marker then lost) goes neither way, with the notice its load gives (the read notice
// where its check values will not read), and its kept copy stays.
TEST(TrasferimentoSistemi, UnaCoppiaInDubbioNonSiTrasferisce) {
  for (const bool esporta : {false, true})
    for (const bool controlloIlleggibile : {false, true}) {
      SCOPED_TRACE(esporta ? "export" : "import");
      SCOPED_TRACE(controlloIlleggibile ? "check values unreadable" : "check values read");
      test::StatoDiProva p;
      test::CartellaTemporanea u;
      p.Scrivi("kvz/mio.sse", "impostazioni");
      p.Scrivi("kvz/mio.cna", "colonne");
      ASSERT_TRUE(TrasferisciVoce(p.s, {"Sistema", "mio"}, u.Percorso(), true));
      const auto unita = u.Percorso() / "mio.cna", locale = p.s.dati.Percorso("kvz/mio.cna");
      EXPECT_TRUE(std::filesystem::exists(FileDiControllo(unita)));
      const auto dubbio = esporta ? locale : unita;
      const auto marcatore = test::MarcatoreDiUnSalvataggioUcciso(
          {dubbio, dubbio.parent_path() / "mio.sse"},
          [&] { ASSERT_TRUE(ScriviFileSicuro(StratoDisco(), dubbio, "altre colonne")); });
      ASSERT_FALSE(marcatore.empty());
      std::filesystem::remove(marcatore);
      const auto prima = test::LeggiCartella(esporta ? u.Percorso() : p.s.dati.Percorso("kvz"));
      EXPECT_EQ(ElencaFileUnita(u.Percorso()).size(), 1u);
      const auto controllo = FileDiControllo(dubbio);
      const Avviso a = AvvisoDelRifiuto(
          p, test::StratoLetturaGuasta(controlloIlleggibile ? controllo.filename().string() : ""),
          u.Percorso(), esporta);
      if (!controlloIlleggibile) {
        EXPECT_EQ(a.righe[0],
                  std::string("Il sistema ( mio.cna ) Non esiste o e stato manomesso!"));
      } else {
        EXPECT_EQ(a.titolo, std::string("Errore di lettura:"));
        EXPECT_EQ(a.righe[1], std::string("Lettura non riuscita:"));
        // The medium's file by its whole path.
        EXPECT_EQ(a.righe[2],
                  esporta ? "kvz/" + controllo.filename().string() : controllo.string());
      }
      EXPECT_EQ(test::LeggiCartella(esporta ? u.Percorso() : p.s.dati.Percorso("kvz")), prima);
      EXPECT_EQ(Leggi(dubbio.parent_path() / ".mio.cna.prima"), "colonne");
      // Once the pair is whole again, it goes, and its check values with it.
      ASSERT_TRUE(ScriviFileSicuro(StratoDisco(), dubbio, "colonne"));
      ASSERT_TRUE(TrasferisciVoce(p.s, {"Sistema", "mio"}, u.Percorso(), esporta));
      EXPECT_TRUE(std::filesystem::exists(FileDiControllo(esporta ? unita : locale)));
      EXPECT_TRUE(p.avvisi.mostrati.empty());
    }
}

// A file to copy, or its copy read back, that the disk will not give: the read notice names it
// (the medium's by its whole path), and the destination keeps its pair.
TEST(TrasferimentoSistemi, UnaLetturaGuastaLoDiceENonScriveNulla) {
  for (const bool esporta : {false, true})
    for (const bool copia : {false, true})
      for (const char* file : {"mio.sse", "mio.cna"}) {
        SCOPED_TRACE(esporta ? "export" : "import");
        SCOPED_TRACE(copia ? "copy read back" : "source");
        SCOPED_TRACE(file);
        test::StatoDiProva p;
        test::CartellaTemporanea u;
        DueCoppie(p, u);
        // The copy's is the third reading: the old pair's (for the check values it has for the time
        // of the save), the source's, then the copy's.
        const Avviso a = AvvisoDelRifiuto(p, test::StratoLetturaGuasta(file, EIO, copia ? 2 : 0),
                                          u.Percorso(), esporta);
        const std::string sorgente =
            esporta ? std::string("kvz/") + file : (u.Percorso() / file).string();
        const std::string destinazione =
            esporta ? (u.Percorso() / file).string() : std::string("kvz/") + file;
        EXPECT_EQ(a.titolo, std::string("Errore di lettura:"));
        EXPECT_EQ(a.righe[2], copia ? destinazione : sorgente);
        const auto dove = esporta ? u.Percorso() : p.s.dati.Percorso("kvz");
        const std::string vecchio = esporta ? "altre " : "";
        EXPECT_EQ(Leggi(dove / "mio.sse"), vecchio + "impostazioni");
        EXPECT_EQ(Leggi(dove / "mio.cna"), vecchio + "colonne");
      }
}

// An import killed at any point of its writes leaves the old system or the imported one.
TEST(TrasferimentoSistemi, ImportazioneUccisaLasciaUnaCoppiaIntera) {
  test::StatoDiProva p;
  test::CartellaTemporanea u;
  DueCoppie(p, u);
  test::UccidiAOgniPunto(p.s, p.s.dati.Percorso("kvz"), {"mio.cna", "mio.sse"}, [&](Stato& s) {
    return TrasferisciVoce(s, {"Sistema", "mio"}, u.Percorso(), false);
  });
}

// An export killed at any point leaves the medium's old pair or the exported one, once the medium
// is listed again; the user's own files there are not the program's to remove.
TEST(TrasferimentoSistemi, EsportazioneUccisaLasciaUnaCoppiaIntera) {
  test::StatoDiProva p;
  test::CartellaTemporanea u;
  p.Scrivi("kvz/mio.sse", "impostazioni");
  p.Scrivi("kvz/mio.cna", "colonne");
  Scrivi(u.Percorso() / "mio.sse", "vecchie impostazioni");
  Scrivi(u.Percorso() / "mio.cna", "vecchie colonne");
  test::UccidiAOgniPunto(
      p.s, u.Percorso(), {"mio.cna", "mio.sse"},
      [&](Stato& s) {
        return TrasferisciVoce(s, {"Sistema", "mio"}, u.Percorso(), true);
      },
      nullptr, [&](const std::filesystem::path& c) { ElencaFileUnita(c, p.s.dati.Strato()); });

  for (const char* altro : {".bashrc.backup", ".appunti.prima", ".foto.jpg.ab12cd"})
    Scrivi(u.Percorso() / altro, "dell'utente");
  const char* avanzi[] = {".mio.sse.ab12cd", ".mio.cna.prima",
                          "..salvataggio.0123456789abcdef.Ab12Cd"};
  for (const char* avanzo : avanzi) Scrivi(u.Percorso() / avanzo, "avanzo");
  ElencaFileUnita(u.Percorso());
  for (const char* altro : {".bashrc.backup", ".appunti.prima", ".foto.jpg.ab12cd"})
    EXPECT_TRUE(std::filesystem::exists(u.Percorso() / altro)) << altro;
  for (const char* avanzo : avanzi)
    EXPECT_FALSE(std::filesystem::exists(u.Percorso() / avanzo)) << avanzo;
}

}  // namespace
}  // namespace zef
