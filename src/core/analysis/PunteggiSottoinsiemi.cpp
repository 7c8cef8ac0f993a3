#include "core/analysis/PunteggiSottoinsiemi.h"

#include <algorithm>

#include "core/engines/SviluppoS.h"

namespace zef {

namespace {

// Above this many entries per table the direct way is taken (only with more than ~60 played
// numbers, which a 48-number game never has).
constexpr std::int64_t kMaxVoci = 40'000'000;
// Subsets between two pauses.
constexpr std::int64_t kPassoPausa = 1 << 16;

// Binomials C(p, s) for p < 91, s <= 6, as a table for the innermost loop.
struct TabellaC {
  std::array<std::array<std::int64_t, 7>, 91> c{};
  TabellaC() {
    for (int p = 0; p < 91; ++p)
      for (int s = 0; s <= 6; ++s)
        c[static_cast<std::size_t>(p)][static_cast<std::size_t>(s)] = Combinazioni(p, s);
  }
};
const TabellaC& C() {
  static const TabellaC t;
  return t;
}

// The exact tallies from the sums of g over the parts: cnt_j = sum_{i>=j} (-1)^(i-j) C(i,j) a_i.
void Inverti(int k, const std::array<std::int64_t, 7>& a, PunteggiSottoinsiemi::Conteggi& cnt) {
  const auto& c = C().c;
  for (int j = 0; j <= k; ++j) {
    std::int64_t v = 0;
    for (int i = j; i <= k; ++i) {
      const std::int64_t termine = c[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] *
                                   a[static_cast<std::size_t>(i)];
      v += ((i - j) & 1) ? -termine : termine;
    }
    cnt[static_cast<std::size_t>(j)] = v;
  }
  for (int j = k + 1; j <= 6; ++j) cnt[static_cast<std::size_t>(j)] = 0;
}

// Positions (in the played list) that a subset must hold, or false when one is not played.
bool PosizioniRichieste(const std::vector<int>& giocati, const std::vector<int>& richiesti,
                        std::vector<int>& pos) {
  pos.clear();
  for (int r : richiesti) {
    const auto it = std::find(giocati.begin(), giocati.end(), r);
    if (it == giocati.end()) return false;
    pos.push_back(static_cast<int>(it - giocati.begin()));
  }
  std::sort(pos.begin(), pos.end());
  pos.erase(std::unique(pos.begin(), pos.end()), pos.end());
  return true;
}

}  // namespace

PunteggiSottoinsiemi::PunteggiSottoinsiemi(std::vector<int> giocati, int k,
                                           const std::uint8_t* righe, std::int64_t colonne)
    : giocati_(std::move(giocati)), k_(std::clamp(k, 1, 6)), righe_(righe), colonne_(colonne) {
  std::sort(giocati_.begin(), giocati_.end());
  giocati_.erase(
      std::remove_if(giocati_.begin(), giocati_.end(), [](int x) { return x < 1 || x > 90; }),
      giocati_.end());
  giocati_.erase(std::unique(giocati_.begin(), giocati_.end()), giocati_.end());
  const int n = static_cast<int>(giocati_.size());
  if (n < k_) return;
  for (int s = 1; s <= k_; ++s)
    if (Combinazioni(n, s) > kMaxVoci) return;
  for (int s = 1; s <= k_; ++s)
    g_[static_cast<std::size_t>(s)].assign(static_cast<std::size_t>(Combinazioni(n, s)), 0);
  std::array<int, 91> posizione;
  posizione.fill(-1);
  for (int i = 0; i < n; ++i)
    posizione[static_cast<std::size_t>(giocati_[static_cast<std::size_t>(i)])] = i;
  const auto& c = C().c;
  for (std::int64_t r = 0; r < colonne_; ++r) {
    const std::uint8_t* riga = righe_ + r * 6;
    std::array<int, 6> p{};
    int m = 0;
    for (int j = 0; j < 6; ++j) {
      const int x = riga[j];
      if (x < 1 || x > 90) continue;
      const int q = posizione[static_cast<std::size_t>(x)];
      if (q < 0 || std::find(p.begin(), p.begin() + m, q) != p.begin() + m) continue;
      // Kept ascending as it grows (a row need not be sorted).
      int w = m++;
      for (; w > 0 && p[static_cast<std::size_t>(w - 1)] > q; --w)
        p[static_cast<std::size_t>(w)] = p[static_cast<std::size_t>(w - 1)];
      p[static_cast<std::size_t>(w)] = q;
    }
    // Every non-empty part of the column's played numbers, up to k of them.
    for (unsigned maschera = 1; maschera < (1u << m); ++maschera) {
      int s = 0;
      std::int64_t rango = 0;
      for (int j = 0; j < m; ++j)
        if (maschera & (1u << j)) {
          ++s;
          rango += c[static_cast<std::size_t>(p[static_cast<std::size_t>(j)])]
                    [static_cast<std::size_t>(s)];
        }
      if (s <= k_) ++g_[static_cast<std::size_t>(s)][static_cast<std::size_t>(rango)];
    }
  }
  tabelle_ = true;
}

std::int64_t PunteggiSottoinsiemi::Totale() const {
  return Combinazioni(static_cast<int>(giocati_.size()), k_);
}

namespace {

// One part U of the numbers chosen so far (positions in the played list): its size and, for
// t = 0..6, sum of C(u_i, i + 1 + t) over its elements ascending: its colex rank once t smaller
// positions join it. The positions are chosen from the largest down, so a new one is always the
// smallest and the next rank is C(x, 1) + sh[1].
struct Parte {
  int s = 0;
  std::array<std::int64_t, 7> sh{};
};

}  // namespace

struct PunteggiSottoinsiemi::Corsa {
  const PunteggiSottoinsiemi& p;
  const Visitatore& visita;
  const Pausa& pausa;
  std::vector<int> sotto;  // required positions below each position: sotto[x] = count < x
  std::int64_t totale = 0, fatti = 0, prossima = 0;
  std::array<int, 6> numeri{};
  bool fermo = false;

  // The largest required position below P, or -1.
  int RichiestoSotto(int P) const {
    for (int x = P - 1; x >= 0; --x)
      if (sotto[static_cast<std::size_t>(x + 1)] != sotto[static_cast<std::size_t>(x)]) return x;
    return -1;
  }

  void Livello(int d, int P, const std::vector<Parte>& parti,
               const std::array<std::int64_t, 7>& a) {
    const int k = p.k_;
    const auto& c = C().c;
    const int R = RichiestoSotto(P);
    const int liberi = k - 1 - d;  // positions still to choose below this one
    if (d == k - 1) {
      // Innermost: y runs over [lo, hi]; the parts are read one after the other, each along
      // consecutive ranks.
      int lo = 0, hi = P - 1;
      if (R >= 0) {
        if (sotto[static_cast<std::size_t>(R)] != 0) return;  // two required left, one place
        lo = hi = R;
      }
      if (lo > hi) return;
      std::array<std::array<std::int64_t, 7>, 91> somma;
      for (int y = lo; y <= hi; ++y) somma[static_cast<std::size_t>(y)] = a;
      for (const Parte& u : parti) {
        const std::size_t s = static_cast<std::size_t>(u.s + 1);
        const std::int32_t* g = p.g_[s].data() + u.sh[1];
        for (int y = lo; y <= hi; ++y) somma[static_cast<std::size_t>(y)][s] += g[y];
      }
      Conteggi cnt{};
      for (int y = hi; y >= lo; --y) {
        numeri[0] = p.giocati_[static_cast<std::size_t>(y)];
        Inverti(k, somma[static_cast<std::size_t>(y)], cnt);
        visita(numeri.data(), cnt);
      }
      fatti += hi - lo + 1;
      if (fatti >= prossima) {
        prossima = fatti + kPassoPausa;
        if (pausa && !pausa(fatti, totale)) fermo = true;
      }
      return;
    }
    std::vector<Parte> nuove;
    nuove.reserve(parti.size() * 2);
    for (int x = P - 1; x >= liberi && !fermo; --x) {
      if (x < R) break;  // a required position would be skipped
      if (sotto[static_cast<std::size_t>(x)] > liberi) continue;
      numeri[static_cast<std::size_t>(liberi)] = p.giocati_[static_cast<std::size_t>(x)];
      nuove = parti;
      std::array<std::int64_t, 7> b = a;
      const auto& cx = c[static_cast<std::size_t>(x)];
      for (const Parte& u : parti) {
        Parte v;
        v.s = u.s + 1;
        for (int t = 0; t < 6; ++t)
          v.sh[static_cast<std::size_t>(t)] =
              cx[static_cast<std::size_t>(t + 1)] + u.sh[static_cast<std::size_t>(t + 1)];
        b[static_cast<std::size_t>(v.s)] +=
            p.g_[static_cast<std::size_t>(v.s)][static_cast<std::size_t>(v.sh[0])];
        nuove.push_back(v);
      }
      Livello(d + 1, x, nuove, b);
    }
  }
};

bool PunteggiSottoinsiemi::Visita(const std::vector<int>& richiesti, const Visitatore& visita,
                                  const Pausa& pausa) const {
  if (!tabelle_) return VisitaDiretta(richiesti, visita, pausa);
  const int n = static_cast<int>(giocati_.size());
  std::vector<int> obbligo;
  if (n < k_ || !PosizioniRichieste(giocati_, richiesti, obbligo)) return true;
  const int r = static_cast<int>(obbligo.size());
  if (r > k_) return true;
  Corsa corsa{*this, visita, pausa, std::vector<int>(static_cast<std::size_t>(n + 1), 0)};
  for (int q : obbligo)
    for (int x = q + 1; x <= n; ++x) ++corsa.sotto[static_cast<std::size_t>(x)];
  corsa.totale = Combinazioni(n - r, k_ - r);
  corsa.prossima = kPassoPausa;
  std::array<std::int64_t, 7> a{};
  a[0] = colonne_;
  corsa.Livello(0, n, {Parte{}}, a);
  return !corsa.fermo;
}

bool PunteggiSottoinsiemi::VisitaDiretta(const std::vector<int>& richiesti,
                                         const Visitatore& visita, const Pausa& pausa) const {
  const int n = static_cast<int>(giocati_.size());
  const int k = k_;
  std::vector<int> obbligo;
  if (n < k || !PosizioniRichieste(giocati_, richiesti, obbligo)) return true;
  std::vector<int> idx(static_cast<std::size_t>(k));
  for (int i = 0; i < k; ++i) idx[static_cast<std::size_t>(i)] = i;
  const std::int64_t totale = Totale();
  std::int64_t fatti = 0;
  std::array<int, 6> numeri{};
  Conteggi cnt{};
  for (;;) {
    bool tiene = true;
    for (int q : obbligo)
      if (std::find(idx.begin(), idx.end(), q) == idx.end()) tiene = false;
    if (tiene) {
      std::array<bool, 91> dentro{};
      for (int i = 0; i < k; ++i) {
        numeri[static_cast<std::size_t>(i)] =
            giocati_[static_cast<std::size_t>(idx[static_cast<std::size_t>(i)])];
        dentro[static_cast<std::size_t>(numeri[static_cast<std::size_t>(i)])] = true;
      }
      cnt.fill(0);
      for (std::int64_t r = 0; r < colonne_; ++r) {
        const std::uint8_t* riga = righe_ + r * 6;
        int punti = 0;
        for (int j = 0; j < 6; ++j) punti += riga[j] <= 90 && dentro[riga[j]];
        ++cnt[static_cast<std::size_t>(std::min(punti, k))];
      }
      visita(numeri.data(), cnt);
    }
    if ((++fatti & 1023) == 0 && pausa && !pausa(fatti, totale)) return false;
    int i = k - 1;
    while (i >= 0 && idx[static_cast<std::size_t>(i)] == n - k + i) --i;
    if (i < 0) break;
    ++idx[static_cast<std::size_t>(i)];
    for (int j = i + 1; j < k; ++j)
      idx[static_cast<std::size_t>(j)] = idx[static_cast<std::size_t>(j - 1)] + 1;
  }
  return true;
}

}  // namespace zef
