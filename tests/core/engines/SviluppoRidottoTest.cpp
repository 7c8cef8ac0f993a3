// The engine driver over the built-in reduced systems: a development with a difference between
// columns or an orthogonal type starts from its table, applies the conditions over its columns and
// keeps the guarantee the code promises, checked against every drawn set of a small forecast.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>
#include <vector>

#include "core/GeneratoreCondizioni.h"
#include "core/conditions/core/ContestoControlli.h"
#include "core/conditions/core/ValutatoreRiferimento.h"
#include "core/engines/AiutiSviluppo.h"
#include "core/engines/ControlliRidotto.h"
#include "core/engines/SviluppoS.h"
#include "core/forecast/TabelleBinomiali.h"

namespace zef::test {
namespace {

Colonna6 C(const std::vector<int>& v) {
  Colonna6 c{};
  for (size_t i = 0; i < 6; ++i) c[i] = static_cast<uint8_t>(v[i]);
  return c;
}

std::vector<Colonna6> Combinazioni(const std::vector<int>& v, int k) {
  std::vector<Colonna6> out;
  std::vector<int> scelta;
  const int n = static_cast<int>(v.size());
  auto ricorri = [&](auto&& self, int da) -> void {
    if (static_cast<int>(scelta.size()) == k) {
      std::vector<int> w = scelta;
      w.resize(6, 0);
      out.push_back(C(w));
      return;
    }
    for (int i = da; i < n; ++i) {
      scelta.push_back(v[static_cast<size_t>(i)]);
      self(self, i + 1);
      scelta.pop_back();
    }
  };
  ricorri(ricorri, 0);
  return out;
}

int Comuni(const Colonna6& a, const Colonna6& b, int quantiDiB = 6) {
  int n = 0;
  for (int i = 0; i < quantiDiB; ++i)
    n += static_cast<int>(std::count(a.begin(), a.end(), b[static_cast<size_t>(i)]));
  return n;
}

struct StatoRidotto : StatoSviluppo {
  StatoRidotto() {
    TabellaColonneIntegrali(s);
    s.sviluppo.CoperturaSistema = 100.0;
  }
  bool Passa(const Colonna6& c) {
    const ContestoControlli ctx = PreparaContesto(s);
    ColonnaInEsame e{};
    for (int k = 0; k < 6; ++k) e[static_cast<size_t>(k) + 1] = c[static_cast<size_t>(k)];
    TallyColonna t;
    return ValutaColonnaRiferimento(ctx, e, t).accettata;
  }
};

const std::vector<int> kNove = {1, 2, 3, 4, 5, 6, 7, 8, 9};

TEST(SviluppoRidotto, DifferenzaSenzaCondizioniLaTabella) {
  StatoRidotto t;
  t.Gioca(9);
  t.s.sviluppo.DifferenzaColonne = 3;
  t.s.sviluppo.CodiceGaranzia = 4;
  AvanzamentoDiProva av;
  SviluppoS(t.s, av);
  ASSERT_EQ(t.s.esecuzione.CalcoloAnnullato, 0);
  EXPECT_EQ(t.s.sistemi.SorgenteColonne.substr(0, 10), "R6N09F0G46");
  const auto sistema = t.Colonne();
  ASSERT_FALSE(sistema.empty());
  EXPECT_LT(sistema.size(), 84u);
  EXPECT_EQ(t.s.colonne.ColonneRidotte, static_cast<int64_t>(sistema.size()));
  EXPECT_EQ(t.s.calcolo.ColonneEsaminate, 84);
  for (const Colonna6& estratti : Combinazioni(kNove, 6)) {
    int migliore = 0;
    for (const Colonna6& c : sistema) migliore = std::max(migliore, Comuni(c, estratti));
    EXPECT_GE(migliore, 4);
  }
}

TEST(SviluppoRidotto, DifferenzaConUnaFissa) {
  // 8 numbers and the fixed 9, five out of six: the table of the code with one fixed number.
  for (bool conCondizione : {false, true}) {
    SCOPED_TRACE(testing::Message() << "conCondizione=" << conCondizione);
    StatoRidotto t;
    t.Gioca(8);
    t.Fissa({9});
    t.s.sviluppo.DifferenzaColonne = 2;
    t.s.sviluppo.CodiceGaranzia = 5;
    if (conCondizione) {
      t.s.condizioni.CondizioneAttiva[1] = 1;
      for (int v : {2, 3, 4}) t.s.condizioni.ValoriCondizione[1][v] = 1;
    }
    AvanzamentoDiProva av;
    SviluppoS(t.s, av);
    ASSERT_EQ(t.s.esecuzione.CalcoloAnnullato, 0);
    EXPECT_EQ(t.s.sistemi.SorgenteColonne.substr(0, 10), "R6N08F1G56");
    const auto sistema = t.Colonne();
    ASSERT_FALSE(sistema.empty());
    EXPECT_LT(sistema.size(), 56u);  // C(8, 5) columns hold the fixed number
    for (const Colonna6& c : sistema) {
      EXPECT_EQ(std::count(c.begin(), c.end(), 9), 1);
      EXPECT_TRUE(t.Passa(c));
    }
    for (const Colonna6& estratti : Combinazioni(kNove, 6)) {
      if (!t.Passa(estratti)) continue;
      int migliore = 0;
      for (const Colonna6& c : sistema) migliore = std::max(migliore, Comuni(c, estratti));
      EXPECT_GE(migliore, 5);
    }
  }
}

TEST(SviluppoRidotto, TabellaInteraSenzaEnumerare) {
  // Coverage below 100 skips the short way; with no condition every column of the table passes
  // and the run ends without enumerating.
  StatoRidotto t;
  t.Gioca(9);
  t.s.sviluppo.DifferenzaColonne = 3;
  t.s.sviluppo.CodiceGaranzia = 4;
  t.s.sviluppo.CoperturaSistema = 99.9;
  t.s.schermo.Labba[1] = " 84";
  AvanzamentoDiProva av;
  SviluppoS(t.s, av);
  const RidottoSviluppo atteso = [] {
    StatoRidotto u;
    u.Gioca(9);
    u.s.sviluppo.CodiceGaranzia = 4;
    return PreparaRidottoSviluppo(u.s);
  }();
  EXPECT_EQ(t.Colonne(), atteso.colonne);
  EXPECT_EQ(t.s.calcolo.ColonneEsaminate, 84);
  EXPECT_EQ(t.s.colonne.ColonneRidotte, atteso.conteggio);
  EXPECT_EQ(t.s.schermo.PannelloStato[4], "Colonne finali =  " + std::to_string(atteso.conteggio));
}

TEST(SviluppoRidotto, DifferenzaConCondizioniGaranziaSulleColonneAmmesse) {
  for (int D : {3, 4}) {
    SCOPED_TRACE(testing::Message() << "D=" << D);
    StatoRidotto t;
    t.Gioca(9);
    t.s.sviluppo.DifferenzaColonne = D;
    t.s.sviluppo.CodiceGaranzia = 7 - D;
    // "Segni Pari" 2..4 and no column of three consecutive numbers.
    auto& imp = t.s.condizioni;
    imp.CondizioneAttiva[1] = 1;
    for (int v : {2, 3, 4}) imp.ValoriCondizione[1][v] = 1;
    imp.CondizioneAttiva[6] = 1;
    imp.ValoriCondizione[6][0] = 1;
    AvanzamentoDiProva av;
    SviluppoS(t.s, av);
    ASSERT_EQ(t.s.esecuzione.CalcoloAnnullato, 0);
    const auto sistema = t.Colonne();
    ASSERT_FALSE(sistema.empty());
    for (const Colonna6& c : sistema) EXPECT_TRUE(t.Passa(c));
    int ammesse = 0;
    for (const Colonna6& estratti : Combinazioni(kNove, 6)) {
      if (!t.Passa(estratti)) continue;
      ++ammesse;
      int migliore = 0;
      for (const Colonna6& c : sistema) migliore = std::max(migliore, Comuni(c, estratti));
      EXPECT_GE(migliore, 7 - D) << "D " << D;
    }
    EXPECT_GT(ammesse, static_cast<int>(sistema.size()));
  }
}

TEST(SviluppoRidotto, OrtogonaleConCondizioniGaranziaDelTipo) {
  struct Caso {
    int tipo, g, h;
  };
  for (const Caso& k : {Caso{4, 2, 2}, Caso{3, 3, 3}, Caso{12, 2, 3}, Caso{10, 2, 4}}) {
    SCOPED_TRACE(testing::Message() << "row " << k.tipo << ", " << k.g);
    StatoRidotto t;
    t.Gioca(10);
    t.s.sviluppo.TipoSviluppo = k.tipo;
    t.s.sviluppo.CodiceGaranzia = k.g;
    auto& imp = t.s.condizioni;
    imp.CondizioneAttiva[1] = 1;
    for (int v : {2, 3, 4}) imp.ValoriCondizione[1][v] = 1;
    AvanzamentoDiProva av;
    SviluppoS(t.s, av);
    ASSERT_EQ(t.s.esecuzione.CalcoloAnnullato, 0);
    const auto sistema = t.Colonne();
    ASSERT_FALSE(sistema.empty());
    for (const Colonna6& c : sistema) EXPECT_TRUE(t.Passa(c)) << "tipo " << k.tipo;
    // Every h numbers of an admitted column meet some column of the system in g.
    const std::vector<int> dieci = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    for (const Colonna6& col : Combinazioni(dieci, 6)) {
      if (!t.Passa(col)) continue;
      const std::vector<int> numeri(col.begin(), col.end());
      for (const Colonna6& s : Combinazioni(numeri, k.h)) {
        int migliore = 0;
        for (const Colonna6& c : sistema) migliore = std::max(migliore, Comuni(c, s, k.h));
        ASSERT_GE(migliore, k.g) << "tipo " << k.tipo;
      }
    }
  }
}

TEST(SviluppoRidotto, NessunaColonnaDaCuiPartireSviluppoNuovo) {
  // No table for "Gar.3  con 4 Numeri" over 7 numbers and nothing saved: count 0. The run must
  // enumerate, not end on the empty matrix of the previous state.
  StatoRidotto t;
  t.Gioca(7);
  t.s.sviluppo.TipoSviluppo = 9;
  t.s.sviluppo.CodiceGaranzia = 3;
  AvanzamentoDiProva av;
  SviluppoS(t.s, av);
  ASSERT_EQ(t.s.esecuzione.CalcoloAnnullato, 0);
  const auto sistema = t.Colonne();
  ASSERT_FALSE(sistema.empty());
  for (const Colonna6& col : Combinazioni({1, 2, 3, 4, 5, 6, 7}, 6)) {
    const std::vector<int> numeri(col.begin(), col.end());
    for (const Colonna6& q : Combinazioni(numeri, 4)) {
      int migliore = 0;
      for (const Colonna6& c : sistema) migliore = std::max(migliore, Comuni(c, q, 4));
      EXPECT_GE(migliore, 3);
    }
  }
}

TEST(SviluppoRidotto, FermoDuranteLaRimozioneNonLasciaSistema) {
  StatoRidotto t;
  t.Gioca(10);
  t.s.sviluppo.TipoSviluppo = 4;
  t.s.sviluppo.CodiceGaranzia = 2;
  AvanzamentoDiProva av;
  av.allaCessione = [&](int) { t.s.esecuzione.CalcoloAnnullato = 1; };
  SviluppoS(t.s, av);
  EXPECT_EQ(t.s.esecuzione.CalcoloAnnullato, 1);
  EXPECT_EQ(t.s.colonne.ColonneInMemoria, 0);
  EXPECT_EQ(t.s.schermo.PannelloStato[4], "Colonne finali = 0");
}

// Random conditions over a built-in reduced table of a guarantee of 2 or 3 on 30 to 34 numbers.
void TabellaConCondizioni(Stato& s, uint64_t seme) {
  ProfiloCasuale profilo;
  profilo.numeriMin = 30;
  profilo.numeriMax = 34;
  profilo.fisse = false;
  profilo.marcaAmmessa = 0.9;  // most columns pass: table rows kept, batches beside them
  profilo.colonneFiltro = 0.3;
  profilo.quadri = 0.2;
  profilo.senzaFamiglie = 0.8;
  GeneratoreCondizioni g(seme + 52000, profilo);
  g.Imposta(s);
  s.sviluppo.CodiceGaranzia = g.I(2, 3);
  s.sviluppo.DifferenzaColonne = 7 - s.sviluppo.CodiceGaranzia - g.I(0, 1);
  if (g.P(0.3)) s.opzioni.ModoCondizioniSistema = 1;
}

// A built-in reduced table with random conditions, its columns judged on four cores, on twelve
// (where the workers wait for free slots and drop covered rows from the ready pieces), and on the
// default ones against one: the same columns in the same order, the same counts and distribution
// tables; and a stop on four cores in the middle leaves no system. On the default cores the
// walk goes on one core until its sample is judged: the workers then take over at the next
// three-number prefix, the first one, one in the middle or one near the end.
TEST(SviluppoRidotto, TabellaConCondizioniPiuProcessoriComeUno) {
  struct Ripristina {
    ~Ripristina() {
      ProcessoriSviluppo(0);
      SceltaDiProva(0, 0);
    }
  } ripristina;
  int conTabella = 0, conLotti = 0;
  for (uint64_t seme = 1; seme <= 12; ++seme) {
    struct Esito : EsitoSviluppo {
      bool tabella = false;
      int64_t aggiunte = 0;  // kept columns that are no row of the table
    };
    auto sviluppa = [&](int processori, int fermaA) {
      auto t = std::make_unique<StatoRidotto>();
      TabellaConCondizioni(t->s, seme);
      SviluppaFermandoA(t->s, processori, fermaA);
      Esito e{EsitoSviluppo::Di(*t)};
      std::vector<Colonna6> righe;
      e.tabella = t->s.sistemi.SorgenteColonne.starts_with("R6N") &&
                  CercaColonneRidotto(t->s, t->s.sistemi.SorgenteColonne, righe);
      std::sort(righe.begin(), righe.end());
      for (const Colonna6& c : e.colonne)
        e.aggiunte += !std::binary_search(righe.begin(), righe.end(), c);
      return e;
    };
    const Esito uno = sviluppa(1, -1);
    ASSERT_EQ(uno.annullato, 0) << seme;
    struct Scelta {
      int processori, tripla;  // SceltaDiProva's, on the default cores
    };
    for (const Scelta& c : {Scelta{4, -1}, Scelta{12, -1}, Scelta{0, -1}, Scelta{0, 0},
                            Scelta{3, 0}, Scelta{3, 1}, Scelta{3, 900}, Scelta{2, 3000}}) {
      SCOPED_TRACE(testing::Message()
                   << "seed " << seme << ", " << c.processori << " at " << c.tripla);
      if (c.tripla >= 0) SceltaDiProva(c.processori, c.tripla);
      const Esito piu = sviluppa(c.tripla >= 0 ? 0 : c.processori, -1);
      SceltaDiProva(0, 0);
      ASSERT_EQ(piu.annullato, 0);
      ASSERT_EQ(piu.colonne, uno.colonne);
      EXPECT_EQ(piu.conti, uno.conti);
      EXPECT_EQ(piu.esaminate, uno.esaminate);
      EXPECT_TRUE(piu.distribuzioni == uno.distribuzioni);
    }
    conTabella += uno.tabella;
    // Rows of the table kept, and difference batches reduced during the run beside them.
    conLotti +=
        uno.tabella && uno.aggiunte > 0 && uno.aggiunte < static_cast<int64_t>(uno.colonne.size());
    if (seme == 1) {
      const Esito fermato = sviluppa(4, 4);
      EXPECT_EQ(fermato.annullato, 1);
      EXPECT_EQ(fermato.conti[2], 0);
      EXPECT_EQ(fermato.conti[3], 0);
    }
  }
  EXPECT_GE(conTabella, 10);
  EXPECT_GE(conLotti, 2);
}

// A throw on this thread while workers judge (memory run out, a yield's callback that fails)
// reaches the caller as on one core, the workers stopped and joined: memory run out ends the run
// with the notice and no system, any other throw passes on. The next run on the same state then
// develops as a fresh one. Plain runs and the built-in table's, thrown halfway through the yields.
TEST(SviluppoRidotto, LancioDuranteIlGiudizioSuPiuProcessori) {
  struct Ripristina {
    ~Ripristina() { ProcessoriSviluppo(0); }
  } ripristina;
  struct Caso {
    bool tabella;
    int processori;
    bool memoria;  // std::bad_alloc, else another exception
  };
  for (const Caso& c : {Caso{false, 4, true}, Caso{false, 4, false}, Caso{false, 1, true},
                        Caso{true, 4, true}, Caso{true, 4, false}, Caso{true, 1, false}}) {
    SCOPED_TRACE(testing::Message() << "tabella " << c.tabella << ", " << c.processori
                                    << " processori, memoria " << c.memoria);
    auto prepara = [&] {
      auto t = std::make_unique<StatoRidotto>();
      if (c.tabella) {
        TabellaConCondizioni(t->s, 1);
      } else {
        t->Gioca(34);  // 1,344,904 combinations, most of them kept
        t->s.colonne.Dimensiona(1'400'000);
        t->s.condizioni.CondizioneAttiva[1] = 1;
        for (int v = 1; v <= 5; ++v) t->s.condizioni.ValoriCondizione[1][v] = 1;
      }
      return t;
    };
    auto fresco = prepara();
    ProcessoriSviluppo(c.processori);
    AvanzamentoDiProva conta;
    SviluppoS(fresco->s, conta);
    ASSERT_EQ(fresco->s.esecuzione.CalcoloAnnullato, 0);
    ASSERT_GE(conta.cessioni, 3);
    const EsitoSviluppo atteso = EsitoSviluppo::Di(*fresco);

    auto t = prepara();
    AvanzamentoDiProva av;
    const int a = (conta.cessioni + 1) / 2;
    av.allaCessione = [&](int cessioni) {
      if (cessioni != a) return;
      if (c.memoria) throw std::bad_alloc();
      throw std::runtime_error("cessione");
    };
    if (c.memoria) {
      SviluppoS(t->s, av);
      const EsitoSviluppo e = EsitoSviluppo::Di(*t);
      EXPECT_EQ(e.annullato, 1);
      EXPECT_TRUE(e.colonne.empty());
      EXPECT_EQ(e.conti, (std::array<int64_t, 4>{}));
      ASSERT_EQ(t->avvisi.mostrati.size(), 1u);
      EXPECT_EQ(t->avvisi.mostrati[0].titolo, "Errore:");
      t->avvisi.mostrati.clear();
    } else {
      EXPECT_THROW(SviluppoS(t->s, av), std::runtime_error);
    }
    EXPECT_EQ(av.cessioni, a);

    AvanzamentoDiProva ancora;
    SviluppoS(t->s, ancora);
    const EsitoSviluppo dopo = EsitoSviluppo::Di(*t);
    EXPECT_EQ(dopo.annullato, 0);
    ASSERT_EQ(dopo.colonne, atteso.colonne);
    EXPECT_EQ(dopo.conti, atteso.conti);
    EXPECT_TRUE(dopo.distribuzioni == atteso.distribuzioni);
    EXPECT_TRUE(t->avvisi.mostrati.empty());
  }
}

// The judging's fault, set for one test: from the call numbered da on (or at it alone), the
// throw of the case.
struct GuastoGiudizio {
  static inline std::atomic<int> chiamate{0};
  static inline int da = 0;
  static inline bool ognuna = false, memoria = false;
  static void Lancia() {
    const int n = chiamate.fetch_add(1) + 1;
    if (n < da || (!ognuna && n != da)) return;
    if (memoria) throw std::bad_alloc();
    throw std::runtime_error("giudizio");
  }
};

// A throw on a worker itself, in the middle of its judging (memory run out, any other fault),
// reaches this thread as one here would: the other workers stopped and joined, memory run out
// ends the run with the notice and no system, any other throw passes on. Where every worker
// throws, the first throw goes on. The next run on the same state develops as a fresh one. On
// the default cores the first throw comes from the sample that chooses them.
TEST(SviluppoRidotto, LancioSuUnLavoratore) {
  struct Ripristina {
    ~Ripristina() {
      ProcessoriSviluppo(0);
      GuastoNelGiudizio(nullptr);
    }
  } ripristina;
  struct Caso {
    const char* nome;
    bool tabella;
    int processori;
    bool memoria;  // std::bad_alloc, else another exception
    int da;        // the judging's call that throws first
    bool ognuna;   // and every one after it
  };
  for (const Caso& c :
       {Caso{"memoria", false, 4, true, 2000, false}, Caso{"altro", false, 4, false, 2000, false},
        Caso{"memoria, tutti", false, 4, true, 2000, true},
        Caso{"tabella, memoria", true, 4, true, 1000, false},
        Caso{"tabella, altro", true, 4, false, 1000, false},
        Caso{"tabella, altro, tutti", true, 4, false, 1000, true},
        Caso{"campione, memoria", false, 0, true, 1, false},
        Caso{"campione, altro", false, 0, false, 1, true}}) {
    SCOPED_TRACE(c.nome);
    auto prepara = [&] {
      auto t = std::make_unique<StatoRidotto>();
      if (c.tabella) {
        TabellaConCondizioni(t->s, 1);
      } else {
        t->Gioca(34);  // 1,344,904 combinations, most of them kept
        t->s.colonne.Dimensiona(1'400'000);
        t->s.condizioni.CondizioneAttiva[1] = 1;
        for (int v = 1; v <= 5; ++v) t->s.condizioni.ValoriCondizione[1][v] = 1;
      }
      return t;
    };
    ProcessoriSviluppo(c.processori);
    GuastoGiudizio::chiamate = 0;
    GuastoGiudizio::da = std::numeric_limits<int>::max();
    GuastoNelGiudizio(&GuastoGiudizio::Lancia);
    auto fresco = prepara();
    AvanzamentoDiProva conta;
    SviluppoS(fresco->s, conta);
    ASSERT_EQ(fresco->s.esecuzione.CalcoloAnnullato, 0);
    const EsitoSviluppo atteso = EsitoSviluppo::Di(*fresco);
    // One core by the default's choice, or by the machine's: no worker to throw.
    if (GuastoGiudizio::chiamate < c.da) {
      EXPECT_EQ(c.processori, 0);
      continue;
    }

    auto t = prepara();
    GuastoGiudizio::chiamate = 0;
    GuastoGiudizio::da = c.da;
    GuastoGiudizio::ognuna = c.ognuna;
    GuastoGiudizio::memoria = c.memoria;
    AvanzamentoDiProva av;
    if (c.memoria) {
      SviluppoS(t->s, av);
      ASSERT_EQ(t->avvisi.mostrati.size(), 1u);
      EXPECT_EQ(t->avvisi.mostrati[0].titolo, "Errore:");
      t->avvisi.mostrati.clear();
    } else {
      EXPECT_THROW(SviluppoS(t->s, av), std::runtime_error);
    }
    EXPECT_GE(GuastoGiudizio::chiamate, c.da);
    const EsitoSviluppo e = EsitoSviluppo::Di(*t);
    if (c.memoria) {
      EXPECT_EQ(e.annullato, 1);
      EXPECT_TRUE(e.colonne.empty());
      EXPECT_EQ(e.conti, (std::array<int64_t, 4>{}));
    }

    GuastoGiudizio::da = std::numeric_limits<int>::max();
    AvanzamentoDiProva ancora;
    SviluppoS(t->s, ancora);
    const EsitoSviluppo dopo = EsitoSviluppo::Di(*t);
    EXPECT_EQ(dopo.annullato, 0);
    ASSERT_EQ(dopo.colonne, atteso.colonne);
    EXPECT_EQ(dopo.conti, atteso.conti);
    EXPECT_TRUE(dopo.distribuzioni == atteso.distribuzioni);
    EXPECT_TRUE(t->avvisi.mostrati.empty());
  }
}

}  // namespace
}  // namespace zef::test
