#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/StratoGuasto.h"
#include "core/TestStato.h"
#include "core/base/Avanzamento.h"
#include "core/base/FileTesto.h"
#include "core/base/Notifiche.h"
#include "core/base/ScritturaSicura.h"
#include "core/cruciverba/IndiceSistemi.h"
#include "core/cruciverba/SchemaCruciverba.h"
#include "core/cruciverba/SviluppoSchema.h"
#include "core/state/CostoSistema.h"
#include "core/systems/CaricaSistema.h"
#include "core/systems/SistemaCorrente.h"

namespace zef {
namespace {

using Col = std::array<std::uint8_t, 6>;

// A scheme and its state; a test of many fresh starts builds one per start.
struct Schema {
  test::StatoDiProva t;
  Stato& s = t.s;
  StatoCruciverba& c = s.cruciverba;
  OsservatoreSviluppoSchema oss;
  Schema() { s.colonne.Dimensiona(100'000); }

  void Griglia(int righe, int colonne) {
    c.RigheCruciverba = static_cast<std::uint8_t>(righe);
    c.ColonneCruciverba = static_cast<std::uint8_t>(colonne);
    for (int r = 0; r < righe; ++r)
      for (int k = 0; k < colonne; ++k)
        c.CelleCruciverba[r][k] = static_cast<std::int16_t>((r * 7 + k) % 48 + 1);
    ContaSistemiCruciverba(c);
  }
  std::vector<Col> Matrice() const {
    std::vector<Col> v;
    for (std::int32_t q = 1; q <= s.colonne.ColonneInMemoria; ++q) {
      Col x;
      std::copy(s.colonne.Riga(q), s.colonne.Riga(q) + 6, x.begin());
      v.push_back(x);
    }
    return v;
  }
  // The numbers of each run of 6 or more in the walking order of the lines, by brute force over
  // the grid: columns top to bottom, then rows left to right.
  std::vector<std::vector<int>> Tratti() const {
    std::vector<std::vector<int>> v;
    auto linea = [&](std::vector<int> celle) {
      std::vector<int> tratto;
      celle.push_back(0);
      for (int x : celle) {
        if (x >= 1 && x <= 199) {
          tratto.push_back(x);
        } else {
          if (tratto.size() >= 6) v.push_back(tratto);
          tratto.clear();
        }
      }
    };
    for (int k = 0; k < c.ColonneCruciverba; ++k) {
      std::vector<int> l;
      for (int r = 0; r < c.RigheCruciverba; ++r) l.push_back(c.CelleCruciverba[r][k]);
      linea(l);
    }
    for (int r = 0; r < c.RigheCruciverba; ++r) {
      std::vector<int> l;
      for (int k = 0; k < c.ColonneCruciverba; ++k) l.push_back(c.CelleCruciverba[r][k]);
      linea(l);
    }
    return v;
  }
};

struct Prova : ::testing::Test, Schema {};

// Every 6-subset (ascending) of the run's numbers that holds all its fixed numbers, in
// lexicographic order.
std::vector<Col> IntegraleDiretto(const std::vector<int>& tratto) {
  std::vector<int> numeri;
  std::set<int> fisse;
  for (int x : tratto) {
    numeri.push_back(x > 100 ? x - 100 : x);
    if (x > 100) fisse.insert(x - 100);
  }
  std::sort(numeri.begin(), numeri.end());
  std::vector<Col> v;
  const int n = static_cast<int>(numeri.size());
  for (unsigned m = 0; m < (1u << n); ++m) {
    if (__builtin_popcount(m) != 6) continue;
    Col x{};
    int j = 0, f = 0;
    for (int i = 0; i < n; ++i)
      if (m >> i & 1) {
        x[j++] = static_cast<std::uint8_t>(numeri[i]);
        f += fisse.count(numeri[i]) ? 1 : 0;
      }
    if (f == static_cast<int>(fisse.size())) v.push_back(x);
  }
  std::sort(v.begin(), v.end());
  return v;
}

TEST_F(Prova, IntegraleComeForzaBruta) {
  Griglia(6, 8);
  c.CelleCruciverba[0][0] += 100;
  c.CelleCruciverba[2][5] += 100;
  c.CelleCruciverba[4][7] = 200;
  ContaSistemiCruciverba(c);
  c.ModoImpostazioneCruciverba = 1;
  const auto e = SviluppaSchemaCruciverba(s, oss);
  ASSERT_TRUE(e.completato);
  EXPECT_EQ(s.esecuzione.CalcoloAnnullato, 5);
  std::vector<Col> atteso;
  for (const auto& tratto : Tratti()) {
    auto parte = IntegraleDiretto(tratto);
    atteso.insert(atteso.end(), parte.begin(), parte.end());
  }
  EXPECT_EQ(Matrice(), atteso);
  EXPECT_EQ(e.sistemi, static_cast<int>(Tratti().size()));
  EXPECT_EQ(s.colonne.ColonneInMemoria, ContaColonneSchema(c).totale);

  // The index: columns then rows; each entry's rows are that line's columns.
  auto indice = LeggiIndiceSistemi(s);
  ASSERT_TRUE(indice);
  EXPECT_EQ(indice->passi, (std::vector<int>{1, 2, 3, 4, 5}));
  ASSERT_FALSE(indice->voci.empty());
  EXPECT_EQ(indice->voci.back().ultima, s.colonne.ColonneInMemoria);
  EXPECT_EQ(indice->voci.front().passo, 1);
  EXPECT_EQ(indice->voci.front().numero, 1);
  EXPECT_EQ(indice->voci.front().ultima, 1);  // column 0: six cells, one fixed: C(5,5)
  EXPECT_EQ(indice->voci.front().testo,
            CampoFisso("Sistema Integrale", 45) + "Numeri 5  +  1 Fisse     ");
}

// Run from the window (the lock held), the schema's system replaces a developed one whole: the
// old system's distributions and change mark do not stay beside the new columns.
TEST_F(Prova, DalComandoSostituisceIlSistemaSviluppato) {
  Griglia(6, 8);
  ContaSistemiCruciverba(c);
  c.ModoImpostazioneCruciverba = 1;
  s.esecuzione.SistemaSviluppato = true;
  s.esecuzione.CondizioniModificate = 1;
  s.distribuzioni.DistribCondizioni[1][0] = 5;
  const auto e = EseguiSviluppoSchema(s, oss, "Cruciverba");
  ASSERT_TRUE(e.completato);
  EXPECT_EQ(s.distribuzioni, DistribuzioniSistema{});
  EXPECT_EQ(s.esecuzione.CondizioniModificate, 0);
  EXPECT_EQ(s.colonne.ColonneInMemoria, ContaColonneSchema(c).totale);
  EXPECT_EQ(s.esecuzione.SviluppoInCorso, 0);
}

TEST_F(Prova, UgualiEliminate) {
  // Two identical rows of numbers: the second row's columns are all equal to the first's.
  Griglia(6, 7);
  for (int k = 0; k < 7; ++k) c.CelleCruciverba[3][k] = c.CelleCruciverba[0][k];
  ContaSistemiCruciverba(c);
  c.ModoImpostazioneCruciverba = 1;
  SviluppaSchemaCruciverba(s, oss);
  const auto tutte = Matrice();
  std::set<Col> distinte(tutte.begin(), tutte.end());

  c.EliminazioneUguali = 1;
  const auto e = SviluppaSchemaCruciverba(s, oss);
  const auto senza = Matrice();
  EXPECT_EQ(std::set<Col>(senza.begin(), senza.end()), distinte);
  EXPECT_EQ(senza.size(), distinte.size());
  EXPECT_EQ(e.uguali, static_cast<std::int64_t>(tutte.size() - distinte.size()));
}

// A reduced or orthogonal line system keeps its guarantee (g if h, the line's fixed numbers
// among the h drawn), with the column count the table promises.
TEST_F(Prova, RidottiGarantiti) {
  Griglia(6, 9);
  c.CelleCruciverba[1][0] += 100;
  c.CelleCruciverba[0][3] += 100;
  ContaSistemiCruciverba(c);
  for (int codice : {1, 2, 3, 4, 5, 6}) {
    c.ModoImpostazioneCruciverba = 1;
    c.CodiciGaranziaCruciverba[5] = codice;
    const auto e = SviluppaSchemaCruciverba(s, oss);
    ASSERT_TRUE(e.completato) << codice;
    const auto m = Matrice();
    const int g = codice <= 3 ? 6 - codice : 9 - codice, h = codice <= 3 ? 6 : g;
    std::size_t inizio = 0;
    for (const auto& tratto : Tratti()) {
      std::vector<int> numeri;
      std::set<int> fisse;
      for (int x : tratto) {
        numeri.push_back(x > 100 ? x - 100 : x);
        if (x > 100) fisse.insert(x - 100);
      }
      const std::size_t quante = static_cast<std::size_t>(ColonneLineaCruciverba(
          static_cast<int>(tratto.size()), codice, static_cast<int>(fisse.size())));
      ASSERT_LE(inizio + quante, m.size()) << codice;
      const int N = static_cast<int>(numeri.size());
      for (unsigned mask = 0; mask < (1u << N); ++mask) {
        if (__builtin_popcount(mask) != h) continue;
        std::set<int> estratti;
        for (int i = 0; i < N; ++i)
          if (mask >> i & 1) estratti.insert(numeri[static_cast<std::size_t>(i)]);
        if (!std::includes(estratti.begin(), estratti.end(), fisse.begin(), fisse.end())) continue;
        int migliore = 0;
        for (std::size_t q = inizio; q < inizio + quante; ++q) {
          int p = 0;
          for (int x : m[q]) p += static_cast<int>(estratti.count(x));
          migliore = std::max(migliore, p);
        }
        ASSERT_GE(migliore, g) << "code " << codice << " line from column " << inizio;
      }
      inizio += quante;
    }
    EXPECT_EQ(inizio, m.size()) << codice;
  }
}

// Line systems on a table that ships grown: the development gives the columns the scheme counts,
// so a matrix of exactly that size holds them all.
TEST_F(Prova, TabellaCresciutaNellaMatriceGiusta) {
  Griglia(6, 20);  // 6 rows of 20 numbers, 20 columns of 6
  c.ModoImpostazioneCruciverba = 1;
  c.CodiciGaranziaCruciverba[5] = 2;  // 4 if 6: R6N20F0G46V01 on each row
  const std::int64_t totale = ContaColonneSchema(c).totale;
  ASSERT_EQ(totale, 6 * ColonneLineaCruciverba(20, 2, 0) + 20);
  s.colonne.Dimensiona(static_cast<std::int32_t>(totale));
  const auto e = SviluppaSchemaCruciverba(s, oss);
  EXPECT_TRUE(e.completato);
  EXPECT_EQ(s.colonne.ColonneInMemoria, totale);
  EXPECT_EQ(s.esecuzione.CalcoloAnnullato, 5);
  EXPECT_TRUE(t.avvisi.mostrati.empty());
}

TEST_F(Prova, CapacitaEStop) {
  Griglia(6, 6);
  c.ModoImpostazioneCruciverba = 1;
  s.colonne.Dimensiona(11);
  t.Scrivi(kFileIndiceCruciverba, "vecchio");
  const auto e = SviluppaSchemaCruciverba(s, oss);
  EXPECT_FALSE(e.avviato);
  EXPECT_EQ(s.esecuzione.CalcoloAnnullato, 1);
  EXPECT_EQ(t.Leggi(kFileIndiceCruciverba), "vecchio");
  EXPECT_EQ(t.avvisi.mostrati.back().titolo, "Memoria Insufficiente:");

  // A stop during the first integral line: the index ends inside pass 1.
  s.colonne.Dimensiona(100'000);
  Griglia(6, 12);
  c.ModoImpostazioneCruciverba = 1;
  struct Ferma : OsservatoreSviluppoSchema {
    Stato* s;
    void Cedi() override { s->esecuzione.CalcoloAnnullato = 1; }
  } ferma;
  ferma.s = &s;
  const auto f = SviluppaSchemaCruciverba(s, ferma);
  EXPECT_FALSE(f.completato);
  EXPECT_EQ(s.esecuzione.CalcoloAnnullato, 1);
  auto indice = LeggiIndiceSistemi(s);
  ASSERT_TRUE(indice);
  EXPECT_EQ(indice->passi, (std::vector<int>{1}));
}

// A file layer whose write of the systems' index throws: a fault in the middle of a run.
struct LanciaAllIndice : StratoFile {
  std::unique_ptr<ScritturaSicura> ApriScrittura(const std::filesystem::path& f) const override {
    if (f.filename() == "nomecruc.s2k") throw std::runtime_error("guasto");
    return StratoFile::ApriScrittura(f);
  }
};

// The outcome tells a window kept over the results whether the run was cut short: a fault is, a
// full matrix (told by its own notice, the columns so far kept) is not.
TEST(SviluppoSchema, EsitoInterrottoSoloDaUnGuasto) {
  LanciaAllIndice lancia;
  enum class Come { Completo, MatricePiena, Guasto };
  for (const Come come : {Come::Completo, Come::MatricePiena, Come::Guasto}) {
    SCOPED_TRACE(static_cast<int>(come));
    Schema p;
    p.Griglia(6, 8);
    p.c.ModoImpostazioneCruciverba = 1;
    if (come == Come::MatricePiena) p.s.colonne.Dimensiona(5);
    if (come == Come::Guasto) p.s.dati.UsaStrato(lancia);
    const auto e = EseguiSviluppoSchema(p.s, p.oss, "Cruciverba");
    p.s.dati.UsaStrato(StratoDisco());
    EXPECT_EQ(e.interrotto, come == Come::Guasto);
    EXPECT_EQ(e.completato, come == Come::Completo);
  }
}

// The run's end is told after its last change, so a window that redraws on the last notice shows
// the counts, cost, title and unsaved mark the run left: once for an end that saves the system,
// and after the discard of a run a fault stopped.
TEST(SviluppoSchema, LaFineSiDiceDopoLUltimoCambio) {
  LanciaAllIndice lancia;
  for (const bool guasto : {false, true}) {
    SCOPED_TRACE(guasto ? "fault" : "saved");
    Schema p;
    p.Griglia(6, 8);
    p.c.ModoImpostazioneCruciverba = 1;
    p.c.NomeSchema = "schema";
    p.s.opzioni.SalvaColonne = 1;
    p.s.opzioni.CostoColonna = 10000;
    if (guasto) p.s.dati.UsaStrato(lancia);
    int testi = 0;
    std::array<std::string, 16> labba{};
    std::string titolo;
    std::int32_t segno = -1;
    const Ascolto a(p.s.notifiche, [&](std::uint32_t cambi) {
      testi += (cambi & CambioTesti) != 0;
      labba = p.s.schermo.Labba;
      titolo = p.s.schermo.TitoloPronostico;
      segno = p.s.esecuzione.ModificheNonSalvate;
    });
    const auto e = EseguiSviluppoSchema(p.s, p.oss, "Cruciverba");
    p.s.dati.UsaStrato(StratoDisco());
    ASSERT_EQ(e.completato, !guasto);
    EXPECT_EQ(labba, p.s.schermo.Labba);
    EXPECT_EQ(titolo, p.s.schermo.TitoloPronostico);
    EXPECT_EQ(segno, p.s.esecuzione.ModificheNonSalvate);
    if (guasto) {
      EXPECT_EQ(labba[2], "0");
    } else {
      EXPECT_EQ(testi, 1);
      EXPECT_EQ(segno, 0);  // saved
      EXPECT_EQ(labba[2], TestoCostoSistema(p.s, p.s.colonne.ColonneInMemoria));
    }
  }
}

// Each step of the run's file work fails in turn: a failed index write is told, the run ends as
// stopped with the old index whole, and its end keeps no system; once nothing fails the index is
// the run's.
TEST(SviluppoSchema, IndiceNonScrittoFermaLoSviluppo) {
  const int passi = test::FinoASenzaGuasto([](const test::StratoGuasto& strato, int guasto) {
    Schema p;
    Stato& s = p.s;
    p.Griglia(6, 7);
    p.c.ModoImpostazioneCruciverba = 1;
    p.c.NomeSchema = "kvz5";
    s.opzioni.SalvaColonne = 1;
    s.pronostico.StatoNumeri[47] = 2;
    p.t.Scrivi(kFileIndiceCruciverba, "vecchio");
    s.dati.UsaStrato(strato);
    const auto e = SviluppaSchemaCruciverba(s, p.oss);
    AvanzamentoMuto av;
    s.dati.UsaStrato(StratoDisco());  // the checks' own reads are not steps of the run
    if (!strato.Guastato()) {
      EXPECT_TRUE(e.completato);
      EXPECT_EQ(s.esecuzione.CalcoloAnnullato, 5);
      EXPECT_TRUE(LeggiIndiceSistemi(s));
      EXPECT_TRUE(p.t.avvisi.mostrati.empty());
      return;
    }
    SCOPED_TRACE(guasto);
    EXPECT_FALSE(e.completato);
    EXPECT_EQ(s.esecuzione.CalcoloAnnullato, 1);
    EXPECT_EQ(p.t.Leggi(kFileIndiceCruciverba), "vecchio");
    ASSERT_EQ(p.t.avvisi.mostrati.size(), 1u);
    EXPECT_EQ(p.t.avvisi.mostrati[0].titolo, "Disco pieno:");
    ConcludiSviluppoSchema(s, e, av);
    EXPECT_EQ(s.colonne.ColonneInMemoria, 0);
    EXPECT_EQ(s.pronostico.StatoNumeri[47], 2);
    EXPECT_FALSE(std::filesystem::exists(s.dati.Percorso("kvz/kvz5.sse")));
  });
  EXPECT_GT(passi, 0);
}

// The recalculation reads the columns back from the saved system: a save that failed hands it
// nothing, and the board stays a plain forecast with the columns in memory.
TEST_F(Prova, SalvataggioFallitoNonPassaAlRicalcolo) {
  Griglia(6, 7);
  c.ModoImpostazioneCruciverba = 1;
  c.NomeSchema = "kvz5";
  s.opzioni.SalvaColonne = 1;
  const auto e = SviluppaSchemaCruciverba(s, oss);
  ASSERT_TRUE(e.completato);
  const std::int64_t colonne = s.colonne.ColonneInMemoria;
  test::StratoGuasto guasto(1);
  s.dati.UsaStrato(guasto);
  AvanzamentoMuto av;
  ConcludiSviluppoSchema(s, e, av);
  s.dati.UsaStrato(StratoDisco());
  EXPECT_FALSE(t.avvisi.mostrati.empty());
  EXPECT_FALSE(std::filesystem::exists(s.dati.Percorso("kvz/kvz5.sse")));
  EXPECT_EQ(s.sviluppo.ModoRielaborazione, 0);
  EXPECT_EQ(s.sistemi.ColonneDaRielaborare, 0);
  EXPECT_FALSE(s.comandi.LabRicalcoloVisibile);
  EXPECT_TRUE(s.comandi.GrigliaAbilitata);
  EXPECT_EQ(s.comandi.TitoloFrame1, "Pronostico:");
  EXPECT_EQ(s.colonne.ColonneInMemoria, colonne);
  EXPECT_EQ(s.calcolo.DescrizioneSistema, "Sistema Cruciverba");
}

TEST_F(Prova, FineConRichiestaESenza) {
  Griglia(6, 7);
  c.ModoImpostazioneCruciverba = 1;
  s.pronostico.StatoNumeri[47] = 2;
  AvanzamentoMuto av;
  // Asked by the scheme window: columns kept, forecast back, scheme developed.
  c.CodiciGaranziaCruciverba[6] = 1;
  auto e = SviluppaSchemaCruciverba(s, oss);
  ConcludiSviluppoSchema(s, e, av);
  EXPECT_EQ(s.pronostico.StatoNumeri[47], 2);
  EXPECT_EQ(c.CruciverbaModificato, 0);
  EXPECT_EQ(s.colonne.ColonneTotali, s.colonne.ColonneInMemoria);
  EXPECT_GT(s.colonne.ColonneInMemoria, 0);

  // From the main window without saving columns: the notice, the columns kept in memory.
  c.CodiciGaranziaCruciverba[6] = 0;
  c.NomeSchema = "kvz5";
  c.CelleCruciverba[0][0] += 100;  // a number only fixed in the scheme leaves the forecast
  ContaSistemiCruciverba(c);
  e = SviluppaSchemaCruciverba(s, oss);
  const std::int64_t sviluppate = s.colonne.ColonneInMemoria;
  ConcludiSviluppoSchema(s, e, av);
  EXPECT_EQ(t.avvisi.mostrati.back().titolo, "Ricalcolo non possibile:");
  EXPECT_EQ(s.colonne.ColonneInMemoria, sviluppate);
  EXPECT_EQ(s.colonne.ColonneRidotte, sviluppate);
  EXPECT_EQ(s.sviluppo.ModoRielaborazione, 0);
  EXPECT_EQ(s.esecuzione.NomeSistema, "kvz5");
  EXPECT_EQ(s.calcolo.DescrizioneSistema, "Sistema Cruciverba");
  EXPECT_EQ(s.pronostico.StatoNumeri[47], 0);
  EXPECT_EQ(s.pronostico.StatoNumeri[1], 0);  // 1 stood only as a fixed number
  EXPECT_EQ(s.pronostico.StatoNumeri[2], 1);
  EXPECT_EQ(s.schermo.Labba[7], "6");
  // The counts promise the columns, so they stay: once the option is ticked a "Salva" writes
  // them and they come back whole (an emptied matrix would leave a header of columns that the
  // columns file does not hold).
  std::vector<std::array<std::uint8_t, 6>> tenute;
  for (std::int32_t r = 1; r <= s.colonne.ColonneInMemoria; ++r)
    tenute.push_back({s.colonne.Riga(r)[0], s.colonne.Riga(r)[1], s.colonne.Riga(r)[2],
                      s.colonne.Riga(r)[3], s.colonne.Riga(r)[4], s.colonne.Riga(r)[5]});
  s.opzioni.SalvaColonne = 1;
  ASSERT_TRUE(SalvaSistema(s, av));
  AzzeraPronostico(s);
  ASSERT_TRUE(LeggiSistema(s, av));
  ASSERT_EQ(s.colonne.ColonneInMemoria, sviluppate);
  for (std::int32_t r = 1; r <= s.colonne.ColonneInMemoria; ++r)
    EXPECT_TRUE(std::equal(tenute[static_cast<std::size_t>(r - 1)].begin(),
                           tenute[static_cast<std::size_t>(r - 1)].end(), s.colonne.Riga(r)));

  // With the columns saved: re-elaboration mode and the system on disk.
  s.opzioni.SalvaColonne = 1;
  e = SviluppaSchemaCruciverba(s, oss);
  ConcludiSviluppoSchema(s, e, av);
  EXPECT_EQ(s.sviluppo.ModoRielaborazione, 1);
  EXPECT_TRUE(s.comandi.LabRicalcoloVisibile);
  EXPECT_EQ(s.sistemi.ColonneDaRielaborare, sviluppate);
  EXPECT_FALSE(t.Leggi("kvz/kvz5.sse").empty());
  ChiudiSviluppoSchema(s);
  EXPECT_EQ(c.CruciverbaModificato, 1);
}

// The scheme's numbers become the forecast (a fixed cell by its number, no block, none past the
// game), and the windows are told, also where an empty cell leaves the forecast part-made.
TEST(SviluppoSchema, IlPronosticoDalloSchemaLoDice) {
  Stato s;
  s.gioco.NumeriGioco = 45;
  StatoCruciverba& c = s.cruciverba;
  c.RigheCruciverba = 2;
  c.ColonneCruciverba = 3;
  c.CelleCruciverba[0] = {5, 109, 250};
  c.CelleCruciverba[1] = {40, 47, 12};
  s.pronostico.StatoNumeri[33] = 1;
  std::vector<std::vector<int>> detti;  // the forecast each notice saw
  Ascolto ascolto(s.notifiche, [&](std::uint32_t cambi) {
    if (!(cambi & CambioPronostico)) return;
    std::vector<int> n;
    for (int i = 1; i <= 48; ++i)
      if (s.pronostico.StatoNumeri[static_cast<std::size_t>(i)] == 1) n.push_back(i);
    detti.push_back(n);
  });

  EXPECT_TRUE(StatoNumeriDaSchema(s));
  EXPECT_EQ(detti, (std::vector<std::vector<int>>{{5, 9, 12, 40}}));

  detti.clear();
  c.CelleCruciverba[1][0] = 0;
  EXPECT_FALSE(StatoNumeriDaSchema(s));
  EXPECT_EQ(detti, (std::vector<std::vector<int>>{{5}}));
}

}  // namespace
}  // namespace zef
