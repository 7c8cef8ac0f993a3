// The rows a repair round hands the integer program when the positions hold too many: the rows
// holding g of a set must be exactly those, and the choice must keep the freed rows, leave no set
// without a row, keep the rows holding the most sets, stay within the limit and repeat for a seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

#include "comune/Candidate.h"

namespace zef::strumenti {
namespace {

int Tenuti(Maschera r, const std::vector<Maschera>& insiemi, int g) {
  int s = 0;
  for (Maschera t : insiemi) s += Conta(r & t) >= g;
  return s;
}

TEST(Candidate, LeRigheCheTengonoUnInsiemeSonoTutteESoloQuelle) {
  struct Caso {
    int n, k, g, h, fino;  // fino: only positions 1..fino
  };
  for (const Caso& c :
       {Caso{9, 4, 3, 4, 9}, Caso{10, 5, 3, 4, 8}, Caso{9, 3, 2, 5, 9}, Caso{8, 6, 4, 6, 8}}) {
    SCOPED_TRACE(::testing::Message()
                 << c.n << " " << c.k << " " << c.g << " " << c.h << " " << c.fino);
    std::vector<int> da, tutte;
    for (int x = 1; x <= c.fino; ++x) da.push_back(x);
    for (int x = 1; x <= c.n; ++x) tutte.push_back(x);
    std::vector<Maschera> insiemi, righe;
    SottoinsiemiDi(tutte, c.h, insiemi);
    SottoinsiemiDi(da, c.k, righe);
    for (size_t i = 0; i < insiemi.size(); i += 7) {
      std::vector<Maschera> trovate;
      RigheCheTengono(da, c.k, c.g, insiemi[i], trovate);
      std::vector<Maschera> attese;
      for (Maschera r : righe)
        if (Conta(r & insiemi[i]) >= c.g) attese.push_back(r);
      std::sort(trovate.begin(), trovate.end());
      std::sort(attese.begin(), attese.end());
      EXPECT_EQ(trovate, attese);
    }
  }
}

TEST(Candidate, LaSceltaTieneLeLiberateOgniInsiemeELeRigheMigliori) {
  struct Caso {
    int n, k, g, h;
    size_t insiemi, limite;
  };
  std::mt19937 rng(5);
  for (const Caso& c :
       {Caso{14, 5, 3, 4, 30, 200}, Caso{13, 6, 4, 6, 12, 90}, Caso{12, 4, 3, 3, 80, 60}}) {
    SCOPED_TRACE(::testing::Message() << c.n << " " << c.k << " " << c.g << " " << c.h);
    std::vector<int> da;
    for (int x = 1; x <= c.n; ++x) da.push_back(x);
    std::vector<Maschera> tutti, righe;
    SottoinsiemiDi(da, c.h, tutti);
    SottoinsiemiDi(da, c.k, righe);
    std::shuffle(tutti.begin(), tutti.end(), rng);
    const std::vector<Maschera> insiemi(tutti.begin(),
                                        tutti.begin() + static_cast<std::ptrdiff_t>(c.insiemi));
    // freed rows that hold none of the sets: only the rule that keeps them can bring them in
    std::vector<Maschera> libere;
    for (Maschera r : righe)
      if (Tenuti(r, insiemi, c.g) == 0 && libere.size() < 3) libere.push_back(r);
    ASSERT_EQ(libere.size(), 3u);
    const std::vector<Maschera> scelte =
        CandidateMigliori(da, c.k, c.g, insiemi, libere, c.limite, 11);
    EXPECT_LE(scelte.size(), c.limite);
    EXPECT_TRUE(std::is_sorted(scelte.begin(), scelte.end()));
    EXPECT_EQ(std::set<Maschera>(scelte.begin(), scelte.end()).size(), scelte.size());
    for (Maschera r : scelte) {
      EXPECT_EQ(Conta(r), c.k);
      EXPECT_EQ(r & ~(((Maschera(1) << c.n) - 1) << 1), Maschera(0));
    }
    for (Maschera r : libere) EXPECT_TRUE(std::binary_search(scelte.begin(), scelte.end(), r));
    for (Maschera t : insiemi)
      EXPECT_TRUE(std::any_of(scelte.begin(), scelte.end(),
                              [&](Maschera r) { return Conta(r & t) >= c.g; }));
    int meglio = 0;
    for (Maschera r : righe) meglio = std::max(meglio, Tenuti(r, insiemi, c.g));
    for (Maschera r : righe)
      if (Tenuti(r, insiemi, c.g) == meglio) {
        EXPECT_TRUE(std::binary_search(scelte.begin(), scelte.end(), r));
      }
    EXPECT_EQ(CandidateMigliori(da, c.k, c.g, insiemi, libere, c.limite, 11), scelte);
    // with room for all, every row holding some set, and the freed ones
    std::vector<Maschera> attese = libere;
    for (Maschera r : righe)
      if (Tenuti(r, insiemi, c.g) > 0) attese.push_back(r);
    std::sort(attese.begin(), attese.end());
    EXPECT_EQ(CandidateMigliori(da, c.k, c.g, insiemi, libere, righe.size(), 11), attese);
  }
}

}  // namespace
}  // namespace zef::strumenti
