// Column diagnosis of the sums, distances, positions, barycentres, digit sums, delay sums, the
// range-judged delay rows (78, 142), the picchetto rows (143) and the AND/OR box verdict.
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "core/TestStato.h"
#include "core/conditions/analysis/diagnostics/column/DiagnosiCasi.h"
#include "core/conditions/analysis/diagnostics/column/DiagnosiColonna.h"

namespace zef {
namespace {

ColonnaInEsame Col(std::initializer_list<int> n) {
  ColonnaInEsame c{};
  int k = 0;
  for (int x : n) c[static_cast<size_t>(++k)] = x;
  return c;
}

struct DiagnosiSommeTest : ::testing::Test {
  test::StatoInMemoria p;
  Stato& s = p.s;
  ImpostazioneCondizioni& imp = s.condizioni;

  void Estratti(const ColonnaInEsame& c) {
    s.spoglio.NumeriEstratti.fill(0);
    for (int k = 1; k <= 6; ++k) {
      s.spoglio.NumeriEstratti[static_cast<size_t>(c[k])] = 1;
      s.pronostico.StatoNumeri[static_cast<size_t>(c[k])] = 1;
    }
  }
  // Every value of the single-row conditions allowed.
  void TuttoAmmesso() {
    for (auto& r : imp.ValoriDiffSomme) r.fill(1);
    imp.ValoriNumeroCifre.fill(1);
    for (auto& r : imp.ValoriSomme) r.fill(1);
    for (auto& r : imp.ValoriDistanze) r.fill(1);
    for (auto& r : imp.ValoriCaselle) r.fill(1);
    for (auto& r : imp.ValoriBaricentro) r.fill(1);
    for (auto& r : imp.ValoriSommeCifre) r.fill(1);
    for (auto& r : imp.ValoriDistTraNumeri) r.fill(1);
    imp.ValoriRitardoAmbata.fill(1);
  }
  void Attiva(int da, int a) {
    for (int c = da; c <= a; ++c) imp.CondizioneAttiva[static_cast<size_t>(c)] = 1;
  }
  // Rows 1.. of a whole run, by code.
  std::map<int, RigaDiagnosi> Righe(const ColonnaInEsame& c) {
    Estratti(c);
    std::map<int, RigaDiagnosi> r;
    const RisultatoDiagnosi out = DiagnosiColonna(s, false);
    for (size_t i = 1; i < out.righe.size(); ++i) r[out.righe[i].Codice] = out.righe[i];
    return r;
  }
};

// A run held by hand, to see the counters: the loop head then the case.
struct Diretta {
  Diagnosi d;
  Diretta(Stato& s, const ColonnaInEsame& c) : d(s) { d.col = c; }
  void Condizione(int c) {
    d.ApriRiga(c);
    int k = c;
    ASSERT_TRUE(DiagnosiSomme(d, k)) << c;
  }
};

TEST_F(DiagnosiSommeTest, ValoriDelleRigheSingole) {
  TuttoAmmesso();
  Attiva(108, 130);
  Attiva(145, 159);
  struct Caso {
    ColonnaInEsame c;
    std::map<int, int> attesi;
  };
  for (const Caso& k : std::initializer_list<Caso>{
           {Col({1, 2, 3, 4, 5, 6}),
            {{108, 0}, {109, 0},  {110, 6},  {111, 21}, {112, 12}, {113, 9}, {115, 5}, {116, 1},
             {117, 1}, {118, 1},  {119, 1},  {122, 4},  {124, 6},  {125, 3}, {126, 4}, {127, 3},
             {128, 0}, {129, 21}, {130, 21}, {145, 1},  {146, 2},  {149, 5}, {159, 1}}},
           {Col({9, 10, 19, 20, 40, 48}),
            {{108, 7},
             {109, 18},
             {110, 6},
             {111, 146},
             {112, 118},
             {113, 28},
             {115, 39},
             {116, 1},
             {117, 20},
             {118, 8},
             {125, 24},
             {126, 29},
             {127, 14},
             {128, 12},
             {129, 26},
             {130, 38},
             {146, 10},
             {159, 8}}},
           {Col({1, 2, 3, 4, 5, 13}), {{118, 2}}},
           {Col({1, 2, 3, 4, 5, 14}), {{118, 3}}},
           {Col({1, 3, 5, 7, 9, 11}), {{112, 0}, {126, 0}, {113, 36}, {127, 6}, {110, 5}}},
           {Col({1, 2, 11, 12, 21, 22}), {{110, 2}}},
           {Col({2, 4, 6, 8, 10, 12}), {{113, 0}, {127, 0}}},
           {Col({43, 44, 45, 46, 47, 48}), {{111, 273}}}}) {
    const auto righe = Righe(k.c);
    for (const auto& [cond, v] : k.attesi) {
      ASSERT_TRUE(righe.count(cond)) << cond;
      EXPECT_EQ(righe.at(cond).Valore, TestoDiagnosi(v)) << cond << " on " << k.c[1];
      EXPECT_FALSE(righe.at(cond).Fallita) << cond;
    }
  }
}

TEST_F(DiagnosiSommeTest, EtichetteInOrdine) {
  TuttoAmmesso();
  Attiva(108, 130);
  Attiva(145, 159);
  Estratti(Col({1, 2, 3, 4, 5, 6}));
  const RisultatoDiagnosi out = DiagnosiColonna(s, false);
  std::vector<std::string> attese = {"Differenza tra somme Min",
                                     "Differenza tra somme Max",
                                     "Numero di Cifre",
                                     "Somma Totale",
                                     "Somma pari",
                                     "Somma dispari",
                                     "Somma Ritardi",
                                     "Distanza estrema",
                                     "Distanza minima",
                                     "Distanza massima",
                                     "Distanza Media",
                                     "Casella  1°",
                                     "Casella  2°",
                                     "Casella  3°",
                                     "Casella  4°",
                                     "Casella  5°",
                                     "Casella  6°",
                                     "Baricentro totale",
                                     "Baricentro pari",
                                     "Baricentro dispari",
                                     "Somma Decine",
                                     "Somma Unità",
                                     "Somma Tot. Dec.+Uni."};
  for (int i = 1; i <= 5; ++i)
    for (int j = i + 1; j <= 6; ++j)
      attese.push_back("Distanza tra Numeri " + std::to_string(i) + " " + std::to_string(j));
  ASSERT_EQ(out.righe.size(), attese.size() + 1);
  for (size_t i = 0; i < attese.size(); ++i) EXPECT_EQ(out.righe[i + 1].Etichetta, attese[i]);
  EXPECT_EQ(out.righe[1].Codice, 108);
  EXPECT_EQ(out.righe.back().Codice, 159);
}

TEST_F(DiagnosiSommeTest, MarcheELivelli) {
  const ColonnaInEsame c = Col({1, 2, 3, 4, 5, 6});
  imp.LivelloCondizione[110] = 9;  // 110 takes its level per value instead
  imp.LivelliNumeroCifre[6] = 7;
  imp.ValoriNumeroCifre[6] = 2;
  imp.LivelloCondizione[115] = 3;
  imp.ValoriDistanze[1][5] = 2;
  imp.LivelloCondizione[159] = 0;
  imp.ValoriDistTraNumeri[15][1] = 2;
  imp.ValoriSomme[1][21] = 0;
  imp.LinkAttivo[1] = 1;
  imp.MembriLink[1][111] = 1;
  imp.MembriLink[1][115] = 1;
  Diretta r(s, c);
  for (int cond : {110, 115, 159, 111}) r.Condizione(cond);
  EXPECT_EQ(r.d.ContatoriLivello[7], 1);
  EXPECT_EQ(r.d.ContatoriLivello[9], 0);
  EXPECT_EQ(r.d.ContatoriLivello[3], 1);
  EXPECT_EQ(r.d.ContatoriLivello[0], 1);
  EXPECT_FALSE(r.d.righe[1].Fallita);
  EXPECT_FALSE(r.d.righe[2].Fallita);
  EXPECT_FALSE(r.d.righe[3].Fallita);
  EXPECT_TRUE(r.d.righe[4].Fallita);
  EXPECT_EQ(r.d.ErroriLink[1], 1);  // only the failed 111, not the recovered 115
}

TEST_F(DiagnosiSommeTest, ContoDiLinkECaselleAPunti) {
  Diagnosi d(s);  // its link count clears the state of links not in use: set them after
  imp.MembriLink[2][40] = 1;
  imp.MembriLink[5][40] = 1;
  imp.LinkPuntiCondizione[40] = 1;
  imp.MembriLinkPunti[1][40] = 1;
  d.ctx.el.NumeroLink = 5;
  d.ctx.el.NumeroLinkPunti = 1;
  // A failed condition held by links 2 and 5: one error each, and the flag goes back to 0.
  d.Fallita = 1;
  d.ContaErroriLinkDiagnosi(40, 7, 1);
  EXPECT_EQ(d.ErroriLink[2], 1);
  EXPECT_EQ(d.ErroriLink[5], 1);
  EXPECT_EQ(d.ErroriLink[1], 0);
  EXPECT_EQ(d.Fallita, 0);
  EXPECT_EQ(d.PuntiLink[1], 7);         // an allowed value counts in its points box
  d.ContaErroriLinkDiagnosi(40, 9, 0);  // a value with mark 0 adds nothing
  EXPECT_EQ(d.PuntiLink[1], 7);
  EXPECT_EQ(d.ErroriLink[2], 1);
}

TEST_F(DiagnosiSommeTest, SommaRitardiOltreLaTabellaFallisce) {
  TuttoAmmesso();
  Attiva(114, 114);
  for (auto [n, r] : std::initializer_list<std::pair<int, int>>{
           {1, 10}, {2, 20}, {3, 30}, {4, 40}, {5, 50}, {6, 130}})
    s.archivio.RitardoCorrente[static_cast<size_t>(n)] = r;
  auto righe = Righe(Col({1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(righe.at(114).Valore, " 280");
  EXPECT_FALSE(righe.at(114).Fallita);
  s.archivio.RitardoCorrente[6] = 131;
  righe = Righe(Col({1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(righe.at(114).Valore, " 281");
  EXPECT_TRUE(righe.at(114).Fallita);
}

TEST_F(DiagnosiSommeTest, RitardoAmbataEPuntiLink) {
  const ColonnaInEsame c = Col({9, 10, 19, 20, 40, 48});
  TuttoAmmesso();
  imp.ValoriRitardoAmbata[300] = 0;
  imp.LinkPuntiAttivo[1] = 1;
  for (int cond : {108, 109, 118, 141}) {
    imp.MembriLinkPunti[1][cond] = 1;
    imp.LinkPuntiCondizione[cond] = 1;
  }
  struct Caso {
    int ritardo;  // of each of the six numbers
    bool fallita;
    int64_t punti;
  };
  for (const Caso& k : std::initializer_list<Caso>{
           {10, false, 7 + 18 + 8 + 60},  // allowed: the sum joins the point link
           {50, true, 7 + 18 + 8},        // 300 has mark 0
           {51, false, 7 + 18 + 8}}) {    // 306: beyond the table, shown, judged nowhere
    SCOPED_TRACE(testing::Message() << "row " << k.ritardo);
    for (int n : {9, 10, 19, 20, 40, 48})
      s.archivio.RitardoAmbata[static_cast<size_t>(n)] = k.ritardo;
    Diretta r(s, c);
    for (int cond : {108, 109, 118, 141}) r.Condizione(cond);
    const RigaDiagnosi& riga = r.d.righe[4];
    EXPECT_EQ(riga.Etichetta, "Ritardo Somma Ambata");
    EXPECT_EQ(riga.Valore, TestoDiagnosi(6 * k.ritardo));
    EXPECT_EQ(riga.Codice, kCodiceRitardoAmbata);
    EXPECT_EQ(riga.Fallita, k.fallita) << k.ritardo;
    EXPECT_EQ(r.d.PuntiLink[1], k.punti) << k.ritardo;
    EXPECT_EQ(r.d.Fallita, 0);
  }
}

// Statistic 0 ("Usciti") summed to 312 over the column; bounds in whole units.
TEST_F(DiagnosiSommeTest, RitardiVariIntervalli) {
  const ColonnaInEsame c = Col({1, 2, 3, 4, 5, 6});
  for (int n = 1; n <= 6; ++n) s.archivio.RitVariUsciti[static_cast<size_t>(n)] = 52;
  imp.RitVariLivelli[0] = 4;
  struct Caso {
    std::array<int, 9> celle;  // 1..8
    int livello;
    bool riga, fallita;
    int livelloContato;  // -1: none
  };
  for (const Caso& k : std::initializer_list<Caso>{
           {{0, 0, 0, 0, 0, 0, 0, 0, 0}, 4, false, false, -1},
           {{0, 100, 0, 0, 0, 0, 0, 0, 0}, 4, false, false, -1},  // a minimum alone sets nothing
           {{0, 312, 400, 0, 0, 0, 0, 0, 0}, 4, true, false, -1},
           {{0, 100, 312, 0, 0, 0, 0, 0, 0}, 4, true, false, -1},
           {{0, 313, 400, 0, 0, 0, 0, 0, 0}, 4, true, true, -1},
           {{0, 400, 300, 0, 0, 0, 0, 0, 0}, 4, true, true, -1},
           {{0, 0, 10, 300, 320, 0, 0, 0, 0}, 4, true, false, -1},
           {{0, 0, 0, 0, 0, 0, 0, 300, 320}, 4, true, false, 4},
           {{0, 0, 0, 0, 0, 0, 0, 300, 320}, 0, true, false, 0},
           {{0, 0, 0, 0, 0, 0, 0, 300, 320}, 41, true, true, -1},  // no such level
           {{0, 0, 0, 0, 0, 0, 0, 313, 320}, 4, true, true, -1},
           {{0, 300, 320, 0, 0, 0, 0, 300, 320}, 4, true, false, -1}}) {
    SCOPED_TRACE(testing::Message() << "row " << testing::PrintToString(k.celle));
    for (int i = 0; i <= 8; ++i)
      imp.RitVariLimiti[0][static_cast<size_t>(i)] = k.celle[i] * kUnitaValuta;
    imp.RitVariLivelli[0] = k.livello;
    imp.LinkAttivo[1] = 1;
    imp.MembriLink[1][78] = 1;
    Diretta r(s, c);
    r.d.ApriRiga(78);
    DiagnosiRitardiVari(r.d);
    ASSERT_EQ(r.d.m, k.riga ? 1 : 0);
    if (k.riga) {
      EXPECT_EQ(r.d.righe[1].Etichetta, "Ritardi Vari 'Usciti'");
      EXPECT_EQ(r.d.righe[1].Valore, " 312");
      EXPECT_EQ(r.d.righe[1].Codice, 78);
      EXPECT_EQ(r.d.righe[1].Fallita, k.fallita);
    }
    for (int L = 0; L <= 4; ++L)
      EXPECT_EQ(r.d.ContatoriLivello[static_cast<size_t>(L)], L == k.livelloContato ? 1 : 0);
    // Range rows take no part in the links.
    EXPECT_EQ(r.d.Fallita, 0);
    r.Condizione(111);
    EXPECT_EQ(r.d.ErroriLink[1], 0);
    EXPECT_EQ(r.d.righe[static_cast<size_t>(r.d.m)].Etichetta, "Somma Totale");
    EXPECT_EQ(r.d.m, k.riga ? 2 : 1);
  }
}

TEST_F(DiagnosiSommeTest, RitardiVariNelGiro) {
  const ColonnaInEsame c = Col({1, 2, 3, 4, 5, 6});
  for (int n = 1; n <= 6; ++n) s.archivio.RitVariUsciti[static_cast<size_t>(n)] = 52;
  TuttoAmmesso();
  Attiva(78, 78);
  Estratti(c);
  // No range: the row the loop opened for 78 stays empty at the end of the grid...
  RisultatoDiagnosi out = DiagnosiColonna(s, false);
  ASSERT_EQ(out.righe.size(), 2u);
  EXPECT_EQ(out.righe[1].Etichetta, "");
  EXPECT_EQ(out.righe[1].Codice, 78);
  // ...and the next condition takes it over.
  Attiva(111, 111);
  out = DiagnosiColonna(s, false);
  ASSERT_EQ(out.righe.size(), 2u);
  EXPECT_EQ(out.righe[1].Etichetta, "Somma Totale");
  EXPECT_EQ(out.righe[1].Codice, 111);
  imp.RitVariLimiti[0][2] = 400 * kUnitaValuta;
  out = DiagnosiColonna(s, false);
  ASSERT_EQ(out.righe.size(), 3u);
  EXPECT_EQ(out.righe[1].Etichetta, "Ritardi Vari 'Usciti'");
  EXPECT_EQ(out.righe[1].Codice, 78);
  EXPECT_EQ(out.righe[2].Codice, 111);
}

TEST_F(DiagnosiSommeTest, RitardiVariSeiStatistiche) {
  const ColonnaInEsame c = Col({1, 2, 3, 4, 5, 6});
  for (int n = 1; n <= 6; ++n) {
    s.archivio.RitVariUsciti[static_cast<size_t>(n)] = 52;
    s.archivio.RitVariFrequenza[static_cast<size_t>(n)] = 42500;  // 4.25
    s.archivio.RitVariRitardo[static_cast<size_t>(n)] = n;
    s.archivio.RitVariRitardoMax[static_cast<size_t>(n)] = 10;
    s.archivio.RitVariIndice[static_cast<size_t>(n)] = 1250;  // 0.125
    s.archivio.RitVariPercUscita[static_cast<size_t>(n)] = 100000;
  }
  for (auto& riga : imp.RitVariLimiti) riga[8] = 1000 * kUnitaValuta;
  imp.RitVariLimiti[3][8] = 0;  // "Ritardi Max" has no range: no row
  Diretta r(s, c);
  r.d.ApriRiga(78);
  DiagnosiRitardiVari(r.d);
  const std::vector<std::pair<std::string, std::string>> attese = {
      {"Ritardi Vari 'Usciti'", " 312"},
      {"Ritardi Vari 'Frequenza'", " 25.5"},
      {"Ritardi Vari 'Ritardi'", " 21"},
      {"Ritardi Vari 'Ciclo'", " .75"},
      {"Ritardi Vari '%Usciti'", " 60"}};
  ASSERT_EQ(r.d.m, static_cast<int>(attese.size()));
  for (size_t i = 0; i < attese.size(); ++i) {
    EXPECT_EQ(r.d.righe[i + 1].Etichetta, attese[i].first);
    EXPECT_EQ(r.d.righe[i + 1].Valore, attese[i].second);
    EXPECT_FALSE(r.d.righe[i + 1].Fallita);
  }
  EXPECT_EQ(r.d.ContatoriLivello[0], 5);
}

TEST_F(DiagnosiSommeTest, RitardoAmbi) {
  const ColonnaInEsame c = Col({5, 17, 20, 30, 40, 48});
  // Pair k of the column is k draws late: the total is 120.
  for (int k = 1; k <= 15; ++k) {
    const auto [i, j] = kCoppiePosizioni[static_cast<size_t>(k)];
    s.archivio.RitardoAmbo[static_cast<size_t>(100 * c[i] + c[j])] = k;
  }
  Attiva(142, 142);
  Attiva(145, 145);
  TuttoAmmesso();
  struct Caso {
    int rigaLimiti, mn, mx;
    std::string etichetta, valore;
    bool fallita;
  };
  for (const Caso& k :
       std::initializer_list<Caso>{{15, 1, 15, "Ritardo Ambo N° 15", " 15", false},
                                   {0, 120, 120, "Ritardo Totale Ambo", " 120", false},
                                   {1, 2, 5, "Ritardo Ambo N° 1", " 1", true}}) {
    for (auto& riga : imp.LimitiRitardiAmbi) riga.fill(0);
    imp.LimitiRitardiAmbi[static_cast<size_t>(k.rigaLimiti)][1] = k.mn;
    imp.LimitiRitardiAmbi[static_cast<size_t>(k.rigaLimiti)][2] = k.mx;
    Estratti(c);
    const RisultatoDiagnosi out = DiagnosiColonna(s, false);
    ASSERT_EQ(out.righe.size(), 3u);  // the pair row takes the row the loop opened, then 145
    EXPECT_EQ(out.righe[1].Etichetta, k.etichetta);
    EXPECT_EQ(out.righe[1].Valore, k.valore);
    EXPECT_EQ(out.righe[1].Codice, kCodiceRitardoAmbi);
    EXPECT_EQ(out.righe[1].Fallita, k.fallita);
    EXPECT_EQ(out.righe[2].Codice, 145);
  }
}

TEST_F(DiagnosiSommeTest, SommaPicchetto) {
  const ColonnaInEsame c = Col({5, 17, 20, 30, 40, 48});
  imp.RighePicchettoSomma = 4;
  // Row 1: the numbers 5 and 17 themselves, a plain range on exactly 22.
  imp.MarchePicchettoSomma[1][5] = 1;
  imp.MarchePicchettoSomma[1][17] = 1;
  imp.MarchePicchettoSomma[1][6] = 1;  // not in the column
  imp.IntervalliPicchettoSomma[1][1][1] = 2200;
  imp.IntervalliPicchettoSomma[1][1][2] = 2200;
  // Row 2: no range at all.
  // Row 3: picchetto 2, 12.50 for 20, only in the recovery range of OR range 3.
  imp.PicchettoDellaRiga[3] = 2;
  imp.ValoriPicchetti[2][20] = 1250;
  imp.MarchePicchettoSomma[3][20] = 1;
  imp.IntervalliPicchettoSomma[3][1][2] = 1000;  // plain range missing it
  imp.IntervalliPicchettoSomma[3][3][3] = 1000;
  imp.IntervalliPicchettoSomma[3][3][4] = 1300;
  imp.LivelliPicchettoSomma[3][3] = 5;
  // Row 4: in the plain range of OR range 5 and the recovery range of OR range 1.
  imp.PicchettoDellaRiga[4] = 2;
  imp.MarchePicchettoSomma[4][20] = 1;
  imp.IntervalliPicchettoSomma[4][5][1] = 1250;
  imp.IntervalliPicchettoSomma[4][5][2] = 1250;
  imp.IntervalliPicchettoSomma[4][1][4] = 2000;
  imp.LivelliPicchettoSomma[4][1] = 6;

  Diretta r(s, c);
  r.d.ApriRiga(143);
  int k = 143;
  ASSERT_TRUE(DiagnosiSomme(r.d, k));
  ASSERT_EQ(r.d.m, 4);
  const std::vector<std::pair<std::string, bool>> attese = {
      {" 22", false}, {" 0", true}, {" 12.5", false}, {" 12.5", false}};
  for (int i = 1; i <= 4; ++i) {
    const RigaDiagnosi& riga = r.d.righe[static_cast<size_t>(i)];
    EXPECT_EQ(riga.Etichetta, "Somma + Somma Picchetto N° " + std::to_string(i));
    EXPECT_EQ(riga.Codice, kCodiceSommaPicchetto);
    EXPECT_EQ(riga.Valore, attese[static_cast<size_t>(i - 1)].first) << i;
    EXPECT_EQ(riga.Fallita, attese[static_cast<size_t>(i - 1)].second) << i;
  }
  EXPECT_EQ(r.d.ContatoriLivello[5], 1);
  EXPECT_EQ(r.d.ContatoriLivello[6], 0);
  EXPECT_EQ(r.d.NuovaRiga, 1);
  EXPECT_EQ(r.d.Fallita, 0);

  // No box row: the next condition takes the row the loop opened.
  imp.RighePicchettoSomma = 0;
  Diretta vuota(s, c);
  vuota.Condizione(143);
  vuota.Condizione(145);
  EXPECT_EQ(vuota.d.m, 1);
  EXPECT_EQ(vuota.d.righe[1].Codice, 145);
}

TEST_F(DiagnosiSommeTest, QuadriAndOr) {
  const ColonnaInEsame c = Col({1, 2, 3, 4, 5, 6});
  // Box q: one filter column holding 1, 2, 3 (three in common), hit only by common counts in hit.
  auto Quadro = [&](int q, bool tipoAnd, bool colpita) {
    imp.QuadroAndOrAttivo[static_cast<size_t>(q)] = 1;
    imp.QuadroAndOrTipo[static_cast<size_t>(q)] = tipoAnd ? 1 : 0;
    imp.DimensionaQuadro(q, 1);
    for (int n : {1, 2, 3, 40})
      imp.NumeriQuadro[static_cast<size_t>(q)][1][static_cast<size_t>(n)] = 1;
    imp.ValoriQuadriAndOr[static_cast<size_t>(q)][1][3] = colpita ? 1 : 0;
    imp.QuadroAndOrColonneMin[static_cast<size_t>(q)] = 1;  // the maximum stays unset
  };
  auto esito = [&] {
    Diagnosi d(s);
    d.col = c;
    return DiagnosiQuadriAndOr(d);
  };
  EXPECT_TRUE(esito());  // no box in use

  Quadro(1, false, true);
  Quadro(2, false, false);
  imp.QuadriOrDaIndovinare[1] = 0;
  imp.QuadriOrDaIndovinare[2] = 1;
  EXPECT_FALSE(esito());  // one OR box of two holds, and one is not a count that passes
  imp.ValoriQuadriAndOr[2][1][3] = 1;
  EXPECT_TRUE(esito());  // both hold
  imp.QuadroAndOrColonneMin[1] = 0;
  imp.QuadroAndOrPuntiMin[1] = 4;  // three in common: 3 points, whether hit or not
  imp.QuadriOrDaIndovinare[0] = 0;
  imp.QuadroAndOrPuntiMin[2] = 4;
  EXPECT_FALSE(esito());  // no OR box holds and 0 does not pass
  imp.QuadriOrDaIndovinare[0] = 1;
  EXPECT_TRUE(esito());
  Quadro(3, true, false);  // an AND box out of its hit bounds rejects whatever the OR boxes say
  EXPECT_FALSE(esito());
  imp.QuadroAndOrColonneMin[3] = 0;
  imp.QuadroAndOrColonneMax[3] = 0;  // unset: bounds nothing
  EXPECT_TRUE(esito());
}

}  // namespace
}  // namespace zef
