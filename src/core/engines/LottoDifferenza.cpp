#include "core/engines/LottoDifferenza.h"

#include <algorithm>

namespace zef {

namespace {

// Closeness between two rows of bits: at least `minimo` numbers in common. With the popcount
// instruction where the processor has it.
#define ZEF_POPCNT __attribute__((target_clones("popcnt", "default")))

// m1 is null when no row holds a number above 63 (a game of 48 numbers): one word per row.

// Adds to the counters of rows j and j + 1..n - 1 one for each pair (j, k) of close rows.
ZEF_POPCNT void ContaVicine(const uint64_t* m0, const uint64_t* m1, int32_t* contatori, size_t j,
                            size_t n, int minimo) {
  int32_t vicine = 0;
  if (!m1) {
    const uint64_t a0 = m0[j];
    for (size_t k = j + 1; k < n; ++k) {
      const int32_t v = __builtin_popcountll(a0 & m0[k]) >= minimo;
      vicine += v;
      contatori[k] += v;
    }
    contatori[j] += vicine;
    return;
  }
  const uint64_t a0 = m0[j], a1 = m1[j];
  for (size_t k = j + 1; k < n; ++k) {
    const int32_t v = __builtin_popcountll(a0 & m0[k]) + __builtin_popcountll(a1 & m1[k]) >= minimo;
    vicine += v;
    contatori[k] += v;
  }
  contatori[j] += vicine;
}

// Takes one off the counter of every row 0..n - 1 close to the row of bits (a0, a1).
ZEF_POPCNT void TogliVicine(const uint64_t* m0, const uint64_t* m1, int32_t* contatori, size_t n,
                            uint64_t a0, uint64_t a1, int minimo) {
  if (!m1) {
    for (size_t k = 0; k < n; ++k) contatori[k] -= __builtin_popcountll(a0 & m0[k]) >= minimo;
    return;
  }
  for (size_t k = 0; k < n; ++k)
    contatori[k] -= __builtin_popcountll(a0 & m0[k]) + __builtin_popcountll(a1 & m1[k]) >= minimo;
}

// The first row from k on that is close to (a0, a1), or n.
ZEF_POPCNT size_t ProssimaVicina(const uint64_t* m0, const uint64_t* m1, size_t k, size_t n,
                                 uint64_t a0, uint64_t a1, int minimo) {
  if (!m1) {
    for (; k < n; ++k)
      if (__builtin_popcountll(a0 & m0[k]) >= minimo) return k;
    return n;
  }
  for (; k < n; ++k)
    if (__builtin_popcountll(a0 & m0[k]) + __builtin_popcountll(a1 & m1[k]) >= minimo) return k;
  return n;
}

#undef ZEF_POPCNT

}  // namespace

bool LottoDifferenza::Vicine(const Colonna6& a, const Colonna6& b, int differenza) {
  int mancanti = 0;
  for (uint8_t x : b) {
    bool presente = false;
    for (uint8_t y : a) presente = presente || x == y;
    if (!presente && ++mancanti >= differenza) return false;
  }
  return true;
}

void LottoDifferenza::Aggiungi(const Colonna6& c) {
  std::array<uint64_t, 2> m{};
  for (uint8_t x : c) m[x / 64] |= uint64_t{1} << (x % 64);
  n_.push_back(c);
  m0_.push_back(m[0]);
  m1_.push_back(m[1]);
  alti_ += m[1] != 0;
  contatore_.push_back(0);
}

void LottoDifferenza::Svuota() {
  n_.clear();
  m0_.clear();
  m1_.clear();
  alti_ = 0;
  contatore_.clear();
}

// The last row fills the hole of row k.
void LottoDifferenza::Rimuovi(std::size_t k) {
  alti_ -= m1_[k] != 0;
  n_[k] = n_.back();
  m0_[k] = m0_.back();
  m1_[k] = m1_.back();
  contatore_[k] = contatore_.back();
  n_.pop_back();
  m0_.pop_back();
  m1_.pop_back();
  contatore_.pop_back();
}

LottoDifferenza::Esito LottoDifferenza::Riduci(bool parziale,
                                               const std::function<bool(const Colonna6&)>& salva,
                                               const std::function<bool()>& cedi,
                                               const std::function<bool(const Colonna6&, std::size_t)>& dopo) {
  const std::size_t n = n_.size();
  // Close rows miss fewer than D numbers of each other: they share at least 7 - D.
  const int minimo = 7 - differenza_;
  std::fill(contatore_.begin(), contatore_.end(), 1);
  int passo = 0;
  for (std::size_t j = 0; j < n; ++j) {
    ContaVicine(m0_.data(), Alti(), contatore_.data(), j, n, minimo);
    if (++passo > 200) {
      passo = 0;
      if (cedi()) return Esito::Fermata;
    }
  }
  return Scegli(parziale, salva, dopo) ? Esito::Completa : Esito::SalvataggioFallito;
}

bool LottoDifferenza::Scegli(bool parziale, const std::function<bool(const Colonna6&)>& salva,
                             const std::function<bool(const Colonna6&, std::size_t)>& dopo) {
  const int minimo = 7 - differenza_;
  // The counters are kept exact: each removal takes its rows off the counters of the rows that
  // stay. The rule recounts a stale counter only when it is the largest, which settles on the
  // same row: the first one whose true count is the largest (a stored counter is never below the
  // true one), so the columns kept and their order are the rule's.
  std::vector<uint64_t> via0, via1;
  for (;;) {
    // The row with the largest counter, the first one on ties.
    int32_t massimo = 0;
    for (int32_t v : contatore_) massimo = std::max(massimo, v);
    if (massimo == 0) return true;
    const std::size_t b = static_cast<std::size_t>(
        std::find(contatore_.begin(), contatore_.end(), massimo) - contatore_.begin());
    const uint64_t b0 = m0_[b], b1 = m1_[b];
    const Colonna6 tenuta = n_[b];
    if (!salva(tenuta)) return false;
    // Every row it represents leaves the batch; the last row fills each hole.
    via0.clear();
    via1.clear();
    for (std::size_t k = 0;;) {
      k = ProssimaVicina(m0_.data(), Alti(), k, n_.size(), b0, b1, minimo);
      if (k >= n_.size()) break;
      via0.push_back(m0_[k]);
      via1.push_back(m1_[k]);
      Rimuovi(k);
    }
    for (std::size_t r = 0; r < via0.size(); ++r)
      TogliVicine(m0_.data(), Alti(), contatore_.data(), n_.size(), via0[r], via1[r], minimo);
    if (dopo && dopo(tenuta, via0.size())) return true;
    if (parziale && n_.size() <= residuo_) return true;
  }
}

}  // namespace zef
