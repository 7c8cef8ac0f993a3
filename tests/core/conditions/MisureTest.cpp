// The column measures against the worked columns of the rules.
#include <gtest/gtest.h>

#include <vector>

#include "core/conditions/core/CatalogoCondizioni.h"
#include "core/conditions/core/Misure.h"

namespace zef {
namespace {

// Checks the column measures twice over: first against columns worked by hand, then against plain
// recounts on every rising column of 1..20. Col builds the input for nearly every case, with the
// numbers in slots 1 to 6 and slot 0 left at zero, and Forme reads a range of conditions from it
// under default settings. The parity tests first pack a column with BitsParita, since those
// routines see only the six parities. The hand-worked tests pin single values, while the last one
// checks that the grouped results agree with each other.
ColonnaInEsame Col(std::initializer_list<int32_t> n) {
  ColonnaInEsame c{};
  int p = 1;
  for (int32_t x : n) c[p++] = x;
  return c;
}

// Both ends are included, so entry i of the result belongs to condition da + i. A mismatch at
// index 12 of a 1..22 run is therefore condition 13.
std::vector<int> Forme(const ColonnaInEsame& c, int da, int a) {
  ImpostazioneCondizioni imp;
  std::vector<int> v;
  for (int n = da; n <= a; ++n) v.push_back(ValoreForma(n, c, imp));
  return v;
}

TEST(Misure, FormeDaUnoAVentidue) {
  EXPECT_EQ(Forme(Col({1, 2, 3, 4, 5, 6}), 1, 22),
            (std::vector<int>{3, 1, 3, 1, 3, 4, 5, 3, 0, 0, 0, 1, 0, 0, 5, 3, 2, 5, 0, 5, 0, 6}));
  EXPECT_EQ(Forme(Col({2, 4, 6, 8, 10, 12}), 1, 22),
            (std::vector<int>{6, 6, 0, 0, 0, 0, 0, 0, 6, 3, 3, 1, 5, 3, 0, 0, 0, 0, 5, 0, 1, 0}));
  struct Caso {
    ColonnaInEsame c;
    int n, v;
  };
  // Column 2 3 5 8 13 21 has distances 1, 2, 3, 5 and 8, all different, hence 5 for condition 12.
  // Column 3 5 7 9 20 22 has four even distances, hence 4 for condition 13, but condition 14
  // expects 3: the pairs 3-5, 7-9 and 20-22, with no number used twice.
  for (const Caso& k : std::initializer_list<Caso>{
           {Col({1, 2, 4, 5, 7, 8}), 7, 3},
           {Col({1, 2, 4, 5, 7, 8}), 8, 3},
           {Col({1, 2, 4, 5, 7, 8}), 13, 2},
           {Col({1, 2, 4, 5, 7, 8}), 14, 2},
           {Col({1, 2, 4, 5, 7, 8}), 12, 2},
           {Col({2, 3, 5, 8, 13, 21}), 12, 5},
           {Col({1, 2, 3, 10, 11, 12}), 12, 2},
           {Col({1, 2, 3, 10, 11, 12}), 6, 2},
           {Col({1, 2, 3, 10, 11, 12}), 8, 2},
           {Col({3, 5, 7, 9, 20, 22}), 14, 3},
           {Col({3, 5, 7, 9, 20, 22}), 13, 4},
           {Col({1, 3, 5, 6, 8, 10}), 14, 2},
           {Col({1, 3, 5, 6, 8, 10}), 13, 4},
           {Col({2, 4, 7, 9, 11, 14}), 21, 1},
           {Col({2, 4, 7, 9, 11, 14}), 22, 2},
           {Col({1, 4, 5, 8, 9, 12}), 15, 5},  // alternating parities
           {Col({1, 4, 5, 8, 9, 12}), 18, 5},
           {Col({1, 4, 5, 8, 9, 12}), 22, 6},
       })
    EXPECT_EQ(ValoreForma(k.n, k.c, ImpostazioneCondizioni{}), k.v) << "condition " << k.n;
}

TEST(Misure, Vortice) {
  struct Caso {
    ColonnaInEsame c;
    std::vector<int> attesi;
  };
  // The all-even and the all-odd column expect the same four values.
  for (const Caso& k : std::initializer_list<Caso>{
           {Col({1, 2, 3, 4, 5, 6}), {4, 3, 3, 3}},
           {Col({2, 4, 6, 8, 10, 12}), {4, 5, 3, 5}},
           {Col({1, 3, 5, 7, 9, 11}), {4, 5, 3, 5}},
           {Col({3, 5, 7, 9, 20, 22}), {3, 3, 5, 1}},
           {Col({2, 3, 5, 8, 13, 21}), {2, 3, 4, 4}},
       }) {
    SCOPED_TRACE(testing::Message() << "row " << testing::PrintToString(k.c));
    EXPECT_EQ(Forme(k.c, 34, 37), k.attesi);
  }
  // Every parity pattern ends within the ranges 2..5 and 1..5.
  for (int b = 0; b < 64; ++b) {
    // The 64 values of b are all the patterns six parities can form, so the ranges are proved for
    // both directions and not just sampled.
    for (const Vortice v :
         {VorticeDiretto(static_cast<uint8_t>(b)), VorticeInverso(static_cast<uint8_t>(b))}) {
      EXPECT_GE(v.Posizione, 2) << b;
      EXPECT_LE(v.Posizione, 5) << b;
      EXPECT_GE(v.Bracci, 1) << b;
      EXPECT_LE(v.Bracci, 5) << b;
    }
  }
}

TEST(Misure, Sequele) {
  // Cell 0 holds the length and the cells follow from 1: 0 matches odd, 1 even, 2 either. Unused
  // cells get 3, which is none of these, so reading past the length would not pass for a match.
  auto schema = [](std::initializer_list<int> celle) {
    std::array<uint8_t, 7> s{};
    s.fill(3);
    s[0] = static_cast<uint8_t>(celle.size());
    int j = 1;
    for (int x : celle) s[j++] = static_cast<uint8_t>(x);
    return s;
  };
  const uint8_t alterna = BitsParita(Col({1, 2, 3, 4, 5, 6}));
  const uint8_t pari = BitsParita(Col({2, 4, 6, 8, 10, 12}));
  EXPECT_EQ(OccorrenzeSequela(schema({1}), alterna), 3);
  // Matches may overlap: odd-even-odd is found at 1 2 3 and again at 3 4 5, sharing the 3.
  EXPECT_EQ(OccorrenzeSequela(schema({0, 1, 0}), alterna), 2);
  EXPECT_EQ(OccorrenzeSequela(schema({1, 0}), alterna), 2);
  EXPECT_EQ(OccorrenzeSequela(schema({1, 1}), alterna), 0);
  EXPECT_EQ(OccorrenzeSequela(schema({2, 2, 2, 2, 2, 2}), alterna), 1);
  EXPECT_EQ(OccorrenzeSequela(schema({2}), alterna), 6);
  EXPECT_EQ(OccorrenzeSequela(schema({1}), pari), 6);
  EXPECT_EQ(OccorrenzeSequela(schema({1, 1}), pari), 5);
  EXPECT_EQ(OccorrenzeSequela(schema({}), pari), 0);
  std::array<uint8_t, 7> guasto = schema({1});
  // The one filled cell would match all six even numbers, so the expected 0 shows that the bad
  // length rejects the whole pattern.
  guasto[0] = 9;  // a length no editor writes
  EXPECT_EQ(OccorrenzeSequela(guasto, pari), 0);
  ImpostazioneCondizioni imp;
  // Condition 25 takes its pattern from entry 3, and must give the same 2 as the direct call
  // above.
  imp.SchemiSequele[3] = schema({0, 1, 0});
  EXPECT_EQ(ValoreForma(25, Col({1, 2, 3, 4, 5, 6}), imp), 2);
}

TEST(Misure, ParitaESimmetrie) {
  const AnalisiParita p = AnalizzaParita(BitsParita(Col({2, 4, 6, 8, 10, 12})));
  EXPECT_EQ(p.PariConsecutiviMax, 6);
  EXPECT_EQ(p.DispariConsecutiviMax, 0);
  EXPECT_EQ(p.CambiParita, 0);
  EXPECT_EQ(p.CambiConsecutiviMax, 0);
  // The index is the group's length: six equal parities make one group of six, while the
  // alternating column below makes six groups of one.
  EXPECT_EQ(p.LunghezzeGruppi[6], 1);
  const SimmetrieParita s = ContaSimmetrie(BitsParita(Col({2, 4, 6, 8, 10, 12})));
  EXPECT_EQ(s.Diretta, 3);
  EXPECT_EQ(s.Inversa, 3);
  const AnalisiParita q = AnalizzaParita(BitsParita(Col({1, 2, 3, 4, 5, 6})));
  EXPECT_EQ(q.CambiParita, 5);
  // The five changes split unevenly because the column starts odd: 1-2, 3-4 and 5-6 go to even,
  // only 2-3 and 4-5 go back.
  EXPECT_EQ(q.CambiDispariPari, 3);
  EXPECT_EQ(q.CambiPariDispari, 2);
  EXPECT_EQ(q.CambiConsecutiviMax, 5);
  EXPECT_EQ(q.LunghezzeGruppi[1], 6);
}

TEST(Misure, ConsecutiviECifre) {
  struct Caso {
    ColonnaInEsame c;
    int totali, massimo;
  };
  // Totali counts the numbers that have a neighbour one away, Massimo the longest run. In 1 2 3 10
  // 11 20 that is five numbers and a run of 3. A column without neighbours gives 1 for both, not
  // 0.
  for (const Caso& k : std::initializer_list<Caso>{{Col({1, 2, 3, 4, 5, 6}), 6, 6},
                                                   {Col({1, 5, 9, 20, 33, 47}), 1, 1},
                                                   {Col({1, 2, 3, 10, 11, 20}), 5, 3},
                                                   {Col({1, 2, 3, 4, 5, 7}), 5, 5},
                                                   {Col({5, 6, 10, 11, 12, 30}), 5, 3},
                                                   {Col({9, 10, 19, 20, 29, 30}), 6, 2}}) {
    SCOPED_TRACE(testing::Message() << "row " << testing::PrintToString(k.c));
    const Consecutivi r = ContaConsecutivi(k.c);
    EXPECT_EQ(r.Totali, k.totali);
    EXPECT_EQ(r.Massimo, k.massimo);
  }
  const AnalisiCifre a = AnalizzaCifre(Col({10, 20, 30, 40, 41, 48}));
  EXPECT_EQ(a.PresenzeCifra[0], 4);
  EXPECT_EQ(a.PresenzeCifra[4], 3);
  EXPECT_EQ(a.DecineDiverse, 4);
  EXPECT_EQ(a.UnitaDiverse, 3);
  EXPECT_EQ(a.SommaDecine, 18);
  EXPECT_EQ(a.SommaUnita, 9);
  const AnalisiCifre b = AnalizzaCifre(Col({1, 3, 5, 7, 9, 11}));
  EXPECT_EQ(b.DecineDiverse, 2);
  EXPECT_EQ(b.PresenzeCifra[1], 3);
  EXPECT_EQ(b.SommaDecine, 1);
  // Numbers below 10 have tens 0 but no written zero: digit 0 is counted no times here, although 1
  // 3 5 7 9 11 above counts 0 among its two different tens.
  const AnalisiCifre c = AnalizzaCifre(Col({1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(c.SommaDecine, 0);
  EXPECT_EQ(c.SommaUnita, 21);
  EXPECT_EQ(c.NumeroCifre(), 6);
  EXPECT_EQ(c.PresenzeCifra[0], 0);
  const AnalisiCifre d = AnalizzaCifre(Col({10, 20, 30, 40, 41, 44}));
  EXPECT_EQ(d.SommaDecine + d.SommaUnita, 23);
  EXPECT_EQ(d.NumeroCifre(), 5);
  EXPECT_EQ(d.PresenzeCifra[0], 4);
  EXPECT_EQ(d.PresenzeCifra[4], 4);
  // A repeated digit counts twice, so 11 adds two and the six numbers give 7.
  EXPECT_EQ(AnalizzaCifre(Col({1, 10, 11, 12, 13, 14})).PresenzeCifra[1], 7);
  const AnalisiCifre e = AnalizzaCifre(Col({3, 8, 15, 22, 31, 40}));
  EXPECT_EQ(e.DecinaPosizione[3], 1);
  EXPECT_EQ(e.UnitaPosizione[3], 5);
  EXPECT_EQ(e.DecinaPosizione[1], 0);
  EXPECT_EQ(e.UnitaPosizione[1], 3);
  EXPECT_EQ(AnalizzaCifre(Col({3, 9, 17, 25, 33, 41})).DecineDiverse, 5);
  EXPECT_EQ(AnalizzaCifre(Col({9, 10, 19, 20, 29, 30})).UnitaDiverse, 2);
}

TEST(Misure, CodiciDelPrimoPasso) {
  // The lambda holds the delays by reference, so filling them further down changes what later
  // calls return.
  std::array<int32_t, 91> rit{};
  auto v = [&](std::initializer_list<int32_t> n, int codice) {
    return ValoreCodiceB(codice, Col(n), rit);
  };
  EXPECT_EQ(v({2, 4, 6, 8, 10, 12}, 6), 0);
  EXPECT_EQ(v({2, 4, 6, 8, 10, 12}, 20), 0);
  EXPECT_EQ(v({2, 4, 6, 8, 10, 12}, 5), 42);
  EXPECT_EQ(v({2, 4, 6, 8, 10, 12}, 19), 7);
  EXPECT_EQ(v({1, 3, 5, 7, 9, 11}, 5), 0);
  EXPECT_EQ(v({1, 3, 5, 7, 9, 11}, 19), 0);
  EXPECT_EQ(v({1, 3, 5, 7, 9, 11}, 20), 6);
  EXPECT_EQ(v({1, 2, 3, 4, 5, 6}, 4), 21);
  // The mean of the numbers is cut, not rounded: 21 / 6 = 3.5 gives 3, and below, the even numbers
  // 10 20 22 26 give 78 / 4 = 19.5 and so 19.
  EXPECT_EQ(v({1, 2, 3, 4, 5, 6}, 18), 3);
  for (int codice : {8, 9, 10, 11})
    EXPECT_EQ(v({1, 2, 3, 4, 5, 6}, codice), codice == 8 ? 5 : 1) << codice;
  EXPECT_EQ(v({1, 2, 3, 4, 5, 48}, 8), 47);
  EXPECT_EQ(v({1, 2, 3, 4, 5, 48}, 11), 9);
  EXPECT_EQ(v({1, 2, 3, 4, 5, 48}, 10), 43);
  EXPECT_EQ(v({1, 2, 3, 4, 5, 48}, 9), 1);
  // The mean distance is rounded to the nearest, unlike the means of the numbers: 12 / 5 = 2.4
  // gives 2, and 13 / 5 = 2.6 on the next line gives 3.
  EXPECT_EQ(v({1, 2, 3, 4, 5, 13}, 11), 2);
  EXPECT_EQ(v({1, 2, 3, 4, 5, 14}, 11), 3);
  EXPECT_EQ(v({1, 2, 3, 4, 5, 8}, 11), 1);
  EXPECT_EQ(v({1, 2, 3, 4, 5, 9}, 11), 2);
  EXPECT_EQ(v({1, 3, 10, 20, 22, 24}, 19), 19);
  EXPECT_EQ(v({1, 3, 10, 20, 22, 26}, 19), 19);
  EXPECT_EQ(v({3, 8, 15, 16, 30, 41}, 36 + 7), 8);  // pair 7: positions 2 and 4
  EXPECT_EQ(CondizioneDelCodiceB(36 + 7), 151);
  EXPECT_EQ(v({3, 8, 15, 16, 30, 41}, 14), 15);  // third position
  // Digits and pair sums.
  EXPECT_EQ(v({1, 2, 3, 4, 5, 48}, 35), 0);
  EXPECT_EQ(v({1, 2, 3, 4, 5, 48}, 36), 42);
  // The outer, middle and central pairs sum to 44, 38 and 31. Code 35 is the smallest difference
  // between two of these sums, 44 - 38 = 6, and code 36 the largest, 44 - 31 = 13.
  EXPECT_EQ(v({3, 8, 15, 16, 30, 41}, 35), 6);
  EXPECT_EQ(v({3, 8, 15, 16, 30, 41}, 36), 13);
  EXPECT_EQ(CalcolaSimmetrie(Col({3, 8, 15, 16, 30, 41})).SommaCoppiaCentrale, 31);
  EXPECT_EQ(v({10, 20, 30, 40, 41, 44}, 21), 18);
  EXPECT_EQ(v({10, 20, 30, 40, 41, 44}, 22), 5);
  EXPECT_EQ(v({10, 20, 30, 40, 41, 44}, 24), 5);
  EXPECT_EQ(v({10, 20, 30, 40, 41, 44}, 25), 4);
  EXPECT_EQ(v({1, 10, 11, 12, 13, 14}, 26), 7);
  // Delays sum without bound.
  for (int n = 1; n <= 48; ++n) rit[n] = 100;
  EXPECT_EQ(v({1, 2, 3, 4, 5, 6}, 7), 600);
  EXPECT_EQ(v({1, 2, 3, 4, 5, 6}, 3), -1);
  for (int codice = 4; codice <= 51; ++codice) EXPECT_NE(CondizioneDelCodiceB(codice), 0) << codice;
  // Codes and conditions do not run in the same order (24 gives 110, 35 gives 108), so no single
  // offset can replace the mapping.
  EXPECT_EQ(CondizioneDelCodiceB(4), 111);
  EXPECT_EQ(CondizioneDelCodiceB(24), 110);
  EXPECT_EQ(CondizioneDelCodiceB(25), 131);
  EXPECT_EQ(CondizioneDelCodiceB(35), 108);
  EXPECT_EQ(CondizioneDelCodiceB(51), 159);
}

// Over every column of 1..20 the grouped routines agree with their definitions counted plainly.
TEST(Misure, DefinizioniSuOgniColonna) {
  ColonnaInEsame c{};
  // Each number starts one above the previous, which visits the 38760 rising columns once each.
  // The checks are ASSERTs so that a broken routine stops at its first bad column.
  for (c[1] = 1; c[1] <= 15; ++c[1])
    for (c[2] = c[1] + 1; c[2] <= 16; ++c[2])
      for (c[3] = c[2] + 1; c[3] <= 17; ++c[3])
        for (c[4] = c[3] + 1; c[4] <= 18; ++c[4])
          for (c[5] = c[4] + 1; c[5] <= 19; ++c[5])
            for (c[6] = c[5] + 1; c[6] <= 20; ++c[6]) {
              const uint8_t b = BitsParita(c);
              const AnalisiParita p = AnalizzaParita(b);
              int cambi = 0, pp = 0, dd = 0;
              for (int k = 2; k <= 6; ++k) cambi += PariDi(c[k]) != PariDi(c[k - 1]);
              for (int k = 1, corsaP = 0, corsaD = 0; k <= 6; ++k) {
                corsaP = PariDi(c[k]) ? corsaP + 1 : 0;
                corsaD = PariDi(c[k]) ? 0 : corsaD + 1;
                pp = std::max(pp, corsaP);
                dd = std::max(dd, corsaD);
              }
              ASSERT_EQ(p.CambiParita, cambi);
              ASSERT_EQ(p.PariConsecutiviMax, pp);
              ASSERT_EQ(p.DispariConsecutiviMax, dd);
              int lunghezze = 0;
              // Each number lies in exactly one parity group, so the lengths weighted by their
              // counts must add up to six.
              for (int L = 1; L <= 6; ++L) lunghezze += L * p.LunghezzeGruppi[L];
              ASSERT_EQ(lunghezze, 6);
              const AnalisiDistanze d = AnalizzaDistanze(Distanze(c));
              // A distance is even exactly when its two numbers share parity, so the even
              // distances are the five minus the parity changes.
              ASSERT_EQ(d.DistanzePari, 5 - cambi);
              int diversi = 0;
              for (int k = 2; k <= 6; ++k) {
                bool visto = false;
                // A distance counts only if no earlier one equals it, which leaves the number of
                // different distances.
                for (int m = 2; m < k; ++m) visto = visto || c[m] - c[m - 1] == c[k] - c[k - 1];
                diversi += !visto;
              }
              ASSERT_EQ(d.Gemelli, diversi);
              int conVicino = 0;
              // The bounds on k keep slot 0 out: it holds 0, and a column starting with 1 would
              // otherwise seem to have a neighbour there.
              for (int k = 1; k <= 6; ++k)
                conVicino += (k > 1 && c[k] - c[k - 1] == 1) || (k < 6 && c[k + 1] - c[k] == 1);
              ASSERT_EQ(ContaConsecutivi(c).Totali, conVicino == 0 ? 1 : conVicino);
            }
}

}  // namespace
}  // namespace zef
