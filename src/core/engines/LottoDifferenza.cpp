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
  if (Elenchi()) EntraNegliElenchi(c);
}

void LottoDifferenza::Svuota() {
  n_.clear();
  m0_.clear();
  m1_.clear();
  alti_ = 0;
  contatore_.clear();
  slot_.clear();
  posizione_.clear();
  liberi_.clear();
  ordinata_.clear();
  succ_.clear();
  prec_.clear();
  uscente_.clear();
  chiavi_.clear();
  testa_.clear();
  parti_ = 0;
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
  if (Elenchi()) {
    slot_[k] = slot_.back();
    posizione_[static_cast<std::size_t>(slot_[k])] = static_cast<int32_t>(k);
    slot_.pop_back();
  }
}

uint64_t LottoDifferenza::Parte(int32_t r, int i) const {
  const Colonna6& o = ordinata_[static_cast<std::size_t>(r)];
  uint64_t chiave = 0;
  for (int k = 0; k < 6; ++k)
    if (k != i) chiave = chiave << 8 | o[static_cast<std::size_t>(k)];
  return chiave;
}

// The cell of the part: where it stands, or the empty cell where it would go.
std::size_t LottoDifferenza::CellaParte(uint64_t chiave) const {
  const std::size_t maschera = chiavi_.size() - 1;
  std::size_t h = static_cast<std::size_t>((chiave * 0x9E3779B97F4A7C15ull) >> 20) & maschera;
  while (chiavi_[h] != 0 && chiavi_[h] != chiave) h = (h + 1) & maschera;
  return h;
}

// Twice the cells, at most half of them in use.
void LottoDifferenza::Ingrandisci() {
  std::vector<uint64_t> chiavi = std::move(chiavi_);
  std::vector<int32_t> teste = std::move(testa_);
  chiavi_.assign(std::max<std::size_t>(1024, 2 * chiavi.size()), 0);
  testa_.assign(chiavi_.size(), -1);
  for (std::size_t h = 0; h < chiavi.size(); ++h)
    if (chiavi[h] != 0) {
      const std::size_t d = CellaParte(chiavi[h]);
      chiavi_[d] = chiavi[h];
      testa_[d] = teste[h];
    }
}

void LottoDifferenza::EntraNegliElenchi(const Colonna6& c) {
  int32_t r;
  if (!liberi_.empty()) {
    r = liberi_.back();
    liberi_.pop_back();
  } else {
    r = static_cast<int32_t>(ordinata_.size());
    ordinata_.emplace_back();
    posizione_.push_back(0);
    uscente_.push_back(0);
    succ_.resize(succ_.size() + 6, -1);
    prec_.resize(prec_.size() + 6, -1);
  }
  Colonna6& o = ordinata_[static_cast<std::size_t>(r)];
  o = c;
  std::sort(o.begin(), o.end());
  const std::size_t pos = n_.size() - 1;
  slot_.push_back(r);
  posizione_[static_cast<std::size_t>(r)] = static_cast<int32_t>(pos);
  if (2 * (parti_ + 6) > chiavi_.size()) Ingrandisci();
  int32_t vicine = 0;
  for (int i = 0; i < 6; ++i) {
    const uint64_t chiave = Parte(r, i);
    const std::size_t h = CellaParte(chiave);
    if (chiavi_[h] == 0) {
      chiavi_[h] = chiave;
      testa_[h] = -1;
      ++parti_;
    }
    for (int32_t e = testa_[h]; e >= 0; e = succ_[static_cast<std::size_t>(e)]) {
      const int32_t altra = e / 6;
      // A repeated row shares all six parts: counted in the first list only.
      if (i > 0 && ordinata_[static_cast<std::size_t>(altra)][static_cast<std::size_t>(e % 6)] ==
                       o[static_cast<std::size_t>(i)])
        continue;
      ++contatore_[static_cast<std::size_t>(posizione_[static_cast<std::size_t>(altra)])];
      ++vicine;
    }
    const int32_t nodo = 6 * r + i;
    succ_[static_cast<std::size_t>(nodo)] = testa_[h];
    prec_[static_cast<std::size_t>(nodo)] = -1;
    if (testa_[h] >= 0) prec_[static_cast<std::size_t>(testa_[h])] = nodo;
    testa_[h] = nodo;
  }
  contatore_[pos] = 1 + vicine;
}

void LottoDifferenza::EsceDagliElenchi(const std::vector<int32_t>& via) {
  for (int32_t r : via) uscente_[static_cast<std::size_t>(r)] = 1;
  for (int32_t r : via) {
    for (int i = 0; i < 6; ++i) {
      const int32_t nodo = 6 * r + i;
      const auto sn = static_cast<std::size_t>(nodo);
      const uint64_t chiave = Parte(r, i);
      std::size_t h = CellaParte(chiave);
      // Unlinked first: what stays in the list is the rest of the batch and the rows leaving.
      if (prec_[sn] >= 0) {
        succ_[static_cast<std::size_t>(prec_[sn])] = succ_[sn];
      } else {
        testa_[h] = succ_[sn];
      }
      if (succ_[sn] >= 0) prec_[static_cast<std::size_t>(succ_[sn])] = prec_[sn];
      for (int32_t e = testa_[h]; e >= 0; e = succ_[static_cast<std::size_t>(e)]) {
        // A row that repeats r is close to the kept row too, so it leaves as well: every row
        // that stays is met once.
        const int32_t altra = e / 6;
        if (uscente_[static_cast<std::size_t>(altra)]) continue;
        --contatore_[static_cast<std::size_t>(posizione_[static_cast<std::size_t>(altra)])];
      }
      if (testa_[h] < 0) {
        // An empty list leaves the table; the cells after it move back (linear probing).
        const std::size_t maschera = chiavi_.size() - 1;
        chiavi_[h] = 0;
        --parti_;
        for (std::size_t j = (h + 1) & maschera; chiavi_[j] != 0; j = (j + 1) & maschera) {
          const std::size_t casa = CellaParte(chiavi_[j]);
          if (casa == j) continue;
          // CellaParte stopped at the hole h (the first empty cell on its way): move there.
          chiavi_[h] = chiavi_[j];
          testa_[h] = testa_[j];
          chiavi_[j] = 0;
          h = j;
        }
      }
    }
  }
  for (int32_t r : via) {
    uscente_[static_cast<std::size_t>(r)] = 0;
    liberi_.push_back(r);
  }
}

LottoDifferenza::Esito LottoDifferenza::Riduci(bool parziale,
                                               const std::function<bool(const Colonna6&)>& salva,
                                               const std::function<bool()>& cedi,
                                               const std::function<bool(const Colonna6&, std::size_t)>& dopo) {
  const std::size_t n = n_.size();
  // Close rows miss fewer than D numbers of each other: they share at least 7 - D.
  const int minimo = 7 - differenza_;
  // With the lists the counters are already exact; the yields stay where the count has them.
  if (!Elenchi()) std::fill(contatore_.begin(), contatore_.end(), 1);
  int passo = 0;
  for (std::size_t j = 0; j < n; ++j) {
    if (!Elenchi()) ContaVicine(m0_.data(), Alti(), contatore_.data(), j, n, minimo);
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
  std::vector<int32_t> via;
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
    std::size_t uscite = 0;
    if (Elenchi()) {
      via.assign(1, slot_[b]);
      uscente_[static_cast<std::size_t>(slot_[b])] = 1;
      for (int i = 0; i < 6; ++i)
        for (int32_t e = testa_[CellaParte(Parte(slot_[b], i))]; e >= 0;
             e = succ_[static_cast<std::size_t>(e)])
          if (!uscente_[static_cast<std::size_t>(e / 6)]) {
            uscente_[static_cast<std::size_t>(e / 6)] = 1;
            via.push_back(e / 6);
          }
      for (std::size_t k = 0; k < n_.size();)
        if (uscente_[static_cast<std::size_t>(slot_[k])]) {
          Rimuovi(k);
        } else {
          ++k;
        }
      EsceDagliElenchi(via);
      uscite = via.size();
    } else {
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
      uscite = via0.size();
    }
    if (dopo && dopo(tenuta, uscite)) return true;
    if (parziale && n_.size() <= residuo_) return true;
  }
}

}  // namespace zef
