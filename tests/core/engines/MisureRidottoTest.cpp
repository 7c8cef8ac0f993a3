// The worked values of the development over a reduced system, taken through the one measure
// function of the core for each: the reduced development and the engine must measure alike.
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "core/conditions/core/Misure.h"
#include "core/conditions/core/ValutatoreRiferimento.h"

namespace zef {
namespace {

// Position 0 stays zero and the numbers go in from position 1, in the order given. Nothing is
// sorted here, so each caller lists its column in ascending order.
ColonnaInEsame Col(std::initializer_list<int> v) {
  ColonnaInEsame c{};
  int p = 1;
  for (int x : v) c[static_cast<size_t>(p++)] = x;
  return c;
}

// One column with the values expected of it. Only the conditions listed are checked: one left out
// of a row says nothing about its value there.
struct CasoForma {
  ColonnaInEsame c;
  std::vector<std::pair<int, int>> valori;  // condition, value
};

TEST(MisureRidotto, ParitaSimmetrieDistanzeEVortici) {
  const ImpostazioneCondizioni imp;
  // The counts overlap. In 5, 6, 7, 8, 20, 21 the pairs 5-6, 6-7, 7-8 and 20-21 give 4 under
  // condition 7, the triples 5-6-7 and 6-7-8 give 2 under condition 6, and the single run of four
  // gives 1 under condition 5. Condition 12 counts different distances: 1, 2, 4, 7, 11, 16 has
  // gaps 1, 2, 3, 4, 5, hence 5.
  const std::vector<CasoForma> casi = {
      {Col({2, 4, 6, 8, 10, 12}),
       {{1, 6},
        {3, 0},
        {2, 6},
        {4, 0},
        {15, 0},
        {16, 0},
        {17, 0},
        {18, 0},
        {21, 1},
        {22, 0},
        {10, 3},
        {11, 3},
        {9, 6},
        {34, 4},
        {35, 5},
        {36, 3},
        {37, 5}}},
      {Col({1, 2, 3, 4, 5, 6}),
       {{1, 3},  {2, 1},  {4, 1},  {15, 5}, {16, 3}, {17, 2}, {18, 5}, {21, 0},
        {22, 6}, {10, 0}, {11, 0}, {9, 0},  {7, 5},  {6, 4},  {5, 3},  {8, 3},
        {13, 0}, {12, 1}, {19, 0}, {20, 5}, {34, 4}, {35, 3}, {36, 3}, {37, 3}}},
      {Col({2, 4, 5, 7, 9, 10}),
       {{1, 3},
        {2, 2},
        {4, 3},
        {15, 2},
        {16, 1},
        {17, 1},
        {18, 1},
        {21, 1},
        {22, 2},
        {10, 2},
        {11, 0},
        {9, 2},
        {34, 4},
        {35, 5},
        {36, 2},
        {37, 2}}},
      {Col({1, 3, 5, 7, 9, 11}),
       {{13, 5}, {14, 3}, {12, 1}, {19, 5}, {34, 4}, {35, 5}, {36, 3}, {37, 5}}},
      {Col({2, 4, 6, 20, 22, 40}), {{13, 3}, {14, 2}}},
      {Col({5, 6, 7, 8, 20, 21}), {{7, 4}, {6, 2}, {5, 1}, {8, 3}}},
      {Col({1, 3, 5, 8, 11, 14}), {{12, 2}, {13, 2}, {14, 1}}},
      {Col({1, 2, 4, 7, 11, 16}), {{12, 5}}},
      {Col({1, 3, 5, 8, 10, 12}), {{34, 2}, {35, 2}, {36, 5}, {37, 2}}},
  };
  for (const CasoForma& k : casi)
    for (auto [n, v] : k.valori)
      EXPECT_EQ(ValoreForma(n, k.c, imp), v)
          << "condizione " << n << " colonna " << k.c[1] << " " << k.c[2] << " " << k.c[3] << " "
          << k.c[4] << " " << k.c[5] << " " << k.c[6];
}

TEST(MisureRidotto, VorticiSuTuttiISessantaquattroSchemi) {
  std::map<int, int> pos, bracci, posInv, bracciInv;
  // Six positions, each even or odd, make 64 schemes, so this loop meets every one.
  for (unsigned b = 0; b < 64; ++b) {
    const uint8_t bits = static_cast<uint8_t>(b);
    ++pos[VorticeDiretto(bits).Posizione];
    ++bracci[VorticeDiretto(bits).Bracci];
    ++posInv[VorticeInverso(bits).Posizione];
    ++bracciInv[VorticeInverso(bits).Bracci];
  }
  // Each table adds up to 64: 8+24+24+8 and 2+10+20+20+12. A value outside the expected ones would
  // add a key to its map and break the equality. The tallies fix how many schemes give a value,
  // not which schemes they are.
  const std::map<int, int> attesePos{{2, 8}, {3, 24}, {4, 24}, {5, 8}};
  const std::map<int, int> atteseBracci{{1, 2}, {2, 10}, {3, 20}, {4, 20}, {5, 12}};
  EXPECT_EQ(pos, attesePos);
  EXPECT_EQ(posInv, attesePos);
  EXPECT_EQ(bracci, atteseBracci);
  EXPECT_EQ(bracciInv, atteseBracci);
}

// Element 0 is the length of the pattern and the rest its parities: 1 even, 0 odd, 2 either.
TEST(MisureRidotto, Sequele) {
  const uint8_t bits = BitsParita(Col({2, 4, 6, 9, 10, 12}));
  EXPECT_EQ(OccorrenzeSequela({0, 1, 1, 0, 0, 0, 0}, bits), 0);  // never drawn
  EXPECT_EQ(OccorrenzeSequela({7, 2, 2, 2, 2, 2, 2}, bits), 0);  // length outside 1..6
  EXPECT_EQ(OccorrenzeSequela({1, 2, 0, 0, 0, 0, 0}, bits), 6);
  // Overlapping places count: the column reads even, even, even, odd, even, even, so two evens in
  // a row are found at positions 1-2, 2-3 and 5-6.
  EXPECT_EQ(OccorrenzeSequela({2, 1, 1, 0, 0, 0, 0}, bits), 3);
  EXPECT_EQ(OccorrenzeSequela({6, 1, 1, 1, 0, 1, 1}, bits), 1);
  EXPECT_EQ(OccorrenzeSequela({6, 1, 1, 1, 1, 1, 1}, bits), 0);
}

TEST(MisureRidotto, ConsecutiviCifreEResti) {
  struct Caso {
    ColonnaInEsame c;
    // With no consecutive numbers, as in 1, 8, 15, 22, 29, 36, both totali and massimo are 1, not
    // 0. The remainders are those of the column's sum: 1 to 6 add up to 21, which leaves 1 when
    // divided by 5.
    int totali, massimo, unita, decinePiuUnita;
    std::array<int, 8> resti;  // divisors 2..9
  };
  for (const Caso& k : std::initializer_list<Caso>{
           {Col({1, 2, 3, 4, 5, 6}), 6, 6, 6, 7, {1, 0, 1, 1, 3, 0, 5, 3}},
           {Col({1, 2, 5, 6, 7, 20}), 5, 3, 6, 8, {1, 2, 1, 1, 5, 6, 1, 5}},
           {Col({1, 2, 4, 5, 10, 20}), 4, 2, 5, 8, {0, 0, 2, 2, 0, 0, 2, 6}},
           {Col({3, 10, 11, 12, 13, 14}), 5, 5, 5, 7, {1, 0, 3, 3, 3, 0, 7, 0}},
           {Col({10, 20, 30, 40, 41, 48}), 2, 2, 3, 7, {1, 0, 1, 4, 3, 0, 5, 0}},
           {Col({1, 8, 15, 22, 29, 36}), 1, 1, 6, 10, {1, 0, 3, 1, 3, 6, 7, 3}},
       }) {
    SCOPED_TRACE(testing::Message() << "row " << testing::PrintToString(k.c));
    const Consecutivi r = ContaConsecutivi(k.c);
    EXPECT_EQ(r.Totali, k.totali) << k.c[1] << " " << k.c[2];
    EXPECT_EQ(r.Massimo, k.massimo) << k.c[1] << " " << k.c[2];
    const AnalisiCifre a = AnalizzaCifre(k.c);
    EXPECT_EQ(a.UnitaDiverse, k.unita);
    EXPECT_EQ(DecinePiuUnita(a), k.decinePiuUnita);
    for (int d = 2; d <= 9; ++d)
      EXPECT_EQ(RestoDiviso(k.c, d), k.resti[static_cast<size_t>(d - 2)]) << d;
  }
}

// Element j counts the runs of exactly j numbers: 5, 6, 7, 8, 20, 21 has one of four and one of
// two. Runs of five or six appear in no element, so 1 to 6 gives all zeros.
TEST(MisureRidotto, Sequenze) {
  struct Caso {
    ColonnaInEsame c;
    std::array<int32_t, 5> r;  // element 0 unused
  };
  for (const Caso& k : std::initializer_list<Caso>{
           {Col({1, 2, 3, 4, 5, 6}), {0, 0, 0, 0, 0}},
           {Col({1, 3, 5, 7, 9, 11}), {0, 6, 0, 0, 0}},
           {Col({5, 6, 7, 8, 20, 21}), {0, 0, 1, 0, 1}},
           {Col({1, 2, 3, 4, 5, 40}), {0, 1, 0, 0, 0}},
       }) {
    const auto r = SequenzeColonna(k.c);
    for (int j = 1; j <= 4; ++j)
      EXPECT_EQ(r[static_cast<size_t>(j)], k.r[static_cast<size_t>(j)]) << k.c[1] << " R" << j;
  }
}

TEST(MisureRidotto, VincentiEVicini) {
  // Indexed by the number itself, zero where it is not marked. With 92 cells, the neighbours 0 and
  // 91 of the extreme numbers are still valid indices.
  std::array<int32_t, 92> segnati{};
  for (int x : {5, 12, 30}) segnati[static_cast<size_t>(x)] = x;
  const ColonnaInEsame c = Col({4, 5, 13, 20, 29, 31});
  EXPECT_EQ(UgualiVincenti(c, segnati, 48), 1);
  // 4 stands next to 5, 13 next to 12, and 29 and 31 on either side of 30. The 5 is a hit, but has
  // no marked neighbour.
  EXPECT_EQ(VicinoVincenti(c, segnati, 48), 4);
}

// Consecutive here means adjacent in the list of numbers played, not in value: 2, 9, 17, 30, 41,
// 46 are six in a row when played one after another.
TEST(MisureRidotto, ConsecutiviNelPronostico) {
  struct Caso {
    std::vector<int> giocati;
    ColonnaInEsame c;
    int w4, w3, w2;
  };
  for (const Caso& k : std::initializer_list<Caso>{
           {{3, 7, 8, 15, 21, 30, 31, 33}, Col({3, 7, 8, 15, 30, 31}), 1, 2, 4},
           {{2, 9, 17, 30, 41, 46, 47}, Col({2, 9, 17, 30, 41, 46}), 3, 4, 5},
           {{4, 10, 19, 23, 38, 44}, Col({4, 10, 19, 23, 38, 44}), 3, 4, 5},
       }) {
    std::array<int32_t, 91> posto{};
    // The first number played gets place 6, and zero is left to those not played. In the first
    // case the column has places 6, 7, 8, 9, 11, 12: four pairs, two triples, one group of four.
    int32_t r = 5;
    for (int x : k.giocati) posto[static_cast<size_t>(x)] = ++r;
    EXPECT_EQ(ConsecutiviPronostico(k.c, posto, 4), k.w4) << k.c[1];
    EXPECT_EQ(ConsecutiviPronostico(k.c, posto, 3), k.w3) << k.c[1];
    EXPECT_EQ(ConsecutiviPronostico(k.c, posto, 2), k.w2) << k.c[1];
  }
  // The same column has no consecutive numbers at all.
  EXPECT_EQ(ValoreForma(7, Col({2, 9, 17, 30, 41, 46}), ImpostazioneCondizioni{}), 0);
}

TEST(MisureRidotto, CifrePosizioneEDecine) {
  const AnalisiCifre a = AnalizzaCifre(Col({3, 14, 25, 36, 40, 48}));
  EXPECT_EQ(a.DecinaPosizione[1], 0);
  EXPECT_EQ(a.UnitaPosizione[1], 3);
  EXPECT_EQ(a.DecinaPosizione[6], 4);
  EXPECT_EQ(a.UnitaPosizione[6], 8);
  // Numbers below 10 count as a ten of their own: 1 and 5 share ten 0, and 12, 25, 33, 47 add four
  // more.
  EXPECT_EQ(AnalizzaCifre(Col({1, 5, 12, 25, 33, 47})).DecineDiverse, 5);
  EXPECT_EQ(AnalizzaCifre(Col({10, 11, 12, 13, 14, 15})).DecineDiverse, 1);
}

TEST(MisureRidotto, ColonnaFiltroESchemaPariDispari) {
  RigaNumeri filtro{};
  for (int x : {5, 9, 12, 20}) filtro[static_cast<size_t>(x)] = 1;
  int P = 0, R = 0;
  PuntiEConsecutiviFiltro(filtro, Col({5, 9, 14, 20, 30, 40}), P, R);
  EXPECT_EQ(P, 3);
  // The hits are 5, 9 and 20; the longest group is 5 and 9, with 20 apart from them.
  EXPECT_EQ(R, 2);
  // P and R still hold 3 and 2, so the zeros also show that the call overwrites both.
  PuntiEConsecutiviFiltro(filtro, Col({1, 2, 3, 4, 6, 7}), P, R);
  EXPECT_EQ(P, 0);
  EXPECT_EQ(R, 0);
  // Element 0 is not a position. A 2 leaves its position out of the count, unlike in a sequela,
  // where it matches: here the four fixed parities agree and give 4, not 6.
  EXPECT_EQ(CorrispondenzePariDispari({0, 1, 0, 1, 0, 2, 2}, Col({2, 5, 8, 13, 20, 33})), 4);
  EXPECT_EQ(CorrispondenzePariDispari({0, 1, 0, 2, 2, 2, 2}, Col({2, 5, 8, 13, 20, 33})), 2);
  EXPECT_EQ(CorrispondenzePariDispari({0, 1, 0, 2, 2, 2, 2}, Col({3, 4, 8, 13, 20, 33})), 0);
}

}  // namespace
}  // namespace zef
