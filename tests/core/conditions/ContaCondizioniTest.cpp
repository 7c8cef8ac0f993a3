// The distribution tables: the worked columns of the rules, the rows each counter walks, the
// cells a counter leaves alone, and values past a table.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>

#include "core/TestStato.h"
#include "core/base/Casuale.h"
#include "core/conditions/core/ContaCondizioni.h"
#include "core/conditions/core/Misure.h"

namespace zef {
namespace {

ColonnaInEsame Col(int a, int b, int c, int d, int e, int f) { return {0, a, b, c, d, e, f}; }

struct Prova : test::StatoInMemoria {
  Prova() {
    for (int n = 1; n <= 48; ++n) s.pronostico.StatoNumeri[n] = 1;
  }
  DistribuzioniSistema& D() { return s.distribuzioni; }
  void Conta(const ColonnaInEsame& c, bool motore) { ContatoreDelloStato(s, motore).Conta(D(), c); }
};

// The cell of each row that holds the count, when the tables hold one column.
int Valore(const std::array<int64_t, 7>& riga) {
  for (int v = 0; v <= 6; ++v)
    if (riga[v] == 1) return v;
  return -1;
}
template <size_t N>
int ValoreDi(const std::array<int64_t, N>& riga) {
  for (size_t v = 0; v < N; ++v)
    if (riga[v] == 1) return static_cast<int>(v);
  return -1;
}

TEST(ContaCondizioni, UnoDueTreQuattroCinqueSei) {
  for (bool motore : {false, true}) {
    SCOPED_TRACE(testing::Message() << "motore=" << motore);
    Prova p;
    p.Conta(Col(1, 2, 3, 4, 5, 6), motore);
    const auto& d = p.D();
    const int slot1a22[] = {3, 1, 3, 1, 3, 4, 5, 3, 0, 0, 0, 1, 0, 0, 5, 3, 2, 5, 0, 5, 0, 6};
    for (int s = 1; s <= 22; ++s) EXPECT_EQ(Valore(d.DistribCondizioni[s]), slot1a22[s - 1]) << s;
    const int vortice[] = {4, 3, 3, 3};
    for (int s = 23; s <= 26; ++s) EXPECT_EQ(Valore(d.DistribCondizioni[s]), vortice[s - 23]) << s;
    for (int s = 27; s <= 30; ++s) EXPECT_EQ(Valore(d.DistribCondizioni[s]), 0) << s;
    EXPECT_EQ(Valore(d.DistribCondizioni[34]), 1);
    EXPECT_EQ(Valore(d.DistribCondizioni[37]), 3);
    EXPECT_EQ(Valore(d.DistribCondizioni[38]), 4);
    EXPECT_EQ(Valore(d.DistribCondizioni[39]), 5);
    EXPECT_EQ(Valore(d.DistribCondizioni[40]), 6);
    EXPECT_EQ(Valore(d.DistribCondizioni[41]), 6);
    EXPECT_EQ(Valore(d.DistribCondizioni[42]), 6);
    for (int s = 31; s <= 33; ++s) EXPECT_EQ(Valore(d.DistribCondizioni[s]), -1) << s;
    EXPECT_EQ(ValoreDi(d.DistribDecinePiuUnita), 7);
    EXPECT_EQ(d.DistribSomme[0][21], 1);
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(d.DistribDistanze[0][n], 1);
    EXPECT_EQ(ValoreDi(d.DistribDistanze[1]), 1);
    EXPECT_EQ(ValoreDi(d.DistribDistanze[2]), 5);
    EXPECT_EQ(ValoreDi(d.DistribDistanze[3]), 1);
    EXPECT_EQ(ValoreDi(d.DistribDistanze[10]), 1);
    for (int r = 4; r <= 9; ++r) EXPECT_EQ(ValoreDi(d.DistribDistanze[r]), r - 3);
    EXPECT_EQ(ValoreDi(d.DistribDistanze[11]), -1);
    EXPECT_EQ(ValoreDi(d.DistribDistanze[12]), 3);
    EXPECT_EQ(ValoreDi(d.DistribDistanze[13]), 4);
    EXPECT_EQ(ValoreDi(d.DistribDistanze[14]), 3);
    const int resti[] = {1, 0, 1, 1, 3, 0, 5, 3};
    for (int dv = 2; dv <= 9; ++dv) EXPECT_EQ(ValoreDi(d.DistribResti[dv - 2]), resti[dv - 2]);
    // The engine's own counting also fills conditions 46, 47 and the position digits.
    EXPECT_EQ(Valore(d.DistribCondizioni[35]), motore ? 0 : -1);
    EXPECT_EQ(Valore(d.DistribCondizioni[36]), motore ? 0 : -1);
    for (int k = 1; k <= 6; ++k) {
      EXPECT_EQ(ValoreDi(d.DistribCifrePosizione[2 * k - 2]), motore ? 0 : -1);
      EXPECT_EQ(ValoreDi(d.DistribCifrePosizione[2 * k - 1]), motore ? k : -1);
    }
  }
}

TEST(ContaCondizioni, SommeSimmetricheFinestreESequele) {
  Prova p;
  p.Conta(Col(3, 8, 15, 16, 30, 41), false);
  EXPECT_EQ(p.D().DistribDiffSomme[0][6], 1);
  EXPECT_EQ(p.D().DistribDiffSomme[1][13], 1);
  EXPECT_EQ(p.D().DistribDistanze[21][8], 1);

  Prova f;
  f.s.pronostico.StatoNumeri.fill(0);
  for (int n : {3, 7, 9, 12, 15, 20, 22, 30}) f.s.pronostico.StatoNumeri[n] = 1;
  f.Conta(Col(3, 7, 9, 12, 20, 30), false);
  EXPECT_EQ(Valore(f.D().DistribCondizioni[37]), 1);
  EXPECT_EQ(Valore(f.D().DistribCondizioni[38]), 2);
  EXPECT_EQ(Valore(f.D().DistribCondizioni[39]), 3);

  // A sequela of one even number.
  Prova q;
  q.s.condizioni.SchemiSequele[1] = {1, 1, 3, 3, 3, 3, 3};
  for (const auto& [c, v] : std::initializer_list<std::pair<ColonnaInEsame, int>>{
           {Col(2, 4, 6, 8, 10, 12), 6}, {Col(1, 3, 5, 7, 9, 11), 0}, {Col(2, 3, 4, 5, 6, 7), 3}}) {
    SCOPED_TRACE(testing::Message() << "row " << testing::PrintToString(c));
    q.D().Azzera();
    q.Conta(c, false);
    EXPECT_EQ(Valore(q.D().DistribSequele[1]), v);
    EXPECT_EQ(Valore(q.D().DistribSequele[2]), -1);
  }
}

TEST(ContaCondizioni, RigheDegliSchemiPariDispari) {
  // Patterns 1 and 3 set, 2 unset, conditions 51 and 52 marked.
  Prova p;
  auto& imp = p.s.condizioni;
  imp.SchemiPariDispari[1] = {2, 1, 1, 1, 1, 1, 1};
  imp.SchemiPariDispari[3] = {2, 0, 0, 0, 0, 0, 0};
  imp.ValoriCondizione[51][2] = 1;
  imp.ValoriCondizione[52][2] = 1;
  p.Conta(Col(2, 4, 6, 8, 10, 12), false);
  EXPECT_EQ(Valore(p.D().DistribPariDispari[1]), 6);
  EXPECT_EQ(Valore(p.D().DistribPariDispari[2]), 0);  // unset cells never match
  EXPECT_EQ(Valore(p.D().DistribPariDispari[3]), -1);
  imp.ValoriCondizione[52][2] = 0;
  p.D().Azzera();
  // The engine walks the marked count (1), the other counter the set patterns (2).
  p.Conta(Col(2, 4, 6, 8, 10, 12), true);
  EXPECT_EQ(Valore(p.D().DistribPariDispari[1]), 6);
  EXPECT_EQ(Valore(p.D().DistribPariDispari[2]), -1);
}

TEST(ContaCondizioni, RitardiOltreLeTabelle) {
  Prova p;
  auto& a = p.s.archivio;
  // Current delays adding up to 282 and an ambata sum of 301: only those cells are skipped.
  for (int n = 1; n <= 6; ++n) a.RitardoCorrente[n] = 47;
  a.RitardoCorrente[1] = 47;
  for (int n = 1; n <= 6; ++n) a.RitardoAmbata[n] = 50;
  a.RitardoAmbata[6] = 51;
  a.RitardoAmbo[102] = 4000;
  p.Conta(Col(1, 2, 3, 4, 5, 6), false);
  const auto& d = p.D();
  EXPECT_EQ(std::accumulate(d.DistribSomme[3].begin(), d.DistribSomme[3].end(), int64_t{0}), 0);
  EXPECT_EQ(
      std::accumulate(d.DistribRitardoAmbata.begin(), d.DistribRitardoAmbata.end(), int64_t{0}), 0);
  EXPECT_EQ(d.DistribRitardiAmbi[1][4000], 1);
  // The counts after them in the column's order are still made.
  EXPECT_EQ(Valore(d.DistribCondizioni[1]), 3);
  EXPECT_EQ(Valore(d.DistribCondizioni[37]), 3);

  a.RitardoCorrente[1] = 46;  // 281
  a.RitardoAmbata[6] = 50;    // 300
  p.Conta(Col(1, 2, 3, 4, 5, 6), false);
  EXPECT_EQ(d.DistribSomme[3][281], 1);
  EXPECT_EQ(d.DistribRitardoAmbata[300], 1);
}

TEST(ContaCondizioni, OgniRigaSommaAlNumeroDiColonne) {
  Prova p;
  p.s.condizioni.SchemiSequele[1] = {2, 1, 0, 3, 3, 3, 3};
  p.s.condizioni.SchemiPariDispari[1] = {2, 1, 0, 1, 0, 1, 0};
  p.s.condizioni.ValoriCondizione[51][3] = 1;
  const ContatoreCondizioni conta = ContatoreDelloStato(p.s, true);
  int n = 0;
  for (int a = 1; a <= 10; ++a)
    for (int b = a + 1; b <= 20; b += 3)
      for (int c = b + 1; c <= 44; c += 7) {
        conta.Conta(p.D(), Col(a, b, c, c + 1, c + 3, 48));
        ++n;
      }
  auto somma = [](const auto& riga) {
    return std::accumulate(riga.begin(), riga.end(), int64_t{0});
  };
  const auto& d = p.D();
  for (int s = 1; s <= 42; ++s)
    if (s < 31 || s > 33) {
      EXPECT_EQ(somma(d.DistribCondizioni[s]), n) << s;
    }
  for (int r = 1; r <= 29; ++r)
    if (r != 11) {
      EXPECT_EQ(somma(d.DistribDistanze[r]), n) << r;
    }
  EXPECT_EQ(somma(d.DistribDistanze[0]), 6 * n);
  for (const auto& r : d.DistribCifrePosizione) EXPECT_EQ(somma(r), n);
  for (const auto& r : d.DistribResti) EXPECT_EQ(somma(r), n);
  for (int r = 0; r <= 2; ++r) EXPECT_EQ(somma(d.DistribSommeCifre[r]), n);
  EXPECT_EQ(somma(d.DistribSequele[1]), n);
  EXPECT_EQ(somma(d.DistribPariDispari[1]), n);
  EXPECT_EQ(somma(d.DistribRitardoAmbata), n);
  for (int k = 1; k <= 15; ++k) EXPECT_EQ(somma(d.DistribRitardiAmbi[k]), n);
}

}  // namespace
}  // namespace zef

namespace zef {
namespace {

// Each slot of the shape conditions holds the value that the measures give the column.
TEST(ContaCondizioni, SlotComeLeMisure) {
  test::StatoInMemoria p;
  p.s.condizioni.SchemiSequele[1] = {3, 1, 2, 0, 3, 3, 3};
  const ContatoreCondizioni conta = ContatoreDelloStato(p.s, false);
  Casuale r(5);
  for (int i = 0; i < 400; ++i) {
    ColonnaInEsame c{};
    std::array<int, 6> v{};
    for (;;) {
      for (int& x : v) x = static_cast<int>(r.Intero(1, 48));
      std::sort(v.begin(), v.end());
      if (std::adjacent_find(v.begin(), v.end()) == v.end()) break;
    }
    for (int k = 1; k <= 6; ++k) c[k] = v[k - 1];
    DistribuzioniSistema d;
    conta.Conta(d, c);
    for (int n = 1; n <= 22; ++n)
      EXPECT_EQ(d.DistribCondizioni[n][ValoreForma(n, c, p.s.condizioni)], 1) << n;
    for (int n = 34; n <= 37; ++n)
      EXPECT_EQ(d.DistribCondizioni[n - 11][ValoreForma(n, c, p.s.condizioni)], 1) << n;
    EXPECT_EQ(d.DistribSequele[1][ValoreForma(23, c, p.s.condizioni)], 1);
    for (int dv = 2; dv <= 9; ++dv) EXPECT_EQ(d.DistribResti[dv - 2][RestoDiviso(c, dv)], 1);
  }
}

}  // namespace
}  // namespace zef

namespace zef {
namespace {

// The columns of a five-number prefix counted together, and the share of its fifth number held
// with them, give the tables of counting them one by one whenever the held counts are poured in:
// on random forecast places (some shared, some missing), comparison sets, archives (delays past
// the tables, negative ones) and prefixes (numbers up to 90, some not ascending, some sharing the
// previous one's first four), with sixth numbers sparse or all of them, below the prefix's last
// or past 90.
TEST(ContaCondizioni, SestiDiUnPrefissoComeUnoAUno) {
  Casuale r(18);
  int ordinati = 0, seguiti = 0;
  for (int prova = 0; prova < 400; ++prova) {
    ImpostazioneCondizioni imp;
    StatoArchivio a;
    std::array<int32_t, 91> posto{};
    const int modoPosti = static_cast<int>(r.Intero(0, 3));
    for (int n = 1, k = 5; n <= 90; ++n) {
      if (modoPosti == 0 || (modoPosti == 1 && r.Intero(0, 4) > 0))
        posto[static_cast<size_t>(n)] = ++k;
      else if (modoPosti == 2)
        posto[static_cast<size_t>(n)] = static_cast<int32_t>(r.Intero(-2, 120));  // shared places
    }
    const int64_t ritardoMax = r.Intero(0, 1) == 0 ? 40 : 9000;
    for (size_t n = 1; n <= 90; ++n) {
      a.RitardoCorrente[n] = static_cast<int32_t>(r.Intero(0, ritardoMax));
      a.RitardoAmbata[n] = static_cast<int32_t>(r.Intero(0, ritardoMax));
      imp.NumeriUguVerticale[n] = r.Intero(0, 3) == 0;
    }
    if (r.Intero(0, 5) == 0) a.RitardoCorrente[static_cast<size_t>(r.Intero(1, 90))] = -7;
    for (auto& v : a.RitardoAmbo) v = static_cast<int32_t>(r.Intero(0, 6000));
    imp.SchemiSequele[1] = {2, 1, 0, 3, 3, 3, 3};
    const bool motore = r.Intero(0, 1) == 1;
    const ContatoreCondizioni conta(imp, a, posto, static_cast<int32_t>(r.Intero(40, 90)), 3, 1,
                                    motore);
    DistribuzioniSistema insieme, unoAUno;
    ContatoreCondizioni::Sospesi sospesi;
    ColonnaInEsame ultimo{};
    for (int prefisso = 0; prefisso < 20; ++prefisso) {
      ColonnaInEsame c{};
      const bool seguito = std::is_sorted(ultimo.begin() + 1, ultimo.begin() + 5) &&
                           ultimo[1] > 0 && ultimo[4] < 89 && r.Intero(0, 1) == 0;
      if (seguito) {  // the next prefix with the same four numbers
        c = ultimo;
        c[5] = static_cast<int32_t>(r.Intero(c[4] + 1, 89));
      } else if (r.Intero(0, 9) > 0) {
        std::array<int32_t, 5> v{};
        do {
          for (int32_t& x : v) x = static_cast<int32_t>(r.Intero(1, 90));
          std::sort(v.begin(), v.end());
        } while (std::adjacent_find(v.begin(), v.end()) != v.end());
        for (int k = 1; k <= 5; ++k) c[k] = v[static_cast<size_t>(k - 1)];
      } else {
        for (int k = 1; k <= 5; ++k) c[k] = static_cast<int32_t>(r.Intero(0, 95));
      }
      std::array<uint64_t, 2> sesti{};
      const bool ovunque = r.Intero(0, 7) == 0;
      const int64_t rado = r.Intero(0, 3);  // 0: every sixth number
      for (int x = ovunque ? 0 : c[5] + 1; x <= (ovunque ? 127 : 90); ++x)
        if (r.Intero(0, rado) == 0) sesti[static_cast<size_t>(x / 64)] |= uint64_t{1} << (x % 64);
      const int64_t peso = r.Intero(1, 40);
      // The fifth number's share counted apart or with the sixth numbers.
      int64_t pari = 0;
      if (r.Intero(0, 1) == 0) {
        conta.ContaQuinto(insieme, c, peso, sospesi);
        pari = conta.ContaSesti(insieme, c, sesti, sospesi);
      } else {
        pari = conta.ContaSesti(insieme, c, sesti, sospesi, peso);
      }
      conta.ContaPrefisso(unoAUno, c, peso, 5, 5);
      int64_t pariAttesi = 0;
      for (int x = 0; x < 128; x += 2)
        pariAttesi += (sesti[static_cast<size_t>(x / 64)] >> (x % 64)) & 1;
      EXPECT_EQ(pari, pariAttesi);
      for (int x = 0; x < 128; ++x)
        if ((sesti[static_cast<size_t>(x / 64)] >> (x % 64)) & 1) {
          c[6] = x;
          conta.ContaSesto(unoAUno, c);
        }
      if (r.Intero(0, 3) == 0) {  // the tables shown mid-run
        conta.Versa(insieme, sospesi);
        ASSERT_TRUE(insieme == unoAUno) << prova << " " << prefisso;
      }
      ordinati += std::is_sorted(c.begin() + 1, c.begin() + 6) && !ovunque;
      seguiti += seguito;
      ultimo = c;
    }
    conta.Versa(insieme, sospesi);
    ASSERT_TRUE(insieme == unoAUno) << prova;
  }
  EXPECT_GT(ordinati, 5000);
  EXPECT_GT(seguiti, 1000);
}

// Weights past what the held cells take: one weight above 32 bits, and weights that add up past
// 32 bits before the tables are shown, with the fifth number's share apart or with the sixth
// numbers.
TEST(ContaCondizioni, PesiOltreLeCelleSospese) {
  Prova p;
  const ContatoreCondizioni conta = ContatoreDelloStato(p.s, true);
  struct Caso {
    int64_t peso;
    int volte;
    bool quintoApparte;
  };
  const int64_t grande = (int64_t{1} << 26) - 1;
  for (const Caso k : {Caso{3'000'000'007, 1, false}, Caso{3'000'000'007, 1, true},
                       Caso{grande, 40, false}, Caso{grande, 40, true}}) {
    DistribuzioniSistema insieme, unoAUno;
    auto sospesi = std::make_unique<ContatoreCondizioni::Sospesi>();
    ColonnaInEsame c = Col(3, 10, 17, 30, 44, 0);
    const std::array<uint64_t, 2> sesti{uint64_t{1} << 47 | uint64_t{1} << 50, uint64_t{1} << 3};
    for (int v = 0; v < k.volte; ++v) {
      if (k.quintoApparte) {
        conta.ContaQuinto(insieme, c, k.peso, *sospesi);
        conta.ContaSesti(insieme, c, sesti, *sospesi);
      } else {
        conta.ContaSesti(insieme, c, sesti, *sospesi, k.peso);
      }
      conta.ContaPrefisso(unoAUno, c, k.peso, 5, 5);
      for (const int32_t x : {47, 50, 67}) {
        c[6] = x;
        conta.ContaSesto(unoAUno, c);
      }
    }
    conta.Versa(insieme, *sospesi);
    EXPECT_TRUE(insieme == unoAUno) << k.peso << " x " << k.volte << " " << k.quintoApparte;
  }
}

}  // namespace
}  // namespace zef
