#include "core/engines/IndiceSottoinsiemi.h"

#include <algorithm>
#include <array>

namespace zef {

namespace {

TabellaBinomiali Costruisci() {
  TabellaBinomiali c{};
  for (size_t n = 0; n <= 91; ++n) {
    c[n][0] = 1;
    for (size_t k = 1; k <= 6; ++k) c[n][k] = n == 0 ? 0 : c[n - 1][k - 1] + c[n - 1][k];
  }
  return c;
}

}  // namespace

const TabellaBinomiali& Binomiali() {
  static const TabellaBinomiali b = Costruisci();
  return b;
}

IndiceSottoinsiemi::IndiceSottoinsiemi(int m) : m_(std::clamp(m, 1, 6)) {
  if (m_ <= 5) bit_.assign((Binomiali()[91][static_cast<size_t>(m_)] + 63) / 64, 0);
}

template <typename F>
bool IndiceSottoinsiemi::OgniSottoinsieme(const uint8_t* colonna, F&& f, int quanti) const {
  quanti = std::clamp(quanti, 0, 6);
  if (quanti < m_) return false;
  std::array<uint8_t, 6> n{};
  std::copy(colonna, colonna + quanti, n.begin());
  if (!std::is_sorted(n.begin(), n.begin() + quanti)) std::sort(n.begin(), n.begin() + quanti);
  if (m_ == 6) {
    uint64_t k = 0;
    for (uint8_t x : n) k = (k << 7) | x;
    return f(k);
  }
  // Combinatorial rank of the ascending subset: sum of C(x_i, i).
  const auto& c = Binomiali();
  if (m_ == 5 && quanti == 6) {
    // Without position j: the numbers before it keep their place, those after move down one.
    std::array<uint64_t, 7> prima{}, dopo{};
    for (int i = 0; i < 6; ++i) prima[i + 1] = prima[i] + c[std::min<int>(n[i], 90)][i + 1];
    for (int i = 5; i >= 0; --i)
      dopo[i] = dopo[i + 1] + (i > 0 ? c[std::min<int>(n[i], 90)][i] : 0);
    for (int j = 5; j >= 0; --j)  // the subsets in lexicographic order of positions
      if (f(prima[j] + dopo[j + 1])) return true;
    return false;
  }
  int idx[6];
  for (int i = 0; i < m_; ++i) idx[i] = i;
  for (;;) {
    uint64_t r = 0;
    for (int i = 0; i < m_; ++i) r += c[std::min<int>(n[idx[i]], 90)][i + 1];
    if (f(r)) return true;
    int i = m_ - 1;
    while (i >= 0 && idx[i] == quanti - m_ + i) --i;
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

bool IndiceSottoinsiemi::ContieneParte(const uint8_t* numeri, int quanti) const {
  return OgniSottoinsieme(
      numeri,
      [&](uint64_t k) {
        return m_ == 6 ? sei_.count(k) > 0 : ((bit_[k / 64] >> (k % 64)) & 1) != 0;
      },
      quanti);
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
