#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "core/SalvataggioInterrotto.h"
#include "core/StratoGuasto.h"
#include "core/TestStato.h"
#include "core/base/Avanzamento.h"
#include "core/base/Notifiche.h"
#include "core/base/ScritturaSicura.h"
#include "core/shell/Opzioni.h"
#include "core/systems/CaricaSistema.h"
#include "core/systems/ColonneSistema.h"
#include "core/systems/FileColonne.h"
#include "core/systems/FileSistema.h"
#include "core/systems/QuadriAndOr.h"
#include "core/systems/SistemaCorrente.h"

namespace zef {
namespace {

// All columns of the 6 numbers out of the first `numeri`, in order.
std::vector<Colonna6> Colonne(int numeri, int quante) {
  std::vector<Colonna6> v;
  Colonna6 c{};
  for (c[0] = 1; c[0] <= numeri; ++c[0])
    for (c[1] = c[0] + 1; c[1] <= numeri; ++c[1])
      for (c[2] = c[1] + 1; c[2] <= numeri; ++c[2])
        for (c[3] = c[2] + 1; c[3] <= numeri; ++c[3])
          for (c[4] = c[3] + 1; c[4] <= numeri; ++c[4])
            for (c[5] = c[4] + 1; c[5] <= numeri; ++c[5]) {
              if (static_cast<int>(v.size()) == quante) return v;
              v.push_back(c);
            }
  return v;
}

std::vector<Colonna6> ColonneDelSistema(Stato& s) {
  std::vector<Colonna6> v;
  SequenzaColonne seq(s.colonne, s.dati.Percorso(kFileColonneEccedenti), StratoDisco());
  Colonna6 c{};
  while (seq.Prossima(c)) v.push_back(c);
  EXPECT_FALSE(seq.Errore());
  return v;
}

// A developed system of `colonne` columns over a matrix of `capacita` rows.
void Sviluppa(Stato& s, const std::vector<Colonna6>& colonne) {
  auto& d = s.colonne;
  d.ColonneInMemoria = 0;
  ASSERT_TRUE(d.ApriEccedenti(s.dati.Percorso(kFileColonneEccedenti), StratoDisco()));
  for (const Colonna6& c : colonne) ASSERT_TRUE(d.Memorizza(c.data()));
  ASSERT_TRUE(d.ChiudiEccedenti());
  d.ColonneTotali = d.ColonneCondizionate = static_cast<std::int64_t>(colonne.size());
  s.esecuzione.ColonneCaricate = true;
  s.esecuzione.SistemaSviluppato = true;
}

struct Prova : test::StatoDiProva {
  AvanzamentoMuto av;
  explicit Prova(int capacita = 40) {
    s.gioco.NumeriGioco = 48;
    s.colonne.Dimensiona(capacita);
    s.opzioni.SalvaColonne = 1;
    s.esecuzione.NomeSistema = "prova";
    for (int n = 1; n <= 9; ++n) s.pronostico.StatoNumeri[n] = 1;
    s.pronostico.StatoNumeri[3] = 2;
    s.condizioni.CondizioneAttiva[111] = 1;
    s.condizioni.ValoriSomme[1][100] = 1;
    s.condizioni.DimensionaColonneFiltro(2);
    s.condizioni.NumeriColonneFiltro[2][7] = 1;
    s.condizioni.DimensionaQuadro(4, 1);
    s.condizioni.NumeriQuadro[4][1][9] = 1;
    s.condizioni.ValoriQuadriAndOr[4][1][0] = 1;
    s.calcolo.DescrizioneSistema = "Sistema Condizionato";
    s.sviluppo.CodiceGaranzia = 6;
    s.esecuzione.ModificheNonSalvate = 1;
  }
};

TEST(CaricaSistema, SalvatoEApertoTornaUgualeERisalvatoDaFileIdentici) {
  Prova p(40);
  const auto colonne = Colonne(9, 50);  // 40 in memory, 10 in the overflow file
  Sviluppa(p.s, colonne);
  const ImpostazioneCondizioni condizioni = p.s.condizioni;
  ASSERT_TRUE(SalvaSistema(p.s, p.av));
  EXPECT_EQ(p.s.esecuzione.ModificheNonSalvate, 0);
  EXPECT_FALSE(p.s.esecuzione.ColonneNonSalvate);
  const std::string sse = p.Leggi("kvz/prova.sse"), cna = p.Leggi("kvz/prova.cna");
  // Overflow lines first, in their own form, then the memory part.
  auto formaNumeri = [](const Colonna6& c) {
    std::string r;
    for (auto n : c) r += " " + std::to_string(n) + " ";
    return r + "\r\n";
  };
  EXPECT_EQ(cna.substr(0, 20), formaNumeri(colonne[40]));
  EXPECT_EQ(cna.substr(10 * 20, 20), RigaColonna(colonne[0]) + "\r\n");
  EXPECT_EQ(cna.size(), 10 * 20 + 40 * 20u);

  AzzeraPronostico(p.s);
  ASSERT_TRUE(LeggiSistema(p.s, p.av));
  EXPECT_TRUE(p.avvisi.mostrati.empty());
  EXPECT_EQ(p.s.colonne.ColonneTotali, 50);
  EXPECT_EQ(p.s.colonne.ColonneInMemoria, 40);
  EXPECT_EQ(ColonneDelSistema(p.s), colonne);
  EXPECT_TRUE(p.s.condizioni == condizioni);
  EXPECT_EQ(p.s.pronostico.StatoNumeri[3], 2);
  EXPECT_EQ(p.s.pronostico.NumeroFisse, 1);
  EXPECT_EQ(p.s.calcolo.DescrizioneSistema, "Sistema Condizionato");
  EXPECT_EQ(p.s.schermo.PannelloStato[4], "Colonne finali =  50");

  p.s.esecuzione.ColonneCaricate = true;
  ASSERT_TRUE(SalvaSistema(p.s, p.av));
  EXPECT_EQ(p.Leggi("kvz/prova.sse"), sse);
  EXPECT_EQ(p.Leggi("kvz/prova.cna"), cna);
}

// Every value of the first line comes back from the file, each from its own place; another
// share count in memory, from the bank window or the slips, does not take their place.
TEST(CaricaSistema, OgniValoreDellIntestazioneTornaDalFile) {
  Prova p(40);
  Sviluppa(p.s, Colonne(9, 30));
  p.s.sviluppo.CodiceGaranzia = 23;
  p.s.sviluppo.DifferenzaColonne = 3;
  p.s.stampa.QuoteSistema = 7;
  p.s.colonne.ColonneRidotte = 30;
  p.s.colonne.ColonneCondizionate = 84;
  p.s.sviluppo.TipoSviluppo = 2;
  p.s.colonne.ColonneRappresentate = 61;
  ASSERT_TRUE(SalvaSistema(p.s, p.av));
  const std::string sse = p.Leggi("kvz/prova.sse");
  EXPECT_EQ(sse.substr(0, sse.find('\n') + 1),
            " 23  2  3  7  30  84  0  30  30  2  61  0  0  0  0  0  0  0  0  0 \r\n");
  AzzeraPronostico(p.s);
  p.s.stampa.QuoteSistema = 4;
  ASSERT_TRUE(LeggiSistema(p.s, p.av));
  const auto& d = p.s.colonne;
  const auto& sv = p.s.sviluppo;
  EXPECT_EQ((std::array<std::int64_t, 10>{
                sv.CodiceGaranzia, p.s.condizioni.NumeroColonneFiltro, sv.DifferenzaColonne,
                p.s.stampa.QuoteSistema, d.ColonneRidotte, d.ColonneCondizionate,
                d.ColonneInMemoria, d.ColonneTotali, sv.TipoSviluppo, d.ColonneRappresentate}),
            (std::array<std::int64_t, 10>{23, 2, 3, 7, 30, 84, 30, 30, 2, 61}));
  // "Nuovo" leaves no shares behind.
  AzzeraPronostico(p.s);
  EXPECT_EQ(p.s.stampa.QuoteSistema, 0);
}

// Saved without its columns (the default): reopened, it says so, naming the one file there is;
// a system that was never developed opens without a word.
TEST(CaricaSistema, SalvatoSenzaColonneLoDiceAllApertura) {
  for (const bool sviluppato : {true, false}) {
    SCOPED_TRACE(sviluppato);
    Prova p;
    p.s.opzioni.SalvaColonne = 0;
    p.s.esecuzione.NomeSistema = "prova15";
    if (sviluppato) Sviluppa(p.s, Colonne(9, 30));
    ASSERT_TRUE(SalvaSistema(p.s, p.av));
    EXPECT_FALSE(std::filesystem::exists(p.s.dati.Percorso("kvz/prova15.cna")));
    p.avvisi.mostrati.clear();
    ASSERT_TRUE(LeggiSistema(p.s, p.av));
    EXPECT_EQ(p.s.colonne.ColonneTotali, 0);
    ASSERT_EQ(p.avvisi.mostrati.size(), sviluppato ? 1u : 0u);
    if (!sviluppato) continue;
    const Avviso& a = p.avvisi.mostrati[0];
    EXPECT_EQ(a.titolo.value_or(""), "Sistema senza colonne:");
    EXPECT_EQ(a.righe[1].value_or(""), "Il sistema = prova15.sse");
    EXPECT_EQ(a.righe[3].value_or(""), "sviluppare il sistema per riaverle.");
  }
}

// A save asked with the columns writes them whatever the option says, and leaves the option.
TEST(CaricaSistema, SalvatoConLeColonneChieste) {
  Prova p;
  p.s.opzioni.SalvaColonne = 0;
  Sviluppa(p.s, Colonne(9, 30));
  ASSERT_TRUE(SalvaSistema(p.s, p.av, true));
  EXPECT_EQ(p.s.opzioni.SalvaColonne, 0);
  EXPECT_TRUE(std::filesystem::exists(p.s.dati.Percorso("kvz/prova.cna")));
  ASSERT_TRUE(LeggiSistema(p.s, p.av));
  EXPECT_EQ(p.s.colonne.ColonneTotali, 30);
  EXPECT_TRUE(p.avvisi.mostrati.empty());
}

TEST(CaricaSistema, UnaCapacitaDiversaCaricaLeStesseColonneNelloStessoOrdine) {
  for (int capacitaAllaLettura : {12, 45, 60}) {
    SCOPED_TRACE(testing::Message() << "capacitaAllaLettura=" << capacitaAllaLettura);
    Prova p(40);
    const auto colonne = Colonne(9, 50);
    Sviluppa(p.s, colonne);
    ASSERT_TRUE(SalvaSistema(p.s, p.av));
    p.s.colonne.Dimensiona(capacitaAllaLettura);
    AzzeraPronostico(p.s);
    ASSERT_TRUE(LeggiSistema(p.s, p.av));
    EXPECT_EQ(p.s.colonne.ColonneInMemoria, std::min(capacitaAllaLettura, 40))
        << capacitaAllaLettura;
    EXPECT_EQ(ColonneDelSistema(p.s), colonne) << capacitaAllaLettura;
  }
}

TEST(CaricaSistema, FileDanneggiatoOMancanteLasciaIlSistemaComEra) {
  Prova p;
  Sviluppa(p.s, Colonne(9, 20));
  ASSERT_TRUE(SalvaSistema(p.s, p.av));
  std::string sse = p.Leggi("kvz/prova.sse");
  sse.replace(0, 3, " 9x");
  p.Scrivi("kvz/rotto.sse", sse);
  p.Scrivi("kvz/corto.sse", sse.substr(0, sse.size() / 2));
  for (const char* nome : {"rotto", "corto", "nessuno", "../fuori"}) {
    SCOPED_TRACE(testing::Message() << "nome=\"" << nome << "\"");
    p.s.esecuzione.NomeSistema = nome;
    p.avvisi.mostrati.clear();
    EXPECT_FALSE(LeggiSistema(p.s, p.av)) << nome;
    ASSERT_EQ(p.avvisi.mostrati.size(), 1u) << nome;
    EXPECT_EQ(p.avvisi.mostrati[0].codice, 114);
    EXPECT_EQ(*p.avvisi.mostrati[0].righe[0],
              std::string("Il sistema ( ") + nome + ".cna ) Non esiste o e stato manomesso!");
    EXPECT_EQ(p.s.colonne.ColonneTotali, 20) << nome;
    EXPECT_EQ(p.s.condizioni.CondizioneAttiva[111], 1) << nome;
    EXPECT_EQ(p.s.pronostico.StatoNumeri[3], 2) << nome;
  }
}

// A columns file that does not go with its settings file (missing, damaged, or holding another
// save's columns after a save killed between the two files), or an overflow file the load cannot
// write: the notice, nothing on disk changes, and a save under the name cannot make the system an
// empty one.
TEST(CaricaSistema, ColonneCheNonSiLegganoAvvisanoENonSiPerdono) {
  struct Caso {
    const char* nome;
    std::function<void(Prova&)> guasta;
    int codice;
    const char* titolo;
  };
  const std::vector<Caso> casi{
      {"mancante", [](Prova& p) { std::filesystem::remove(p.s.dati.Percorso("kvz/prova.cna")); },
       114, "Avviso:"},
      {"danneggiato",
       [](Prova& p) { p.Scrivi("kvz/prova.cna", " 1  2  3  4  5  6 \r\n 1  2  3  4  5  99\r\n"); },
       114, "Avviso:"},
      {"di un altro salvataggio",
       [](Prova& p) {
         // The columns of a larger system beside the settings file of the old one.
         std::string cna;
         for (const Colonna6& c : Colonne(9, 25)) cna += RigaColonna(c) + "\r\n";
         p.Scrivi("kvz/prova.cna", cna);
       },
       114, "Avviso:"},
      {"eccedenti non scrivibili",
       [](Prova& p) {
         const auto kvz = p.s.dati.Percorso(kFileColonneEccedenti);
         std::filesystem::remove(kvz);
         std::filesystem::create_directory(kvz);
       },
       113, "Errore:"}};
  for (const Caso& k : casi) {
    SCOPED_TRACE(testing::Message() << "row " << k.codice);
    Prova p;
    Sviluppa(p.s, Colonne(9, 20));
    ASSERT_TRUE(SalvaSistema(p.s, p.av));
    k.guasta(p);
    const auto cna = p.s.dati.Percorso("kvz/prova.cna");
    const std::string primaCna = std::filesystem::exists(cna) ? p.Leggi("kvz/prova.cna") : "";
    const std::string primaSse = p.Leggi("kvz/prova.sse");
    ASSERT_TRUE(LeggiSistema(p.s, p.av)) << k.nome;
    ASSERT_EQ(p.avvisi.mostrati.size(), 1u) << k.nome;
    EXPECT_EQ(p.avvisi.mostrati[0].codice, k.codice) << k.nome;
    EXPECT_EQ(p.avvisi.mostrati[0].titolo, k.titolo) << k.nome;
    EXPECT_EQ(p.s.colonne.ColonneTotali, 0) << k.nome;
    EXPECT_EQ(p.s.condizioni.CondizioneAttiva[111], 1) << k.nome;
    // The settings alone must not be saved over the columns that the disk still holds.
    p.s.esecuzione.ModificheNonSalvate = 1;
    EXPECT_FALSE(SalvaSistema(p.s, p.av)) << k.nome;
    EXPECT_EQ(p.avvisi.mostrati.size(), 2u) << k.nome;
    EXPECT_EQ(p.Leggi("kvz/prova.sse"), primaSse) << k.nome;
    EXPECT_EQ(std::filesystem::exists(cna) ? p.Leggi("kvz/prova.cna") : "", primaCna) << k.nome;
    // Under another name it is a system without columns, as the user sees it.
    p.s.esecuzione.NomeSistema = "copia";
    EXPECT_TRUE(SalvaSistema(p.s, p.av)) << k.nome;
  }
}

// A save killed at any point of its writes leaves the old system or the new one, and the load
// after it finds a pair that belongs together; also the first save of a name, and with the same
// count of columns, where a mix would pass the load's checks.
TEST(CaricaSistema, SalvataggioUccisoLasciaUnaCoppiaIntera) {
  struct Caso {
    const char* nome;
    bool primaEsiste;
    int colonneNuove;
  };
  for (const Caso& k : std::initializer_list<Caso>{{"sopra un altro", true, 30},
                                                   {"stesso conteggio", true, 50},
                                                   {"nome nuovo", false, 30}}) {
    SCOPED_TRACE(k.nome);
    Prova p(40);
    if (k.primaEsiste) {
      Sviluppa(p.s, Colonne(9, 50));
      ASSERT_TRUE(SalvaSistema(p.s, p.av));
    }
    // Other columns (from the 10th number on) and another forecast for the new save.
    std::vector<Colonna6> nuove = Colonne(10, 84);
    nuove.erase(nuove.begin(), nuove.end() - k.colonneNuove);
    Sviluppa(p.s, nuove);
    p.s.pronostico.StatoNumeri[10] = 1;
    p.s.esecuzione.ModificheNonSalvate = 1;
    test::UccidiAOgniPunto(
        p.s, p.s.dati.Percorso("kvz"), {"prova.cna", "prova.sse"},
        [&](Stato& s) { return SalvaSistema(s, p.av); },
        [&](Stato& s) {
          AzzeraPronostico(s);
          p.avvisi.mostrati.clear();
          const bool letto = LeggiSistema(s, p.av);
          if (!k.primaEsiste) return !letto;  // no system yet: the notice of a missing one
          const bool nuovo = s.pronostico.StatoNumeri[10] == 1;
          return letto && p.avvisi.mostrati.empty() &&
                 ColonneDelSistema(s) == (nuovo ? nuove : Colonne(9, 50));
        });
  }
}

// A save killed after its marker, whose kept copy then went missing: neither pair can be put
// back, and the load says the system is damaged instead of opening the mix.
TEST(CaricaSistema, CoppiaNonRipristinabileSiDiceManomessa) {
  Prova p(40);
  Sviluppa(p.s, Colonne(9, 50));
  ASSERT_TRUE(SalvaSistema(p.s, p.av));
  Sviluppa(p.s, Colonne(10, 50));
  p.s.esecuzione.ModificheNonSalvate = 1;
  // Killed at the first point where the new columns file is in place.
  const std::string vecchia = p.Leggi("kvz/prova.cna");
  for (int punto = 1; p.Leggi("kvz/prova.cna") == vecchia; ++punto) {
    ASSERT_LT(punto, 100);
    ASSERT_EQ(test::NelFiglio([&] {
                const test::StratoInterrotto strato(punto);
                p.s.dati.UsaStrato(strato);
                return SalvaSistema(p.s, p.av);
              }),
              test::StratoInterrotto::kUscita);
  }
  std::filesystem::remove(p.s.dati.Percorso("kvz/.prova.cna.prima"));
  AzzeraPronostico(p.s);
  EXPECT_FALSE(LeggiSistema(p.s, p.av));
  ASSERT_EQ(p.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(p.avvisi.mostrati[0].codice, 114);
  EXPECT_EQ(p.s.colonne.ColonneTotali, 0);
  // A new save of the name puts the pair in order.
  Sviluppa(p.s, Colonne(9, 20));
  ASSERT_TRUE(SalvaSistema(p.s, p.av));
  AzzeraPronostico(p.s);
  ASSERT_TRUE(LeggiSistema(p.s, p.av));
  EXPECT_EQ(ColonneDelSistema(p.s), Colonne(9, 20));
}

// A full disk while the load writes the overflow file says so, at each of the overflow writes:
// the lines ahead of the memory part, the memory lines that no longer fit, the head moved behind.
TEST(CaricaSistema, DiscoPienoAlCaricamentoLoDice) {
  struct Caso {
    int capacita, limite;
  };
  for (const Caso& k : std::initializer_list<Caso>{{40, 0}, {12, 0}, {12, 100}, {12, 300}}) {
    SCOPED_TRACE(testing::Message() << "row " << k.capacita << ", " << k.limite);
    Prova p(40);
    Sviluppa(p.s, Colonne(9, 50));
    ASSERT_TRUE(SalvaSistema(p.s, p.av));
    p.s.colonne.Dimensiona(k.capacita);
    p.s.colonne.LimiteByteEccedenti = static_cast<std::uint64_t>(k.limite);
    ASSERT_TRUE(LeggiSistema(p.s, p.av)) << k.capacita << " " << k.limite;
    ASSERT_EQ(p.avvisi.mostrati.size(), 1u) << k.capacita << " " << k.limite;
    EXPECT_EQ(p.avvisi.mostrati[0].titolo, "Disco pieno:") << k.capacita << " " << k.limite;
    EXPECT_EQ(*p.avvisi.mostrati[0].righe[2], "Spazio sul disco esaurito elaborazione interrotta");
    EXPECT_EQ(p.s.colonne.ColonneTotali, 0);
  }
}

// Every file made from the longest name the check lets through can be written; one more letter is
// refused before anything is written, with the notice of a name that cannot be saved, by "Salva
// col nome" and by "Salva" alike.
TEST(CaricaSistema, NomeLungoQuantoIlFileSystemConsente) {
  Prova p;
  Sviluppa(p.s, Colonne(9, 20));
  const std::string lungo(kLunghezzaMassimaNome, 'n');
  ASSERT_TRUE(SalvaSistemaColNome(p.s, lungo, p.av));
  EXPECT_TRUE(p.avvisi.mostrati.empty());
  ASSERT_TRUE(LeggiSistema(p.s, p.av));
  EXPECT_EQ(p.s.colonne.ColonneTotali, 20);
  EXPECT_FALSE(SalvaSistemaColNome(p.s, lungo + "n", p.av));
  ASSERT_EQ(p.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(p.avvisi.mostrati[0].codice, 113);
  EXPECT_EQ(p.avvisi.mostrati[0].titolo, "Avviso:");
  EXPECT_EQ(*p.avvisi.mostrati[0].righe[1],
            "Nome troppo lungo: al massimo " + std::to_string(kLunghezzaMassimaNome) + " byte,");
  EXPECT_EQ(*p.avvisi.mostrati[0].righe[2], "una lettera accentata ne occupa 2 o 3.");
  EXPECT_EQ(*p.avvisi.mostrati[0].righe[3], "Cambiare nome a questo sistema.. grazie!!");
  EXPECT_EQ(p.s.esecuzione.NomeSistema, lungo);
  p.s.esecuzione.NomeSistema = lungo + "n";
  EXPECT_FALSE(SalvaSistema(p.s, p.av));
  ASSERT_EQ(p.avvisi.mostrati.size(), 2u);
  EXPECT_EQ(p.avvisi.mostrati[1].righe[1], p.avvisi.mostrati[0].righe[1]);
  p.s.esecuzione.NomeSistema = lungo;
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(p.s.dati.Percorso("kvz")),
                          std::filesystem::directory_iterator()),
            4);  // the overflow file, the long name's pair and its check values
}

TEST(CaricaSistema, ArchivioNonSiSalva) {
  Prova p;
  p.s.esecuzione.NomeSistema = "archivio";
  EXPECT_FALSE(SalvaSistema(p.s, p.av));
  ASSERT_EQ(p.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(p.avvisi.mostrati[0].codice, 114);
  EXPECT_EQ(*p.avvisi.mostrati[0].righe[3],
            "e modificarlo, ma si deve salvare con un nome diverso!");
  EXPECT_FALSE(std::filesystem::exists(p.s.dati.Percorso("kvz/archivio.sse")));
  EXPECT_EQ(p.s.esecuzione.ModificheNonSalvate, 1);
  p.s.esecuzione.NomeSistema = "Archivio";
  EXPECT_TRUE(SalvaSistema(p.s, p.av));
}

TEST(CaricaSistema, SalvataggioFallitoTieneSistemaEFileVecchi) {
  Prova p;
  Sviluppa(p.s, Colonne(9, 20));
  ASSERT_TRUE(SalvaSistema(p.s, p.av));
  const std::string sse = p.Leggi("kvz/prova.sse");
  // The columns file cannot be replaced: the settings file must not be written either.
  std::filesystem::remove(p.s.dati.Percorso("kvz/prova.cna"));
  std::filesystem::create_directory(p.s.dati.Percorso("kvz/prova.cna"));
  p.s.condizioni.CondizioneAttiva[112] = 1;
  p.s.esecuzione.ModificheNonSalvate = 1;
  p.s.esecuzione.ColonneCaricate = true;
  EXPECT_FALSE(SalvaSistema(p.s, p.av));
  ASSERT_EQ(p.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(p.avvisi.mostrati[0].codice, 113);
  EXPECT_EQ(p.Leggi("kvz/prova.sse"), sse);
  EXPECT_EQ(p.s.colonne.ColonneTotali, 20);
  EXPECT_EQ(p.s.esecuzione.ModificheNonSalvate, 1);
  EXPECT_TRUE(p.s.esecuzione.ColonneCaricate);
}

// A save clears the unsaved mark and tells the windows once, with the mark already gone; a save
// that fails keeps the mark and tells nothing of it. (The columns write locks and unlocks the
// commands on its own notices.)
TEST(CaricaSistema, IlSalvataggioDiceUnaVoltaCheLeModificheSonoSalvate) {
  struct Caso {
    const char* nome;
    std::function<bool(Prova&)> salva;
    bool riesce;
  };
  for (const Caso& k : std::initializer_list<Caso>{
           {"save", [](Prova& p) { return SalvaSistema(p.s, p.av); }, true},
           {"save as", [](Prova& p) { return SalvaSistemaColNome(p.s, "altro", p.av); }, true},
           {"question, Si",
            [](Prova& p) {
              p.avvisi.risposte = {1};
              return !SalvareIlFile(p.s, p.av);
            },
            true},
           {"question, No",
            [](Prova& p) {
              p.avvisi.risposte = {2};
              return !SalvareIlFile(p.s, p.av);
            },
            true},
           {"columns file in the way",
            [](Prova& p) {
              std::filesystem::create_directory(p.s.dati.Percorso("kvz/prova.cna"));
              return SalvaSistema(p.s, p.av);
            },
            false}}) {
    SCOPED_TRACE(k.nome);
    Prova p;
    Sviluppa(p.s, Colonne(9, 20));
    std::vector<std::uint32_t> detti;
    std::vector<std::int32_t> segni;
    const Ascolto a(p.s.notifiche, [&](std::uint32_t cambi) {
      if (!(cambi & CambioTesti)) return;
      detti.push_back(cambi);
      segni.push_back(p.s.esecuzione.ModificheNonSalvate);
    });
    EXPECT_EQ(k.salva(p), k.riesce);
    if (!k.riesce) {
      EXPECT_TRUE(detti.empty());
      EXPECT_EQ(p.s.esecuzione.ModificheNonSalvate, 1);
      continue;
    }
    ASSERT_EQ(detti.size(), 1u);
    EXPECT_EQ(segni[0], 0);
  }
}

// A save whose caller gathers its notices into one (save as) still shows the commands locked
// while the columns write yields, and tells the unsaved mark once at the end.
TEST(CaricaSistema, IlBloccoDeiComandiSiVedeAncheInUnaRaccolta) {
  Prova p(2000);
  Sviluppa(p.s, Colonne(13, 1500));
  bool bloccati = false;
  int testi = 0;
  const Ascolto a(p.s.notifiche, [&](std::uint32_t cambi) {
    bloccati = bloccati || p.s.sistemi.OperazioneColonneInCorso;
    testi += (cambi & CambioTesti) != 0;
  });
  ASSERT_TRUE(SalvaSistemaColNome(p.s, "altro", p.av));
  EXPECT_TRUE(bloccati);
  EXPECT_EQ(testi, 1);
}

// The last write of a save (the settings file) failing with each errno: a full disk or quota is
// "Disco pieno:", whatever the text of the error; anything else is the error's own number.
TEST(CaricaSistema, ErroreDelSalvataggioDalSuoNumero) {
  struct Caso {
    int errno_;
    const char* titolo;
    const char* riga0;
  };
  for (const Caso& k :
       std::initializer_list<Caso>{{ENOSPC, "Disco pieno:", ""},
                                   {EDQUOT, "Disco pieno:", ""},
                                   {EACCES, "Errore:", "Errore  imprevisto  N\xc2\xb0 =  70"},
                                   {EIO, "Errore:", "Errore  imprevisto  N\xc2\xb0 =  57"}}) {
    Prova p;
    Sviluppa(p.s, Colonne(9, 20));
    test::StratoGuasto conta(1 << 30);
    p.s.dati.UsaStrato(conta);
    ASSERT_TRUE(SalvaSistema(p.s, p.av));
    const std::string sse = p.Leggi("kvz/prova.sse");
    Sviluppa(p.s, Colonne(9, 25));
    p.s.esecuzione.ModificheNonSalvate = 1;
    test::StratoGuasto ultima(conta.Operazioni(), k.errno_);
    p.s.dati.UsaStrato(ultima);
    EXPECT_FALSE(SalvaSistema(p.s, p.av)) << k.errno_;
    ASSERT_EQ(p.avvisi.mostrati.size(), 1u) << k.errno_;
    EXPECT_EQ(*p.avvisi.mostrati[0].titolo, k.titolo) << k.errno_;
    EXPECT_EQ(p.avvisi.mostrati[0].righe[0].value_or(""), k.riga0) << k.errno_;
    EXPECT_EQ(p.Leggi("kvz/prova.sse"), sse) << k.errno_;
  }
}

// A name of 121 accented letters is 242 bytes on disk and saves; one more is refused, and the
// notice speaks of the same bytes it counts.
TEST(CaricaSistema, NomeConLettereAccentate) {
  Prova p;
  Sviluppa(p.s, Colonne(9, 20));
  std::string nome;
  for (int i = 0; i < 121; ++i) nome += "\xc3\xa8";
  ASSERT_TRUE(SalvaSistemaColNome(p.s, nome, p.av));
  EXPECT_TRUE(std::filesystem::exists(p.s.dati.Percorso("kvz/" + nome + ".sse")));
  EXPECT_FALSE(SalvaSistemaColNome(p.s, nome + "\xc3\xa8", p.av));
  ASSERT_EQ(p.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(*p.avvisi.mostrati[0].righe[1], "Nome troppo lungo: al massimo 243 byte,");
}

// A data folder the program cannot write: a system whose columns fit the matrix opens whole and
// writes nothing; one that needs the overflow file says the folder is read-only. Run as a user
// without the right to write there (root writes anywhere).
TEST(CaricaSistema, CartellaDiSolaLettura) {
  Prova p;
  p.s.esecuzione.NomeSistema = "piccolo";
  Sviluppa(p.s, Colonne(9, 20));
  ASSERT_TRUE(SalvaSistema(p.s, p.av));
  p.s.esecuzione.NomeSistema = "grande";
  Sviluppa(p.s, Colonne(9, 60));
  ASSERT_TRUE(SalvaSistema(p.s, p.av));
  const auto kvz = p.s.dati.Percorso("kvz");
  std::filesystem::remove(p.s.dati.Percorso(kFileColonneEccedenti));
  if (::geteuid() != 0) ::chmod(kvz.c_str(), 0555);
  const int esito = test::NelFiglio([&] {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
    p.s.esecuzione.NomeSistema = "piccolo";
    if (!LeggiSistema(p.s, p.av)) ::_exit(3);
    if (p.s.colonne.ColonneTotali != 20 || ColonneDelSistema(p.s).size() != 20) ::_exit(4);
    if (!p.avvisi.mostrati.empty()) ::_exit(5);
    if (std::filesystem::exists(p.s.dati.Percorso(kFileColonneEccedenti))) ::_exit(6);
    p.s.esecuzione.NomeSistema = "grande";
    LeggiSistema(p.s, p.av);
    if (p.avvisi.mostrati.size() != 1) ::_exit(7);
    if (*p.avvisi.mostrati[0].righe[0] != "La cartella dei dati e di sola lettura:" ||
        *p.avvisi.mostrati[0].righe[1] != kvz.string())
      ::_exit(8);
    return true;
  });
  ::chmod(kvz.c_str(), 0755);
  EXPECT_EQ(esito, 0);
}

// The marker of a save that cannot be put back (damaged, deleted, or its kept copy deleted by
// hand): files that are the pair the last save wrote are kept, the marker goes and a notice says
// so; a real mix (also one of two saves with the same forecast and count), a missing columns
// file, or check values that tell nothing get the damaged-system notice, and the marker and the
// kept copy stay, also through the next start. Without check values (an earlier version's save)
// the pair counts as before; so does a save killed before it changed anything.
TEST(CaricaSistema, MarcatoreGuastoEFileDelSistema) {
  enum class Guasto { Illeggibile, CopiaPersa, Cancellato, NessunSalvataggio };
  enum class Controllo { Intatto, Guasto, Assente, Vecchio };
  enum class Esito { Aperto, ApertoConAvviso, Rifiutato };
  struct Caso {
    const char* nome;
    Guasto guasto;
    int colonneSulDisco;  // 0: no columns file; -20: 20 other columns of the same forecast
    Controllo controllo;
    Esito esito;
  };
  for (const Caso& k : std::initializer_list<Caso>{
           {"marcatore illeggibile", Guasto::Illeggibile, 20, Controllo::Intatto,
            Esito::ApertoConAvviso},
           {"copia persa", Guasto::CopiaPersa, 20, Controllo::Intatto, Esito::ApertoConAvviso},
           {"coppia mista", Guasto::Illeggibile, 25, Controllo::Intatto, Esito::Rifiutato},
           {"coppia mista, stesso conteggio", Guasto::Illeggibile, -20, Controllo::Intatto,
            Esito::Rifiutato},
           {"marcatore cancellato, coppia mista", Guasto::Cancellato, -20, Controllo::Intatto,
            Esito::Rifiutato},
           {"colonne mancanti", Guasto::Illeggibile, 0, Controllo::Intatto, Esito::Rifiutato},
           {"controllo guasto", Guasto::Illeggibile, 20, Controllo::Guasto, Esito::Rifiutato},
           {"marcatore cancellato, controllo guasto", Guasto::Cancellato, -20, Controllo::Guasto,
            Esito::Rifiutato},
           {"senza controllo", Guasto::Illeggibile, 20, Controllo::Assente, Esito::ApertoConAvviso},
           {"copiato senza controllo", Guasto::NessunSalvataggio, 20, Controllo::Assente,
            Esito::Aperto},
           {"ucciso prima di cambiare, controllo vecchio", Guasto::Cancellato, 20,
            Controllo::Vecchio, Esito::Aperto}}) {
    SCOPED_TRACE(testing::Message() << k.nome);
    Prova p;
    Sviluppa(p.s, Colonne(9, 25));
    ASSERT_TRUE(SalvaSistema(p.s, p.av));
    const std::string venticinque = p.Leggi("kvz/prova.cna");
    Sviluppa(p.s, Colonne(9, 20));
    ASSERT_TRUE(SalvaSistema(p.s, p.av));
    const auto kvz = p.s.dati.Percorso("kvz");
    const auto cna = kvz / "prova.cna";
    const auto controllo = FileDiControllo(cna);
    ASSERT_TRUE(std::filesystem::exists(controllo));
    // Check values of other files: the pair was replaced by hand since the last save.
    if (k.controllo == Controllo::Vecchio)
      p.Scrivi("kvz/" + controllo.filename().string(),
               "0123456789abcdef prova.cna\nfedcba9876543210 prova.sse\n");
    const auto marcatore = test::MarcatoreDiUnSalvataggioUcciso({cna, kvz / "prova.sse"});
    ASSERT_FALSE(marcatore.empty());
    if (k.guasto == Guasto::CopiaPersa)
      std::filesystem::remove(kvz / ".prova.cna.prima");
    else if (k.guasto == Guasto::Cancellato)
      std::filesystem::remove(marcatore);
    else if (k.guasto == Guasto::Illeggibile)
      p.Scrivi("kvz/" + marcatore.filename().string(), "\x01\x02");
    else
      for (const auto& e : std::filesystem::directory_iterator(kvz))
        if (e.path().filename().string().rfind(".prova.", 0) == 0 || e.path() == marcatore)
          std::filesystem::remove(e.path());
    // Written as a save writes, under a new name: the kept copy is not the file.
    if (k.colonneSulDisco == 25) {
      ASSERT_TRUE(ScriviFileSicuro(StratoDisco(), cna, venticinque));
    }
    // The last 20 of the 25: the count and the forecast agree with the settings file.
    if (k.colonneSulDisco == -20) {
      std::size_t inizio = 0;
      for (int i = 0; i < 5; ++i) inizio = venticinque.find('\n', inizio) + 1;
      ASSERT_TRUE(ScriviFileSicuro(StratoDisco(), cna, venticinque.substr(inizio)));
    }
    if (k.colonneSulDisco == 0) std::filesystem::remove(cna);
    if (k.controllo == Controllo::Guasto)
      p.Scrivi("kvz/" + controllo.filename().string(), "\xff prova.cna");
    if (k.controllo == Controllo::Assente) std::filesystem::remove(controllo);
    p.s.colonne.ColonneTotali = 0;
    LeggiSistema(p.s, p.av);
    if (k.esito == Esito::Aperto) {
      EXPECT_TRUE(p.avvisi.mostrati.empty());
      EXPECT_EQ(p.s.colonne.ColonneTotali, 20);
      // The copies of a save that changed nothing go at the next start.
      ASSERT_TRUE(p.s.dati.Prepara());
      EXPECT_FALSE(std::filesystem::exists(kvz / ".prova.cna.prima"));
      continue;
    }
    ASSERT_EQ(p.avvisi.mostrati.size(), 1u);
    const std::string riga0 = *p.avvisi.mostrati[0].righe[0];
    if (k.esito == Esito::ApertoConAvviso) {
      EXPECT_EQ(riga0, "Il sistema ( prova.cna ) e stato aperto cosi com'e:");
      EXPECT_EQ(p.s.colonne.ColonneTotali, 20);
      EXPECT_FALSE(std::filesystem::exists(marcatore));
      EXPECT_FALSE(std::filesystem::exists(kvz / ".prova.cna.prima"));
      // The next open is a plain one.
      p.avvisi.mostrati.clear();
      ASSERT_TRUE(LeggiSistema(p.s, p.av));
      EXPECT_TRUE(p.avvisi.mostrati.empty());
    } else {
      EXPECT_EQ(riga0, "Il sistema ( prova.cna ) Non esiste o e stato manomesso!");
      EXPECT_EQ(p.s.colonne.ColonneTotali, 0);
      EXPECT_EQ(std::filesystem::exists(marcatore), k.guasto != Guasto::Cancellato);
      ASSERT_TRUE(p.s.dati.Prepara());
      EXPECT_TRUE(std::filesystem::exists(kvz / ".prova.cna.prima"));
      EXPECT_TRUE(std::filesystem::exists(kvz / ".prova.sse.prima"));
      EXPECT_TRUE(std::filesystem::exists(kvz / ("." + controllo.filename().string() + ".prima")));
    }
  }
}

// The kill layer; `senzaSecondoNome`: hard links refused, as on FAT.
class StratoInterrottoSenzaLink : public test::StratoInterrotto {
 public:
  StratoInterrottoSenzaLink(int punto, bool senzaSecondoNome)
      : StratoInterrotto(punto), senza_(senzaSecondoNome) {}
  std::error_code SecondoNome(const std::filesystem::path& f,
                              const std::filesystem::path& n) const override {
    if (senza_) return std::make_error_code(std::errc::operation_not_permitted);
    return StratoInterrotto::SecondoNome(f, n);
  }

 private:
  bool senza_;
};

// A save killed at each point of its writes over a pair of the same forecast and count, its
// marker then deleted or damaged: the start-up repair and the load never open a mix, which gets
// the damaged-system notice and keeps the old columns' copy; with links and without.
TEST(CaricaSistema, MarcatorePersoDopoUnaUccisioneNonApreUnMisto) {
  for (const bool senzaSecondoNome : {false, true}) {
    SCOPED_TRACE(senzaSecondoNome ? "without links" : "with links");
    Prova p(40);
    Sviluppa(p.s, Colonne(9, 20));
    ASSERT_TRUE(SalvaSistema(p.s, p.av));
    const auto kvz = p.s.dati.Percorso("kvz");
    const test::FileCartella prima = test::LeggiCartella(kvz);
    const std::vector<std::string> coppia{"prova.cna", "prova.sse"};
    const auto vecchia = test::Insieme(prima, coppia);
    // The other 20 columns of the same nine numbers, and another description.
    std::vector<Colonna6> altre = Colonne(9, 40);
    altre.erase(altre.begin(), altre.begin() + 20);
    Sviluppa(p.s, altre);
    p.s.calcolo.DescrizioneSistema = "Un altro";
    std::optional<std::vector<std::optional<std::string>>> nuova;
    int misti = 0, mistiAperti = 0;
    for (int punto = 1; punto < 200 && !nuova; ++punto) {
      for (const bool cancellato : {true, false}) {
        SCOPED_TRACE(testing::Message() << "point " << punto << (cancellato ? ", deleted" : ""));
        test::RimettiCartella(kvz, prima);
        const int esito = test::NelFiglio([&] {
          const StratoInterrottoSenzaLink strato(punto, senzaSecondoNome);
          p.s.dati.UsaStrato(strato);
          return SalvaSistema(p.s, p.av);
        });
        if (esito != test::StratoInterrotto::kUscita) {
          ASSERT_EQ(esito, 0);
          nuova = test::Insieme(test::LeggiCartella(kvz), coppia);
          break;
        }
        bool marcatore = false;
        for (const auto& e : std::filesystem::directory_iterator(kvz)) {
          if (e.path().filename().string().rfind(".salvataggio.", 0) != 0) continue;
          marcatore = true;
          if (cancellato)
            std::filesystem::remove(e.path());
          else
            std::ofstream(e.path(), std::ios::binary) << "\x01\x02";
        }
        if (!marcatore && !cancellato) continue;
        const auto sulDisco = test::Insieme(test::LeggiCartella(kvz), coppia);
        RimuoviScrittureInterrotte(kvz);
        // The new columns beside the old settings (the new pair is told at the end).
        if (sulDisco[0] == vecchia[0] || sulDisco[1] != vecchia[1]) continue;
        ++misti;
        // Opened (2), refused with the damaged-system notice (3), or else (4); in a child, so
        // that the next save has its columns and forecast.
        const int letto = test::NelFiglio([&] {
          AzzeraPronostico(p.s);
          p.avvisi.mostrati.clear();
          if (LeggiSistema(p.s, p.av)) ::_exit(2);
          ::_exit(p.avvisi.mostrati.size() == 1 && p.avvisi.mostrati[0].codice == 114 ? 3 : 4);
          return false;
        });
        mistiAperti += letto == 2;
        EXPECT_EQ(letto, 3);
        RimuoviScrittureInterrotte(kvz);
        EXPECT_TRUE(std::filesystem::exists(kvz / ".prova.cna.prima"));
      }
    }
    ASSERT_TRUE(nuova);
    ASSERT_NE((*nuova)[1], vecchia[1]);
    EXPECT_GT(misti, 0);
    EXPECT_EQ(mistiAperti, 0) << "of " << misti << " mixes";
    test::RimettiCartella(kvz, prima);
  }
}

struct AnnullaAlPrimoPasso : Avanzamento {
  Stato* s = nullptr;
  int passi = 0;
  void Cedi() override {
    ++passi;
    s->sistemi.ContinuaCaricamento = false;
  }
};

TEST(CaricaSistema, AnnullareIlSalvataggioOIlCaricamento) {
  Prova p(3000);
  Sviluppa(p.s, Colonne(15, 2500));
  ASSERT_TRUE(SalvaSistema(p.s, p.av));
  const std::string cna = p.Leggi("kvz/prova.cna");
  AnnullaAlPrimoPasso ferma;
  ferma.s = &p.s;
  p.s.esecuzione.ColonneCaricate = true;
  p.s.esecuzione.ModificheNonSalvate = 1;
  EXPECT_FALSE(SalvaSistema(p.s, ferma));
  EXPECT_EQ(ferma.passi, 1);
  EXPECT_EQ(p.Leggi("kvz/prova.cna"), cna);
  EXPECT_EQ(p.s.colonne.ColonneTotali, 2500);
  // A cancelled load leaves no columns and an empty overflow file.
  ASSERT_TRUE(LeggiSistema(p.s, ferma));
  EXPECT_EQ(p.s.colonne.ColonneTotali, 0);
  EXPECT_EQ(p.s.colonne.ColonneInMemoria, 0);
}

// What a load shows and leaves: the progress steps with the columns in memory at each, the
// notices, the counts and the columns.
struct Caricamento : Avanzamento {
  Stato* s = nullptr;
  int fermaAl = 0;  // the yield that asks for the stop; 0 none
  int cedute = 0;
  std::vector<std::array<std::int64_t, 3>> passi;
  void Progresso(std::int64_t fatto, std::int64_t totale) override {
    passi.push_back({fatto, totale, s->colonne.ColonneInMemoria});
  }
  void Cedi() override {
    if (++cedute == fermaAl) s->sistemi.ContinuaCaricamento = false;
  }
};

// Loads of a file with lines of other forms or damaged, or stopped, parsed on one core and on
// several in pieces of a few lines: the same steps, notices and columns.
TEST(CaricaSistema, SuPiuProcessoriComeSuUno) {
  // 1005 overflow lines at the head of the file, then 4000 of the matrix.
  const auto colonne = Colonne(15, 5005);
  struct Caso {
    const char* nome;
    std::function<void(std::vector<std::string>&)> cambia;
    int fermaAl;
  };
  const std::vector<Caso> casi{
      {"intero", [](auto&) {}, 0},
      {"fuori gioco a meta", [](auto& r) { r[3505] = " 1  2  3  4  5  49\r\n"; }, 0},
      {"guasto al passo", [](auto& r) { r[2005] = " 1  2  3  4  5  x\r\n"; }, 0},
      {"guasto dopo il passo", [](auto& r) { r[2006] = " 1  2  3  4  6  5\r\n"; }, 0},
      {"guasto nelle eccedenti", [](auto& r) { r[1002] = " 1  2 \r\n"; }, 0},
      {"fine riga LF", [](auto& r) { r[3000].erase(18, 1); }, 0},
      {"spazio in piu", [](auto& r) { r[1006].insert(0, " "); }, 0},
      {"ultima senza fine riga", [](auto& r) { r.back().resize(18); }, 0},
      {"una colonna in piu", [](auto& r) { r.push_back(r[1005]); }, 0},
      {"una colonna in meno", [](auto& r) { r.pop_back(); }, 0},
      {"fermato nelle eccedenti", [](auto&) {}, 1},
      {"fermato nella matrice", [](auto&) {}, 3},
      {"fermato prima del guasto", [](auto& r) { r[4505] = "-1  2  3  4  5  6\r\n"; }, 4},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    struct Esito {
      bool letto;
      std::vector<std::array<std::int64_t, 3>> passi;
      std::vector<int> avvisi;
      std::int64_t totali, inMemoria;
      std::vector<Colonna6> colonne;
    };
    std::vector<Esito> esiti;
    for (const auto& [processori, pezzo] : {std::pair{1, 4096}, {3, 7}, {4, 1}}) {
      SCOPED_TRACE(testing::Message() << "processori=" << processori << ", "
                                      << "pezzo=" << pezzo);
      ProcessoriLetturaColonne(processori, pezzo);
      Prova p(4000);
      Sviluppa(p.s, colonne);
      ASSERT_TRUE(SalvaSistema(p.s, p.av));
      std::vector<std::string> righe;
      const std::string cna = p.Leggi("kvz/prova.cna");
      for (std::size_t da = 0, a; da < cna.size(); da = a + 2) {
        a = cna.find("\r\n", da);
        righe.push_back(cna.substr(da, a + 2 - da));
      }
      ASSERT_EQ(righe.size(), 5005u);
      k.cambia(righe);
      std::string nuovo;
      for (const std::string& r : righe) nuovo += r;
      p.Scrivi("kvz/prova.cna", nuovo);
      Caricamento av;
      av.s = &p.s;
      av.fermaAl = k.fermaAl;
      AzzeraPronostico(p.s);
      Esito e{LeggiSistema(p.s, av),
              av.passi,
              {},
              p.s.colonne.ColonneTotali,
              p.s.colonne.ColonneInMemoria,
              ColonneDelSistema(p.s)};
      for (const Avviso& a : p.avvisi.mostrati) e.avvisi.push_back(a.codice);
      esiti.push_back(std::move(e));
      ProcessoriLetturaColonne(0);
    }
    EXPECT_FALSE(esiti[0].passi.empty());
    for (std::size_t i = 1; i < esiti.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(esiti[i].letto, esiti[0].letto);
      EXPECT_EQ(esiti[i].passi, esiti[0].passi);
      EXPECT_EQ(esiti[i].avvisi, esiti[0].avvisi);
      EXPECT_EQ(esiti[i].totali, esiti[0].totali);
      EXPECT_EQ(esiti[i].inMemoria, esiti[0].inMemoria);
      EXPECT_TRUE(esiti[i].colonne == esiti[0].colonne);
    }
    if (std::string(k.nome) == "intero") {
      EXPECT_TRUE(esiti[0].colonne == colonne);
    }
  }
}

// A file of many pieces on every core the process has: every step shown with its columns while
// the pieces after it are still being read, and a stop in the middle.
TEST(CaricaSistema, PassiEFermataDiUnFileGrande) {
  for (int fermaAl : {0, 256}) {
    SCOPED_TRACE(fermaAl);
    Prova p(300'000);
    Sviluppa(p.s, Colonne(48, 257'000));
    ASSERT_TRUE(SalvaSistema(p.s, p.av));
    Caricamento av;
    av.s = &p.s;
    av.fermaAl = fermaAl;
    AzzeraPronostico(p.s);
    const bool letto = LeggiSistema(p.s, av);
    const std::int64_t passi = fermaAl ? fermaAl : 257;
    ASSERT_EQ(av.passi.size(), static_cast<std::size_t>(passi));
    for (std::int64_t i = 1; i <= passi; ++i)
      EXPECT_EQ(av.passi[static_cast<std::size_t>(i - 1)],
                (std::array<std::int64_t, 3>{1000 * i, 257'000, 1000 * i}));
    EXPECT_EQ(p.s.colonne.ColonneTotali, fermaAl ? 0 : 257'000);
    if (!fermaAl) {
      EXPECT_TRUE(letto && ColonneDelSistema(p.s) == Colonne(48, 257'000));
    }
  }
}

TEST(CaricaSistema, NuovoESalvaScriveIlSistemaVuoto) {
  Prova p;
  AzzeraPronostico(p.s);
  p.s.calcolo.DescrizioneSistema.clear();
  p.s.esecuzione.NomeSistema = "kvz0";
  ASSERT_TRUE(SalvaSistema(p.s, p.av));
  const std::string sse = p.Leggi("kvz/kvz0.sse");
  EXPECT_EQ(sse.substr(0, 62), " 0  0  1  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0 \r\n");
  EXPECT_EQ(sse.substr(62 + 48 * 3 + 2, 10), "\r\n 0 \r\n 0 ");
  EXPECT_FALSE(std::filesystem::exists(p.s.dati.Percorso("kvz/kvz0.cna")));
}

TEST(CaricaSistema, ModoRielaborazioneNonLeggeLeCondizioni) {
  Prova p;
  Sviluppa(p.s, Colonne(9, 20));
  ASSERT_TRUE(SalvaSistema(p.s, p.av));
  p.s.sviluppo.ModoRielaborazione = 1;
  ASSERT_TRUE(LeggiSistema(p.s, p.av));
  EXPECT_EQ(p.s.condizioni.CondizioneAttiva[111], 0);
  EXPECT_EQ(p.s.condizioni.NumeroColonneFiltro, 0);
  EXPECT_EQ(p.s.stampa.QuoteSistema, 1);
  EXPECT_EQ(p.s.colonne.ColonneTotali, 20);
  EXPECT_EQ(p.s.pronostico.StatoNumeri[3], 2);
}

TEST(CaricaSistema, SalvaColNome) {
  Prova p;
  Sviluppa(p.s, Colonne(9, 20));
  EXPECT_FALSE(SalvaSistemaColNome(p.s, "archivio", p.av));
  ASSERT_EQ(p.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(*p.avvisi.mostrati[0].righe[1],
            "Non e possibile salvare un sistema col nome ''archivio''");
  EXPECT_EQ(p.s.esecuzione.NomeSistema, "prova");

  ASSERT_TRUE(SalvaSistemaColNome(p.s, "altro", p.av));
  EXPECT_EQ(p.s.esecuzione.NomeSistema, "altro");
  EXPECT_EQ(p.s.schermo.TitoloPrincipale, "Programma del Zefiranto   ...Nome sistema = altro.cna");
  EXPECT_TRUE(std::filesystem::exists(p.s.dati.Percorso("kvz/altro.cna")));

  // Onto an existing system, answered No: nothing saved, the name comes back.
  p.s.esecuzione.NomeSistema = "prova";
  p.s.esecuzione.ModificheNonSalvate = 1;
  p.avvisi.risposteSiNo = {false};
  EXPECT_FALSE(SalvaSistemaColNome(p.s, "altro", p.av));
  EXPECT_EQ(p.s.esecuzione.NomeSistema, "prova");
  ASSERT_EQ(p.avvisi.domandeSiNo.size(), 1u);
  EXPECT_EQ(p.avvisi.domandeSiNo[0],
            "Nome sistema = altro.cna\nFile gia esistente  = altro.cna\nSostituire il file?");

  // Same name with nothing changed: nothing happens.
  p.s.esecuzione.ModificheNonSalvate = 0;
  EXPECT_FALSE(SalvaSistemaColNome(p.s, "prova", p.av));
  EXPECT_FALSE(std::filesystem::exists(p.s.dati.Percorso("kvz/prova.sse")));
}

}  // namespace
}  // namespace zef

#include "core/printing/TaraturaUniversale.h"
#include "core/systems/ElencoSistemi.h"
#include "core/systems/QuadriAndOr.h"

namespace zef {
namespace {

TEST(ElencoSistemi, TipoEColonneDaiFileAncheDanneggiati) {
  Prova p;
  Sviluppa(p.s, Colonne(9, 20));
  ASSERT_TRUE(SalvaSistema(p.s, p.av));
  p.Scrivi("kvz/vuoto.sse", "");
  p.Scrivi("kvz/rotto.sse", " x y z\r\n");
  p.Scrivi("kvz/Maiuscolo.SSE",
           " 0  0  1  0  0  0  0  0  7  0  0  0  0  0  0  0  0  0  0  0 \r\n 1 \r\nSistema "
           "Colonnare\r\n");
  p.Scrivi("kvz/prova.cna.txt", "");
  const auto v = ElencaSistemi(p.s);
  ASSERT_EQ(v.size(), 4u);
  EXPECT_EQ(v[0].nome, "maiuscolo");
  EXPECT_EQ(v[0].tipo, "Sistema Colonnare");
  EXPECT_EQ(v[0].colonne, 7);
  EXPECT_EQ(v[1].nome, "prova");
  EXPECT_EQ(v[1].tipo, "Sistema Condizionato");
  EXPECT_EQ(v[1].colonne, 20);
  for (int i : {2, 3}) {
    SCOPED_TRACE(testing::Message() << "i=" << i);
    EXPECT_EQ(v[static_cast<size_t>(i)].tipo, "Sistema Sconosciuto");
    EXPECT_EQ(v[static_cast<size_t>(i)].colonne, 0);
  }
  EXPECT_FALSE(EliminaFileSistema(p.s, "../garv/varie"));
  // The pair goes with its check values.
  const auto controllo = FileDiControllo(p.s.dati.Percorso("kvz/prova.cna"));
  ASSERT_TRUE(std::filesystem::exists(controllo));
  EXPECT_TRUE(EliminaFileSistema(p.s, "prova"));
  EXPECT_FALSE(std::filesystem::exists(p.s.dati.Percorso("kvz/prova.sse")));
  EXPECT_FALSE(std::filesystem::exists(p.s.dati.Percorso("kvz/prova.cna")));
  EXPECT_FALSE(std::filesystem::exists(controllo));
}

TEST(ElencoSistemi, SistemiColonnariEQuadriPicchetto) {
  Prova p;
  const std::string testa =
      " 0  0  1  0  0  0  0  0  7  0  0  0  0  0  0  0  0  0  0  0 \r\n 1 \r\nColonnare\r\n";
  p.Scrivi("kvz/uno.sse", testa);
  p.Scrivi("kvz/uno.cna", "");
  p.Scrivi("kvz/senzasse.cna", "");  // no settings file: not listed
  p.Scrivi("kvz/senzacna.sse", testa);
  p.Scrivi("kvz/corrente.cna", "");
  p.s.esecuzione.NomeSistema = "Corrente";
  p.s.calcolo.DescrizioneSistema = "In memoria";
  p.s.colonne.ColonneTotali = 42;
  const auto v = ElencaSistemiColonnari(p.s);
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v[0].nome, "corrente");
  EXPECT_EQ(v[0].tipo, "In memoria");
  EXPECT_EQ(v[0].colonne, 42);
  EXPECT_EQ(v[1].nome, "uno");
  EXPECT_EQ(v[1].colonne, 7);

  for (const char* f : {"picchetto/picchetto.txt", "picchetto/salvpicchetto.txt",
                        "picchetto/Mio.TXT", "picchetto/altro.txt", "picchetto/x.dat"})
    p.Scrivi(f, "");
  EXPECT_EQ(ElencaQuadriPicchetto(p.s), (std::vector<std::string>{"altro", "mio"}));
  EXPECT_FALSE(EliminaFileCartella(p.s, "picchetto", "../kvz/uno.txt"));
  EXPECT_TRUE(EliminaFileCartella(p.s, "picchetto", "altro.txt"));
  EXPECT_EQ(ElencaQuadriPicchetto(p.s), (std::vector<std::string>{"mio"}));
}

// A file that cannot be removed (here a folder with something in it takes its name) is told and
// reported, never taken as deleted; the files after it stay, so the entry is not half gone.
TEST(ElencoSistemi, EliminazioneNonRiuscitaDettaERiferita) {
  struct Caso {
    const char* nome;
    std::string bloccato;
    std::vector<std::string> restano;
    std::function<bool(Stato&)> elimina;
  };
  const std::vector<Caso> casi = {
      {"sistema",
       "kvz/rotto.sse",
       {"kvz/rotto.cna"},
       [](Stato& s) { return EliminaFileSistema(s, "rotto"); }},
      {"file di cartella",
       "andor/quadro.and",
       {},
       [](Stato& s) { return EliminaFileCartella(s, "andor", "quadro.and"); }},
      {"taratura",
       "garv/modello.txx",
       {"garv/modello.txr"},
       [](Stato& s) { return EliminaTaratura(s, "modello"); }},
  };
  for (const Caso& c : casi) {
    Prova p;
    std::filesystem::create_directories(p.s.dati.Percorso(c.bloccato));
    p.Scrivi(c.bloccato + "/dentro", "x");
    for (const std::string& f : c.restano) p.Scrivi(f, "x");
    EXPECT_FALSE(c.elimina(p.s)) << c.nome;
    ASSERT_EQ(p.avvisi.mostrati.size(), 1u) << c.nome;
    EXPECT_EQ(p.avvisi.mostrati[0].codice, 113) << c.nome;
    EXPECT_EQ(p.avvisi.mostrati[0].titolo, "Errore:") << c.nome;
    EXPECT_TRUE(std::filesystem::exists(p.s.dati.Percorso(c.bloccato))) << c.nome;
    for (const std::string& f : c.restano)
      EXPECT_TRUE(std::filesystem::exists(p.s.dati.Percorso(f))) << c.nome << " " << f;
  }
}

TEST(RiservaAndOr, RipristinaIQuadriEUnaRiservaDanneggiataNonCambiaNulla) {
  Prova p;
  ASSERT_TRUE(SalvaRiservaAndOr(p.s));
  const ImpostazioneCondizioni prima = p.s.condizioni;
  p.s.condizioni.DimensionaQuadro(4, 3);
  p.s.condizioni.QuadroAndOrAttivo[9] = 1;
  ASSERT_TRUE(LeggiRiservaAndOr(p.s));
  EXPECT_TRUE(p.s.condizioni == prima);
  p.s.condizioni.QuadroAndOrAttivo[9] = 1;
  const std::string riserva = p.Leggi("andor/AndOr.txt");
  p.Scrivi("andor/AndOr.txt", riserva.substr(0, riserva.size() - 30));
  EXPECT_FALSE(LeggiRiservaAndOr(p.s));
  EXPECT_EQ(p.s.condizioni.QuadroAndOrAttivo[9], 1);
}

}  // namespace
}  // namespace zef

namespace zef {
namespace {

TEST(CaricaSistema, UnSistemaSenzaColonneNonEreditaLeColonneEccedentiDelPrecedente) {
  Prova p(10);
  Sviluppa(p.s, Colonne(9, 30));  // 20 columns in the overflow file
  p.s.opzioni.SalvaColonne = 0;
  p.s.esecuzione.NomeSistema = "senza";
  ASSERT_TRUE(SalvaSistema(p.s, p.av));
  p.s.opzioni.SalvaColonne = 1;
  Sviluppa(p.s, Colonne(9, 30));
  ASSERT_TRUE(LeggiSistema(p.s, p.av));
  EXPECT_EQ(p.s.colonne.ColonneTotali, 0);
  EXPECT_TRUE(ColonneDelSistema(p.s).empty());
}

std::set<std::string> NomiDeiFile(const std::filesystem::path& cartella) {
  std::set<std::string> nomi;
  std::error_code ec;
  for (const auto& f : std::filesystem::directory_iterator(cartella, ec))
    nomi.insert(f.path().filename().string());
  return nomi;
}

// Each step of a save fails in turn, N = 1, 2, ... (the writes as a full disk would, the read of
// the overflow file, the second names of the old pair): the save reports the failure and the files
// of the previous save stay whole and together (a settings file never meets columns that are not
// its own); once no step fails, the save succeeds.
TEST(CaricaSistema, OgniPassoFallitoLasciaIlSistemaSalvatoPrima) {
  const int passi = test::FinoASenzaGuasto([](const test::StratoGuasto& strato, int guasto) {
    Prova p;
    Sviluppa(p.s, Colonne(9, 60));  // more columns than the matrix holds: the overflow file too
    ASSERT_TRUE(SalvaSistema(p.s, p.av));
    const std::string sse = p.Leggi("kvz/prova.sse"), cna = p.Leggi("kvz/prova.cna");
    const std::set<std::string> prima = NomiDeiFile(p.s.dati.Percorso("kvz"));
    Sviluppa(p.s, Colonne(10, 70));
    p.s.condizioni.CondizioneAttiva[112] = 1;
    p.s.esecuzione.ModificheNonSalvate = 1;
    p.s.dati.UsaStrato(strato);
    const bool salvato = SalvaSistema(p.s, p.av);
    if (!strato.Guastato()) {
      EXPECT_TRUE(salvato);
      EXPECT_NE(p.Leggi("kvz/prova.sse"), sse);
      const std::string righe = p.Leggi("kvz/prova.cna");
      EXPECT_EQ(std::count(righe.begin(), righe.end(), '\n'), 70);
      return;
    }
    // A second name refused is no failure: the old file is copied instead.
    if (salvato) {
      EXPECT_TRUE(p.avvisi.mostrati.empty()) << guasto;
      EXPECT_NE(p.Leggi("kvz/prova.sse"), sse) << guasto;
      return;
    }
    ASSERT_EQ(p.avvisi.mostrati.size(), 1u) << guasto;
    EXPECT_EQ(p.avvisi.mostrati[0].codice, 113);
    test::AlProssimoAvvio(p.s);
    EXPECT_EQ(p.Leggi("kvz/prova.sse"), sse) << guasto;
    EXPECT_EQ(p.Leggi("kvz/prova.cna"), cna) << guasto;
    EXPECT_EQ(p.s.esecuzione.ModificheNonSalvate, 1);
    EXPECT_EQ(NomiDeiFile(p.s.dati.Percorso("kvz")), prima) << "a file left behind: " << guasto;
  });
  EXPECT_GT(passi, 3);  // the overflow file, the columns and the settings file, at least
}

// Each step of a load fails in turn: the settings file's read, the columns file's, the writes of
// the overflow file (and of its side file where the matrix is smaller than when saved). The load
// gives every column or says why it gives none; the files on disk stay as they were.
TEST(CaricaSistema, OgniPassoFallitoDelCaricamentoLoDice) {
  for (const int capacita : {40, 12}) {
    const auto colonne = Colonne(9, 50);
    const int passi = test::FinoASenzaGuasto([&](const test::StratoGuasto& strato, int guasto) {
      SCOPED_TRACE(testing::Message() << "capacity " << capacita << ", step " << guasto);
      Prova p(40);
      Sviluppa(p.s, colonne);
      ASSERT_TRUE(SalvaSistema(p.s, p.av));
      const std::string sse = p.Leggi("kvz/prova.sse"), cna = p.Leggi("kvz/prova.cna");
      const std::set<std::string> prima = NomiDeiFile(p.s.dati.Percorso("kvz"));
      AzzeraPronostico(p.s);
      p.s.colonne.Dimensiona(capacita);
      p.s.dati.UsaStrato(strato);
      const bool aperto = LeggiSistema(p.s, p.av);
      p.s.dati.UsaStrato(StratoDisco());
      EXPECT_EQ(p.Leggi("kvz/prova.sse"), sse);
      EXPECT_EQ(p.Leggi("kvz/prova.cna"), cna);
      EXPECT_EQ(NomiDeiFile(p.s.dati.Percorso("kvz")), prima);
      if (p.avvisi.mostrati.empty()) {
        EXPECT_TRUE(aperto);
        EXPECT_EQ(p.s.colonne.ColonneTotali, 50);
        EXPECT_EQ(ColonneDelSistema(p.s), colonne);
        return;
      }
      EXPECT_TRUE(strato.Guastato());
      ASSERT_EQ(p.avvisi.mostrati.size(), 1u);
      // None of the columns, and a save may not write the pair over without them; a settings file
      // that cannot be read leaves the system as it was.
      EXPECT_EQ(p.s.colonne.ColonneTotali, 0);
      if (!aperto) return;
      // A disk that fails every later step cannot empty the overflow file either: the counts
      // above say none.
      if (!strato.Persistente()) {
        EXPECT_TRUE(ColonneDelSistema(p.s).empty());
      }
      EXPECT_EQ(p.s.sistemi.ColonneNonLette, "prova");
    });
    EXPECT_GT(passi, 3) << capacita;
  }
}

// The same over a file just long enough to be parsed in pieces beside a helper thread: a read
// that fails there, on either thread, fails the load with its error and keeps none of the columns.
TEST(CaricaSistema, OgniPassoFallitoDellaLetturaInParallelo) {
  const auto colonne = Colonne(17, 2 * 4096 + 8);
  ProcessoriLetturaColonne(2);
  const int passi = test::FinoASenzaGuasto([&](const test::StratoGuasto& strato, int guasto) {
    SCOPED_TRACE(testing::Message() << "step " << guasto);
    Prova p(9000);
    Sviluppa(p.s, colonne);
    ASSERT_TRUE(SalvaSistema(p.s, p.av));
    const std::string cna = p.Leggi("kvz/prova.cna");
    AzzeraPronostico(p.s);
    p.s.dati.UsaStrato(strato);
    const bool aperto = LeggiSistema(p.s, p.av);
    p.s.dati.UsaStrato(StratoDisco());
    EXPECT_EQ(p.Leggi("kvz/prova.cna"), cna);
    if (p.avvisi.mostrati.empty()) {
      EXPECT_TRUE(aperto);
      EXPECT_EQ(ColonneDelSistema(p.s), colonne);
      return;
    }
    ASSERT_EQ(p.avvisi.mostrati.size(), 1u);
    EXPECT_EQ(p.s.colonne.ColonneTotali, 0);
    EXPECT_EQ(p.s.colonne.ColonneInMemoria, 0);
    if (!aperto) return;  // the settings file's read
    // The disk failed, not a write: the notice says reading failed and names the file.
    EXPECT_EQ(p.avvisi.mostrati[0].titolo, "Errore di lettura:");
    EXPECT_EQ(p.avvisi.mostrati[0].righe[1], "Lettura non riuscita:");
    EXPECT_EQ(p.avvisi.mostrati[0].righe[2], "kvz/prova.cna");
    EXPECT_EQ(p.s.sistemi.ColonneNonLette, "prova");
  });
  ProcessoriLetturaColonne(0);
  EXPECT_GT(passi, 4);  // the opening, the pieces' reads and the seek behind them
}

// The box window's backup and the options file, written through the text writer and the safe
// write: a failing write reports it and keeps the old file.
TEST(CaricaSistema, RiservaEOpzioniConScrittureFallite) {
  struct Caso {
    const char* file;
    std::function<bool(const Stato&)> salva;
  };
  for (const Caso& k : std::initializer_list<Caso>{
           {kFileRiservaAndOr, SalvaRiservaAndOr},
           {"garv/varie.csv", [](const Stato& s) { return SalvaOpzioni(s); }}}) {
    Prova p;
    ASSERT_TRUE(k.salva(p.s)) << k.file;
    const std::string vecchio = p.Leggi(k.file);
    p.s.condizioni.QuadroAndOrAttivo[4] = 1;
    p.s.opzioni.SalvaColonne = 0;
    for (int guasto = 1; guasto <= 2; ++guasto) {
      test::StratoGuasto strato(guasto);
      p.s.dati.UsaStrato(strato);
      EXPECT_FALSE(k.salva(p.s)) << k.file << " " << guasto;
      EXPECT_EQ(p.Leggi(k.file), vecchio) << k.file << " " << guasto;
    }
    test::StratoGuasto nessuno(3);
    p.s.dati.UsaStrato(nessuno);
    EXPECT_TRUE(k.salva(p.s)) << k.file;
    EXPECT_NE(p.Leggi(k.file), vecchio) << k.file;
  }
}

// The question about an unsaved system: "Si" saves, "No" drops the overflow file, "Annulla" and
// the close box stop the caller; a refused save stops it too, with the system still unsaved.
TEST(CaricaSistema, DomandaDiSalvataggio) {
  struct Caso {
    const char* nome;
    int risposta;
    bool fermati;
    int modifiche;
    bool eccedentiRestano;
    bool salvato;
  };
  for (const Caso& c : std::initializer_list<Caso>{{"kvz4", 1, false, 0, true, true},
                                                   {"archivio", 1, true, 1, true, false},
                                                   {"kvz4", 2, false, 0, false, false},
                                                   {"kvz4", 3, true, 1, true, false},
                                                   {"kvz4", 120, true, 1, true, false}}) {
    SCOPED_TRACE(std::string(c.nome) + " " + std::to_string(c.risposta));
    test::StatoDiProva p;
    p.s.esecuzione.NomeSistema = c.nome;
    p.s.esecuzione.ModificheNonSalvate = 1;
    p.Scrivi("kvz/kvz.kvz", "1 2 3 4 5 6");
    p.avvisi.risposte.push_back(c.risposta);
    AvanzamentoMuto av;
    EXPECT_EQ(SalvareIlFile(p.s, av), c.fermati);
    EXPECT_EQ(p.s.esecuzione.ModificheNonSalvate, c.modifiche);
    EXPECT_EQ(std::filesystem::exists(p.s.dati.Percorso("kvz/kvz.kvz")), c.eccedentiRestano);
    EXPECT_EQ(std::filesystem::exists(p.s.dati.Percorso("kvz/" + std::string(c.nome) + ".sse")),
              c.salvato);
    ASSERT_FALSE(p.avvisi.mostrati.empty());
    EXPECT_EQ(p.avvisi.mostrati[0].codice, 120);
    EXPECT_EQ(p.avvisi.mostrati[0].titolo, std::string("Nome sistema = ") + c.nome + ".cna");
    EXPECT_EQ(p.avvisi.mostrati[0].righe[2],
              std::string("Salvare il sistema?  ") + c.nome + ".cna");
  }
  test::StatoDiProva nulla;
  AvanzamentoMuto av;
  EXPECT_FALSE(SalvareIlFile(nulla.s, av));
  EXPECT_TRUE(nulla.avvisi.mostrati.empty());
}

// "Nuovo" takes the first free default name and empties the system; stopped by the question it
// changes nothing.
TEST(CaricaSistema, NuovoSistema) {
  for (const bool fermato : {false, true}) {
    SCOPED_TRACE(fermato);
    test::StatoDiProva p;
    p.Scrivi("kvz/kvz0.sse", "");
    auto& e = p.s.esecuzione;
    e.NomeSistema = "mio";
    e.ModificheNonSalvate = fermato ? 1 : 0;
    p.avvisi.risposte.push_back(3);
    p.s.pronostico.StatoNumeri[7] = 1;
    p.s.schermo.Labba[7] = "4";
    p.s.comandi.LabRicalcoloVisibile = true;
    p.s.sviluppo.ModoRielaborazione = 1;
    p.s.comandi.GrigliaAbilitata = p.s.comandi.SelezioneAbilitata = false;
    p.s.calcolo.MenuSistemaAbilitati = true;
    std::uint32_t cambi = 0;
    Ascolto a(p.s.notifiche, [&](std::uint32_t c) { cambi |= c; });
    AvanzamentoMuto av;
    EXPECT_EQ(NuovoSistema(p.s, av), !fermato);
    if (fermato) {
      EXPECT_EQ(e.NomeSistema, "mio");
      EXPECT_EQ(p.s.pronostico.StatoNumeri[7], 1);
      EXPECT_EQ(p.s.schermo.Labba[7], "4");
      EXPECT_TRUE(p.s.calcolo.MenuSistemaAbilitati);
      EXPECT_EQ(cambi, 0u);
      continue;
    }
    EXPECT_EQ(e.NomeSistema, "kvz1");
    EXPECT_EQ(p.s.schermo.TitoloPrincipale, "Programma del Zefiranto   ...Nome sistema = kvz1.cna");
    EXPECT_EQ(p.s.pronostico.StatoNumeri[7], 0);
    EXPECT_EQ(p.s.schermo.Labba[7], "6");
    EXPECT_FALSE(p.s.comandi.LabRicalcoloVisibile);
    EXPECT_EQ(p.s.sviluppo.ModoRielaborazione, 0);
    EXPECT_TRUE(p.s.comandi.GrigliaAbilitata);
    EXPECT_TRUE(p.s.comandi.SelezioneAbilitata);
    EXPECT_FALSE(p.s.calcolo.MenuSistemaAbilitati);
    EXPECT_EQ(cambi, static_cast<std::uint32_t>(CambioTutto));
  }
}

}  // namespace
}  // namespace zef
