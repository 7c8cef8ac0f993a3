// The values the sum windows can reach with the forecast, and the measures of the sums and the
// ambata delays on the draws in play.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "core/TestStato.h"
#include "core/archive/Archivio.h"
#include "core/conditions/editors/MisureArchivio.h"
#include "core/development/RegoleEditori.h"

namespace zef {
namespace {

struct Pronostico {
  test::StatoInMemoria m;
  Stato& s = m.s;
  explicit Pronostico(std::initializer_list<int> numeri) {
    for (int n = 0; n <= 90; ++n) s.gioco.NumeroPari[static_cast<std::size_t>(n)] = n % 2 == 0;
    for (int n : numeri) s.pronostico.StatoNumeri[static_cast<std::size_t>(n)] = 1;
  }
};

TEST(IntervalloSomme, DalPronostico) {
  struct Caso {
    std::initializer_list<int> numeri;
    int n, primo, ultimo;
  };
  for (const Caso& c : std::initializer_list<Caso>{
           {{1, 2, 3, 4, 5, 6}, 111, 21, 21},
           {{1, 2, 3, 4, 5, 6}, 112, 12, 12},
           {{1, 2, 3, 4, 5, 6}, 113, 9, 9},
           {{1, 2, 3, 4, 5}, 111, 0, 0},  // fewer than six numbers: no range
           // one odd number: the five smallest even numbers make the least even sum
           {{1, 2, 4, 6, 8, 10, 12}, 112, 30, 42},
           {{1, 3, 5, 7, 9, 11}, 112, 0, 0},  // no even number
           {{1, 3, 5, 7, 9, 11, 13, 2, 4, 6, 8, 10, 12}, 113, 0, 48},
           {{43, 44, 45, 46, 47, 48}, 111, 273, 273},
           // ranges that do not follow the forecast
           {{1, 2}, 109, 0, 43},
           {{1, 2}, 141, 0, 300},
           {{1, 2}, 150, 0, 48}}) {
    Pronostico p(c.numeri);
    const IntervalloValori r = IntervalloPossibile(p.s, c.n);
    EXPECT_EQ(r.primo, c.primo) << c.n;
    EXPECT_EQ(r.ultimo, c.ultimo) << c.n;
  }
  // The current-delay sum: the six largest delays above 0, the six smallest.
  Pronostico p({1, 2, 3, 4, 5, 6, 7});
  EXPECT_EQ(IntervalloPossibile(p.s, 114).ultimo, 0);  // all delays 0: no range
  const int rit[] = {0, 5, 9, 9, 0, 2, 7, 1};
  for (int n = 1; n <= 7; ++n) p.s.archivio.RitardoCorrente[static_cast<std::size_t>(n)] = rit[n];
  EXPECT_EQ(IntervalloPossibile(p.s, 114).ultimo, 9 + 9 + 7 + 5 + 2 + 1);
  EXPECT_EQ(IntervalloPossibile(p.s, 114).primo, 0 + 1 + 2 + 5 + 7 + 9);
}

TEST(IntervalloSomme, MisureDelleEstrazioni) {
  test::StatoDiProva a;
  a.s.gioco.NumeriGioco = 48;
  a.Scrivi(kFileArchivioInGioco,
           "01-02-03-04-05-060701-02-2015\r\n"
           "01-02-03-04-05-070808-02-2015\r\n"
           "10-20-30-40-41-480915-02-2015\r\n");
  a.s.ConcorsiInGioco = 3;
  struct Caso {
    int n;
    std::vector<int> valori;  // per draw, oldest first
  };
  for (const Caso& c : std::initializer_list<Caso>{
           {111, {21, 22, 189}},
           {112, {12, 6, 148}},
           {113, {9, 16, 41}},
           // the running delays before each draw: none yet, then 7 missed one draw, then 2 each
           {114, {0, 1, 12}}}) {
    const StatisticheValori st = CalcolaStatisticheValori(a.s, 0, 280, MisuraArchivio(a.s, c.n));
    for (std::size_t i = 0; i < c.valori.size(); ++i) {
      EXPECT_EQ(st.Valore(c.valori[i]).usciti, 1) << c.n << " " << c.valori[i];
      EXPECT_EQ(st.Valore(c.valori[i]).ritardo, static_cast<int64_t>(2 - i)) << c.n;
    }
  }
  // The ambata delays: the first draw is history, the second has six delays of 1, the third
  // numbers never seen before count 2 each.
  const StatisticheValori st = CalcolaStatisticheValori(a.s, 0, 300, MisuraArchivio(a.s, 141));
  EXPECT_EQ(st.Valore(12).usciti, 1);
  EXPECT_EQ(st.Valore(6).usciti, 0);
}

}  // namespace
}  // namespace zef
