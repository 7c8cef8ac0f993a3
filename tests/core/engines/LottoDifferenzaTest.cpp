// The difference batches: the greedy choice against a literal rendering of it, the thresholds, the
// stop and the failed store, and the engine's system with a difference between columns.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/base/Casuale.h"
#include "core/engines/AiutiSviluppo.h"
#include "core/engines/LottoDifferenza.h"
#include "core/engines/SviluppoS.h"

namespace zef::test {
namespace {

Colonna6 C(int a, int b, int c, int d, int e, int f) {
  return {static_cast<uint8_t>(a), static_cast<uint8_t>(b), static_cast<uint8_t>(c),
          static_cast<uint8_t>(d), static_cast<uint8_t>(e), static_cast<uint8_t>(f)};
}

// The reduction as the rules tell it: rows 1..n with their counters, pairs counted one by one,
// the largest counter found by a scan, holes filled with the last row.
std::vector<Colonna6> RiduzioneLetterale(std::vector<Colonna6>& lotto, int D, bool parziale) {
  std::vector<Colonna6> tenute;
  auto vicine = [&](const Colonna6& a, const Colonna6& b) {
    int mancanti = 0;
    for (int i = 0; i < 6 && mancanti < D; ++i)
      if (std::find(a.begin(), a.end(), b[i]) == a.end()) ++mancanti;
    return mancanti < D;
  };
  std::vector<int> cont(lotto.size(), 1);
  for (size_t j = 0; j < lotto.size(); ++j)
    for (size_t k = j + 1; k < lotto.size(); ++k)
      if (vicine(lotto[j], lotto[k])) ++cont[j], ++cont[k];
  for (;;) {
    int massimo = 0;
    size_t b = 0;
    for (size_t i = 0; i < lotto.size(); ++i)
      if (cont[i] > massimo) massimo = cont[i], b = i;
    if (massimo == 0) break;
    int n = 0;
    for (const Colonna6& r : lotto) n += vicine(lotto[b], r);
    if (n < cont[b]) {
      cont[b] = n;
      continue;
    }
    const Colonna6 scelta = lotto[b];
    tenute.push_back(scelta);
    for (size_t k = 0; k < lotto.size();) {
      if (vicine(scelta, lotto[k])) {
        lotto[k] = lotto.back();
        cont[k] = cont.back();
        lotto.pop_back();
        cont.pop_back();
      } else {
        ++k;
      }
    }
    if (parziale && lotto.size() <= 400) break;
  }
  return tenute;
}

// What a reduction keeps, in order, with no stop asked.
std::vector<Colonna6> Tenute(LottoDifferenza& lotto, bool parziale) {
  std::vector<Colonna6> tenute;
  lotto.Riduci(
      parziale,
      [&](const Colonna6& c) {
        tenute.push_back(c);
        return true;
      },
      [] { return false; });
  return tenute;
}

Colonna6 Casuale6(Casuale& r, int massimo) {
  Colonna6 c{};
  for (;;) {
    for (auto& x : c) x = static_cast<uint8_t>(r.Intero(1, massimo));
    std::sort(c.begin(), c.end());
    if (std::adjacent_find(c.begin(), c.end()) == c.end()) return c;
  }
}

TEST(LottoDifferenza, VicineSecondoLaDifferenza) {
  EXPECT_TRUE(LottoDifferenza::Vicine(C(1, 2, 3, 4, 5, 6), C(1, 2, 3, 4, 5, 9), 2));
  EXPECT_FALSE(LottoDifferenza::Vicine(C(1, 2, 3, 4, 5, 6), C(1, 2, 3, 4, 8, 9), 2));
  EXPECT_TRUE(LottoDifferenza::Vicine(C(1, 2, 3, 4, 5, 6), C(1, 2, 3, 4, 8, 9), 3));
  EXPECT_TRUE(LottoDifferenza::Vicine(C(1, 2, 3, 4, 5, 6), C(1, 2, 3, 4, 5, 6), 1));
}

TEST(LottoDifferenza, SceltaGolosaComeLaRegola) {
  for (uint64_t seme = 1; seme <= 40; ++seme) {
    Casuale r(seme);
    const int D = static_cast<int>(r.Intero(2, 6));
    const bool parziale = seme % 2 == 0;
    const int massimo = static_cast<int>(r.Intero(14, 48));  // room for 700 different columns
    std::vector<Colonna6> righe;
    const int quante = parziale ? 601 : static_cast<int>(r.Intero(1, 700));
    while (static_cast<int>(righe.size()) < quante) {
      const Colonna6 c = Casuale6(r, massimo);
      if (std::find(righe.begin(), righe.end(), c) == righe.end()) righe.push_back(c);
    }
    LottoDifferenza lotto(D);
    for (const Colonna6& c : righe) lotto.Aggiungi(c);
    std::vector<Colonna6> tenute;
    const auto esito = lotto.Riduci(
        parziale,
        [&](const Colonna6& c) {
          tenute.push_back(c);
          return true;
        },
        [] { return false; });
    EXPECT_EQ(esito, LottoDifferenza::Esito::Completa);
    std::vector<Colonna6> resto = righe;
    EXPECT_EQ(tenute, RiduzioneLetterale(resto, D, parziale)) << seme;
    ASSERT_EQ(lotto.Righe(), resto.size()) << seme;
    for (size_t i = 0; i < resto.size(); ++i) EXPECT_EQ(lotto.Riga(i), resto[i]);
    if (parziale) {
      EXPECT_LE(lotto.Righe(), LottoDifferenza::ResiduoLotto);
    } else {
      EXPECT_TRUE(lotto.Vuoto());
    }
    // Kept columns are never close to each other.
    for (size_t i = 0; i < tenute.size(); ++i)
      for (size_t j = i + 1; j < tenute.size(); ++j)
        EXPECT_FALSE(LottoDifferenza::Vicine(tenute[i], tenute[j], D));
  }
}

// Batches that live on through many reductions, as in a run, repeated rows included: the rows
// listed by their subsets (difference 2) and the recounted ones choose as the rule does.
// Past difference 2 the counters of the rows a choice leaves are kept for the next one, which
// counts only the pairs with rows come since; eight rows at a time and one by one alike.
TEST(LottoDifferenza, RiduzioniSuccessiveComeLaRegola) {
  struct Ripristina {
    bool prima = LottoDifferenza::OttoRighe(true);
    ~Ripristina() { LottoDifferenza::OttoRighe(prima); }
  } ripristina;
  for (uint64_t seme = 1; seme <= 2 * 20; ++seme) {
    LottoDifferenza::OttoRighe(seme <= 20);
    Casuale r((seme - 1) % 20 * 977 + 977);
    const uint64_t caso = (seme - 1) % 20 + 1;
    const int D = caso <= 8 || caso == 13 || caso == 14 ? 2
                  : caso <= 12                          ? 3
                                                        : static_cast<int>(caso % 4) + 3;
    // Wide forecasts bring many different subsets through the batch over a long run.
    const bool lungo = caso == 13 || caso == 14 || caso == 20;
    const int massimo = lungo ? 40 : static_cast<int>(r.Intero(10, 16));
    const int giri = lungo ? 40 : 6;
    LottoDifferenza lotto(D);
    std::vector<Colonna6> letterale;
    for (int giro = 0; giro < giri; ++giro) {
      const bool ultimo = giro == giri - 1;
      for (int i = static_cast<int>(r.Intero(150, 400)); i > 0; --i) {
        Colonna6 c = Casuale6(r, massimo);
        // Numbers past 63 on three seeds.
        if (caso == 7 || caso == 8 || caso == 19)
          for (auto& x : c) x = static_cast<uint8_t>(x + 74);
        lotto.Aggiungi(c);
        letterale.push_back(c);
      }
      if (!ultimo && !lotto.Pieno()) continue;
      const std::vector<Colonna6> tenute = Tenute(lotto, !ultimo);
      ASSERT_EQ(tenute, RiduzioneLetterale(letterale, D, !ultimo)) << seme << " " << giro;
      ASSERT_EQ(lotto.Righe(), letterale.size());
      for (size_t i = 0; i < letterale.size(); ++i) ASSERT_EQ(lotto.Riga(i), letterale[i]);
    }
    EXPECT_TRUE(lotto.Vuoto());
  }
}

// A row close to 84 others, first met past the start of a batch, then in later batches of the
// same object: its counter outgrows the room first set aside for counters.
TEST(LottoDifferenza, ContatoriAltiComeLaRegola) {
  Casuale r(5);
  LottoDifferenza lotto(2);
  for (int giro = 0; giro < 3; ++giro) {
    std::vector<Colonna6> righe;
    for (int i = 0; i < 150; ++i) righe.push_back(Casuale6(r, 12));
    for (int x = 6 + giro; x <= 90; ++x) righe.push_back(C(1, 2, 3, 4, 5, x));
    for (int i = 0; i < 50; ++i) righe.push_back(Casuale6(r, 12));
    for (const Colonna6& c : righe) lotto.Aggiungi(c);
    const std::vector<Colonna6> tenute = Tenute(lotto, false);
    ASSERT_EQ(tenute, RiduzioneLetterale(righe, 2, false)) << giro;
  }
}

TEST(LottoDifferenza, SenzaVicineTutteTenuteInOrdineDiRiga) {
  LottoDifferenza lotto(2);
  const std::vector<Colonna6> righe = {C(1, 2, 3, 4, 5, 6), C(1, 2, 3, 4, 7, 8),
                                       C(1, 2, 3, 4, 9, 10), C(1, 2, 3, 4, 11, 12)};
  for (const Colonna6& c : righe) lotto.Aggiungi(c);
  const std::vector<Colonna6> tenute = Tenute(lotto, false);
  // Row 1, then the last row, which has moved into the hole, and so on down to row 2.
  EXPECT_EQ(tenute, (std::vector<Colonna6>{righe[0], righe[3], righe[2], righe[1]}));
}

TEST(LottoDifferenza, FermoDuranteIlConteggioNonTieneNulla) {
  LottoDifferenza lotto(2);
  Casuale r(7);
  for (int i = 0; i < 601; ++i) lotto.Aggiungi(Casuale6(r, 48));
  int salvate = 0, cessioni = 0;
  const auto esito = lotto.Riduci(
      true,
      [&](const Colonna6&) {
        ++salvate;
        return true;
      },
      [&] { return ++cessioni == 2; });
  EXPECT_EQ(esito, LottoDifferenza::Esito::Fermata);
  EXPECT_EQ(salvate, 0);
  EXPECT_EQ(cessioni, 2);  // after rows 201 and 402
}

TEST(LottoDifferenza, SalvataggioFallitoFermaLaScelta) {
  LottoDifferenza lotto(6);
  for (int i = 0; i < 5; ++i)
    lotto.Aggiungi(C(1 + 6 * i, 2 + 6 * i, 3 + 6 * i, 4 + 6 * i, 5 + 6 * i, 6 + 6 * i));
  int tentativi = 0;
  const auto esito = lotto.Riduci(
      false, [&](const Colonna6&) { return ++tentativi < 2; }, [] { return false; });
  EXPECT_EQ(esito, LottoDifferenza::Esito::SalvataggioFallito);
  EXPECT_EQ(tentativi, 2);
}

// Every column of the system is far enough from the others, and every developed column is
// represented by a kept one.
void ControllaSistema(const std::vector<Colonna6>& sistema, const std::vector<int>& numeri, int D) {
  for (size_t i = 0; i < sistema.size(); ++i)
    for (size_t j = i + 1; j < sistema.size(); ++j)
      ASSERT_FALSE(LottoDifferenza::Vicine(sistema[i], sistema[j], D));
  const int n = static_cast<int>(numeri.size());
  for (int a = 0; a < n; ++a)
    for (int b = a + 1; b < n; ++b)
      for (int c = b + 1; c < n; ++c)
        for (int d = c + 1; d < n; ++d)
          for (int e = d + 1; e < n; ++e)
            for (int f = e + 1; f < n; ++f) {
              const Colonna6 k =
                  C(numeri[a], numeri[b], numeri[c], numeri[d], numeri[e], numeri[f]);
              ASSERT_TRUE(std::any_of(sistema.begin(), sistema.end(), [&](const Colonna6& s) {
                return LottoDifferenza::Vicine(s, k, D);
              }));
            }
}

TEST(LottoDifferenza, SviluppoConDifferenzaTraColonne) {
  // 14 numbers, 3003 columns: several reductions during the run. The lowest numbers, and in a
  // game of 90 those across the 64th (sixth numbers in both words) and the highest.
  for (const int primo : {1, 57, 77})
    for (int D : {2, 3, 4}) {
      SCOPED_TRACE(testing::Message() << "D=" << D);
      StatoSviluppo t;
      if (primo > 1) t.s.gioco.NumeriGioco = 90;
      std::vector<int> numeri;
      for (int k = primo; k < primo + 14; ++k) numeri.push_back(k);
      for (int k : numeri) t.s.pronostico.StatoNumeri[k] = 1;
      t.s.sviluppo.DifferenzaColonne = D;
      AvanzamentoDiProva av;
      SviluppoS(t.s, av);
      ASSERT_EQ(t.s.esecuzione.CalcoloAnnullato, 0);
      const auto sistema = t.Colonne();
      EXPECT_EQ(t.s.colonne.ColonneRidotte, static_cast<int64_t>(sistema.size()));
      EXPECT_EQ(t.s.colonne.ColonneCondizionate, 3003) << primo << " " << D;
      EXPECT_EQ(t.s.calcolo.DescrizioneSistema, "Sistema Cond. + Rid.");
      EXPECT_LT(sistema.size(), 3003u / (D == 2 ? 4 : 20));
      ControllaSistema(sistema, numeri, D);
    }
}

}  // namespace
}  // namespace zef::test
