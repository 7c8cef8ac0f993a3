#include "core/engines/LottoDifferenza.h"

#include <algorithm>

namespace zef {

namespace {

// Closeness between two rows of bits: at least `minimo` numbers in common. With the popcount
// instruction where the processor has it.
#define ZEF_POPCNT __attribute__((target_clones("popcnt", "default")))

// Adds to the counters of rows j and j + 1..n - 1 one for each pair (j, k) of close rows.
ZEF_POPCNT void ContaVicine(const uint64_t* m0, const uint64_t* m1, int32_t* contatori, size_t j,
                            size_t n, int minimo) {
  const uint64_t a0 = m0[j], a1 = m1[j];
  int32_t vicine = 0;
  for (size_t k = j + 1; k < n; ++k) {
    const int32_t v = __builtin_popcountll(a0 & m0[k]) + __builtin_popcountll(a1 & m1[k]) >= minimo;
    vicine += v;
    contatori[k] += v;
  }
  contatori[j] += vicine;
}

// Rows 0..n - 1 close to the row of bits (a0, a1).
ZEF_POPCNT int32_t QuanteVicine(const uint64_t* m0, const uint64_t* m1, size_t n, uint64_t a0,
                                uint64_t a1, int minimo) {
  int32_t vicine = 0;
  for (size_t k = 0; k < n; ++k)
    vicine += __builtin_popcountll(a0 & m0[k]) + __builtin_popcountll(a1 & m1[k]) >= minimo;
  return vicine;
}

// The first row from k on that is close to (a0, a1), or n.
ZEF_POPCNT size_t ProssimaVicina(const uint64_t* m0, const uint64_t* m1, size_t k, size_t n,
                                 uint64_t a0, uint64_t a1, int minimo) {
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

namespace {

constexpr std::size_t kPosti = 1 << 14;  // four times the subsets of a full batch

// The keys of the six five-number subsets of the column: its numbers ascending without position
// i, one byte each; never 0.
std::array<uint64_t, 6> ChiaviCinquine(const Colonna6& c) {
  std::array<uint8_t, 6> n = c;
  std::sort(n.begin(), n.end());
  std::array<uint64_t, 6> k;
  for (int i = 0; i < 6; ++i) {
    uint64_t v = 1;
    for (int j = 0; j < 6; ++j)
      if (j != i) v = (v << 8) | n[static_cast<size_t>(j)];
    k[static_cast<size_t>(i)] = v;
  }
  return k;
}

}  // namespace

std::size_t LottoDifferenza::Posto(uint64_t chiave) const {
  std::size_t p = static_cast<std::size_t>((chiave * 0x9E3779B97F4A7C15ull) >> 50) & (kPosti - 1);
  while (chiavi_[p] != 0 && chiavi_[p] != chiave) p = (p + 1) & (kPosti - 1);
  return p;
}

// Lists row x under its six subsets.
void LottoDifferenza::Elenca(int32_t x) {
  const auto chiavi = ChiaviCinquine(n_[static_cast<size_t>(posizione_[static_cast<size_t>(x)])]);
  for (int i = 0; i < 6; ++i) {
    const uint64_t k = chiavi[static_cast<size_t>(i)];
    const std::size_t p = Posto(k);
    if (chiavi_[p] == 0) {
      chiavi_[p] = k;
      ++postiUsati_;
    }
    const int32_t nodo = 6 * x + i;
    nodi_[static_cast<size_t>(nodo)] = {static_cast<uint32_t>(p), -1, testa_[p]};
    if (testa_[p] >= 0) nodi_[static_cast<size_t>(testa_[p])].prec = nodo;
    testa_[p] = nodo;
  }
}

// Subsets whose lists emptied keep their slot; the table starts again from the rows present.
void LottoDifferenza::Ricostruisci() {
  std::fill(chiavi_.begin(), chiavi_.end(), 0);
  std::fill(testa_.begin(), testa_.end(), -1);
  postiUsati_ = 0;
  for (int32_t x : id_) Elenca(x);
}

void LottoDifferenza::Vicine(int32_t x, std::vector<int32_t>& out) const {
  out.clear();
  for (int i = 0; i < 6; ++i)
    for (int32_t nodo = testa_[nodi_[static_cast<size_t>(6 * x + i)].posto]; nodo >= 0;
         nodo = nodi_[static_cast<size_t>(nodo)].succ)
      if (nodo / 6 != x) out.push_back(nodo / 6);
  // A repeated row shares all six subsets.
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
}

void LottoDifferenza::Aggiungi(const Colonna6& c) {
  std::array<uint64_t, 2> m{};
  for (uint8_t x : c) m[x / 64] |= uint64_t{1} << (x % 64);
  n_.push_back(c);
  m0_.push_back(m[0]);
  m1_.push_back(m[1]);
  contatore_.push_back(0);
  if (!perCinquine_) return;
  if (chiavi_.empty()) {
    chiavi_.assign(kPosti, 0);
    testa_.assign(kPosti, -1);
  }
  int32_t x;
  if (liberi_.empty()) {
    x = static_cast<int32_t>(posizione_.size());
    posizione_.push_back(0);
    nodi_.resize(nodi_.size() + 6);
  } else {
    x = liberi_.back();
    liberi_.pop_back();
  }
  posizione_[static_cast<size_t>(x)] = static_cast<int32_t>(n_.size() - 1);
  if (postiUsati_ + 6 > kPosti / 2) Ricostruisci();  // the rows before this one
  id_.push_back(x);
  Elenca(x);
  Vicine(x, vicine_);
  for (int32_t y : vicine_) ++contatore_[static_cast<size_t>(posizione_[static_cast<size_t>(y)])];
  contatore_.back() = 1 + static_cast<int32_t>(vicine_.size());
}

void LottoDifferenza::Svuota() {
  n_.clear();
  m0_.clear();
  m1_.clear();
  contatore_.clear();
  id_.clear();
  posizione_.clear();
  liberi_.clear();
  nodi_.clear();
  chiavi_.clear();
  testa_.clear();
  postiUsati_ = 0;
}

// The last row fills the hole of row k.
void LottoDifferenza::Rimuovi(std::size_t k) {
  if (perCinquine_) {
    const int32_t x = id_[k];
    Vicine(x, altre_);
    for (int32_t y : altre_) --contatore_[static_cast<size_t>(posizione_[static_cast<size_t>(y)])];
    for (int i = 0; i < 6; ++i) {
      const Nodo& nodo = nodi_[static_cast<size_t>(6 * x + i)];
      if (nodo.prec >= 0)
        nodi_[static_cast<size_t>(nodo.prec)].succ = nodo.succ;
      else
        testa_[nodo.posto] = nodo.succ;
      if (nodo.succ >= 0) nodi_[static_cast<size_t>(nodo.succ)].prec = nodo.prec;
    }
    liberi_.push_back(x);
    id_[k] = id_.back();
    posizione_[static_cast<size_t>(id_[k])] = static_cast<int32_t>(k);
    id_.pop_back();
  }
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
                                               const std::function<bool()>& cedi) {
  const std::size_t n = n_.size();
  // Close rows miss fewer than D numbers of each other: they share at least 7 - D.
  const int minimo = 7 - differenza_;
  if (!perCinquine_) std::fill(contatore_.begin(), contatore_.end(), 1);
  int passo = 0;
  for (std::size_t j = 0; j < n; ++j) {
    // Counters kept up to date need no count, only the same yields.
    if (!perCinquine_) ContaVicine(m0_.data(), m1_.data(), contatore_.data(), j, n, minimo);
    if (++passo > 200) {
      passo = 0;
      if (cedi()) return Esito::Fermata;
    }
  }
  const bool ok = perCinquine_ ? ScegliPerCinquine(parziale, salva) : Scegli(parziale, salva);
  return ok ? Esito::Completa : Esito::SalvataggioFallito;
}

std::size_t LottoDifferenza::PrimoMassimo() const {
  std::size_t b = contatore_.size();
  int32_t massimo = 0;
  for (std::size_t i = 0; i < contatore_.size(); ++i)
    if (contatore_[i] > massimo) {
      massimo = contatore_[i];
      b = i;
    }
  return b;
}

bool LottoDifferenza::Scegli(bool parziale, const std::function<bool(const Colonna6&)>& salva) {
  const int minimo = 7 - differenza_;
  for (;;) {
    const std::size_t b = PrimoMassimo();
    if (b >= contatore_.size()) return true;
    const uint64_t b0 = m0_[b], b1 = m1_[b];
    const int32_t vicine = QuanteVicine(m0_.data(), m1_.data(), n_.size(), b0, b1, minimo);
    // The counter was stale: rows close to it have gone since it was counted.
    if (vicine < contatore_[b]) {
      contatore_[b] = vicine;
      continue;
    }
    if (!salva(Colonna6(n_[b]))) return false;
    // Every row it represents leaves the batch; the last row fills each hole.
    for (std::size_t k = 0;;) {
      k = ProssimaVicina(m0_.data(), m1_.data(), k, n_.size(), b0, b1, minimo);
      if (k >= n_.size()) break;
      Rimuovi(k);
    }
    if (parziale && n_.size() <= ResiduoLotto) return true;
  }
}

bool LottoDifferenza::ScegliPerCinquine(bool parziale,
                                        const std::function<bool(const Colonna6&)>& salva) {
  for (;;) {
    const std::size_t b = PrimoMassimo();
    if (b >= contatore_.size()) return true;
    if (!salva(Colonna6(n_[b]))) return false;
    // The row and the rows it represents leave in the order of a scan from the first row, each
    // hole taking the last row.
    Vicine(id_[b], vicine_);
    vicine_.push_back(id_[b]);
    while (!vicine_.empty()) {
      auto primo = std::min_element(vicine_.begin(), vicine_.end(), [&](int32_t a, int32_t c) {
        return posizione_[static_cast<size_t>(a)] < posizione_[static_cast<size_t>(c)];
      });
      const std::size_t k = static_cast<std::size_t>(posizione_[static_cast<size_t>(*primo)]);
      *primo = vicine_.back();
      vicine_.pop_back();
      Rimuovi(k);
    }
    if (parziale && n_.size() <= ResiduoLotto) return true;
  }
}

}  // namespace zef
