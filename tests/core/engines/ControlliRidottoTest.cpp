#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <set>
#include <vector>

#include "core/base/FileTesto.h"
#include "core/engines/AiutiSviluppo.h"
#include "core/engines/ControlliRidotto.h"
#include "core/engines/SviluppoS.h"
#include "core/forecast/TabelleBinomiali.h"
#include "core/state/Stato.h"

namespace zef::test {
namespace {

Colonna6 C(int a, int b, int c, int d, int e, int f) {
  return {static_cast<uint8_t>(a), static_cast<uint8_t>(b), static_cast<uint8_t>(c),
          static_cast<uint8_t>(d), static_cast<uint8_t>(e), static_cast<uint8_t>(f)};
}

// The forecast window's binomial table, as at start-up.
struct StatoRidotto : StatoSviluppo {
  StatoRidotto() { TabellaColonneIntegrali(s); }
};

// A matrix holding exactly these rows.
struct Matrice {
  DepositoColonne d;
  explicit Matrice(const std::vector<Colonna6>& righe) {
    d.Dimensiona(100);
    for (const Colonna6& c : righe) d.Memorizza(c.data());
  }
};

TEST(GaranziaCoperta, CasiDeiTipi) {
  struct Caso {
    int tipo;
    Colonna6 candidato;
    bool coperta;
  };
  const Matrice m({C(1, 2, 3, 4, 5, 6)});
  for (const Caso& k : std::initializer_list<Caso>{
           // Gar.2 con 2: the pairs with 7..10 are new.
           {4, C(1, 2, 7, 8, 9, 10), false},
           {4, C(1, 2, 3, 4, 5, 7), false},
           {4, C(1, 2, 3, 4, 5, 6), true},
           // Gar.1 con 5: two numbers of the kept column put one in every 5-subset.
           {8, C(1, 2, 20, 30, 40, 45), true},
           {8, C(1, 7, 8, 9, 10, 11), false},
           // Gar.5 con 5: only subsets wholly inside a kept column are covered.
           {1, C(1, 2, 3, 4, 5, 7), false},
           {1, C(1, 2, 3, 4, 5, 6), true},
       }) {
    EXPECT_EQ(GaranziaCoperta(m.d, m.d.ColonneInMemoria, k.candidato, NumeriGaranzia(k.tipo),
                              k.tipo == 4   ? 1
                              : k.tipo == 8 ? 0
                                            : 4),
              k.coperta)
        << "tipo " << k.tipo;
  }
  // No kept column: the first candidate is always needed.
  EXPECT_FALSE(GaranziaCoperta(m.d, 0, C(1, 2, 3, 4, 5, 6), 2, 1));
}

TEST(GaranziaCoperta, FamiglieDeiTipi) {
  const std::pair<int, int> attesi[] = {{1, 5}, {5, 5},  {8, 5},  {2, 4}, {9, 4},  {11, 4},
                                        {3, 3}, {12, 3}, {13, 3}, {4, 2}, {14, 2}, {0, 0}};
  for (auto [tipo, h] : attesi) EXPECT_EQ(NumeriGaranzia(tipo), h) << tipo;
}

TEST(ColonnaEccedente, RigheRimosseEPropria) {
  {
    // Two equal columns: the later one is surplus; once it is removed the earlier is needed.
    Matrice m({C(1, 2, 3, 4, 5, 6), C(1, 2, 3, 4, 5, 6)});
    EXPECT_TRUE(ColonnaEccedente(m.d, 2, 2, 1));
    m.d.Riga(2)[0] = 0;
    EXPECT_FALSE(ColonnaEccedente(m.d, 1, 2, 1));
  }
  {
    // The pair 3 7 lies in no other row.
    const Matrice m({C(1, 2, 3, 4, 5, 6), C(1, 2, 7, 8, 9, 10), C(3, 4, 5, 6, 7, 8)});
    EXPECT_FALSE(ColonnaEccedente(m.d, 3, 2, 1));
  }
  {
    const Matrice m({C(1, 2, 3, 4, 5, 6)});
    EXPECT_FALSE(ColonnaEccedente(m.d, 1, 2, 1));
    EXPECT_FALSE(ColonnaEccedente(m.d, 2, 2, 1));  // no such row
  }
}

// Every 6-number combination of the numbers.
std::vector<Colonna6> Combinazioni6(const std::vector<int>& v) {
  std::vector<Colonna6> out;
  const int n = static_cast<int>(v.size());
  for (int a = 0; a < n; ++a)
    for (int b = a + 1; b < n; ++b)
      for (int c = b + 1; c < n; ++c)
        for (int d = c + 1; d < n; ++d)
          for (int e = d + 1; e < n; ++e)
            for (int f = e + 1; f < n; ++f) out.push_back(C(v[a], v[b], v[c], v[d], v[e], v[f]));
  return out;
}

TEST(PreparaRidottoSviluppo, PercorsoDifferenza) {
  // 4 if 6 on 9 numbers, and on 25 numbers in play here and there, which lands on a table grown
  // above its count: the columns stand on the numbers in play, and any six of them meet a column
  // in four.
  std::vector<int> sparsi;
  for (int k = 1; k <= 48 && sparsi.size() < 25; k += k % 3 ? 2 : 1) sparsi.push_back(k);
  ASSERT_EQ(sparsi.size(), 25u);
  struct Caso {
    std::vector<int> giocati;
    const char* codice;
  };
  for (const Caso& k : std::initializer_list<Caso>{{{1, 2, 3, 4, 5, 6, 7, 8, 9}, "R6N09F0G46"},
                                                   {sparsi, "R6N25F0G46"}}) {
    SCOPED_TRACE(k.codice);
    StatoRidotto t;
    for (int x : k.giocati) t.s.pronostico.StatoNumeri[x] = 1;
    t.s.sviluppo.CodiceGaranzia = 4;
    const RidottoSviluppo r = PreparaRidottoSviluppo(t.s);
    EXPECT_EQ(t.s.sistemi.SorgenteColonne.substr(0, 10), k.codice);
    ASSERT_GE(r.conteggio, 1);
    ASSERT_LT(r.conteggio, kNessunRidotto);
    ASSERT_EQ(r.colonne.size(), static_cast<size_t>(r.conteggio));
    EXPECT_EQ(t.s.comandi.FisseRidotto, 0);
    std::vector<std::uint64_t> maschere;
    for (const Colonna6& c : r.colonne) {
      std::uint64_t m = 0;
      for (uint8_t x : c) {
        EXPECT_NE(std::find(k.giocati.begin(), k.giocati.end(), x), k.giocati.end()) << int{x};
        m |= std::uint64_t{1} << x;
      }
      EXPECT_EQ(std::popcount(m), 6);
      maschere.push_back(m);
    }
    int scoperte = 0;
    for (const Colonna6& estratti : Combinazioni6(k.giocati)) {
      std::uint64_t e = 0;
      for (uint8_t x : estratti) e |= std::uint64_t{1} << x;
      scoperte += std::none_of(maschere.begin(), maschere.end(),
                               [e](std::uint64_t m) { return std::popcount(m & e) >= 4; });
    }
    EXPECT_EQ(scoperte, 0);
  }
}

TEST(PreparaRidottoSviluppo, NessunaTabellaENumeriPochi) {
  {
    // Six numbers: the single column of the numbers in play, once.
    StatoRidotto t;
    t.Gioca({3, 9, 14, 20, 33, 41});
    t.s.sviluppo.CodiceGaranzia = 4;
    const RidottoSviluppo r = PreparaRidottoSviluppo(t.s);
    ASSERT_EQ(r.conteggio, 1);
    EXPECT_EQ(r.colonne[0], C(3, 9, 14, 20, 33, 41));
  }
  {
    // No guarantee chosen: nothing to name a table with.
    StatoRidotto t;
    t.Gioca(9);
    EXPECT_EQ(PreparaRidottoSviluppo(t.s).conteggio, kNessunRidotto);
  }
}

TEST(PreparaRidottoSviluppo, OrtogonaleCodiceESoglia) {
  StatoRidotto t;
  t.Gioca(7);
  t.Fissa({8});
  t.s.sviluppo.TipoSviluppo = 6;  // Gar.3  con 5 Numeri
  t.s.sviluppo.CodiceGaranzia = 3;
  const RidottoSviluppo r = PreparaRidottoSviluppo(t.s);
  // No "O" table for it: the lookup's retry leaves the code with the letter R.
  EXPECT_EQ(t.s.sistemi.SorgenteColonne.substr(1, 9), "6N07F1G35");
  EXPECT_EQ(r.SogliaGaranzia, 2);
  EXPECT_EQ(t.s.calcolo.DescrizioneSistema, "Ortogonale Gar.3  con 5 Numeri L.6");
  EXPECT_EQ(t.s.comandi.FisseRidotto, 1);
}

TEST(PreparaRidottoSviluppo, OrtogonaleSeiNumeriDueVolteLaColonna) {
  StatoRidotto t;
  t.Gioca(6);
  t.s.sviluppo.TipoSviluppo = 10;
  t.s.sviluppo.CodiceGaranzia = 2;
  const RidottoSviluppo r = PreparaRidottoSviluppo(t.s);
  ASSERT_EQ(r.conteggio, 2);
  EXPECT_EQ(r.colonne[0], C(1, 2, 3, 4, 5, 6));
  EXPECT_EQ(r.colonne[1], C(1, 2, 3, 4, 5, 6));
}

TEST(PreparaRidottoSviluppo, TipiUnoQuattroCompletamentoRipetibile) {
  auto prepara = [](int tipo, int g) {
    StatoRidotto t;
    t.Gioca({2, 5, 9, 11, 17, 23, 28, 31, 40, 44, 47});
    t.s.sviluppo.TipoSviluppo = tipo;
    t.s.sviluppo.CodiceGaranzia = g;
    return PreparaRidottoSviluppo(t.s);
  };
  const RidottoSviluppo a = prepara(2, 4), b = prepara(2, 4);
  EXPECT_EQ(a.colonne, b.colonne);
  // C(11, 6) / 5 = 92.4: 92 random columns after whatever the tables gave.
  ASSERT_GE(a.conteggio, 92);
  const std::set<int> giocati{2, 5, 9, 11, 17, 23, 28, 31, 40, 44, 47};
  for (const Colonna6& c : a.colonne) {
    EXPECT_TRUE(std::is_sorted(c.begin(), c.end()));
    EXPECT_EQ(std::set<int>(c.begin(), c.end()).size(), 6u);
    for (uint8_t x : c) EXPECT_TRUE(giocati.count(x)) << int(x);
  }
  // Types 5..14 take no random column.
  const RidottoSviluppo o = prepara(9, 3);
  EXPECT_LT(o.conteggio, 92);
}

TEST(PreparaRidottoSviluppo, CompletamentoFermoAVentimila) {
  StatoRidotto t;
  t.Gioca(30);  // C(30, 6) / 5 is far above the cap
  t.s.sviluppo.TipoSviluppo = 4;
  t.s.sviluppo.CodiceGaranzia = 2;
  const RidottoSviluppo r = PreparaRidottoSviluppo(t.s);
  EXPECT_EQ(r.conteggio, kMassimoCompletamento);
}

TEST(SviluppaRidottoSenzaCondizioni, TabellaInteraNellaMatrice) {
  StatoRidotto t;
  t.Gioca(9);
  t.s.sviluppo.CodiceGaranzia = 4;
  t.s.sviluppo.DifferenzaColonne = 3;
  int risposta = 0;
  SviluppaRidottoSenzaCondizioni(t.s, risposta);
  EXPECT_EQ(risposta, 100);
  const auto& d = t.s.colonne;
  ASSERT_GE(d.ColonneInMemoria, 1);
  EXPECT_EQ(d.ColonneRidotte, d.ColonneInMemoria);
  EXPECT_EQ(d.ColonneCondizionate, 84);  // C(9, 6), the columns the table stands for
  EXPECT_EQ(t.s.calcolo.ColonneEsaminate, 84);
  EXPECT_EQ(t.s.esecuzione.CalcoloAnnullato, 0);
  EXPECT_EQ(t.s.schermo.PannelloStato[4],
            "Colonne finali = " + TestoNumeroSenzaCoda(d.ColonneInMemoria));

  // Any active condition, even one allowing every value, leaves the short way alone.
  StatoRidotto u;
  u.Gioca(9);
  u.s.sviluppo.CodiceGaranzia = 4;
  u.s.condizioni.CondizioneAttiva[1] = 1;
  int r2 = 0;
  SviluppaRidottoSenzaCondizioni(u.s, r2);
  EXPECT_EQ(r2, 0);
  EXPECT_EQ(u.s.colonne.ColonneInMemoria, 0);
}

}  // namespace
}  // namespace zef::test

namespace zef::test {
namespace {

int64_t Somma(const std::array<int64_t, 7>& r) {
  int64_t n = 0;
  for (int64_t x : r) n += x;
  return n;
}

TEST(RicontaColonneInMemoria, SoloQuandoLOpzioneLoChiede) {
  for (int modo : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "modo=" << modo);
    StatoRidotto t;
    t.Gioca(9);
    t.s.sviluppo.CodiceGaranzia = 4;
    t.s.sviluppo.DifferenzaColonne = 3;
    t.s.opzioni.ModoCondizioniSistema = modo;
    t.s.distribuzioni.DistribCondizioni[1][2] = 99;  // left from a previous system
    AvanzamentoDiProva av;
    SviluppoS(t.s, av);
    const auto& d = t.s.colonne;
    ASSERT_GE(d.ColonneInMemoria, 1);
    // Slot 1 counts the even numbers of every column in memory.
    EXPECT_EQ(Somma(t.s.distribuzioni.DistribCondizioni[1]), modo ? d.ColonneInMemoria : 0);
  }
}

}  // namespace
}  // namespace zef::test

#include "core/base/Casuale.h"

namespace zef::test {
namespace {

// The indexed check keeps exactly what the plain scan keeps, for every type, as the kept set
// grows the way the engine grows it.
TEST(ControlloGaranzia, ComeLaScansione) {
  Casuale r(0xC0FFEE);
  for (int tipo = 1; tipo <= 14; ++tipo) {
    const int h = NumeriGaranzia(tipo), soglia = SogliaGaranziaTipo(tipo);
    DepositoColonne d;
    d.Dimensiona(2000);
    ControlloGaranzia veloce(h, soglia);
    int tenute = 0, scartate = 0;
    for (int i = 0; i < 1500; ++i) {
      Colonna6 c{};
      for (int k = 0; k < 6; ++k) {
        int x;
        do x = static_cast<int>(r.Intero(1, 12));
        while (std::find(c.begin(), c.begin() + k, x) != c.begin() + k);
        c[static_cast<size_t>(k)] = static_cast<uint8_t>(x);
      }
      std::sort(c.begin(), c.end());
      const bool coperta = GaranziaCoperta(d, d.ColonneInMemoria, c, h, soglia);
      ASSERT_EQ(veloce.Coperta(c), coperta) << "tipo " << tipo << " colonna " << i;
      if (coperta) {
        ++scartate;
      } else {
        ++tenute;
        d.Memorizza(c.data());
        veloce.Aggiungi(c.data());
      }
    }
    EXPECT_GT(tenute, 0);
    EXPECT_GT(scartate, 0) << tipo;
  }
}

}  // namespace
}  // namespace zef::test
