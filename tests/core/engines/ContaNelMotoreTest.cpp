// The engine's counting of the columns it accepts into the distribution tables, and of the
// columns its difference batches keep.
#include <gtest/gtest.h>

#include <numeric>
#include <random>

#include "core/GeneratoreCondizioni.h"
#include "core/conditions/core/ContaCondizioni.h"
#include "core/engines/AiutiSviluppo.h"
#include "core/engines/SviluppoS.h"

namespace zef::test {
namespace {

int64_t Somma(const std::array<int64_t, 7>& r) {
  return std::accumulate(r.begin(), r.end(), int64_t{0});
}

DistribuzioniSistema Attese(StatoSviluppo& t, const std::vector<Colonna6>& colonne, bool motore) {
  DistribuzioniSistema d;
  const ContatoreCondizioni conta = ContatoreDelloStato(t.s, motore);
  for (const Colonna6& k : colonne) {
    ColonnaInEsame c{};
    for (int p = 1; p <= 6; ++p) c[p] = k[p - 1];
    conta.Conta(d, c);
  }
  return d;
}

bool Uguali(const DistribuzioniSistema& a, const DistribuzioniSistema& b) { return a == b; }

TEST(ContaNelMotore, OgniColonnaAccettataContata) {
  StatoSviluppo t(50);  // beyond the capacity the columns go to the file and still count
  t.Gioca({2, 5, 9, 11, 17, 23, 30, 31, 40, 44});
  t.s.opzioni.ModoCondizioniSistema = 1;
  auto& imp = t.s.condizioni;
  imp.CondizioneAttiva[1] = 1;  // three or four even numbers
  imp.ValoriCondizione[1][3] = 1;
  imp.ValoriCondizione[1][4] = 1;
  imp.NumeriUguVerticale[9] = 1;
  imp.SchemiSequele[1] = {2, 1, 0, 3, 3, 3, 3};
  AvanzamentoDiProva av;
  SviluppoS(t.s, av);
  const auto colonne = t.Colonne();
  ASSERT_GT(colonne.size(), 50u);
  const auto& d = t.s.distribuzioni;
  EXPECT_TRUE(Uguali(d, Attese(t, colonne, true)));
  EXPECT_EQ(Somma(d.DistribCondizioni[35]), static_cast<int64_t>(colonne.size()));
  EXPECT_EQ(Somma(d.DistribCondizioni[1]), static_cast<int64_t>(colonne.size()));
  EXPECT_EQ(d.DistribCondizioni[1][2], 0);
}

TEST(ContaNelMotore, SenzaOpzioneOSoloCalcoloNienteConteggi) {
  for (int caso = 0; caso < 2; ++caso) {
    StatoSviluppo t;
    t.Gioca(9);
    t.s.opzioni.ModoCondizioniSistema = caso == 0 ? 0 : 1;
    t.s.esecuzione.ComandoInCorso = caso == 1 ? 1 : 0;
    AvanzamentoDiProva av;
    SviluppoS(t.s, av);
    EXPECT_EQ(t.s.colonne.ColonneCondizionate, 84);
    EXPECT_TRUE(Uguali(t.s.distribuzioni, DistribuzioniSistema{})) << caso;
  }
}

TEST(ContaNelMotore, RitardiOltreLaTabellaNonFermanoLaCorsa) {
  StatoSviluppo t;
  t.Gioca(8);
  t.s.opzioni.ModoCondizioniSistema = 1;
  for (int n = 1; n <= 8; ++n) t.s.archivio.RitardoCorrente[n] = 100;  // sums of 600
  AvanzamentoDiProva av;
  SviluppoS(t.s, av);
  EXPECT_EQ(t.s.esecuzione.CalcoloAnnullato, 0);
  EXPECT_TRUE(t.avvisi.mostrati.empty());
  EXPECT_EQ(t.s.colonne.ColonneTotali, 28);
  EXPECT_EQ(Somma(t.s.distribuzioni.DistribCondizioni[1]), 28);
  int64_t ritardi = 0;
  for (int64_t v : t.s.distribuzioni.DistribSomme[3]) ritardi += v;
  EXPECT_EQ(ritardi, 0);
}

TEST(ContaNelMotore, ColonneDeiLottiContateComeLeAltre) {
  StatoSviluppo t;
  t.Gioca(12);
  t.s.opzioni.ModoCondizioniSistema = 2;
  t.s.sviluppo.DifferenzaColonne = 3;
  AvanzamentoDiProva av;
  SviluppoS(t.s, av);
  const auto colonne = t.Colonne();
  ASSERT_FALSE(colonne.empty());
  const auto& d = t.s.distribuzioni;
  // Kept by a batch: the counter of the other ways, which leaves 46, 47 and the position digits.
  const DistribuzioniSistema a = Attese(t, colonne, false);
  EXPECT_TRUE(Uguali(d, a));
  EXPECT_EQ(d.DistribCondizioni, a.DistribCondizioni);
  EXPECT_EQ(d.DistribDistanze[0], a.DistribDistanze[0]);
  EXPECT_EQ(d.DistribSomme, a.DistribSomme);
  EXPECT_EQ(Somma(d.DistribCondizioni[35]), 0);
  EXPECT_EQ(Somma(d.DistribCondizioni[41]), static_cast<int64_t>(colonne.size()));
}

// With nothing in play every combination is counted at once; the tables must be those of the
// stored columns counted one by one, whatever the numbers, the archive and the comparison set.
TEST(ContaNelMotore, TutteLeCombinazioniComeUnaAUna) {
  struct Caso {
    std::vector<int> numeri;
    int ritardoMax;  // archive delays 0..ritardoMax - 1; below 0 one of them is negative
  };
  auto da = [](int primo, int ultimo) {
    std::vector<int> v;
    for (int n = primo; n <= ultimo; ++n) v.push_back(n);
    return v;
  };
  const Caso casi[] = {
      {da(1, 6), 40},     // a single column
      {da(1, 20), 40},    // decades 0..2
      {da(30, 52), 120},  // crossing decades, sums past the delay tables
      {da(70, 90), 30},   // pairs outside the pair-delay table
      {{2, 5, 9, 11, 17, 23, 30, 31, 40, 44, 47}, 40},  // not consecutive: one by one
      {da(5, 16), -1},                                  // a negative delay: one by one
  };
  std::mt19937 rng(18);
  for (const Caso& caso : casi) {
    SCOPED_TRACE(testing::Message()
                 << "row " << testing::PrintToString(caso.numeri) << ", " << caso.ritardoMax);
    StatoSviluppo t;
    t.s.gioco.NumeriGioco = 90;
    for (int n : caso.numeri) t.s.pronostico.StatoNumeri[static_cast<size_t>(n)] = 1;
    t.s.opzioni.ModoCondizioniSistema = 2;
    auto& a = t.s.archivio;
    const int massimo = std::max(caso.ritardoMax, 1);
    for (int n = 1; n <= 90; ++n) {
      a.RitardoCorrente[static_cast<size_t>(n)] = static_cast<int32_t>(rng() % massimo);
      a.RitardoAmbata[static_cast<size_t>(n)] = static_cast<int32_t>(rng() % (2 * massimo));
      t.s.condizioni.NumeriUguVerticale[static_cast<size_t>(n)] = rng() % 4 == 0;
    }
    if (caso.ritardoMax < 0) a.RitardoCorrente[static_cast<size_t>(caso.numeri[2])] = -3;
    for (size_t k = 0; k < a.RitardoAmbo.size(); ++k)
      a.RitardoAmbo[k] = static_cast<int32_t>(rng() % 6000);
    t.s.condizioni.SchemiSequele[1] = {2, 1, 0, 3, 3, 3, 3};
    AvanzamentoDiProva av;
    SviluppoS(t.s, av);
    const auto colonne = t.Colonne();
    ASSERT_EQ(t.s.colonne.ColonneTotali, static_cast<int64_t>(colonne.size()));
    const DistribuzioniSistema attese = Attese(t, colonne, true);
    const auto& d = t.s.distribuzioni;
    EXPECT_TRUE(Uguali(d, attese)) << caso.numeri.front() << ".." << caso.numeri.back();
    EXPECT_EQ(d.DistribCondizioni, attese.DistribCondizioni);
    EXPECT_EQ(d.DistribDistanze, attese.DistribDistanze);
    EXPECT_EQ(d.DistribSomme, attese.DistribSomme);
    EXPECT_EQ(d.DistribCifre, attese.DistribCifre);
    EXPECT_EQ(d.DistribPariDispari, attese.DistribPariDispari);
    EXPECT_EQ(d.DistribSequele, attese.DistribSequele);
  }
}

// The engine counts the columns of a prefix together and holds part of the counts until the
// tables are shown: on random settings, archives and comparison sets, on one core and on three,
// the tables must be those of the accepted columns counted one by one.
TEST(ContaNelMotore, CondizioniCasualiComeUnaAUna) {
  struct Ripristina {
    ~Ripristina() { ProcessoriSviluppo(0); }
  } ripristina;
  int conColonne = 0;
  for (uint64_t seme = 1; seme <= 60; ++seme) {
    StatoSviluppo t;
    ProfiloCasuale p;
    p.numeriMin = 10;
    p.numeriMax = 18;
    p.marcaAmmessa = 0.8;
    GeneratoreCondizioni g(seme + 18000, p);
    g.Imposta(t.s);
    t.s.opzioni.ModoCondizioniSistema = g.I(1, 2);
    t.s.colonne.Dimensiona(g.I(5, 3000));
    auto& a = t.s.archivio;
    const int ritardoMax = g.P(0.3) ? 9000 : 60;
    for (size_t n = 1; n <= 90; ++n) {
      a.RitardoCorrente[n] = g.I(0, ritardoMax);
      a.RitardoAmbata[n] = g.I(0, ritardoMax);
      t.s.condizioni.NumeriUguVerticale[n] = g.P(0.3);
    }
    for (auto& r : a.RitardoAmbo) r = g.I(0, 6000);
    ProcessoriSviluppo(seme % 2 == 0 ? 3 : 1);
    AvanzamentoDiProva av;
    SviluppoS(t.s, av);
    ASSERT_EQ(t.s.esecuzione.CalcoloAnnullato, 0) << seme;
    const auto colonne = t.Colonne();
    EXPECT_TRUE(Uguali(t.s.distribuzioni, Attese(t, colonne, true))) << seme;
    conColonne += colonne.size() > 20;
  }
  EXPECT_GT(conColonne, 20) << conColonne;
}

// A game of 90 numbers, those past 63 in play: the sixth numbers of a five-number prefix in both
// words, some prefixes with none in the first.
TEST(ContaNelMotore, NumeriOltreIlSessantatreComeUnoAUno) {
  const std::vector<int> casi[] = {
      {3, 14, 27, 40, 52, 61, 63, 64, 65, 70, 77, 84, 88, 90},
      {58, 60, 61, 62, 63, 64, 65, 66, 67, 69, 71, 90},
  };
  for (const auto& numeri : casi)
    for (int modo = 1; modo <= 2; ++modo) {
      SCOPED_TRACE(testing::Message() << "row " << testing::PrintToString(numeri) << ", " << modo);
      StatoSviluppo t;
      t.s.gioco.NumeriGioco = 90;
      for (int n : numeri) t.s.pronostico.StatoNumeri[n] = 1;
      t.s.opzioni.ModoCondizioniSistema = modo;
      auto& imp = t.s.condizioni;
      imp.CondizioneAttiva[1] = 1;  // two to four even numbers
      for (int v = 2; v <= 4; ++v) imp.ValoriCondizione[1][v] = 1;
      AvanzamentoDiProva av;
      SviluppoS(t.s, av);
      ASSERT_EQ(t.s.esecuzione.CalcoloAnnullato, 0);
      const auto colonne = t.Colonne();
      ASSERT_GT(colonne.size(), 100u);
      EXPECT_TRUE(Uguali(t.s.distribuzioni, Attese(t, colonne, true)))
          << numeri.front() << ' ' << modo;
    }
}

// The tables shown at each progress step are those of the columns stored so far, wherever the
// step falls: after a prefix the plan rejects, or inside one developed column by column. Random
// settings on 22..28 numbers, so that the runs take several steps.
TEST(ContaNelMotore, TabelleDiOgniPassoComeLeColonneMemorizzate) {
  size_t passi = 0;
  for (uint64_t seme = 1; seme <= 30; ++seme) {
    StatoSviluppo t(400'000);  // every accepted column in the matrix
    ProfiloCasuale p;
    p.numeriMin = 22;
    p.numeriMax = 28;
    p.marcaAmmessa = 0.8;
    GeneratoreCondizioni g(seme + 26000, p);
    g.Imposta(t.s);
    t.s.opzioni.ModoCondizioniSistema = g.I(1, 2);
    AvanzamentoDiProva av;
    av.allaCessione = [&](int) {
      if (av.passi.size() == passi) return;  // not a progress step
      passi = av.passi.size();
      const DepositoColonne& d = t.s.colonne;
      std::vector<Colonna6> memorizzate;
      for (int32_t r = 1; r <= d.ColonneInMemoria; ++r) {
        const uint8_t* riga = d.Riga(r);
        memorizzate.push_back(Col(riga[0], riga[1], riga[2], riga[3], riga[4], riga[5]));
      }
      EXPECT_TRUE(Uguali(t.s.distribuzioni, Attese(t, memorizzate, true)))
          << seme << ' ' << memorizzate.size();
    };
    SviluppoS(t.s, av);
    ASSERT_EQ(t.s.esecuzione.CalcoloAnnullato, 0) << seme;
    passi = 0;
  }
}

}  // namespace
}  // namespace zef::test
