#include "core/engines/IndiceSottoinsiemi.h"

#include <algorithm>
#include <array>

namespace zef {

namespace {

// C(n, k) for n <= 91, k <= 6.
struct Binomiali {
  std::array<std::array<uint64_t, 7>, 92> c{};
  Binomiali() {
    for (int n = 0; n <= 91; ++n) {
      c[n][0] = 1;
      for (int k = 1; k <= 6; ++k) c[n][k] = n == 0 ? 0 : c[n - 1][k - 1] + c[n - 1][k];
    }
  }
};
const Binomiali& B() {
  static const Binomiali b;
  return b;
}

}  // namespace

IndiceSottoinsiemi::IndiceSottoinsiemi(int m) : m_(std::clamp(m, 1, 6)) {
  if (m_ <= 5) bit_.assign((B().c[91][m_] + 63) / 64, 0);
}

template <typename F>
bool IndiceSottoinsiemi::OgniSottoinsieme(const uint8_t* colonna, F&& f) const {
  std::array<uint8_t, 6> n;
  std::copy(colonna, colonna + 6, n.begin());
  std::sort(n.begin(), n.end());
  if (m_ == 6) {
    uint64_t k = 0;
    for (uint8_t x : n) k = (k << 7) | x;
    return f(k);
  }
  // Combinatorial rank of the ascending subset: sum of C(x_i, i).
  const auto& c = B().c;
  int idx[6];
  for (int i = 0; i < m_; ++i) idx[i] = i;
  for (;;) {
    uint64_t r = 0;
    for (int i = 0; i < m_; ++i) r += c[std::min<int>(n[idx[i]], 90)][i + 1];
    if (f(r)) return true;
    int i = m_ - 1;
    while (i >= 0 && idx[i] == 6 - m_ + i) --i;
    if (i < 0) return false;
    ++idx[i];
    for (int j = i + 1; j < m_; ++j) idx[j] = idx[j - 1] + 1;
  }
}

void IndiceSottoinsiemi::Aggiungi(const uint8_t* colonna) {
  OgniSottoinsieme(colonna, [&](uint64_t k) {
    if (m_ == 6)
      sei_.insert(k);
    else
      bit_[k / 64] |= uint64_t{1} << (k % 64);
    return false;
  });
}

void IndiceSottoinsiemi::Svuota() {
  std::fill(bit_.begin(), bit_.end(), 0);
  sei_.clear();
}

bool IndiceSottoinsiemi::Contiene(const uint8_t* colonna) const {
  return OgniSottoinsieme(colonna, [&](uint64_t k) {
    return m_ == 6 ? sei_.count(k) > 0 : ((bit_[k / 64] >> (k % 64)) & 1) != 0;
  });
}

uint32_t IndiceSottoinsiemi::Presenti(const uint8_t* colonna) const {
  uint32_t bits = 0;
  int i = 0;
  OgniSottoinsieme(colonna, [&](uint64_t k) {
    if (m_ == 6 ? sei_.count(k) > 0 : ((bit_[k / 64] >> (k % 64)) & 1) != 0) bits |= 1u << i;
    ++i;
    return false;
  });
  return bits;
}

}  // namespace zef
