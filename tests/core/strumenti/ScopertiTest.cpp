// The pruned count of uncovered h-sets: the near-miss figures rest on it, so it must agree with
// the plain count over every h-subset, also where rows repeat positions or leave some out.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "comune/Scoperti.h"
#include "comune/Sottoinsiemi.h"

namespace zef::strumenti {
namespace {

long long ContaPiana(const std::vector<std::vector<int>>& righe, int n, int g, int h) {
  long long n0 = 0;
  PerOgniSottoinsieme(n, h, [&](const std::vector<int>& s) {
    for (const auto& r : righe) {
      std::vector<int> u = r;
      std::sort(u.begin(), u.end());
      u.erase(std::unique(u.begin(), u.end()), u.end());
      int comuni = 0;
      for (int p : u) comuni += std::binary_search(s.begin(), s.end(), p) ? 1 : 0;
      if (comuni >= g) return;
    }
    ++n0;
  });
  return n0;
}

TEST(Scoperti, ComeIlContoSuOgniSottoinsieme) {
  const std::vector<std::vector<int>> fano = {{1, 2, 3}, {1, 4, 5}, {1, 6, 7}, {2, 4, 6},
                                              {2, 5, 7}, {3, 4, 7}, {3, 5, 6}};
  EXPECT_EQ(Scoperti(fano, 7, 2, 2), 0);
  EXPECT_EQ(Scoperti({fano.begin() + 1, fano.end()}, 7, 2, 2), 3);  // the pairs of the row left out
  EXPECT_EQ(Scoperti({}, 6, 1, 2), 15);
  EXPECT_EQ(Scoperti({{1, 1, 2}}, 4, 2, 2), 5);  // a repeated position counts once: only 1 2 met

  struct Caso {
    int n, k, g, h, righe;
  };
  std::mt19937 rng(5);
  for (const Caso& c : {Caso{9, 4, 3, 4, 6}, Caso{10, 5, 3, 4, 8}, Caso{11, 6, 4, 6, 10},
                        Caso{12, 5, 2, 3, 7}, Caso{14, 6, 3, 6, 5}}) {
    std::vector<std::vector<int>> righe;
    std::vector<int> tutti;
    for (int i = 1; i <= c.n + 1; ++i) tutti.push_back(i);  // n + 1 lies outside and is ignored
    for (int r = 0; r < c.righe; ++r) {
      std::shuffle(tutti.begin(), tutti.end(), rng);
      righe.emplace_back(tutti.begin(), tutti.begin() + c.k);
    }
    SCOPED_TRACE(c.n * 100 + c.h);
    const long long atteso = ContaPiana(righe, c.n, c.g, c.h);
    ASSERT_GT(atteso, 1);
    EXPECT_EQ(Scoperti(righe, c.n, c.g, c.h), atteso);
    EXPECT_EQ(Scoperti(righe, c.n, c.g, c.h, 1), 1);  // stops at the limit
  }
}

}  // namespace
}  // namespace zef::strumenti
