// The exact swap that closes near misses: a "refused" answer is taken as proof that no q rows
// cover what is left, so it must agree with trying every q rows, and the rows it gives must cover.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "comune/Scambio.h"

namespace zef::strumenti {
namespace {

bool CopronoTutti(const std::vector<Maschera>& righe, const std::vector<Maschera>& bersagli,
                  const std::vector<int>& da, int g) {
  for (int t : da) {
    bool coperto = false;
    for (Maschera r : righe) coperto = coperto || Conta(r & bersagli[static_cast<size_t>(t)]) >= g;
    if (!coperto) return false;
  }
  return true;
}

// Whether some q rows of k positions out of n cover every set of da, by trying them all.
bool EsisteAForzaBruta(int n, int k, int g, int q, const std::vector<Maschera>& bersagli,
                       const std::vector<int>& da) {
  std::vector<int> tutte;
  for (int x = 1; x <= n; ++x) tutte.push_back(x);
  std::vector<Maschera> righe;
  SottoinsiemiDi(tutte, k, righe);
  bool esiste = false;
  PerOgniSottoinsieme(static_cast<int>(righe.size()), q, [&](const std::vector<int>& s) {
    if (esiste) return;
    std::vector<Maschera> scelte;
    for (int i : s) scelte.push_back(righe[static_cast<size_t>(i - 1)]);
    esiste = CopronoTutti(scelte, bersagli, da, g);
  });
  return esiste;
}

TEST(Scambio, TrovaQuandoEsisteERifiutaSoloQuandoNessunaScelta) {
  struct Caso {
    int n, k, g, h;
  };
  std::mt19937 rng(7);
  for (const Caso& c : {Caso{8, 3, 2, 2}, Caso{7, 3, 2, 3}, Caso{8, 4, 3, 4}}) {
    std::vector<int> tutte;
    for (int x = 1; x <= c.n; ++x) tutte.push_back(x);
    std::vector<Maschera> bersagli;
    SottoinsiemiDi(tutte, c.h, bersagli);
    Scambio sc(c.n, c.k, c.g, bersagli, 1000000);
    int trovate = 0, rifiutate = 0;
    for (int prova = 0; prova < 40; ++prova) {
      // a handful of sets to cover, some of them sharing positions
      std::vector<int> da;
      const int quanti = 2 + static_cast<int>(rng() % 7);
      for (int i = 0; i < quanti; ++i) {
        const int t = static_cast<int>(rng() % bersagli.size());
        if (std::find(da.begin(), da.end(), t) == da.end()) da.push_back(t);
      }
      for (int q = 1; q <= 3; ++q) {
        SCOPED_TRACE(::testing::Message() << c.n << " " << c.k << " " << c.g << " " << c.h
                                          << " prova " << prova << " q " << q);
        bool deciso = false;
        const std::vector<Maschera> nuove = sc.Cerca(da, q, deciso);
        EXPECT_TRUE(deciso);
        const bool esiste = EsisteAForzaBruta(c.n, c.k, c.g, q, bersagli, da);
        EXPECT_EQ(!nuove.empty(), esiste);
        if (nuove.empty()) {
          ++rifiutate;
          continue;
        }
        ++trovate;
        EXPECT_LE(static_cast<int>(nuove.size()), q);
        for (Maschera r : nuove) {
          EXPECT_EQ(Conta(r), c.k);
          EXPECT_EQ(r & ~(((Maschera(1) << c.n) - 1) << 1), Maschera(0));  // positions 1..n only
        }
        EXPECT_TRUE(CopronoTutti(nuove, bersagli, da, c.g));
      }
    }
    // both answers must have been exercised for the comparison to mean something
    EXPECT_GT(trovate, 0);
    EXPECT_GT(rifiutate, 0);
  }
}

TEST(Scambio, IlLimiteDiNodiLasciaIndeciso) {
  // the 7 lines of the Fano plane less two: the six pairs they held need two rows, and a search cut
  // at its first node must say it did not decide rather than refuse
  std::vector<int> tutte{1, 2, 3, 4, 5, 6, 7};
  std::vector<Maschera> bersagli;
  SottoinsiemiDi(tutte, 2, bersagli);
  auto Coppia = [&](int a, int b) {
    for (size_t t = 0; t < bersagli.size(); ++t)
      if (bersagli[t] == ((Maschera(1) << a) | (Maschera(1) << b))) return static_cast<int>(t);
    return -1;
  };
  const std::vector<int> da{Coppia(1, 2), Coppia(1, 3), Coppia(2, 3),
                            Coppia(1, 4), Coppia(1, 5), Coppia(4, 5)};
  bool deciso = true;
  EXPECT_TRUE(Scambio(7, 3, 2, bersagli, 0).Cerca(da, 2, deciso).empty());
  EXPECT_FALSE(deciso);
  const std::vector<Maschera> nuove = Scambio(7, 3, 2, bersagli, 1000).Cerca(da, 2, deciso);
  EXPECT_TRUE(deciso);
  EXPECT_TRUE(CopronoTutti(nuove, bersagli, da, 2));
  EXPECT_TRUE(Scambio(7, 3, 2, bersagli, 1000).Cerca(da, 1, deciso).empty());
  EXPECT_TRUE(deciso);
}

}  // namespace
}  // namespace zef::strumenti
