// The saves and reads that windows start on closing, confirming or listing: a failure is told
// with the disk-error notice and keeps the old file; success says nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/StratoGuasto.h"
#include "core/TestStato.h"
#include "core/analysis/OperazioniColonne.h"
#include "core/archive/Ricerca.h"
#include "core/conditions/editors/ConfrontoVincenti.h"
#include "core/development/RidottiImmediati.h"
#include "core/printing/ImpostazioniStampa.h"
#include "core/printing/Tabulato.h"
#include "core/printing/TaraturaSchedina.h"
#include "core/printing/TaraturaUniversale.h"
#include "core/retailer/bank/FileBanco.h"
#include "core/retailer/bank/SalvaBanco.h"
#include "core/systems/ElencoSistemi.h"

namespace zef {
namespace {

constexpr const char* kVecchio = "vecchio\r\n";

struct CasoSalvataggio {
  const char* nome;
  std::vector<std::string> file;  // every file the save writes
  std::function<bool(Stato&)> salva;
};

std::vector<CasoSalvataggio> Salvataggi() {
  return {
      {"chiusura",
       {"garv/quadri.csv", "garv/stampante.csv", "garv/couscit2.txt", "garv/cedolina.txt",
        "garv/varie.csv"},
       [](Stato& s) { return SalvaAllaChiusura(s); }},
      {"distanza verticale",
       {kFileDistanzaVerticale},
       [](Stato& s) { return SalvaDistanzaVerticale(s, 5); }},
      {"ricerca", {kFileRicerca}, [](Stato& s) { return SalvaImpostazioniRicerca(s, {}); }},
      {"pronostico finestra",
       {kFilePronosticoFinestra},
       [](Stato& s) { return SalvaPronosticoFinestra(s, PronosticoBanco{}); }},
      {"carattere", {"andor/caratt.txt"}, [](Stato& s) { return SalvaCarattere(s, {}); }},
      {"taratura",
       {"garv/variestampa.txt", "garv/generic.txt"},
       [](Stato& s) { return SalvaTaratura(s, {}, {}); }},
      {"taratura modello",
       {"garv/variestampa.txt", "garv/modello.txx"},
       [](Stato& s) { return SalvaTaraturaModello(s, "modello", {}, {}); }},
      {"griglia taratura",
       {"garv/modello.txr"},
       [](Stato& s) { return SalvaGrigliaTaratura(s, "modello", {}); }},
      {"svuota cedolina", {"giocate/cedolina.txt"}, [](Stato& s) { return SvuotaCedolina(s); }},
  };
}

// Each write made to fail in turn: the save answers false with one "Disco pieno:" notice, the file
// that failed keeps its old bytes and the others of the save are still written; with no fault it
// answers true and says nothing.
TEST(SalvataggiFinestre, UnAvvisoPerGuastoEIlVecchioFileResta) {
  for (const CasoSalvataggio& k : Salvataggi()) {
    const int passi = test::FinoASenzaGuasto([&](const test::StratoGuasto& strato, int passo) {
      test::StatoDiProva p(test::StatoDiProva::Forniti::No);
      for (const std::string& f : k.file) p.Scrivi(f, kVecchio);
      p.s.dati.UsaStrato(strato);
      const bool salvato = k.salva(p.s);
      int vecchi = 0;
      for (const std::string& f : k.file) vecchi += p.Leggi(f) == kVecchio;
      if (strato.Guastato()) {
        EXPECT_FALSE(salvato) << k.nome << " " << passo;
        ASSERT_EQ(p.avvisi.mostrati.size(), 1u) << k.nome << " " << passo;
        EXPECT_EQ(p.avvisi.mostrati[0].titolo, "Disco pieno:") << k.nome << " " << passo;
        // A fault that stays fails the files after it too.
        if (strato.Persistente()) {
          EXPECT_GE(vecchi, 1) << k.nome << " " << passo;
        } else {
          EXPECT_EQ(vecchi, 1) << k.nome << " " << passo;
        }
      } else {
        EXPECT_TRUE(salvato) << k.nome;
        EXPECT_TRUE(p.avvisi.mostrati.empty()) << k.nome;
        EXPECT_EQ(vecchi, 0) << k.nome;
      }
    });
    EXPECT_GE(passi, 2 * static_cast<int>(k.file.size())) << k.nome;
  }
}

// Another errno than a full disk gives the program's error number.
TEST(SalvataggiFinestre, AltroErroreColSuoNumero) {
  for (const CasoSalvataggio& k : Salvataggi()) {
    test::StatoDiProva p(test::StatoDiProva::Forniti::No);
    test::StratoGuasto strato(1, EACCES);
    p.s.dati.UsaStrato(strato);
    EXPECT_FALSE(k.salva(p.s)) << k.nome;
    ASSERT_EQ(p.avvisi.mostrati.size(), 1u) << k.nome;
    EXPECT_EQ(p.avvisi.mostrati[0].titolo, "Errore:") << k.nome;
    EXPECT_EQ(p.avvisi.mostrati[0].righe[0], "Errore  imprevisto  N° =  70") << k.nome;
  }
}

// The generated slips: no file is no system and no notice; a file that cannot be read is no
// system with the notice, never taken silently for an empty list.
TEST(SalvataggiFinestre, BloccoGeneratoIlleggibile) {
  std::string blocco = "***\r\n";
  for (int n = 1; n <= 49; ++n) blocco += n <= 6 ? " 1 " : " 0 ";
  blocco +=
      "\r\nIntegrale\r\n1,00\r\nd\r\no\r\n 6  1  0  6  0  1  1  0  0 \r\n1  2  3  4  5  6  \r\n";
  struct Caso {
    const char* nome;
    bool file, guasto;
    bool blocco;
    size_t avvisi;
  };
  for (const Caso& k : std::initializer_list<Caso>{{"nessun file", false, false, false, 0},
                                                   {"leggibile", true, false, true, 0},
                                                   {"illeggibile", true, true, false, 1}}) {
    SCOPED_TRACE(testing::Message() << k.nome);
    test::StatoDiProva p(test::StatoDiProva::Forniti::No);
    if (k.file) p.Scrivi(kFileSchedineGenerate, blocco);
    p.s.colonne.CapacitaColonne = 100;
    test::StratoLetturaGuasta strato("cpova.txt");
    if (k.guasto) p.s.dati.UsaStrato(strato);
    EXPECT_EQ(BloccoGenerato(p.s, 1).has_value(), k.blocco) << k.nome;
    EXPECT_EQ(p.avvisi.mostrati.size(), k.avvisi) << k.nome;
    p.avvisi.mostrati.clear();
    // The whole hand-off to the columns reads the file once: one notice, not two.
    EXPECT_EQ(CaricaBancoInMatrice(p.s, 1).has_value(), k.blocco) << k.nome;
    EXPECT_EQ(p.avvisi.mostrati.size(), k.avvisi) << k.nome;
    if (k.avvisi) {
      EXPECT_EQ(p.avvisi.mostrati[0].righe[1], "Lettura non riuscita:");
      EXPECT_EQ(p.avvisi.mostrati[0].righe[2], kFileSchedineGenerate);
    }
  }
}

// The systems lists: unreadable settings files are left out (or listed as unknown) as before, and
// the listing tells it once however many there are.
TEST(SalvataggiFinestre, ElenchiSistemiConFileIlleggibili) {
  struct Caso {
    const char* nome;
    std::function<size_t(Stato&)> elenca;
    size_t voci, vociConGuasto;
  };
  for (const Caso& k : std::initializer_list<Caso>{
           {"sistemi", [](Stato& s) { return ElencaSistemi(s).size(); }, 3, 3},
           {"colonnari", [](Stato& s) { return ElencaSistemiColonnari(s).size(); }, 3, 1},
           {"ridotti e sistemi", [](Stato& s) { return ElencaRidottiESistemi(s).size(); }, 3, 1},
           {"confrontabili", [](Stato& s) { return ElencaSistemiConfrontabili(s).size(); }, 3,
            1}}) {
    test::StatoDiProva p(test::StatoDiProva::Forniti::No);
    for (const char* n : {"uno", "due", "tre"}) {
      p.Scrivi(
          std::string("kvz/") + n + ".sse",
          " 0  0  1  0  0  0  0  0  7  0  0  0  0  0  0  0  0  0  0  0 \r\n 1 \r\nColonnare\r\n");
      p.Scrivi(std::string("kvz/") + n + ".cna", "");
    }
    EXPECT_EQ(k.elenca(p.s), k.voci) << k.nome;
    EXPECT_TRUE(p.avvisi.mostrati.empty()) << k.nome;

    test::StratoLetturaGuasta strato(std::vector<std::string>{"uno.sse", "due.sse"});
    p.s.dati.UsaStrato(strato);
    EXPECT_EQ(k.elenca(p.s), k.vociConGuasto) << k.nome;
    ASSERT_EQ(p.avvisi.mostrati.size(), 1u) << k.nome;
    EXPECT_EQ(p.avvisi.mostrati[0].righe[1], "Lettura non riuscita:") << k.nome;
    EXPECT_EQ(p.avvisi.mostrati[0].righe[2], "kvz/due.sse") << k.nome;
    // A second listing tells it again: the user asked for the list again.
    k.elenca(p.s);
    EXPECT_EQ(p.avvisi.mostrati.size(), 2u) << k.nome;
  }
}

}  // namespace
}  // namespace zef
