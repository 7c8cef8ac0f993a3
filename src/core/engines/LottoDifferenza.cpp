#include "core/engines/LottoDifferenza.h"

#include "core/conditions/core/Misure.h"

namespace zef {

namespace {

std::array<uint64_t, 2> Bit(const Colonna6& c) {
  std::array<uint64_t, 2> m{};
  for (uint8_t x : c) m[x / 64] |= uint64_t{1} << (x % 64);
  return m;
}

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

bool LottoDifferenza::Vicine(const Riga_& a, const Riga_& b) const {
  const int comuni = ContaBit64(a.m[0] & b.m[0]) + ContaBit64(a.m[1] & b.m[1]);
  return 6 - comuni < differenza_;
}

void LottoDifferenza::Aggiungi(const Colonna6& c) {
  Riga_ r;
  r.n = c;
  r.m = Bit(c);
  righe_.push_back(r);
}

LottoDifferenza::Esito LottoDifferenza::Riduci(bool parziale,
                                               const std::function<bool(const Colonna6&)>& salva,
                                               const std::function<bool()>& cedi) {
  const std::size_t n = righe_.size();
  for (Riga_& r : righe_) r.contatore = 1;
  int passo = 0;
  for (std::size_t j = 0; j < n; ++j) {
    Riga_& a = righe_[j];
    for (std::size_t k = j + 1; k < n; ++k)
      if (Vicine(a, righe_[k])) {
        ++a.contatore;
        ++righe_[k].contatore;
      }
    if (++passo > 200) {
      passo = 0;
      if (cedi()) return Esito::Fermata;
    }
  }
  return Scegli(parziale, salva) ? Esito::Completa : Esito::SalvataggioFallito;
}

bool LottoDifferenza::Scegli(bool parziale, const std::function<bool(const Colonna6&)>& salva) {
  for (;;) {
    // The row with the largest counter, the first one on ties.
    std::size_t b = 0;
    int32_t massimo = 0;
    for (std::size_t i = 0; i < righe_.size(); ++i)
      if (righe_[i].contatore > massimo) {
        massimo = righe_[i].contatore;
        b = i;
      }
    if (massimo == 0) return true;
    const Riga_ scelta = righe_[b];
    int32_t vicine = 0;
    for (const Riga_& r : righe_) vicine += Vicine(scelta, r);
    // The counter was stale: rows close to it have gone since it was counted.
    if (vicine < scelta.contatore) {
      righe_[b].contatore = vicine;
      continue;
    }
    if (!salva(scelta.n)) return false;
    // Every row it represents leaves the batch; the last row fills each hole.
    for (std::size_t k = 0; k < righe_.size();) {
      if (Vicine(scelta, righe_[k])) {
        righe_[k] = righe_.back();
        righe_.pop_back();
      } else {
        ++k;
      }
    }
    if (parziale && righe_.size() <= ResiduoLotto) return true;
  }
}

}  // namespace zef
