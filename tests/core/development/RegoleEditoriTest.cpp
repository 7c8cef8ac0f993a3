// The rules of the value-grid and row condition editors: the reachable ranges with the forecast,
// the measures of a draw, the presets, the clean-up and comparison of "OK", and the counts of the
// developed system each window reads back.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "core/TestStato.h"
#include "core/base/Casuale.h"
#include "core/conditions/core/CatalogoCondizioni.h"
#include "core/conditions/core/ContaCondizioni.h"
#include "core/conditions/core/SigleLivelli.h"
#include "core/development/RegoleEditori.h"

namespace zef {
namespace {

void Gioca(Stato& s, std::initializer_list<int> numeri) {
  s.pronostico.StatoNumeri.fill(0);
  for (int n : numeri) s.pronostico.StatoNumeri[static_cast<size_t>(n)] = 1;
}

TEST(RegoleEditori, IntervalliPossibiliConIlPronostico) {
  test::StatoInMemoria p;
  struct Caso {
    std::vector<int> numeri;
    int condizione, primo, ultimo;
  };
  const std::vector<int> esempio = {3, 10, 17, 25, 31, 40, 44};
  const std::vector<int> consecutivi = {10, 11, 12, 13, 14, 15};
  for (const Caso& c : std::initializer_list<Caso>{
           {esempio, 119, 3, 10},
           {esempio, 120, 10, 17},
           {esempio, 124, 40, 44},
           {{1, 2, 3, 4, 5}, 119, 0, 0},  // fewer than six
           {consecutivi, 121, 12, 12},    // exactly six: one value per position
           {consecutivi, 115, 1, 5},
           {consecutivi, 116, 1, 2},
           {consecutivi, 117, 1, 1},
           {consecutivi, 118, 1, 1},
           {{43, 44, 45, 46, 47, 48}, 125, 45, 45},
           {{1, 3, 5, 7, 9, 11, 13}, 126, 0, 0},  // only odd numbers
           {{1, 3, 5, 7, 9, 11, 13}, 127, 0, 13},
           {{2, 4, 6, 8, 45, 48}, 126, 0, 48},
           {{2, 4, 6, 8, 45, 48}, 127, 0, 45},
           {{1, 2}, 129, 0, 67},  // the digit sums ignore the forecast
           {{1, 2}, 108, 0, 43},
           {{1, 2}, 141, 0, 300},
           {esempio, 2, 0, 0},  // not a condition of the value grids
       }) {
    p.s.pronostico.StatoNumeri.fill(0);
    for (int n : c.numeri) p.s.pronostico.StatoNumeri[static_cast<size_t>(n)] = 1;
    const IntervalloValori i = IntervalloPossibile(p.s, c.condizione);
    EXPECT_EQ(i.primo, c.primo) << c.condizione;
    EXPECT_EQ(i.ultimo, c.ultimo) << c.condizione;
  }
  // A fixed number counts as in play.
  Gioca(p.s, {3, 10, 17, 25, 31, 40});
  p.s.pronostico.StatoNumeri[44] = 2;
  EXPECT_EQ(IntervalloPossibile(p.s, 124).ultimo, 44);
}

TEST(RegoleEditori, MisureDiUnaEstrazione) {
  const ImpostazioneCondizioni imp;
  struct Caso {
    std::array<uint8_t, 6> n;
    int condizione, valore;
  };
  for (const Caso& c : std::initializer_list<Caso>{
           // positions, distances, barycentres
           {{3, 10, 17, 25, 31, 40}, 119, 3},
           {{3, 10, 17, 25, 31, 40}, 124, 40},
           {{1, 2, 3, 4, 5, 6}, 115, 5},
           {{1, 10, 20, 30, 40, 48}, 115, 47},
           {{1, 10, 20, 30, 40, 48}, 116, 8},
           {{1, 10, 20, 30, 40, 48}, 117, 10},
           {{1, 10, 20, 30, 40, 48}, 118, 9},
           {{3, 8, 15, 22, 31, 40}, 125, 19},
           {{3, 8, 15, 22, 31, 40}, 126, 23},
           {{3, 8, 15, 22, 31, 40}, 127, 16},
           {{2, 4, 6, 8, 10, 47}, 126, 6},
           {{1, 3, 5, 7, 9, 11}, 126, 0},
           // remainders of the sum
           {{1, 2, 3, 4, 5, 6}, 104, 3},
           {{7, 15, 22, 31, 40, 48}, 100, 1},
           {{7, 15, 22, 31, 40, 48}, 107, 1},
           // twins
           {{1, 2, 3, 4, 5, 6}, 12, 1},
           {{3, 5, 7, 10, 13, 20}, 12, 3},
           {{1, 3, 4, 8, 9, 16}, 12, 4},
           {{1, 2, 4, 7, 11, 16}, 12, 5},
           {{1, 2, 3, 4, 10, 20}, 12, 3},
           // digits
           {{1, 2, 11, 12, 21, 22}, 110, 2},
           {{10, 20, 30, 40, 41, 42}, 110, 5},
           {{9, 15, 26, 37, 40, 48}, 110, 10},
           {{5, 10, 11, 23, 30, 45}, 131, 2},
           {{5, 10, 11, 23, 30, 45}, 132, 3},
           {{5, 10, 11, 23, 30, 45}, 136, 2},
           {{1, 10, 11, 12, 13, 14}, 132, 7},
           {{1, 2, 3, 4, 5, 6}, 128, 0},
           {{1, 2, 3, 4, 5, 6}, 129, 21},
           {{10, 20, 30, 40, 41, 48}, 128, 18},
           {{10, 20, 30, 40, 41, 48}, 130, 27},
           {{29, 38, 39, 46, 47, 48}, 129, 47},
           {{29, 38, 39, 46, 47, 48}, 130, 67},
           // odd/even shapes
           {{2, 4, 6, 8, 10, 12}, 1, 6},
           {{2, 4, 6, 8, 10, 12}, 2, 6},
           {{2, 4, 6, 8, 10, 12}, 3, 0},
           {{2, 4, 6, 8, 10, 12}, 13, 5},
           {{2, 4, 6, 8, 10, 12}, 19, 5},
           {{2, 4, 6, 8, 10, 12}, 21, 1},
           {{2, 4, 6, 8, 10, 12}, 22, 0},
           {{2, 4, 6, 8, 10, 12}, 34, 4},
           {{2, 4, 6, 8, 10, 12}, 35, 5},
           {{2, 4, 6, 8, 10, 12}, 36, 3},
           {{2, 4, 6, 8, 10, 12}, 37, 5},
           {{2, 4, 6, 8, 10, 12}, 63, 1},
           {{1, 2, 3, 4, 5, 6}, 13, 0},
           {{1, 2, 3, 4, 5, 6}, 20, 5},
           {{1, 2, 3, 4, 5, 6}, 22, 6},
           {{1, 2, 3, 4, 5, 6}, 34, 4},
           {{1, 2, 3, 4, 5, 6}, 35, 3},
           {{1, 2, 3, 4, 5, 6}, 36, 3},
           {{1, 2, 3, 4, 5, 6}, 63, 6},
           {{1, 2, 3, 4, 5, 6}, 64, 6},
           {{2, 4, 10, 11, 12, 30}, 14, 1},
           {{2, 4, 10, 11, 12, 30}, 63, 3},
           {{3, 5, 7, 9, 20, 22}, 13, 4},
           {{5, 6, 10, 11, 12, 40}, 63, 5},
           {{5, 6, 10, 11, 12, 40}, 64, 3},
           {{2, 4, 5, 7, 9, 11}, 34, 2},
           {{2, 4, 5, 7, 9, 11}, 35, 1},
       })
    EXPECT_EQ(ValoreEstrazione(c.condizione, c.n, imp), c.valore)
        << c.condizione << " " << int{c.n[0]} << "-" << int{c.n[5]};
  // A line that is not ascending is not measured.
  EXPECT_EQ(ValoreEstrazione(12, {5, 3, 7, 9, 11, 13}, imp), -1);
}

TEST(RegoleEditori, PreimpostazioniEFiltroSoloBianche) {
  ImpostazioneCondizioni imp;
  ApplicaPreimpostazione(imp, 129, Preimpostazione::Pari, 1, 0, 67, nullptr);
  EXPECT_EQ(MarcaValore(imp, 129, 0), 1);
  EXPECT_EQ(MarcaValore(imp, 129, 1), 0);
  ApplicaPreimpostazione(imp, 129, Preimpostazione::Resti, 2, 0, 67, nullptr);
  for (int v = 0; v <= 67; ++v) EXPECT_EQ(MarcaValore(imp, 129, v), v % 2 == 0 ? 1 : 2) << v;
  EXPECT_EQ(MarcaValore(imp, 129, 68), 0);
  const IntervalloValori bianche{10, 12};
  ApplicaPreimpostazione(imp, 129, Preimpostazione::Cancella, 0, 0, 67, &bianche);
  EXPECT_EQ(MarcaValore(imp, 129, 9), 2);
  EXPECT_EQ(MarcaValore(imp, 129, 11), 0);
  ApplicaPreimpostazione(imp, 125, Preimpostazione::Tutte, 1, 0, 48, nullptr);
  EXPECT_EQ(MarcaValore(imp, 125, 0), 1);
  EXPECT_EQ(MarcaValore(imp, 125, 48), 1);
  EXPECT_EQ(MarcaValore(imp, 125, 49), 0);
}

TEST(RegoleEditori, PuliziaEConfrontoDellaConferma) {
  const std::vector<int> famiglia = {119, 120};
  ImpostazioneCondizioni iniziale;
  iniziale.LivelloCondizione[120] = 3;  // a level without a recovery mark
  ImpostazioneCondizioni ora = iniziale;
  // Opened empty and ticked; "OK" without marks takes it out of play and changes nothing.
  ora.CondizioneAttiva[119] = 1;
  PuliziaConferma(ora, famiglia, 0, 48);
  EXPECT_EQ(ora.CondizioneAttiva[119], 0);
  EXPECT_EQ(ora.LivelloCondizione[120], 0);
  EXPECT_TRUE(ParteCambiata(ora, iniziale, famiglia, 0, 48, {}));  // the level went
  iniziale.LivelloCondizione[120] = 0;
  EXPECT_FALSE(ParteCambiata(ora, iniziale, famiglia, 0, 48, {}));
  // Activation counts only with marks, unless the window compares it always.
  ora.CondizioneAttiva[119] = 1;
  EXPECT_FALSE(ParteCambiata(ora, iniziale, famiglia, 0, 48, {}));
  EXPECT_TRUE(ParteCambiata(ora, iniziale, famiglia, 0, 48, {.attivazioneSempre = true}));
  ImpostaMarca(ora, 119, 5, 2);
  EXPECT_TRUE(ParteCambiata(ora, iniziale, famiglia, 0, 48, {}));
  ImpostaMarca(iniziale, 119, 5, 2);
  iniziale.CondizioneAttiva[119] = 1;
  EXPECT_FALSE(ParteCambiata(ora, iniziale, famiglia, 0, 48, {}));
  const auto celle = RecuperiSenzaLivello(ora, famiglia, 0, 48);
  ASSERT_EQ(celle.size(), 1u);
  EXPECT_EQ(celle[0].condizione, 119);
  EXPECT_EQ(celle[0].valore, 5);

  // Per-value levels: a level stays only under its recovery mark; the twins compare levels only
  // when a value is marked 2.
  const std::vector<int> gemelli = {12};
  ImpostazioneCondizioni g0, g;
  g.ValoriCondizione[12][3] = 1;
  g.LivelliRecupero[12][3] = 4;
  g.LivelliRecupero[12][4] = 5;
  g.ValoriCondizione[12][4] = 2;
  PuliziaConferma(g, gemelli, 0, 6);
  EXPECT_EQ(g.LivelliRecupero[12][3], 0);
  EXPECT_EQ(g.LivelliRecupero[12][4], 5);
  g0 = g;
  g0.LivelliRecupero[12][4] = 6;
  EXPECT_TRUE(ParteCambiata(g, g0, gemelli, 0, 6, {.livelliSoloConRecupero = true}));
  g.ValoriCondizione[12][4] = 1;
  g0.ValoriCondizione[12][4] = 1;
  EXPECT_FALSE(ParteCambiata(g, g0, gemelli, 0, 6, {.livelliSoloConRecupero = true}));
  EXPECT_TRUE(ParteCambiata(g, g0, gemelli, 0, 6, {}));

  // The snapshot part: marks, levels and activation of the family, nothing else.
  ImpostazioneCondizioni a, b;
  ImpostaMarca(a, 101, 2, 1);
  a.LivelloCondizione[101] = 7;
  a.CondizioneAttiva[101] = 1;
  a.ValoriCondizione[12][1] = 1;
  const std::vector<int> resti = {100, 101};
  CopiaCondizioni(a, b, resti);
  EXPECT_EQ(MarcaValore(b, 101, 2), 1);
  EXPECT_EQ(b.LivelloCondizione[101], 7);
  EXPECT_EQ(b.CondizioneAttiva[101], 1);
  EXPECT_EQ(b.ValoriCondizione[12][1], 0);
}

TEST(RegoleEditori, ConteggiDelSistemaComeLeMisure) {
  test::StatoInMemoria p;
  const ContatoreCondizioni conta = ContatoreDelloStato(p.s, false);
  std::vector<int> condizioni = {1,  2,  3,  4,  12, 13, 14, 19, 20,
                                 21, 22, 34, 35, 36, 37, 63, 64, 110};
  for (int n = 100; n <= 140; ++n)
    if (n <= 107 || n >= 115) condizioni.push_back(n);
  Casuale r(11);
  for (int i = 0; i < 200; ++i) {
    std::array<uint8_t, 6> v{};
    for (;;) {
      for (auto& x : v) x = static_cast<uint8_t>(r.Intero(1, 48));
      std::sort(v.begin(), v.end());
      if (std::adjacent_find(v.begin(), v.end()) == v.end()) break;
    }
    ColonnaInEsame c{};
    for (size_t k = 1; k <= 6; ++k) c[k] = v[k - 1];
    DistribuzioniSistema d;
    conta.Conta(d, c);
    for (int n : condizioni) {
      const int m = ValoreEstrazione(n, v, p.s.condizioni);
      EXPECT_EQ(ColonneConValore(d, n, m), 1) << n;
      EXPECT_EQ(ColonneConValore(d, n, m + 1), 0) << n;
    }
  }
}

TEST(SigleLivelli, ElencoDelleCaselleDeiLivelli) {
  const auto& e = ElencoLivelli();
  EXPECT_EQ(e[0], "----");
  EXPECT_EQ(e[1], " A");
  EXPECT_EQ(e[10], " L");
  EXPECT_EQ(e[18], " T ");
  EXPECT_EQ(e[20], " V");
  EXPECT_EQ(e[21], "AA");
  EXPECT_EQ(e[29], " II");
  EXPECT_EQ(e[30], " LL");
  EXPECT_EQ(e[38], "TT ");
  EXPECT_EQ(e[40], "VV");
}

}  // namespace
}  // namespace zef
