#pragma once
// Random ascending columns for the tests of the operations between systems, and the count of
// numbers two columns share.
#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "core/state/DepositoColonne.h"

namespace zef::test {

// Over few numbers repeats and near columns are common; over 48 they are rare.
inline std::vector<Colonna6> ColonneCasuali(std::mt19937& g, int quante, int numeri = 8) {
  std::vector<Colonna6> out;
  std::vector<std::uint8_t> n;
  for (int x = 1; x <= numeri; ++x) n.push_back(static_cast<std::uint8_t>(x));
  for (int i = 0; i < quante; ++i) {
    std::shuffle(n.begin(), n.end(), g);
    Colonna6 c;
    std::copy_n(n.begin(), 6, c.begin());
    std::sort(c.begin(), c.end());
    out.push_back(c);
  }
  return out;
}

inline int NumeriComuni(const Colonna6& x, const Colonna6& y) {
  int n = 0;
  for (auto a : y) n += std::find(x.begin(), x.end(), a) != x.end();
  return n;
}

}  // namespace zef::test
