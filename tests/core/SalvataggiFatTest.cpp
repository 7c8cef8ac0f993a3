// A data folder, and a removable medium, on FAT or exFAT: every save works there, and no name the
// program makes for itself is one such a file system refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/ArchivioDiProva.h"
#include "core/StratoGuasto.h"
#include "core/TestStato.h"
#include "core/archive/Archivio.h"
#include "core/archive/ScaricaArchivio.h"
#include "core/base/Avanzamento.h"
#include "core/printing/ImpostazioniStampa.h"
#include "core/systems/CaricaSistema.h"
#include "core/systems/TrasferimentoSistemi.h"

namespace zef {
namespace {

namespace fs = std::filesystem;

// Runs each kind of save through a file layer that behaves like FAT and checks the outcome on
// disk. Every row of the table pairs a save with the data-folder files it must change. The loop
// builds a fresh state and medium per row, prepares them on the ordinary layer, and only then
// switches the state to the FAT one. A row passes when its save returns true, shows no notice,
// changes its listed files and leaves only accepted names in both folders.
struct CasoFat {
  const char* nome;
  std::function<bool(Stato&, const fs::path& unita)> salva;
  std::vector<std::string> file;  // files of the data folder the save must have replaced
};

TEST(SalvataggiFat, OgniSalvataggioRiesceENessunNomeRifiutato) {
  // Neither draw shares a number with those the rows save (13 to 19 and 20 to 26), so a replaced
  // archive cannot read the same as before.
  const std::string vecchie =
      test::RigaEstrazione({1, 2, 3, 4, 5, 6}) + test::RigaEstrazione({7, 8, 9, 10, 11, 12});
  const std::vector<CasoFat> casi{
      {"editor dell'archivio",
       [](Stato& s, const fs::path&) {
         return RiscriviArchivio(s, 1, {{"01-02-2017", "13-14-15-16-17-18", "19"}});
       },
       {"garv/archivio.cna", "kvz/archivio.cna"}},
      {"scaricamento",
       [](Stato& s, const fs::path&) {
         // One packed record: six numbers joined by dashes, then 26 and the date with no separator
         // between them.
         return ApplicaArchivioLavoro(s, {"20-21-22-23-24-252601-02-2018"});
       },
       {"garv/archivio.cna", "kvz/archivio.cna"}},
      {"sistema",
       [](Stato& s, const fs::path&) {
         AvanzamentoMuto av;
         s.colonne.Dimensiona(40);
         test::SistemaDaSalvare(s, "mio", 12);
         return SalvaSistema(s, av);
       },
       {"kvz/mio.cna", "kvz/mio.sse"}},
      {"chiusura", [](Stato& s, const fs::path&) { return SalvaAllaChiusura(s); }, {}},
      {"esportazione",
       [](Stato& s, const fs::path& unita) {
         // The setup has already exported this pair, so the save meets existing files on the
         // medium.
         return TrasferisciVoce(s, {"Sistema", "archivio"}, unita, true);
       },
       {}},
      {"importazione",
       [](Stato& s, const fs::path& unita) {
         // The last argument gives the direction: false reads from the medium, true writes to it.
         // A failed import skips the export.
         return TrasferisciVoce(s, {"Sistema", "archivio"}, unita, false) &&
                TrasferisciVoce(s, {"Sistema", "archivio"}, unita, true);
       },
       {}},
  };
  for (const CasoFat& k : casi) {
    SCOPED_TRACE(testing::Message() << "row " << k.nome);
    test::StatoDiProva p(test::StatoDiProva::Forniti::No);
    test::CartellaTemporanea unita;
    p.s.gioco.NumeriGioco = 48;
    p.Scrivi("garv/archivio.cna", vecchie);
    ASSERT_TRUE(ConvertiArchivioInSistema(p.s));
    // A pair on the medium for the import.
    ASSERT_TRUE(TrasferisciVoce(p.s, {"Sistema", "archivio"}, unita.Percorso(), true));
    std::vector<std::string> prima;
    // Must be read before the save; prima[i] belongs to k.file[i].
    for (const std::string& f : k.file) prima.push_back(p.Leggi(f));
    test::StratoFat fat;
    p.s.dati.UsaStrato(fat);
    EXPECT_TRUE(k.salva(p.s, unita.Percorso()));
    // A notice fails the row even when the save returned true.
    for (const Avviso& a : p.avvisi.mostrati)
      ADD_FAILURE() << a.titolo.value_or("") << " " << a.righe[1].value_or("") << " "
                    << a.righe[2].value_or("");
    for (std::size_t i = 0; i < k.file.size(); ++i) EXPECT_NE(p.Leggi(k.file[i]), prima[i]);
    for (const fs::path& dove : {p.cartella.Percorso(), unita.Percorso()})
      for (const auto& e : fs::recursive_directory_iterator(dove))
        EXPECT_TRUE(test::StratoFat::NomeAccettato(e.path())) << e.path();
  }
}

}  // namespace
}  // namespace zef
