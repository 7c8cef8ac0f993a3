// The replay of the conditions in play on a small archive, against hand counts.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/ArchivioDiProva.h"
#include "core/TestStato.h"
#include "core/archive/Archivio.h"
#include "core/conditions/analysis/performance/RendimentoArchivio.h"
#include "core/conditions/core/CatalogoCondizioni.h"
#include "core/state/Stato.h"

namespace zef {
namespace {

// Evens / odds / forecast hits (forecast 1..10) by hand:
//   2 4 6 8 10 12     6 / 0 / 5
//   1 3 5 7 9 11      0 / 6 / 5
//   damaged line      read as six zeros (0 counts as even): 6 / 0 / 0
//   1 2 3 4 20 30     4 / 2 / 4
//   13..18            3 / 3 / 0
//   21..26            3 / 3 / 0
//   40..45            beyond ConcorsiInGioco: never read
struct Prova : test::StatoDiProva {
  ImpostazioneCondizioni& imp = s.condizioni;
  Prova() {
    s.gioco.NumeriGioco = 48;
    for (int n = 1; n <= 48; ++n) s.pronostico.StatoNumeri[static_cast<size_t>(n)] = n <= 10;
    Scrivi(kFileArchivioInGioco, test::RigaEstrazione({2, 4, 6, 8, 10, 12}) +
                                     test::RigaEstrazione({1, 3, 5, 7, 9, 11}) + "xx yy zz\r\n" +
                                     test::RigaEstrazione({1, 2, 3, 4, 20, 30}) +
                                     test::RigaEstrazione({13, 14, 15, 16, 17, 18}) +
                                     test::RigaEstrazione({21, 22, 23, 24, 25, 26}) +
                                     test::RigaEstrazione({40, 41, 42, 43, 44, 45}));
    s.ConcorsiInGioco = 6;
    imp.CondizioneAttiva[1] = 1;  // even count: 2..4 allowed
    imp.ValoriCondizione[1] = {0, 0, 1, 1, 1, 0, 0};
    imp.CondizioneAttiva[3] = 1;  // odd count: only 3 allowed
    imp.ValoriCondizione[3] = {0, 0, 0, 1, 0, 0, 0};
  }
  const RigaRendimento* Cerca(const RendimentoArchivio& r, const std::string& e) {
    for (const auto& x : r.righe)
      if (x.etichetta == e) return &x;
    return nullptr;
  }
};

TEST(RendimentoArchivio, ConteggiFattiAMano) {
  Prova p;
  const RendimentoArchivio r = CalcolaRendimentoArchivio(p.s);
  ASSERT_TRUE(r.letto);
  EXPECT_EQ(r.esaminati, 6);
  EXPECT_EQ(r.sbagliate[1], 3);
  EXPECT_EQ(r.sbagliate[3], 4);
  EXPECT_EQ(r.vinti, 2);  // the last two draws
  ASSERT_EQ(r.righe.size(), 2u);
  EXPECT_EQ(r.righe[0].etichetta, "Segni Pari");
  EXPECT_EQ(r.righe[0].sbagliata, 3);
  EXPECT_EQ(r.righe[0].indovinata, 3);
  EXPECT_EQ(r.righe[0].chiave, 1);
  EXPECT_EQ(r.righe[1].etichetta, "Segni Dispari");
  EXPECT_EQ(r.righe[1].sbagliata, 4);
  EXPECT_EQ(r.riepilogo,
            "Quante vincite avremmo realizzate con tutti i 48 numeri, e con tutte le "
            "condizioni che abbiamo inserito: 2");
  // Forecast hits: 5, 5, 4, 0, 0.
  EXPECT_EQ(r.pronostico.Valore(5).usciti, 2);
  EXPECT_EQ(r.pronostico.Valore(4).usciti, 1);
  EXPECT_EQ(r.pronostico.Valore(0).usciti, 2);
  // The panel's statistics pass the damaged line over: 5 draws.
  EXPECT_EQ(r.pronostico.Valore(0).ritardo, 0);
  EXPECT_EQ(r.pronostico.Valore(6).ritardo, 5);
}

// The replay is a computation the windows see: told as it starts, with CalcoloInCorso on, and as
// it ends, with the flag as it was before.
TEST(RendimentoArchivio, LaCorsaSiVedeDalleFinestre) {
  for (const std::uint8_t prima : {std::uint8_t{0}, std::uint8_t{1}}) {
    Prova p;
    p.s.esecuzione.CalcoloInCorso = prima;
    std::vector<std::pair<std::uint32_t, int>> visti;
    const Ascolto a(p.s.notifiche, [&](std::uint32_t cambi) {
      visti.emplace_back(cambi, p.s.esecuzione.CalcoloInCorso);
    });
    EXPECT_TRUE(CalcolaRendimentoArchivio(p.s).letto);
    ASSERT_GE(visti.size(), 2u) << int{prima};
    EXPECT_EQ(visti.front(), std::make_pair(std::uint32_t{CambioCalcolo}, 1));
    EXPECT_EQ(visti.back(), std::make_pair(std::uint32_t{CambioCalcolo}, int{prima}));
    EXPECT_EQ(p.s.esecuzione.CalcoloInCorso, prima);
  }
}

// A condition in a link fails the draw only through the link's bounds; fixed numbers have a row
// of their own and no condition's tally.
TEST(RendimentoArchivio, LinkEFisse) {
  Prova p;
  p.imp.LinkAttivo[1] = 1;
  p.imp.MembriLink[1][3] = 1;
  p.imp.LinkCondizione[3] = 1;
  p.imp.LimitiLink[0][1] = 0;
  p.imp.LimitiLink[1][1] = 1;  // one error allowed: every draw keeps the link in bounds
  p.imp.ErroriLinkMin = 0;
  p.imp.ErroriLinkMax = 100;
  p.imp.LinkSbagliatiMin = 0;
  p.imp.LinkSbagliatiMax = 0;
  p.s.pronostico.StatoNumeri[1] = 2;
  p.s.pronostico.NumeroFisse = 1;  // draws without 1: the first, the zeros, the last two
  auto r = CalcolaRendimentoArchivio(p.s);
  EXPECT_EQ(r.sbagliate[3], 4);
  const RigaRendimento* fisse = p.Cerca(r, "Fisse");
  ASSERT_NE(fisse, nullptr);
  EXPECT_EQ(fisse->sbagliata, 4);
  EXPECT_EQ(fisse->chiave, kChiaveFiltri);
  const RigaRendimento* link = p.Cerca(r, "Link");
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->sbagliata, 0);
  // Evens allow draws 3..5, the fixed number draws 2 and 3: draw 3 alone wins.
  EXPECT_EQ(r.vinti, 1);

  p.imp.LimitiLink[1][1] = 0;  // now each failure of 3 puts the link out of bounds
  r = CalcolaRendimentoArchivio(p.s);
  EXPECT_EQ(p.Cerca(r, "Link")->sbagliata, 4);
  EXPECT_EQ(p.Cerca(r, "Link sbagliati")->sbagliata, 4);
  EXPECT_EQ(r.vinti, 0);
}

// What the replay judges on two draws: only the conditions of the check lists, the odd/even
// patterns up to R, a filter column until its first failure, a digit per position inside a link
// as that link's error alone.
TEST(RendimentoArchivio, RegoleDellaRipetizione) {
  // D1 2 4 6 7 9 11, D2 1 3 5 8 10 12.
  struct Caso {
    const char* nome;
    std::function<void(ImpostazioneCondizioni&)> imposta;
    std::vector<std::pair<int, int64_t>> sbagliate;  // condition, draws refused
    int64_t filtri, filtriConsecutivi, vinti;
  };
  auto filtro = [](ImpostazioneCondizioni& imp, std::initializer_list<int> punti,
                   std::initializer_list<int> consecutivi) {
    imp.CondizioneAttiva[0] = 1;
    imp.DimensionaColonneFiltro(1);
    for (int n : {2, 4, 6, 20, 30, 40}) imp.NumeriColonneFiltro[1][static_cast<size_t>(n)] = 1;
    for (int v : punti) imp.LivelliPuntiFiltro[1][static_cast<size_t>(v)] = 1;
    for (int v : consecutivi) imp.LivelliConsecutiviFiltro[1][static_cast<size_t>(v)] = 1;
  };
  auto cifra93 = [](ImpostazioneCondizioni& imp, bool inLink) {
    imp.CondizioneAttiva[93] = 1;  // unit of the third number: 6, then 5
    ImpostaMarca(imp, 93, 5, 1);
    if (!inLink) return;
    imp.LinkAttivo[1] = 1;
    imp.MembriLink[1][93] = 1;
    imp.LinkCondizione[93] = 1;
    imp.LimitiLink[1][1] = 1;
    imp.ErroriLinkMax = imp.LinkSbagliatiMax = 10;
  };
  auto schema = [](ImpostazioneCondizioni& imp, int k, std::array<uint8_t, 6> parita,
                   std::initializer_list<int> ammessi) {
    for (size_t p = 1; p <= 6; ++p)
      imp.SchemiPariDispari[static_cast<size_t>(k)][p] = parita[p - 1];
    for (int v : ammessi) ImpostaMarca(imp, 50 + k, v, 1);
  };
  const std::vector<Caso> casi{
      {"switched on, no value allowed: not in play",
       [](ImpostazioneCondizioni& imp) { imp.CondizioneAttiva[119] = 1; },
       {{119, 0}},
       0,
       0,
       2},
      {"a value allowed: judged (the first number is 2, then 1)",
       [](ImpostazioneCondizioni& imp) {
         imp.CondizioneAttiva[119] = 1;
         ImpostaMarca(imp, 119, 2, 1);
       },
       {{119, 1}},
       0,
       0,
       1},
      {"points and consecutives fail together: one failure, on the points",
       [&](auto& imp) { filtro(imp, {0}, {0}); },
       {},
       1,
       0,
       1},
      {"consecutives alone",
       [&](auto& imp) {
         filtro(imp, {0, 3}, {0});
       },
       {},
       0,
       1,
       1},
      {"patterns 1 and 3 marked: R 2, pattern 3 never judged",
       [&](auto& imp) {
         schema(imp, 1, {1, 1, 1, 0, 0, 0}, {0, 6});
         schema(imp, 3, {1, 1, 1, 1, 1, 1}, {6});
         imp.CondizioneAttiva[51] = imp.CondizioneAttiva[53] = 1;
       },
       {{51, 0}, {53, 0}},
       0,
       0,
       2},
      {"an active pattern within R without marks fails every draw",
       [&](auto& imp) {
         schema(imp, 1, {1, 1, 1, 0, 0, 0}, {0, 6});
         schema(imp, 3, {1, 1, 1, 1, 1, 1}, {6});
         imp.CondizioneAttiva[51] = imp.CondizioneAttiva[52] = 1;
       },
       {{51, 0}, {52, 2}},
       0,
       0,
       0},
      {"digit per position outside a link",
       [&](auto& imp) { cifra93(imp, false); },
       {{93, 1}},
       0,
       0,
       1},
      {"digit per position inside a link: the link's error only",
       [&](auto& imp) { cifra93(imp, true); },
       {{93, 0}},
       0,
       0,
       2},
      {"another condition inside a link still counts its failures",
       [&](auto& imp) {
         cifra93(imp, true);
         imp.CondizioneAttiva[119] = 1;
         ImpostaMarca(imp, 119, 2, 1);
         imp.MembriLink[1][119] = 1;
         imp.LinkCondizione[119] = 1;
         imp.LimitiLink[1][1] = 2;
       },
       {{119, 1}, {93, 0}},
       0,
       0,
       2},
  };
  for (const Caso& k : casi) {
    test::StatoDiProva p;
    p.s.gioco.NumeriGioco = 48;
    p.Scrivi(kFileArchivioInGioco, test::RigaEstrazione({2, 4, 6, 7, 9, 11}) +
                                       test::RigaEstrazione({1, 3, 5, 8, 10, 12}));
    p.s.ConcorsiInGioco = 2;
    k.imposta(p.s.condizioni);
    const RendimentoArchivio r = CalcolaRendimentoArchivio(p.s);
    EXPECT_EQ(r.esaminati, 2) << k.nome;
    for (const auto& [c, n] : k.sbagliate)
      EXPECT_EQ(r.sbagliate[static_cast<size_t>(c)], n) << k.nome << " " << c;
    auto riga = [&](const std::string& e) -> int64_t {
      for (const auto& x : r.righe)
        if (x.etichetta == e) return x.sbagliata;
      return -1;
    };
    // Every condition switched on has its row, judged or not.
    for (const auto& [c, n] : k.sbagliate) {
      if (p.s.condizioni.CondizioneAttiva[static_cast<size_t>(c)] == 1) {
        EXPECT_EQ(riga(Condizione(c).EtichettaRendimento), n) << k.nome << " row " << c;
      }
    }
    if (p.s.condizioni.CondizioneAttiva[0] == 1) {
      EXPECT_EQ(riga("Colonne Filtro"), k.filtri) << k.nome;
      EXPECT_EQ(riga("Colonne Filtro Consec."), k.filtriConsecutivi) << k.nome;
    }
    EXPECT_EQ(r.vinti, k.vinti) << k.nome;
    // The setting is the one the user left.
    test::StatoDiProva q;
    k.imposta(q.s.condizioni);
    EXPECT_EQ(p.s.condizioni.CondizioneAttiva, q.s.condizioni.CondizioneAttiva) << k.nome;
  }
}

// A damaged line is read as the replay reads it: its fields by their leading number, missing ones
// as 0, the numbers sorted; a number outside the game makes it no draw.
TEST(RendimentoArchivio, RigheLetteComeLaRipetizione) {
  struct Caso {
    std::string riga;
    std::optional<std::array<int32_t, 6>> attesa;
  };
  for (const Caso& k : std::initializer_list<Caso>{
           {"03-11-17-25-36-48-07-05-06-2016", std::array<int32_t, 6>{3, 11, 17, 25, 36, 48}},
           {"48-36-25-17-11-03", std::array<int32_t, 6>{3, 11, 17, 25, 36, 48}},
           {"12-7x-xx-30", std::array<int32_t, 6>{0, 0, 0, 7, 12, 30}},
           {"", std::array<int32_t, 6>{0, 0, 0, 0, 0, 0}},
           {"03-11-17-25-36-49", std::nullopt},
           {"03-11-17-25-36-99", std::nullopt}}) {
    const auto c = ColonnaRigaInGioco(k.riga, 48);
    ASSERT_EQ(c.has_value(), k.attesa.has_value()) << k.riga;
    if (!c) continue;
    for (size_t p = 1; p <= 6; ++p) EXPECT_EQ((*c)[p], (*k.attesa)[p - 1]) << k.riga;
  }
}

// Every line in play is replayed, one that is no draw as the replay reads it; the first C lines.
TEST(RendimentoArchivio, RigheGuasteNellaRipetizione) {
  struct Caso {
    int C;
    std::array<int64_t, 4> attesi;  // examined, won, refused by 1 and by 3
  };
  for (const Caso& k : std::initializer_list<Caso>{
           {test::kRigheConGuaste, {8, 4, 2, 4}}, {4, {4, 2, 1, 2}}, {20, {8, 4, 2, 4}}}) {
    Prova p;
    p.Scrivi(kFileArchivioInGioco, test::ArchivioConRigheGuaste());
    p.s.ConcorsiInGioco = k.C;
    const RendimentoArchivio r = CalcolaRendimentoArchivio(p.s);
    ASSERT_TRUE(r.letto);
    EXPECT_EQ((std::array<int64_t, 4>{r.esaminati, r.vinti, r.sbagliate[1], r.sbagliate[3]}),
              k.attesi)
        << k.C;
  }
}

TEST(RendimentoArchivio, ChiaviSenzaEditore) {
  for (int c : {0, 42, 44, 65, 77, 80, 87, 88, 93, 99, 144, 160, 200, 507})
    EXPECT_FALSE(ChiaveConEditore(c)) << c;
  for (int c : {1, 41, 45, 64, 78, 79, 100, 143, 145, 159, kChiaveFiltri, kChiaveQuadri})
    EXPECT_TRUE(ChiaveConEditore(c)) << c;
}

TEST(RendimentoArchivio, SenzaArchivioNessunConcorso) {
  test::StatoDiProva p;
  p.s.condizioni.CondizioneAttiva[1] = 1;
  p.s.condizioni.ValoriCondizione[1] = {1, 1, 1, 1, 1, 1, 1};
  const RendimentoArchivio r = CalcolaRendimentoArchivio(p.s);
  EXPECT_FALSE(r.letto);
  EXPECT_EQ(r.esaminati, 0);
  ASSERT_EQ(r.righe.size(), 1u);
  EXPECT_EQ(r.righe[0].indovinata, 0);
}

TEST(RendimentoArchivio, Etichette) {
  EXPECT_EQ(Condizione(23).EtichettaRendimento, " 1 ) Sequele Pari Dispari");
  EXPECT_EQ(Condizione(61).EtichettaRendimento, " 11) Pari Dispari");
  EXPECT_EQ(Condizione(99).EtichettaRendimento, "6° Numero Unita");
  EXPECT_EQ(Condizione(107).EtichettaRendimento, "Resto Diviso 9");
  EXPECT_EQ(Condizione(124).EtichettaRendimento, " 6° Casella");
  EXPECT_EQ(Condizione(140).EtichettaRendimento, "Presenza Cifra N° 9");
  EXPECT_EQ(Condizione(159).EtichettaRendimento, "Dist. Tra Numeri 5 6");
  EXPECT_EQ(Condizione(8).EtichettaRendimento, "Consecutivi 2  P.n ");
  EXPECT_EQ(Condizione(44).EtichettaRendimento, "");
  EXPECT_EQ(Condizione(201).EtichettaRendimento, "");
}

// Sums of delays beyond the tables: 114 refuses that draw, as in a development, and the replay
// goes on with the next draws; 141 lets it pass.
TEST(RendimentoArchivio, SommaRitardiOltreLaTabella) {
  Prova p;
  p.imp.CondizioneAttiva[1] = p.imp.CondizioneAttiva[3] = 0;
  p.imp.CondizioneAttiva[114] = 1;
  for (int v = 0; v <= 280; ++v) ImpostaMarca(p.imp, 114, v, 1);
  p.s.archivio.RitardoCorrente[2] = 300;  // in the first and third draws
  const RendimentoArchivio r = CalcolaRendimentoArchivio(p.s);
  EXPECT_EQ(r.esaminati, 6);
  EXPECT_EQ(r.sbagliate[114], 2);
  EXPECT_EQ(r.vinti, 4);

  // The ambata delay sum beyond its table passes whatever the marks say.
  p.imp.CondizioneAttiva[114] = 0;
  p.imp.CondizioneAttiva[141] = 1;
  ImpostaMarca(p.imp, 141, 5, 1);  // a value no draw reaches
  p.s.archivio.RitardoAmbata[2] = 400;
  EXPECT_EQ(CalcolaRendimentoArchivio(p.s).sbagliate[141], 4);
}

// The replay judges a past draw by the values the catalogue measures; these are the worked draws
// of the performance families, so a measure that drifts from them shows here.
TEST(RendimentoArchivio, ValoriDelleFamiglieSulleEstrazioni) {
  test::StatoInMemoria m;
  for (int n = 1; n <= 48; ++n) m.s.pronostico.StatoNumeri[static_cast<size_t>(n)] = 1;
  const ContestoControlli ctx = ContestoMisure(m.s);
  struct Caso {
    std::array<int32_t, 6> n;
    std::vector<std::pair<int, int64_t>> valori;  // condition, value
  };
  const std::vector<Caso> casi{
      {{1, 2, 3, 4, 5, 6},
       {{111, 21}, {112, 12}, {113, 9}, {115, 5}, {116, 1},  {117, 1},  {118, 1}, {125, 3},
        {126, 4},  {127, 3},  {149, 5}, {128, 0}, {129, 21}, {130, 21}, {108, 0}, {109, 0},
        {7, 5},    {6, 4},    {5, 3},   {8, 3},   {15, 5},   {2, 1},    {4, 1},   {12, 1},
        {9, 0},    {16, 3},   {17, 2},  {18, 5},  {19, 0},   {20, 5},   {21, 0},  {22, 6},
        {34, 4},   {35, 3},   {36, 3},  {37, 3},  {38, 0},   {39, 0},   {40, 0},  {41, 0},
        {63, 6},   {64, 6},   {45, 1},  {62, 6},  {48, 3},   {49, 4},   {50, 5},  {100, 1},
        {101, 0},  {102, 1},  {103, 1}, {104, 3}, {105, 0},  {106, 5},  {107, 3}, {79, 7}}},
      {{2, 4, 6, 8, 10, 12},
       {{1, 6},
        {3, 0},
        {2, 6},
        {4, 0},
        {13, 5},
        {14, 3},
        {12, 1},
        {15, 0},
        {10, 3},
        {11, 3},
        {9, 6},
        {16, 0},
        {17, 0},
        {18, 0},
        {19, 5},
        {20, 0},
        {21, 1},
        {22, 0}}},
      {{1, 3, 5, 7, 20, 30}, {{13, 3}, {14, 2}, {21, 2}, {22, 0}, {16, 1}, {17, 0}, {18, 1}}},
      {{2, 4, 7, 9, 11, 20}, {{16, 1}, {17, 1}, {18, 1}, {19, 3}, {20, 2}, {21, 1}, {22, 2}}},
      {{1, 2, 3, 4, 6, 8}, {{9, 2}}},
      {{1, 2, 4, 6, 8, 9}, {{9, 4}}},
      {{1, 2, 3, 4, 5, 44}, {{118, 9}}},
      {{1, 2, 3, 4, 5, 43}, {{118, 8}}},
      {{43, 44, 45, 46, 47, 48},
       {{125, 45}, {100, 1}, {101, 0}, {102, 1}, {103, 3}, {104, 3}, {105, 0}, {106, 1}, {107, 3}}},
      {{5, 10, 15, 20, 25, 30},
       {{100, 1},
        {101, 0},
        {102, 1},
        {103, 0},
        {104, 3},
        {105, 0},
        {106, 1},
        {107, 6},
        {38, 6},
        {39, 0},
        {63, 1},
        {64, 1}}},
      {{1, 2, 3, 10, 11, 20}, {{128, 4}, {129, 7}, {130, 11}}},
      {{29, 38, 39, 46, 47, 48}, {{128, 20}, {129, 47}, {130, 67}}},
      {{8, 9, 18, 19, 29, 39}, {{129, 52}}},
      {{1, 2, 11, 12, 21, 22}, {{110, 2}}},
      {{5, 6, 10, 29, 38, 47},
       {{110, 10},
        {131, 1},
        {135, 1},
        {140, 1},
        {79, 11},
        {88, 0},
        {89, 5},
        {90, 0},
        {91, 6},
        {92, 1},
        {93, 0},
        {94, 2},
        {95, 9},
        {96, 3},
        {97, 8},
        {98, 4},
        {99, 7}}},
      {{10, 11, 12, 13, 14, 15}, {{132, 7}, {110, 6}}},
      {{1, 3, 5, 7, 9, 10}, {{131, 1}, {110, 6}}},
      {{10, 20, 30, 40, 44, 48}, {{131, 4}, {135, 4}}},
      {{10, 20, 30, 40, 41, 48}, {{45, 4}, {62, 3}}},
      {{3, 10, 17, 22, 30, 41}, {{108, 1}, {109, 5}}},
      {{1, 2, 3, 4, 26, 48}, {{108, 21}, {109, 42}}},
      {{1, 2, 3, 4, 47, 48}, {{108, 0}, {109, 42}}},
      {{1, 3, 5, 7, 9, 11}, {{34, 4}, {35, 5}, {36, 3}, {37, 5}}},
      {{1, 3, 6, 8, 10, 12}, {{34, 2}, {35, 1}, {36, 4}, {37, 3}}},
      {{1, 2, 3, 4, 5, 7}, {{38, 1}, {39, 0}, {40, 0}, {41, 0}, {63, 5}, {64, 5}}},
      {{3, 4, 10, 11, 20, 30}, {{38, 2}, {39, 2}, {40, 0}, {41, 0}, {63, 4}, {64, 2}}},
      {{1, 2, 5, 8, 11, 12}, {{63, 4}}},
      {{7, 8, 9, 20, 21, 40}, {{38, 1}, {39, 1}, {40, 1}, {41, 0}, {63, 5}, {64, 3}}},
      {{11, 12, 21, 22, 31, 32}, {{79, 5}}},
  };
  for (const Caso& k : casi) {
    ColonnaInEsame c{};
    for (size_t p = 1; p <= 6; ++p) c[p] = k.n[p - 1];
    for (const auto& [n, v] : k.valori)
      EXPECT_EQ(ValoreCondizione(n, c, ctx).value_or(-1), v)
          << "condition " << n << " on " << k.n[0] << " " << k.n[1] << " .. " << k.n[5];
  }
}

// The compared winning columns and the forecast neighbours depend on the setting.
TEST(RendimentoArchivio, ValoriCheDipendonoDallImpostazione) {
  test::StatoInMemoria m;
  auto valore = [&](int n, std::array<int32_t, 6> d) {
    ColonnaInEsame c{};
    for (size_t p = 1; p <= 6; ++p) c[p] = d[p - 1];
    return ValoreCondizione(n, c, ContestoMisure(m.s)).value_or(-1);
  };
  auto& uguali = m.s.condizioni.NumeriUguVerticale;
  EXPECT_EQ(valore(46, {1, 2, 3, 4, 5, 6}), 0);
  EXPECT_EQ(valore(47, {1, 2, 3, 4, 5, 6}), 0);
  uguali[10] = 10;
  uguali[12] = 12;
  EXPECT_EQ(valore(46, {11, 20, 30, 40, 41, 48}), 0);
  EXPECT_EQ(valore(47, {11, 20, 30, 40, 41, 48}), 1);
  uguali = {};
  uguali[1] = 1;
  EXPECT_EQ(valore(46, {1, 2, 3, 4, 5, 6}), 1);
  EXPECT_EQ(valore(47, {1, 2, 3, 4, 5, 6}), 1);

  for (int n : {3, 7, 12, 20, 33, 41, 45}) m.s.pronostico.StatoNumeri[static_cast<size_t>(n)] = 1;
  EXPECT_EQ(valore(48, {3, 7, 12, 20, 33, 41}), 3);
  EXPECT_EQ(valore(49, {3, 7, 12, 20, 33, 41}), 4);
  EXPECT_EQ(valore(50, {3, 7, 12, 20, 33, 41}), 5);
  EXPECT_EQ(valore(48, {3, 5, 7, 12, 20, 40}), 0);
  EXPECT_EQ(valore(49, {3, 5, 7, 12, 20, 40}), 1);
  EXPECT_EQ(valore(50, {3, 5, 7, 12, 20, 40}), 2);
  EXPECT_EQ(valore(50, {1, 2, 4, 5, 6, 8}), 0);
}

}  // namespace
}  // namespace zef
