#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <vector>

#include "core/CorrenteInterrotta.h"
#include "core/SalvataggioInterrotto.h"
#include "core/StratoGuasto.h"
#include "core/TestStato.h"
#include "core/base/CartellaDati.h"
#include "core/base/ScritturaSicura.h"

namespace zef {

// A save killed before its rename leaves its temporary file: the next start-up removes it, and a
// kept copy that no marker names (its save ended, or was killed before it changed anything), and
// leaves the user's files.
TEST(ScritturaSicura, AllAvvioSparisconoITemporaneiDiSalvataggiInterrotti) {
  test::StatoDiProva p;
  const auto kvz = p.s.dati.Percorso("kvz");
  auto interrotta = StratoDisco().ApriScrittura(kvz / "grande.cna");
  ASSERT_TRUE(interrotta->Scrivi(std::string(1 << 16, '1')));
  for (const char* nome :
       {"grande.cna", "grande.sse", ".grande.cna.prima", ".nascosto", "a.b.XXXXXX"})
    p.Scrivi(std::string("kvz/") + nome, "x");
  auto contenuto = [&] {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(kvz))
      n += e.path().filename() != "kvz.kvz";
    return n;
  };
  ASSERT_EQ(contenuto(), 6);
  ASSERT_TRUE(p.s.dati.Prepara());
  EXPECT_EQ(contenuto(), 4);
  for (const char* nome : {"grande.cna", "grande.sse", ".nascosto", "a.b.XXXXXX"})
    EXPECT_TRUE(std::filesystem::exists(kvz / nome)) << nome;
}

// A pair save killed after its new columns file: the old pair comes back; a marker or a kept copy
// that is damaged or missing touches nothing and says so.
TEST(ScritturaSicura, RipresaDiUnSalvataggioInterrotto) {
  struct Caso {
    const char* nome;
    std::function<void(const std::filesystem::path& marcatore)> guasta;
    RipresaSalvataggio esito;
  };
  const std::vector<Caso> casi{
      {"intatto", [](const std::filesystem::path&) {}, RipresaSalvataggio::Ripristinata},
      {"copia persa",
       [](const std::filesystem::path& m) {
         std::filesystem::remove(m.parent_path() / ".p.cna.prima");
       },
       RipresaSalvataggio::Guasta},
      {"marcatore illeggibile",
       [](const std::filesystem::path& m) { std::ofstream(m, std::ios::binary) << "\x01\x02"; },
       RipresaSalvataggio::Guasta},
      {"fuori dalla cartella",
       [](const std::filesystem::path& m) { std::ofstream(m, std::ios::binary) << "1 ../p.cna\n"; },
       RipresaSalvataggio::Guasta}};
  for (const Caso& k : casi) {
    SCOPED_TRACE(testing::Message() << "row " << k.nome);
    test::StatoDiProva p;
    const auto kvz = p.s.dati.Percorso("kvz");
    p.Scrivi("kvz/p.cna", "vecchie");
    p.Scrivi("kvz/p.sse", "vecchio");
    const auto marcatore = test::MarcatoreDiUnSalvataggioUcciso(
        {kvz / "p.cna", kvz / "p.sse"},
        [&] { ScriviFileSicuro(StratoDisco(), kvz / "p.cna", "nuove"); });
    ASSERT_FALSE(marcatore.empty()) << k.nome;
    k.guasta(marcatore);
    EXPECT_EQ(RiprendiSalvataggio(kvz / "p.cna"), k.esito) << k.nome;
    const bool rimesso = k.esito == RipresaSalvataggio::Ripristinata;
    EXPECT_EQ(p.Leggi("kvz/p.cna"), rimesso ? "vecchie" : "nuove") << k.nome;
    EXPECT_EQ(p.Leggi("kvz/p.sse"), "vecchio") << k.nome;
    EXPECT_EQ(std::filesystem::exists(marcatore), !rimesso) << k.nome;
    EXPECT_EQ(RiprendiSalvataggio(kvz / "p.cna"),
              rimesso ? RipresaSalvataggio::Nessuna : RipresaSalvataggio::Guasta)
        << k.nome;
  }
}

// A save whose marker something else took away or replaced meanwhile (a start-up repair of
// another running copy, another save of the same set) does not count as done, and touches
// nothing that is not its own.
TEST(ScritturaSicura, LaConfermaVuoleIlProprioMarcatore) {
  for (const bool altroSalvataggio : {false, true}) {
    SCOPED_TRACE(testing::Message() << "altroSalvataggio=" << altroSalvataggio);
    test::StatoDiProva p;
    const auto kvz = p.s.dati.Percorso("kvz");
    p.Scrivi("kvz/p.cna", "vecchie");
    p.Scrivi("kvz/p.sse", "vecchio");
    VersionePrecedente v(StratoDisco(), {kvz / "p.cna", kvz / "p.sse"});
    ASSERT_EQ(v.Errore(), 0);
    ASSERT_TRUE(ScriviFileSicuro(StratoDisco(), kvz / "p.cna", "nuove"));
    RimuoviScrittureInterrotte(kvz);
    ASSERT_EQ(p.Leggi("kvz/p.cna"), "vecchie");
    std::optional<VersionePrecedente> altro;
    if (altroSalvataggio) altro.emplace(StratoDisco(), std::vector{kvz / "p.cna", kvz / "p.sse"});
    ASSERT_TRUE(ScriviFileSicuro(StratoDisco(), kvz / "p.sse", "nuovo"));
    EXPECT_FALSE(v.Conferma()) << altroSalvataggio;
    if (altro) {
      // The other save's marker and copies are still there for it.
      altro->Rimetti();
      EXPECT_EQ(p.Leggi("kvz/p.cna"), "vecchie");
      EXPECT_EQ(p.Leggi("kvz/p.sse"), "vecchio");
    }
  }
}

// On a medium that is not the program's, a marker that names a file of a sibling folder is not
// followed: the user's file there stays as it was.
TEST(ScritturaSicura, SuUnSupportoEsternoIlMarcatoreNonEsceDallaCartella) {
  test::CartellaTemporanea supporto;
  const auto usb = supporto.Percorso() / "usb", altra = supporto.Percorso() / "altra";
  std::filesystem::create_directories(usb);
  std::filesystem::create_directories(altra);
  std::ofstream(altra / "tesi.doc") << "mia";
  std::ofstream(usb / "x.cna") << "nuove";
  std::ofstream(usb / ".x.cna.prima") << "vecchie";
  std::ofstream(usb / ".salvataggio.0123456789abcdef") << "1 x.cna\n0 ../altra/tesi.doc\n";
  RimuoviScrittureInterrotte(usb, {".cna", ".sse"});
  EXPECT_TRUE(std::filesystem::exists(altra / "tesi.doc"));
  EXPECT_TRUE(std::filesystem::exists(usb / ".salvataggio.0123456789abcdef"));
}

// The kept copy of a sibling folder's file has a name FAT takes; one an earlier version named with
// a ':' still brings its old file back after a kill, and goes once the set is whole.
TEST(ScritturaSicura, CopiaDellaCartellaSorellaConNomeFatEVecchioNomeRipreso) {
  test::StatoDiProva p(test::StatoDiProva::Forniti::No);
  const auto garv = p.s.dati.Percorso("garv"), kvz = p.s.dati.Percorso("kvz");
  p.Scrivi("garv/archivio.cna", "vecchio archivio");
  p.Scrivi("kvz/archivio.cna", "vecchie colonne");
  p.Scrivi("garv/.kvz:altro.cna.prima", "avanzo di una versione precedente");
  const auto marcatore =
      test::MarcatoreDiUnSalvataggioUcciso({garv / "archivio.cna", kvz / "archivio.cna"}, [&] {
        ScriviFileSicuro(StratoDisco(), garv / "archivio.cna", "nuovo archivio");
        ScriviFileSicuro(StratoDisco(), kvz / "archivio.cna", "nuove colonne");
      });
  ASSERT_FALSE(marcatore.empty());
  std::vector<std::filesystem::path> copie;
  for (const auto& e : std::filesystem::directory_iterator(garv))
    if (e.path().filename().string().rfind(".kvz", 0) == 0 &&
        e.path().filename() != ".kvz:altro.cna.prima")
      copie.push_back(e.path());
  ASSERT_EQ(copie.size(), 1u);
  EXPECT_TRUE(test::StratoFat::NomeAccettato(copie[0])) << copie[0];
  std::filesystem::rename(copie[0], garv / ".kvz:archivio.cna.prima");
  RimuoviScrittureInterrotte(garv);
  EXPECT_EQ(p.Leggi("garv/archivio.cna"), "vecchio archivio");
  EXPECT_EQ(p.Leggi("kvz/archivio.cna"), "vecchie colonne");
  // Nothing but the set's file there and its check values, which came back with it.
  for (const auto& e : std::filesystem::directory_iterator(garv))
    EXPECT_TRUE(e.path().filename() == "archivio.cna" ||
                e.path() == FileDiControllo(garv / "archivio.cna"))
        << e.path();
}

// A folder without hard links (a FAT medium): the old files are kept as copies, a name of the
// longest length a save allows works there too, and a kill in the middle brings the old pair back.
TEST(ScritturaSicura, SenzaCollegamentiLaCopiaTieneAncheINomiPiuLunghi) {
  struct SenzaCollegamenti : StratoFile {
    std::error_code SecondoNome(const std::filesystem::path&,
                                const std::filesystem::path&) const override {
      return std::make_error_code(std::errc::operation_not_permitted);
    }
  } strato;
  for (const std::string& stem : {std::string("p"), std::string(kLunghezzaMassimaNome, 'n')}) {
    SCOPED_TRACE(testing::Message() << "stem=" << stem);
    test::StatoDiProva p;
    const auto kvz = p.s.dati.Percorso("kvz");
    const auto cna = kvz / (stem + ".cna"), sse = kvz / (stem + ".sse");
    p.Scrivi("kvz/" + stem + ".cna", "vecchie");
    p.Scrivi("kvz/" + stem + ".sse", "vecchio");
    {
      VersionePrecedente v(strato, {cna, sse});
      ASSERT_EQ(v.Errore(), 0) << stem.size();
      ASSERT_TRUE(ScriviFileSicuro(strato, cna, "nuove"));
      ASSERT_TRUE(ScriviFileSicuro(strato, sse, "nuovo"));
      ASSERT_TRUE(v.Conferma());
    }
    EXPECT_EQ(p.Leggi("kvz/" + stem + ".cna"), "nuove");
    ASSERT_EQ(test::NelFiglio([&] {
                VersionePrecedente v(strato, {cna, sse});
                ScriviFileSicuro(strato, cna, "ultime");
                ::_exit(9);  // killed: no destructor
                return true;
              }),
              9);
    EXPECT_EQ(RiprendiSalvataggio(cna), RipresaSalvataggio::Ripristinata) << stem.size();
    EXPECT_EQ(p.Leggi("kvz/" + stem + ".cna"), "nuove");
    EXPECT_EQ(p.Leggi("kvz/" + stem + ".sse"), "nuovo");
    // Nothing else but the pair's check values.
    int altri = 0;
    for (const auto& e : std::filesystem::directory_iterator(kvz))
      altri += e.path() != cna && e.path() != sse && e.path().filename() != "kvz.kvz" &&
               e.path().filename().string().rfind(".controllo.", 0) != 0;
    EXPECT_EQ(altri, 0) << stem.size();
  }
}

// A single file saved: once the save has said so, no power cut brings the old file back.
TEST(ScritturaSicura, UnFileSalvatoResisteAUnTaglioDellaCorrente) {
  test::CartellaTemporanea c;
  std::ofstream(c.Percorso() / "varie.csv", std::ios::binary) << "vecchio";
  const test::StratoRegistrato strato(c.Percorso(), test::LeggiCartella(c.Percorso()), false);
  ASSERT_TRUE(ScriviFileSicuro(strato, c.Percorso() / "varie.csv", "nuovo"));
  for (const test::FileCartella& f : strato.Stati(true))
    EXPECT_EQ(f.count("varie.csv") ? f.at("varie.csv") : "(none)", "nuovo");
}

// A set in two folders whose second file is renamed into place (as a work copy is): once it is
// confirmed no power cut leaves the old file of either folder, and before that, after the repair,
// the set is all old or all new, with hard links and without.
TEST(ScritturaSicura, UnInsiemeSuDueCartelleResisteAUnTaglioDellaCorrente) {
  test::StatoDiProva p(test::StatoDiProva::Forniti::No);
  p.Scrivi("garv/x.csv", "vecchio x");
  p.Scrivi("kvz/y.cna", "vecchio y");
  const auto salva = [](Stato& s) {
    const StratoFile& strato = s.dati.Strato();
    const auto x = s.dati.Percorso("garv/x.csv"), y = s.dati.Percorso("kvz/y.cna"),
               lavoro = s.dati.Percorso("kvz/y.lavoro");
    VersionePrecedente v(strato, {x, y});
    if (v.Errore() || !ScriviFileSicuro(strato, x, "nuovo x")) return false;
    {
      const auto w = strato.ApriDiretta(lavoro, false);
      if (!w->Scrivi("nuovo y") || !w->Conferma()) return false;
    }
    return !strato.SincronizzaFile(lavoro) && !strato.Rinomina(lavoro, y) && v.Conferma();
  };
  for (const std::string& e : test::StatiDopoUnaInterruzioneNelFiglio(
           p.s, p.cartella.Percorso(), {"garv/x.csv", "kvz/y.cna"}, salva,
           [&](const StratoFile& strato) {
             for (const char* c : {"garv", "kvz"})
               RimuoviScrittureInterrotte(p.s.dati.Percorso(c), strato);
           }))
    ADD_FAILURE() << e;
}

}  // namespace zef
