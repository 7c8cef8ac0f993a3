// The surplus-column pass against the plain surplus check walked row by row, and its edge cases.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/base/Casuale.h"
#include "core/engines/AiutiSviluppo.h"
#include "core/engines/ColonneInPiu.h"
#include "core/engines/ControlliRidotto.h"
#include "core/engines/SviluppoS.h"

namespace zef::test {
namespace {

using Righe = std::vector<Colonna6>;

void Carica(StatoSviluppo& t, const Righe& righe, int tipo) {
  t.s.colonne.Dimensiona(static_cast<int32_t>(righe.size()) + 10);
  for (const Colonna6& c : righe)
    std::copy(c.begin(), c.end(), t.s.colonne.Riga(++t.s.colonne.ColonneInMemoria));
  t.s.colonne.ColonneRidotte = t.s.colonne.ColonneInMemoria;
  t.s.sviluppo.TipoSviluppo = tipo;
}

Righe Matrice(const StatoSviluppo& t) {
  Righe v;
  for (int32_t r = 1; r <= t.s.colonne.ColonneInMemoria; ++r) {
    Colonna6 c;
    std::copy(t.s.colonne.Riga(r), t.s.colonne.Riga(r) + 6, c.begin());
    v.push_back(c);
  }
  return v;
}

// The pass as the rules tell it, with the plain check of each row.
Righe PassoLetterale(StatoSviluppo& t, int k) {
  DepositoColonne& d = t.s.colonne;
  for (int32_t c = d.ColonneInMemoria; c >= 1; --c)
    if (ColonnaEccedente(d, c, k, k - 1)) d.Riga(c)[0] = 0;
  for (int32_t i = 1; i <= d.ColonneInMemoria;) {
    if (d.Riga(i)[0] == 0) {
      std::copy(d.Riga(d.ColonneInMemoria), d.Riga(d.ColonneInMemoria) + 6, d.Riga(i));
      --d.ColonneInMemoria;
    } else {
      ++i;
    }
  }
  return Matrice(t);
}

Righe Elimina(const Righe& righe, int tipo) {
  StatoSviluppo t;
  Carica(t, righe, tipo);
  AvanzamentoDiProva av;
  EliminaColonneInPiu(t.s, av);
  EXPECT_EQ(t.s.colonne.ColonneRidotte, t.s.colonne.ColonneInMemoria);
  return Matrice(t);
}

TEST(ColonneInPiu, ComeIlControlloRigaPerRiga) {
  for (uint64_t seme = 1; seme <= 60; ++seme) {
    Casuale r(seme);
    const int tipo = static_cast<int>(r.Intero(1, 4));
    const int massimo = static_cast<int>(r.Intero(8, 14));
    Righe righe(static_cast<size_t>(r.Intero(1, 120)));
    for (Colonna6& c : righe)
      for (;;) {
        for (auto& x : c) x = static_cast<uint8_t>(r.Intero(1, massimo));
        std::sort(c.begin(), c.end());
        if (std::adjacent_find(c.begin(), c.end()) == c.end()) break;
      }
    StatoSviluppo letterale;
    Carica(letterale, righe, tipo);
    EXPECT_EQ(Elimina(righe, tipo), PassoLetterale(letterale, 6 - tipo)) << seme;
  }
}

Colonna6 C(int a, int b, int c, int d, int e, int f) {
  return {static_cast<uint8_t>(a), static_cast<uint8_t>(b), static_cast<uint8_t>(c),
          static_cast<uint8_t>(d), static_cast<uint8_t>(e), static_cast<uint8_t>(f)};
}

TEST(ColonneInPiu, CasiDelleRegole) {
  // Two equal columns: the later one goes, the earlier one then stays.
  EXPECT_EQ(Elimina({C(1, 2, 3, 4, 5, 6), C(1, 2, 3, 4, 5, 6)}, 4), (Righe{C(1, 2, 3, 4, 5, 6)}));
  // The pair 3 7 lies in no other row: nothing goes.
  const Righe tre = {C(1, 2, 3, 4, 5, 6), C(1, 2, 7, 8, 9, 10), C(3, 4, 5, 6, 7, 8)};
  EXPECT_EQ(Elimina(tre, 4), tre);
  // A single column is always needed.
  EXPECT_EQ(Elimina({C(1, 2, 3, 4, 5, 6)}, 1), (Righe{C(1, 2, 3, 4, 5, 6)}));
  // Row 1 is surplus (its 5-subsets lie in the rows after it) but the later rows go first; a
  // hole takes the last row.
  const Righe cinque = {C(1, 2, 3, 4, 5, 6), C(1, 2, 3, 4, 5, 6), C(7, 8, 9, 10, 11, 12),
                        C(7, 8, 9, 10, 11, 12), C(13, 14, 15, 16, 17, 18)};
  EXPECT_EQ(Elimina(cinque, 1),
            (Righe{C(1, 2, 3, 4, 5, 6), C(13, 14, 15, 16, 17, 18), C(7, 8, 9, 10, 11, 12)}));
  // More copies of one column than a narrow counter holds: all but the first go.
  const Righe copie(300, C(2, 11, 20, 29, 38, 47));
  EXPECT_EQ(Elimina(copie, 1), (Righe{C(2, 11, 20, 29, 38, 47)}));
}

TEST(ColonneInPiu, AltriTipiNonToccanoNulla) {
  for (int tipo : {0, 5, 14}) {
    SCOPED_TRACE(testing::Message() << "tipo=" << tipo);
    StatoSviluppo t;
    Carica(t, {C(1, 2, 3, 4, 5, 6), C(1, 2, 3, 4, 5, 6)}, tipo);
    AvanzamentoDiProva av;
    EliminaColonneInPiu(t.s, av);
    EXPECT_EQ(t.s.colonne.ColonneInMemoria, 2);
    EXPECT_EQ(t.s.calcolo.ColonneEsaminate, 2);  // it was 0
  }
}

TEST(ColonneInPiu, FermoLasciaLaMatriceIntera) {
  StatoSviluppo t;
  Righe righe(200, C(1, 2, 3, 4, 5, 6));
  Carica(t, righe, 2);
  AvanzamentoDiProva av;
  av.allaCessione = [&](int n) {
    if (n == 2) t.s.esecuzione.CalcoloAnnullato = 1;
  };
  EliminaColonneInPiu(t.s, av);
  EXPECT_EQ(t.s.colonne.ColonneInMemoria, 200);
  // Stopped at the progress step after 51 more columns: those were marked, not compacted.
  EXPECT_EQ(t.s.colonne.ColonneRidotte, 200 - 102);
  EXPECT_EQ(t.s.colonne.Riga(200)[0], 0);
  EXPECT_EQ(t.s.colonne.Riga(1)[0], 1);

  // A stop asked before the pass leaves everything as it was.
  StatoSviluppo u;
  Carica(u, righe, 2);
  u.s.esecuzione.CalcoloAnnullato = 1;
  EliminaColonneInPiu(u.s, av);
  EXPECT_EQ(u.s.colonne.ColonneRidotte, 200);
  EXPECT_EQ(u.s.calcolo.ColonneEsaminate, 0);
}

}  // namespace
}  // namespace zef::test

namespace zef::test {
namespace {

// A guarantee type developed by the engine ends with no column that the others make surplus.
TEST(ColonneInPiu, SviluppoOrtogonaleSenzaColonneInPiu) {
  for (int tipo = 1; tipo <= 4; ++tipo) {
    StatoSviluppo t;
    t.Gioca(14);
    t.s.sviluppo.TipoSviluppo = tipo;
    t.s.sviluppo.DifferenzaColonne = tipo + 1;
    // A condition in play keeps the engine on its enumeration.
    t.s.condizioni.CondizioneAttiva[1] = 1;
    for (int v = 1; v <= 5; ++v) t.s.condizioni.ValoriCondizione[1][v] = 1;
    AvanzamentoDiProva av;
    SviluppoS(t.s, av);
    ASSERT_EQ(t.s.esecuzione.CalcoloAnnullato, 0) << tipo;
    const DepositoColonne& d = t.s.colonne;
    ASSERT_GT(d.ColonneInMemoria, 0) << tipo;
    EXPECT_EQ(d.ColonneRidotte, d.ColonneInMemoria) << tipo;
    for (int32_t r = 1; r <= d.ColonneInMemoria; ++r) {
      EXPECT_NE(d.Riga(r)[0], 0) << tipo;
      EXPECT_FALSE(ColonnaEccedente(d, r, 6 - tipo, 5 - tipo)) << tipo << " " << r;
    }
  }
}

}  // namespace
}  // namespace zef::test
