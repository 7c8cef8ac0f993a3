#include "core/engines/IndiceSottoinsiemi.h"

#include <algorithm>
#include <array>
#include <bit>

namespace zef {

namespace {

constexpr TabellaBinomiali kBinomiali = [] {
  TabellaBinomiali c{};
  for (size_t n = 0; n <= 91; ++n) {
    c[n][0] = 1;
    for (size_t k = 1; k <= 6; ++k) c[n][k] = n == 0 ? 0 : c[n - 1][k - 1] + c[n - 1][k];
  }
  return c;
}();

// Subsets are ranked in lexicographic order of their numbers (over 0..90), so that those that
// differ only in the largest number lie on consecutive bits: the rank is C(91, m) - 1 minus the
// sum of C(90 - x_i, m - i) over the ascending numbers x_0..x_{m-1}. The bits start kMargine in,
// with room past the end, so that a word can be read at any subset of m - 1 numbers below 91.
constexpr uint64_t kMargine = 128;

// C(90 - x, k) at [x][k].
constexpr std::array<std::array<uint64_t, 8>, 91> kTermini = [] {
  std::array<std::array<uint64_t, 8>, 91> t{};
  for (size_t x = 0; x <= 90; ++x)
    for (size_t k = 0; k <= 6; ++k) t[x][k] = kBinomiali[90 - x][k];
  return t;
}();

// C(90 - x, k), numbers past 90 taken as 90.
inline uint64_t Termine(uint8_t x, int k) {
  return kTermini[std::min<size_t>(x, 90)][static_cast<size_t>(k)];
}

}  // namespace

const TabellaBinomiali& Binomiali() { return kBinomiali; }

IndiceSottoinsiemi::IndiceSottoinsiemi(int m) : m_(std::clamp(m, 1, 6)) {
  if (m_ <= 5) {
    ultimo_ = kBinomiali[91][static_cast<size_t>(m_)] - 1 + kMargine;
    bit_.assign((ultimo_ + 1 + 63) / 64 + 3, 0);
  }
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
  if (m_ == 5 && quanti == 6) {
    // Without position j: the numbers before it keep their place, those after move up one.
    std::array<uint64_t, 7> prima{}, dopo{};
    for (int i = 0; i < 5; ++i) prima[i + 1] = prima[i] + Termine(n[i], 5 - i);
    for (int i = 5; i >= 1; --i) dopo[i] = dopo[i + 1] + Termine(n[i], 6 - i);
    for (int j = 5; j >= 0; --j)  // the subsets in lexicographic order of positions
      if (f(ultimo_ - prima[j] - dopo[j + 1])) return true;
    return false;
  }
  int idx[6];
  for (int i = 0; i < m_; ++i) idx[i] = i;
  for (;;) {
    uint64_t r = ultimo_;
    for (int i = 0; i < m_; ++i) r -= Termine(n[idx[i]], m_ - i);
    if (f(r)) return true;
    int i = m_ - 1;
    while (i >= 0 && idx[i] == quanti - m_ + i) --i;
    if (i < 0) return false;
    ++idx[i];
    for (int j = i + 1; j < m_; ++j) idx[j] = idx[j - 1] + 1;
  }
}

bool IndiceSottoinsiemi::Presente(uint64_t k) const {
  return k <= ultimo_ && ((bit_[k / 64] >> (k % 64)) & 1) != 0;
}

void IndiceSottoinsiemi::Aggiungi(const uint8_t* colonna) {
  OgniSottoinsieme(colonna, [&](uint64_t k) {
    if (m_ == 6)
      sei_.insert(k);
    else if (k <= ultimo_)  // repeated numbers rank outside
      bit_[k / 64] |= uint64_t{1} << (k % 64);
    return false;
  });
}

void IndiceSottoinsiemi::Svuota() {
  std::fill(bit_.begin(), bit_.end(), 0);
  sei_.clear();
}

bool IndiceSottoinsiemi::Contiene(const uint8_t* colonna) const {
  return OgniSottoinsieme(colonna,
                          [&](uint64_t k) { return m_ == 6 ? sei_.count(k) > 0 : Presente(k); });
}

bool IndiceSottoinsiemi::ContieneParte(const uint8_t* numeri, int quanti) const {
  return OgniSottoinsieme(
      numeri, [&](uint64_t k) { return m_ == 6 ? sei_.count(k) > 0 : Presente(k); }, quanti);
}

uint32_t IndiceSottoinsiemi::Presenti(const uint8_t* colonna) const {
  uint32_t bits = 0;
  int i = 0;
  OgniSottoinsieme(colonna, [&](uint64_t k) {
    if (m_ == 6 ? sei_.count(k) > 0 : Presente(k)) bits |= 1u << i;
    ++i;
    return false;
  });
  return bits;
}

std::array<uint64_t, 2> IndiceSottoinsiemi::SestiCoperti(const uint8_t* cinque,
                                                         std::array<uint64_t, 2> sesti) const {
  std::array<uint64_t, 2> coperti{};
  const bool crescenti = cinque[0] < cinque[1] && cinque[1] < cinque[2] && cinque[2] < cinque[3] &&
                         cinque[3] < cinque[4] && cinque[4] < 90;
  if (m_ == 6 || !crescenti) {
    uint8_t col[6];
    std::copy(cinque, cinque + 5, col);
    for (size_t w = 0; w < 2; ++w)
      for (uint64_t b = sesti[w]; b; b &= b - 1) {
        col[5] = static_cast<uint8_t>(64 * w + static_cast<size_t>(std::countr_zero(b)));
        if (Contiene(col)) coperti[w] |= b & (0 - b);
      }
    return coperti;
  }
  // The subsets of m - 1 of the five and the sixth number s, at their base plus s: a word of
  // sixth numbers read at once from each base.
  const bool due = sesti[1] != 0;
  auto parole = [&](uint64_t base) {
    const uint64_t q = base / 64, r = base % 64;
    const uint64_t* const w = bit_.data() + q;
    coperti[0] |= (w[0] >> r) | ((w[1] << 1) << (63 - r));
    if (due) coperti[1] |= (w[1] >> r) | ((w[2] << 1) << (63 - r));
  };
  // ultimo_ - 90 + s for s past the five and the empty rest.
  const uint64_t primo = ultimo_ - 90;
  if (m_ == 5) {
    const auto& t0 = kTermini[cinque[0]];
    const auto& t1 = kTermini[cinque[1]];
    const auto& t2 = kTermini[cinque[2]];
    const auto& t3 = kTermini[cinque[3]];
    const auto& t4 = kTermini[cinque[4]];
    const uint64_t p1 = t0[5], p2 = p1 + t1[4], p3 = p2 + t2[3], p4 = p3 + t3[2];
    // The five alone cover every sixth number.
    const uint64_t k = ultimo_ - p4 - t4[1];
    if ((bit_[k / 64] >> (k % 64)) & 1) return sesti;
    const uint64_t d4 = t4[2], d3 = d4 + t3[3], d2 = d3 + t2[4], d1 = d2 + t1[5];
    parole(primo - d1);
    parole(primo - p1 - d2);
    parole(primo - p2 - d3);
    parole(primo - p3 - d4);
    parole(primo - p4);
  } else {
    // A subset of the five alone covers every sixth number.
    if (ContieneParte(cinque, 5)) return sesti;
    const int k = m_ - 1;
    int idx[5];
    for (int i = 0; i < k; ++i) idx[i] = i;
    for (;;) {
      uint64_t base = primo;
      for (int i = 0; i < k; ++i) base -= Termine(cinque[idx[i]], m_ - i);
      parole(base);
      int i = k - 1;
      while (i >= 0 && idx[i] == 5 - k + i) --i;
      if (i < 0) break;
      ++idx[i];
      for (int j = i + 1; j < k; ++j) idx[j] = idx[j - 1] + 1;
    }
  }
  coperti[0] &= sesti[0];
  coperti[1] &= sesti[1];
  return coperti;
}

}  // namespace zef
