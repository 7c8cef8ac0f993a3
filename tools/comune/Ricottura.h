#pragma once
// The annealing core of the table search tools: b rows of k positions out of 1..n such that every
// h-set of positions has a row holding at least g of them (and every set of the further guarantees
// the problem lists). A move takes an uncovered set, a row one position short of it, and swaps one
// of the row's other positions for a missing one. With a group of shift m, rows are base rows and
// each stands for its orbit under x -> x + m (mod n), or under the powers of a permutation given
// instead (runs of positions that move together, each in its own cycle); the last rows may stand
// alone (libere), for counts the orbits do not divide. Seeded and repeatable for a given step
// count.
//
// Rows are kept as masks and each set only as its count of rows holding enough of it: a move of x
// to y in a row changes only the sets made of g - 1 other positions of the row, x or y, and h - g
// positions outside the row, so a move costs those few sets, not every set through x and y.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <random>
#include <utility>
#include <vector>

#include "LeggiRighe.h"
#include "Sottoinsiemi.h"

namespace zef::strumenti {

using Maschera = unsigned __int128;

inline bool Dentro(Maschera m, int x) { return (m >> x) & 1; }

inline int Conta(Maschera m) {
  return __builtin_popcountll(static_cast<uint64_t>(m)) +
         __builtin_popcountll(static_cast<uint64_t>(m >> 64));
}

inline int Primo(Maschera m) {
  const auto basso = static_cast<uint64_t>(m);
  return basso ? __builtin_ctzll(basso) : 64 + __builtin_ctzll(static_cast<uint64_t>(m >> 64));
}

// One guarantee: every h-set has a row holding at least g of its positions.
struct Garanzia {
  int g = 0, h = 0;
  int da = 1, fino = 0;      // the positions its sets are made of
  int inizio = 0, fine = 0;  // its h-sets in Problema::bersagli, in lexicographic order
  // A set's colexicographic rank, sum of C(x - 1, i) over its i-th positions x, read sixteen mask
  // bits at a time: pezzi[(c * (h + 1) + a) * 65536 + bits] is what chunk c adds after a positions
  // below it. lessico turns that rank into the lexicographic one.
  std::vector<int32_t> pezzi, lessico;
  std::vector<uint8_t> quanti;     // positions in sixteen bits
  std::vector<int32_t> binomiali;  // C(x - 1, i) at x * (h + 1) + i, for the rank bit by bit

  bool Contiene(int x) const { return x >= da && x <= fino; }

  int Indice(Maschera m) const {
    m >>= da - 1;
    int32_t r = 0;
    for (size_t c = 0, a = 0; m; ++c, m >>= 16) {
      const auto bits = static_cast<uint32_t>(m & 0xffff);
      r += pezzi[((c * static_cast<size_t>(h + 1)) + a) * 65536 + bits];
      a += quanti[bits];
    }
    return inizio + lessico[static_cast<size_t>(r)];
  }

  // The colexicographic rank (from inizio), a few positions' bits at a time: far fewer memory
  // reads than Indice, for the moves' deltas on large problems.
  int Colex(Maschera m) const {
    m >>= da - 1;
    int32_t r = 0;
    for (size_t i = 1; m; ++i, m &= m - 1)
      r += binomiali[static_cast<size_t>(Primo(m)) * static_cast<size_t>(h + 1) + i];
    return inizio + r;
  }
};

struct Problema {
  int n = 0, k = 0, g = 0, h = 0, b = 0;
  std::vector<std::pair<int, int>> altre;  // further guarantees (g, h) the rows must hold
  // Positions (from, to) each guarantee's sets are made of, the code's own first; a guarantee
  // past the end of the list takes 1..n. Guarantees on parts let a table be searched as groups.
  std::vector<std::pair<int, int>> parti;
  std::vector<Maschera> bersagli;  // the sets of every guarantee, the code's own first
  std::vector<Garanzia> garanzie;
  std::vector<int32_t> colex;  // each set's index in the colexicographic order
};

inline void Sottoinsiemi(Problema& p) {
  p.bersagli.clear();
  p.garanzie.clear();
  std::vector<std::vector<int64_t>> binomiali(p.n + 1, std::vector<int64_t>(p.n + 1, 0));
  for (int a = 0; a <= p.n; ++a) {
    binomiali[a][0] = 1;
    for (int c = 1; c <= a; ++c)
      binomiali[a][c] =
          std::min<int64_t>(binomiali[a - 1][c - 1] + binomiali[a - 1][c], INT64_C(1) << 60);
  }
  std::vector<std::pair<int, int>> tutte = {{p.g, p.h}};
  tutte.insert(tutte.end(), p.altre.begin(), p.altre.end());
  for (size_t q = 0; q < tutte.size(); ++q) {
    const auto [g, h] = tutte[q];
    Garanzia gar;
    gar.g = g, gar.h = h;
    gar.fino = p.n;
    if (q < p.parti.size()) gar.da = p.parti[q].first, gar.fino = p.parti[q].second;
    gar.inizio = static_cast<int>(p.bersagli.size());
    PerOgniSottoinsieme(gar.fino - gar.da + 1, h, [&](const std::vector<int>& s) {
      Maschera m = 0;
      for (int x : s) m |= Maschera(1) << (x + gar.da - 1);
      p.bersagli.push_back(m);
    });
    gar.fine = static_cast<int>(p.bersagli.size());
    const int pezzi = (p.n + 1 + 15) / 16;
    gar.pezzi.assign(static_cast<size_t>(pezzi * (h + 1)) * 65536, 0);
    for (int c = 0; c < pezzi; ++c)
      for (int a = 0; a <= h; ++a)
        for (uint32_t bits = 0; bits < 65536; ++bits) {
          if (a + __builtin_popcount(bits) > h) continue;
          int64_t r = 0;
          int i = a;
          for (int j = 0; j < 16; ++j)
            if (bits >> j & 1) {
              const int x = 16 * c + j;
              if (x >= 1 && x <= p.n) r += binomiali[x - 1][++i];
            }
          gar.pezzi[static_cast<size_t>((c * (h + 1) + a)) * 65536 + bits] =
              static_cast<int32_t>(r);
        }
    gar.quanti.resize(65536);
    for (uint32_t bits = 0; bits < 65536; ++bits)
      gar.quanti[bits] = static_cast<uint8_t>(__builtin_popcount(bits));
    gar.binomiali.assign(static_cast<size_t>(p.n + 1) * static_cast<size_t>(h + 1), 0);
    for (int x = 1; x <= p.n; ++x)
      for (int c = 0; c <= h; ++c)
        gar.binomiali[static_cast<size_t>(x) * static_cast<size_t>(h + 1) +
                      static_cast<size_t>(c)] =
            static_cast<int32_t>(std::min<int64_t>(binomiali[x - 1][c], INT32_MAX));
    gar.lessico.assign(static_cast<size_t>(gar.fine - gar.inizio), 0);
    p.colex.resize(static_cast<size_t>(gar.fine));
    for (int t = gar.inizio; t < gar.fine; ++t) {
      int32_t r = 0;
      Maschera m = p.bersagli[static_cast<size_t>(t)] >> (gar.da - 1);
      for (size_t c = 0, a = 0; m; ++c, m >>= 16) {
        const auto bits = static_cast<uint32_t>(m & 0xffff);
        r += gar.pezzi[((c * static_cast<size_t>(h + 1)) + a) * 65536 + bits];
        a += static_cast<size_t>(__builtin_popcount(bits));
      }
      gar.lessico[static_cast<size_t>(r)] = t - gar.inizio;
      p.colex[static_cast<size_t>(t)] = gar.inizio + r;
    }
    p.garanzie.push_back(std::move(gar));
  }
}

struct Ricottura {
  const Problema& p;
  int m = 0, orbita = 1;  // group shift and orbit length
  // When not empty, the group instead: potenze[s][x] is x moved by the s-th power of a permutation
  // of order orbita (see Generatore).
  std::vector<std::vector<int>> potenze;
  // Sets inside esentiDa..esentiA (0: none) count as held: rows added after the search hold them.
  int esentiDa = 0, esentiA = 0;
  int fisse = 0;  // base rows that never change
  // The last libere base rows stand for themselves, not an orbit. Each is still developed into
  // orbita equal rows, so a move costs the same everywhere and the temperature weighs it alike;
  // a set such a row holds is then held orbita times.
  int libere = 0;
  std::vector<Riga> righe;           // base rows
  std::vector<Maschera> sviluppate;  // developed rows
  std::vector<int> coperture, scoperti, posizione;
  // The rows holding each set, at most 2, in the colexicographic order: what a move's delta reads.
  std::vector<uint8_t> quante;
  // When not empty (no group), what each set weighs in a move's change instead of 1.
  std::vector<long long> pesi;
  // When above zero (no group): every position stays in gradoBasso or gradoBasso + 1 rows. At the
  // counting bound a table has no room for a position in fewer rows, so the search stays among
  // rows that could still close. gradi: rows holding each position (Inizia's state, kept by moves).
  int gradoBasso = 0;
  std::vector<int> gradi;
  // When set, called with each new best the searches keep (its count of uncovered sets and its
  // base rows), so a long run's best can be written out before it ends.
  std::function<void(size_t, const std::vector<Riga>&)> allaMigliore;
  // When not empty (no group, no gradoBasso): each base row's class, -1 for none. The rows of a
  // class split the positions classeDa..classeA (a resolvable start), so a move in one of them
  // swaps two of those positions with the row of its class holding the other, and its positions
  // outside that range never move.
  std::vector<int> classe;
  int classeDa = 0, classeA = 0;

  // Whether every class's rows hold each position of classeDa..classeA exactly once.
  bool ClassiDivise() const {
    if (classeDa < 1 || classeA > p.n || classeDa > classeA || classe.size() != righe.size())
      return false;
    std::vector<std::vector<int>> volte;
    for (size_t r = 0; r < righe.size(); ++r) {
      if (classe[r] < 0) continue;
      const auto c = static_cast<size_t>(classe[r]);
      if (volte.size() <= c) volte.resize(c + 1, std::vector<int>(static_cast<size_t>(p.n + 1), 0));
      for (int x : righe[r])
        if (x >= 1 && x <= p.n) ++volte[c][static_cast<size_t>(x)];
    }
    for (const auto& v : volte)
      for (int x = classeDa; x <= classeA; ++x)
        if (v[static_cast<size_t>(x)] != 1) return false;
    return true;
  }

  explicit Ricottura(const Problema& pp) : p(pp) {}

  // One guarantee on every position, 2 <= g < h, no group, no weights: a set is covered exactly
  // when it holds a g-set some row holds, so a move is weighed from the rows holding each g-set and
  // the list of uncovered sets, not from every set the move touches (the same moves, far faster
  // when h - g is large).
  bool PerInsiemiG() const {
    return p.garanzie.size() == 1 && p.g >= 2 && p.g < p.h && p.garanzie[0].da == 1 &&
           p.garanzie[0].fino == p.n && orbita == 1 && pesi.empty() && esentiDa == 0;
  }

  // The group of the powers of a permutation of 1..n (immagine[x], index 0 unused) of order
  // `ordine`; false when its order does not divide that.
  bool Generatore(const std::vector<int>& immagine, int ordine) {
    potenze.assign(static_cast<size_t>(ordine), std::vector<int>(static_cast<size_t>(p.n + 1)));
    for (int x = 0; x <= p.n; ++x) potenze[0][static_cast<size_t>(x)] = x;
    for (int e = 1; e < ordine; ++e)
      for (int x = 1; x <= p.n; ++x)
        potenze[static_cast<size_t>(e)][static_cast<size_t>(x)] = immagine[static_cast<size_t>(
            potenze[static_cast<size_t>(e - 1)][static_cast<size_t>(x)])];
    for (int x = 1; x <= p.n; ++x)
      if (immagine[static_cast<size_t>(
              potenze[static_cast<size_t>(ordine - 1)][static_cast<size_t>(x)])] != x) {
        potenze.clear();
        return false;
      }
    orbita = ordine;
    return true;
  }

  // Base rows that stand for orbits, and all of them.
  int Orbite() const { return (p.b - libere) / orbita; }
  int Basi() const { return Orbite() + libere; }
  bool Libera(int r) const { return r >= Orbite(); }
  // Where s steps of the group take x in base row r.
  int Immagine(int r, int x, int s) const { return Libera(r) ? x : Sposta(x, s); }
  // Developed rows that are copies of a free row's first.
  bool Copia(int rs) const { return rs % orbita != 0 && Libera(rs / orbita); }

  int Sposta(int x, int s) const {
    if (!potenze.empty()) return potenze[static_cast<size_t>(s)][static_cast<size_t>(x)];
    return m ? (x - 1 + s * m) % p.n + 1 : x;
  }
  // The position that s steps of the group take to y.
  int Indietro(int y, int s) const {
    if (!potenze.empty()) return Sposta(y, (orbita - s % orbita) % orbita);
    return m ? (y - 1 - s * m + p.n * orbita) % p.n + 1 : y;
  }

  bool Esente(int t) const {
    if (esentiDa == 0) return false;
    const Maschera oltre =
        p.bersagli[static_cast<size_t>(t)] &
        ~(((Maschera(1) << (esentiA + 1)) - 1) ^ ((Maschera(1) << esentiDa) - 1));
    return oltre == 0;
  }

  // Positions a set's row must hold.
  int Soglia(int t) const {
    for (const Garanzia& gar : p.garanzie)
      if (t < gar.fine) return gar.g;
    return 0;
  }

  void Segna(int t, int d, int rs) {
    const int prima = coperture[t];
    coperture[t] += d;
    if (tieniPerdite) {
      // a set one row alone holds counts in that row's losses: it enters or leaves them here
      if (prima == 1 && chi[static_cast<size_t>(t)] != 0)
        Tieni(chi[static_cast<size_t>(t)] - 1, t, -1);
      chi[static_cast<size_t>(t)] ^= rs + 1;
      if (coperture[t] == 1 && chi[static_cast<size_t>(t)] != 0)
        Tieni(chi[static_cast<size_t>(t)] - 1, t, +1);
    }
    quante[static_cast<size_t>(p.colex[static_cast<size_t>(t)])] =
        static_cast<uint8_t>(std::min(coperture[t], 2));
    if (prima == 0 && coperture[t] > 0) {
      const int i = posizione[t], ultimo = scoperti.back();
      scoperti[i] = ultimo;
      posizione[ultimo] = i;
      scoperti.pop_back();
      posizione[t] = -1;
    } else if (prima > 0 && coperture[t] == 0) {
      posizione[t] = static_cast<int>(scoperti.size());
      scoperti.push_back(t);
    }
  }

  // Random rows up to Basi() base rows.
  void Completa(std::mt19937_64& rng) {
    const int base = Basi();
    std::uniform_int_distribution<int> qualsiasi(1, p.n);
    while (static_cast<int>(righe.size()) < base) {
      Riga r;
      while (static_cast<int>(r.size()) < p.k) {
        const int x = qualsiasi(rng);
        if (std::find(r.begin(), r.end(), x) == r.end()) r.push_back(x);
      }
      righe.push_back(r);
    }
  }

  void Inizia() {
    const int T = static_cast<int>(p.bersagli.size());
    sviluppate.clear();
    for (size_t r = 0; r < righe.size(); ++r)
      for (int s = 0; s < orbita; ++s) {
        Maschera mr = 0;
        for (int x : righe[r]) mr |= Maschera(1) << Immagine(static_cast<int>(r), x, s);
        sviluppate.push_back(mr);
      }
    coperteStantie = false;
    coperture.assign(T, 0);
    posizione.assign(T, -1);
    scoperti.clear();
    for (const Garanzia& gar : p.garanzie)
      for (int t = gar.inizio; t < gar.fine; ++t) {
        for (Maschera mr : sviluppate)
          if (Conta(mr & p.bersagli[t]) >= gar.g) ++coperture[t];
        if (Esente(t)) ++coperture[t];
        if (!coperture[t]) {
          posizione[t] = static_cast<int>(scoperti.size());
          scoperti.push_back(t);
        }
      }
    gradi.assign(static_cast<size_t>(p.n + 1), 0);
    for (Maschera mr : sviluppate)
      for (Maschera r = mr; r; r &= r - 1) ++gradi[static_cast<size_t>(Primo(r))];
    quante.assign(static_cast<size_t>(T), 0);
    for (int t = 0; t < T; ++t)
      quante[static_cast<size_t>(p.colex[static_cast<size_t>(t)])] =
          static_cast<uint8_t>(std::min(coperture[t], 2));
    nelle.clear();
    if (p.garanzie.size() == 1 && p.g < p.h) {
      binG.assign(static_cast<size_t>(p.n + 1) * static_cast<size_t>(p.g + 1), 0);
      for (int x = 1; x <= p.n; ++x)
        for (int i = 0; i <= p.g; ++i) {
          int64_t c = 1;
          for (int j = 0; j < i; ++j) c = c * (x - 1 - j) / (j + 1);
          binG[static_cast<size_t>(x * (p.g + 1) + i)] =
              static_cast<int32_t>(std::max<int64_t>(c, 0));
        }
      int64_t gInsiemi = 1;
      for (int j = 0; j < p.g; ++j) gInsiemi = gInsiemi * (p.n - j) / (j + 1);
      nelle.assign(static_cast<size_t>(gInsiemi), 0);
      for (Maschera mr : sviluppate)
        PerOgniG(mr, p.g, [&](Maschera a) { ++nelle[static_cast<size_t>(RangoG(a, p.g))]; });
      conY.assign(static_cast<size_t>(p.n + 1), {});
      postoY.assign(static_cast<size_t>(T) * static_cast<size_t>(p.h), -1);
      for (int t : scoperti) PerPunto(t, true);
    }
    if (tieniPerdite) AvviaPerdite();
  }

  // For each guarantee, the sets a move of x to y in row mr can change, as the part they share
  // without x and y: g - 1 positions of the row other than x and h - g outside the row and y. With
  // x added the row held exactly g of the set before the move; with y it holds g after.
  template <typename F>
  void PerOgniCambio(Maschera mr, int x, int y, F&& f) {
    // As masks: walking lists of positions and building each subset as a vector cost more than
    // the sets themselves. Callers sum or sort what they get, so the order does not matter.
    const Maschera xy = (Maschera(1) << x) | (Maschera(1) << y);
    const Maschera dentro = mr & ~xy, fuori = ~mr & ~xy;
    for (const Garanzia& gar : p.garanzie) {
      if (!gar.Contiene(x) && !gar.Contiene(y)) continue;
      const Maschera parte = ((Maschera(1) << (gar.fino - gar.da + 1)) - 1) << gar.da;
      parti.clear();
      resti.clear();
      PerOgniG(dentro & parte, gar.g - 1, [&](Maschera a) { parti.push_back(a); });
      PerOgniG(fuori & parte, gar.h - gar.g, [&](Maschera r) { resti.push_back(r); });
      for (Maschera a : parti)
        for (Maschera r : resti) f(gar, a | r);
    }
  }

  // DeltaUna with one guarantee on 1..n and h - g at most 2 (the usual searches; with more, the
  // sums cost more than they save). A touched set is A, the g positions the row holds of it (x or
  // y with g - 1 others), and q = h - g positions outside: its rank is what each position of A adds
  // at its place among them, from sums kept per A, plus what the outside ones add, so each set
  // costs a few additions instead of being ranked afresh. The counts are read by that rank; a
  // weight only for a set that changes.
  long long DeltaTutta(int rs, int x, int y) {
    const Garanzia& gar = p.garanzie[0];
    const int g = gar.g, q = gar.h - gar.g;
    const auto h1 = static_cast<size_t>(gar.h + 1);
    const Maschera bx = Maschera(1) << x, by = Maschera(1) << y;
    const Maschera mr = sviluppate[static_cast<size_t>(rs)];
    const Maschera tutte = ((Maschera(1) << p.n) - 1) << 1;
    int zs[128], nz = 0;
    if (q > 0)
      for (Maschera f = tutte & ~mr & ~(bx | by); f; f &= f - 1) zs[nz++] = Primo(f);
    const int32_t* bin = gar.binomiali.data();  // C(z - 1, i) at z * (h + 1) + i
    const auto C = [&](int z, int i) {
      return bin[static_cast<size_t>(z) * h1 + static_cast<size_t>(i)];
    };
    long long d = 0;
    int jz[128], el[16];
    int32_t cum[3][17];  // cum[s][j]: the first j positions of A, each s places further up
    PerOgniG(mr & ~(bx | by), g - 1, [&](Maschera a) {
      for (int verso = 0; verso < 2; ++verso) {
        const Maschera A = a | (verso == 0 ? bx : by);
        int ne = 0;
        for (Maschera f = A; f; f &= f - 1) el[ne++] = Primo(f);
        for (int t = 0; t <= q; ++t) {
          cum[t][0] = 0;
          for (int j = 0; j < g; ++j) cum[t][j + 1] = cum[t][j] + C(el[j], j + 1 + t);
        }
        for (int i = 0; i < nz; ++i) jz[i] = Conta(A & ((Maschera(1) << zs[i]) - 1));
        const auto foglia = [&](int32_t r) {
          const uint8_t c = quante[static_cast<size_t>(r)];
          if (verso == 0 ? c != 1 : c != 0) return;
          const long long w =
              pesi.empty() ? 1 : pesi[static_cast<size_t>(gar.lessico[static_cast<size_t>(r)])];
          d += verso == 0 ? w : -w;
        };
        if (q == 0) {
          foglia(cum[0][g]);
        } else if (q == 1) {
          for (int i = 0; i < nz; ++i) {
            const int j = jz[i];
            foglia(cum[0][j] + C(zs[i], j + 1) + cum[1][g] - cum[1][j]);
          }
        } else if (q == 2) {
          for (int i = 0; i < nz; ++i) {
            const int j1 = jz[i];
            const int32_t primo = cum[0][j1] + C(zs[i], j1 + 1) - cum[1][j1] + cum[2][g];
            for (int i2 = i + 1; i2 < nz; ++i2) {
              const int j2 = jz[i2];
              foglia(primo + cum[1][j2] + C(zs[i2], j2 + 2) - cum[2][j2]);
            }
          }
        }
      }
    });
    return d;
  }

  // Change in uncovered sets when developed row rs loses x and gains y.
  long long DeltaUna(int rs, int x, int y) {
    long long d = 0;
    const Maschera bx = Maschera(1) << x, by = Maschera(1) << y;
    if (PerInsiemiG()) {
      const Maschera dopo = (sviluppate[rs] & ~bx) | by;
      for (int t : conY[static_cast<size_t>(y)])
        if (Conta(dopo & p.bersagli[static_cast<size_t>(t)]) >= p.g) --d;
      return d + Scoperte(sviluppate[rs], x, y, nullptr);
    }
    if (p.garanzie.size() == 1 && p.garanzie[0].da == 1 && p.garanzie[0].fino == p.n && p.g <= 16 &&
        p.h - p.g <= 2)
      return DeltaTutta(rs, x, y);
    if (pesi.empty()) {
      PerOgniCambio(sviluppate[rs], x, y, [&](const Garanzia& gar, Maschera c) {
        if (gar.Contiene(x) && quante[static_cast<size_t>(gar.Colex(c | bx))] == 1) ++d;
        if (gar.Contiene(y) && quante[static_cast<size_t>(gar.Colex(c | by))] == 0) --d;
      });
      return d;
    }
    PerOgniCambio(sviluppate[rs], x, y, [&](const Garanzia& gar, Maschera c) {
      if (gar.Contiene(x)) {
        const int perso = gar.Indice(c | bx);
        if (coperture[perso] == 1) d += pesi.empty() ? 1 : pesi[perso];
      }
      if (gar.Contiene(y)) {
        const int preso = gar.Indice(c | by);
        if (coperture[preso] == 0) d -= pesi.empty() ? 1 : pesi[preso];
      }
    });
    return d;
  }

  // The general way (the counts kept: pesi not empty) with one guarantee on 1..n, a move of x out
  // of developed row rs split so that every y costs only a look at the few uncovered sets: the
  // weight it loses whatever y comes in (perdita), and per position z what of that a set through z
  // keeps (perZ), so the move to y changes the weight by perdita - perZ[y] - Guadagno(rs, x, y);
  // conta and perZConta the same with each set weighing one.
  bool PerditeDivise() const {
    return p.garanzie.size() == 1 && p.garanzie[0].da == 1 && p.garanzie[0].fino == p.n &&
           !pesi.empty();
  }
  void Perdite(int rs, int x, long long& perdita, std::vector<long long>& perZ, long long& conta,
               std::vector<long long>& perZConta) {
    const Garanzia& gar = p.garanzie[0];
    const Maschera mr = sviluppate[static_cast<size_t>(rs)], bx = Maschera(1) << x;
    const Maschera esterne = ~mr & (((Maschera(1) << p.n) - 1) << 1);
    perZ.assign(static_cast<size_t>(p.n + 1), 0);
    perZConta.assign(static_cast<size_t>(p.n + 1), 0);
    perdita = conta = 0;
    // the outside parts once, not again for every part of the row
    resti.clear();
    PerOgniG(esterne, p.h - p.g, [&](Maschera r) { resti.push_back(r); });
    PerOgniG(mr & ~bx, p.g - 1, [&](Maschera a) {
      for (Maschera r : resti) {
        const int t = gar.Indice(a | r | bx);
        if (coperture[static_cast<size_t>(t)] != 1) continue;
        const long long w = pesi[static_cast<size_t>(t)];
        perdita += w;
        ++conta;
        for (Maschera z = r; z; z &= z - 1) {
          perZ[static_cast<size_t>(Primo(z))] += w;
          ++perZConta[static_cast<size_t>(Primo(z))];
        }
      }
    });
  }
  // With tieniPerdite (set before Inizia, or then AvviaPerdite): what Perdite gives for each row
  // and position, kept as sets pass from row to row instead of summed afresh for every move weighed
  // (the tabu search weighs the same rows step after step). A set one row alone holds is found
  // from chi, the xor of row + 1 over the rows that hold it. The weights of such sets do not
  // change while they stay held (only uncovered sets gain weight); anything else that changes
  // weights calls DimenticaPerdite.
  bool tieniPerdite = false;
  void AvviaPerdite() {
    const Garanzia& gar = p.garanzie[0];
    chi.assign(p.bersagli.size(), 0);
    for (size_t r = 0; r < sviluppate.size(); ++r) {
      const Maschera mr = sviluppate[r];
      const Maschera esterne = ~mr & (((Maschera(1) << p.n) - 1) << 1);
      // every set the row holds, once: the j positions of the row it has and h - j others
      for (int j = p.g; j <= std::min(p.k, p.h); ++j)
        PerOgniG(mr, j, [&](Maschera a) {
          PerOgniG(esterne, p.h - j, [&](Maschera q) {
            chi[static_cast<size_t>(gar.Indice(a | q))] ^= static_cast<int>(r) + 1;
          });
        });
    }
    DimenticaPerdite();
  }
  void DimenticaPerdite() {
    const size_t celle = sviluppate.size() * static_cast<size_t>(p.n + 1);
    perditeValide.assign(celle, 0);
    perditaTenuta.resize(celle);
    contaTenuta.resize(celle);
    perZTenuta.resize(celle * static_cast<size_t>(p.n + 1));
    perZContaTenuta.resize(celle * static_cast<size_t>(p.n + 1));
  }
  // Perdite(rs, x, ...) from what is kept: perZ and perZConta point at n + 1 counts.
  void PerditeTenute(int rs, int x, long long& perdita, const long long*& perZ, long long& conta,
                     const long long*& perZConta) {
    const size_t c =
        static_cast<size_t>(rs) * static_cast<size_t>(p.n + 1) + static_cast<size_t>(x);
    const size_t z0 = c * static_cast<size_t>(p.n + 1);
    if (!perditeValide[c]) {
      Perdite(rs, x, perditaTenuta[c], zTemp, contaTenuta[c], zContaTemp);
      std::copy(zTemp.begin(), zTemp.end(), perZTenuta.begin() + static_cast<std::ptrdiff_t>(z0));
      std::copy(zContaTemp.begin(), zContaTemp.end(),
                perZContaTenuta.begin() + static_cast<std::ptrdiff_t>(z0));
      perditeValide[c] = 1;
    }
    perdita = perditaTenuta[c];
    conta = contaTenuta[c];
    perZ = perZTenuta.data() + z0;
    perZConta = perZContaTenuta.data() + z0;
  }

  // What a move gains, from the uncovered sets (the tabu search sums it for all moves of a row at
  // once).
  long long Guadagno(int rs, int x, int y, bool pesate) const {
    const Maschera mr = sviluppate[static_cast<size_t>(rs)];
    long long guadagno = 0;
    for (int t : scoperti) {
      const Maschera mt = p.bersagli[static_cast<size_t>(t)];
      if (Dentro(mt, y) && !Dentro(mt, x) && Conta(mt & mr) == p.g - 1)
        guadagno += pesate ? pesi[static_cast<size_t>(t)] : 1;
    }
    return guadagno;
  }

  void ScambiaUna(int rs, int x, int y) {
    const Maschera bx = Maschera(1) << x, by = Maschera(1) << y;
    if (PerInsiemiG()) {
      // the same order of the list as below: the sets left uncovered appended in index order, then
      // the sets now covered taken out in index order
      const Maschera prima = sviluppate[rs], dopo = (prima & ~bx) | by;
      perse.clear();
      prese.clear();
      Scoperte(prima, x, y, &perse);
      for (int t : conY[static_cast<size_t>(y)])
        if (Conta(dopo & p.bersagli[static_cast<size_t>(t)]) >= p.g) prese.push_back(t);
      std::sort(perse.begin(), perse.end());
      std::sort(prese.begin(), prese.end());
      for (int t : perse) {
        posizione[t] = static_cast<int>(scoperti.size());
        scoperti.push_back(t);
        PerPunto(t, true);
      }
      for (int t : prese) {
        const int i = posizione[t], ultimo = scoperti.back();
        scoperti[i] = ultimo;
        posizione[ultimo] = i;
        scoperti.pop_back();
        posizione[t] = -1;
        PerPunto(t, false);
      }
      PerOgniG(prima & ~bx, p.g - 1, [&](Maschera a) {
        --nelle[static_cast<size_t>(RangoG(a | bx, p.g))];
        ++nelle[static_cast<size_t>(RangoG(a | by, p.g))];
      });
      sviluppate[rs] = dopo;
      coperteStantie = true;
      return;
    }
    perse.clear();
    prese.clear();
    PerOgniCambio(sviluppate[rs], x, y, [&](const Garanzia& gar, Maschera c) {
      if (gar.Contiene(x)) perse.push_back(gar.Indice(c | bx));
      if (gar.Contiene(y)) prese.push_back(gar.Indice(c | by));
    });
    // in index order, so the list of uncovered sets evolves the same whatever the enumeration
    std::sort(perse.begin(), perse.end());
    std::sort(prese.begin(), prese.end());
    for (int t : perse) Segna(t, -1, rs);
    for (int t : prese) Segna(t, +1, rs);
    sviluppate[rs] = (sviluppate[rs] & ~bx) | by;
    if (tieniPerdite)
      std::fill_n(perditeValide.begin() + static_cast<std::ptrdiff_t>(rs) * (p.n + 1), p.n + 1,
                  uint8_t{0});
  }

  // The whole orbit moves; exact delta by applying and undoing when the group is on.
  long long Delta(int r, int x, int y) {
    if (orbita == 1) return DeltaUna(r, x, y);
    const int prima = static_cast<int>(scoperti.size());
    Scambia(r, x, y);
    const int dopo = static_cast<int>(scoperti.size());
    Scambia(r, y, x);
    return dopo - prima;
  }

  void Scambia(int r, int x, int y) {
    for (int s = 0; s < orbita; ++s)
      ScambiaUna(r * orbita + s, Immagine(r, x, s), Immagine(r, y, s));
    for (int& q : righe[r])
      if (q == x) q = y;
    if (!gradi.empty())
      gradi[static_cast<size_t>(x)] -= orbita, gradi[static_cast<size_t>(y)] += orbita;
  }

  // With gradoBasso set (no group): moves a position from its fullest to its emptiest rows, each
  // time in the free row that leaves the fewest sets uncovered, until every position is in
  // gradoBasso or gradoBasso + 1 rows. False when the fixed rows alone hold a position too often.
  bool Equilibra() {
    if (gradoBasso <= 0 || orbita != 1) return false;
    const long long posti = static_cast<long long>(righe.size()) * p.k;
    if (posti < static_cast<long long>(p.n) * gradoBasso ||
        posti > static_cast<long long>(p.n) * (gradoBasso + 1))
      return false;
    while (true) {
      int alto = 1, basso = 1;
      for (int q = 1; q <= p.n; ++q) {
        if (gradi[static_cast<size_t>(q)] > gradi[static_cast<size_t>(alto)]) alto = q;
        if (gradi[static_cast<size_t>(q)] < gradi[static_cast<size_t>(basso)]) basso = q;
      }
      if (gradi[static_cast<size_t>(alto)] <= gradoBasso + 1 &&
          gradi[static_cast<size_t>(basso)] >= gradoBasso)
        return true;
      // one of them is out of range; the other side takes the position furthest the other way
      int scelta = -1;
      long long miglior = 0;
      for (int r = fisse; r < static_cast<int>(righe.size()); ++r) {
        if (!Dentro(sviluppate[static_cast<size_t>(r)], alto) ||
            Dentro(sviluppate[static_cast<size_t>(r)], basso))
          continue;
        const long long d = DeltaUna(r, alto, basso);
        if (scelta < 0 || d < miglior) scelta = r, miglior = d;
      }
      if (scelta < 0) return false;
      Scambia(scelta, alto, basso);
    }
  }

  // Developed rows that hold some set no other row holds (Inizia's state), a free row's copies
  // left out.
  std::vector<bool> Necessarie() const {
    std::vector<bool> out(sviluppate.size(), false);
    std::vector<size_t> tengono;
    for (const Garanzia& gar : p.garanzie)
      for (int t = gar.inizio; t < gar.fine; ++t) {
        if (coperture[t] > orbita) continue;
        tengono.clear();
        for (size_t r = 0; r < sviluppate.size() && tengono.size() < 2; ++r)
          if (!Copia(static_cast<int>(r)) && Conta(sviluppate[r] & p.bersagli[t]) >= gar.g)
            tengono.push_back(r);
        if (tengono.size() == 1 && !Esente(t)) out[tengono[0]] = true;
      }
    std::vector<bool> distinte;
    for (size_t r = 0; r < sviluppate.size(); ++r)
      if (!Copia(static_cast<int>(r))) distinte.push_back(out[r]);
    return distinte;
  }

  // Rows developed under the group (the rows themselves without it), in base-row order, each free
  // row once.
  std::vector<Riga> Sviluppate(const std::vector<Riga>& base) const {
    std::vector<Riga> tutte;
    for (size_t r = 0; r < base.size(); ++r)
      for (int sh = 0; sh < (Libera(static_cast<int>(r)) ? 1 : orbita); ++sh) {
        Riga d;
        for (int x : base[r]) d.push_back(Sposta(x, sh));
        std::sort(d.begin(), d.end());
        tutte.push_back(d);
      }
    return tutte;
  }

 private:
  // Colexicographic rank of a set of q positions.
  int RangoG(Maschera insieme, int q) const {
    int32_t r = 0;
    for (int i = 1; insieme && i <= q; ++i, insieme &= insieme - 1)
      r += binG[static_cast<size_t>(Primo(insieme) * (p.g + 1) + i)];
    return r;
  }

  // Every q-subset of the positions of m.
  template <typename F>
  static void PerOgniG(Maschera insieme, int q, F&& f) {
    int pos[128], c = 0;
    for (Maschera r = insieme; r; r &= r - 1) pos[c++] = Primo(r);
    int idx[16];
    for (int i = 0; i < q; ++i) idx[i] = i;
    if (q > c) return;
    while (true) {
      Maschera a = 0;
      for (int i = 0; i < q; ++i) a |= Maschera(1) << pos[idx[i]];
      f(a);
      int j = q - 1;
      while (j >= 0 && idx[j] == c - q + j) --j;
      if (j < 0) return;
      ++idx[j];
      for (int t = j + 1; t < q; ++t) idx[t] = idx[t - 1] + 1;
    }
  }

  // The sets that row mr alone covers and that no row covers once x leaves it for y: a g-set of the
  // row through x that no other row holds, and h - g positions outside the row and y such that
  // every g-set of the whole is in no row. Each such set holds only one g-set of the row, so none
  // comes twice. Counted, and with out, listed by index.
  int Scoperte(Maschera mr, int x, int y, std::vector<int>* out) {
    int conta = 0;
    const Maschera bx = Maschera(1) << x, fuoriRiga = ~(mr | (Maschera(1) << y));
    livelli.resize(static_cast<size_t>(p.h + 1));
    PerOgniG(mr & ~bx, p.g - 1, [&](Maschera a) {
      const Maschera tau = a | bx;
      if (nelle[static_cast<size_t>(RangoG(tau, p.g))] != 1) return;
      std::vector<int>& primi = livelli[0];
      primi.clear();
      for (int z = 1; z <= p.n; ++z) {
        if (!Dentro(fuoriRiga, z)) continue;
        const Maschera bz = Maschera(1) << z;
        bool libero = true;
        PerOgniG(tau, p.g - 1, [&](Maschera b) {
          if (libero && nelle[static_cast<size_t>(RangoG(b | bz, p.g))] != 0) libero = false;
        });
        if (libero) primi.push_back(z);
      }
      Estendi(tau, 0, p.h - p.g, conta, out);
    });
    return conta;
  }

  // livelli[l]: the positions that may still join insieme, each with every g-set it makes with
  // insieme in no row; joining z keeps those w that also make none with z.
  void Estendi(Maschera insieme, size_t l, int restano, int& conta, std::vector<int>* out) {
    const std::vector<int>& qui = livelli[l];
    if (static_cast<int>(qui.size()) < restano) return;
    for (size_t i = 0; i < qui.size(); ++i) {
      const Maschera con = insieme | (Maschera(1) << qui[i]);
      if (restano == 1) {
        ++conta;
        if (out) out->push_back(p.garanzie[0].Indice(con));
        continue;
      }
      std::vector<int>& dopo = livelli[l + 1];
      dopo.clear();
      const Maschera bz = Maschera(1) << qui[i];
      for (size_t j = i + 1; j < qui.size(); ++j) {
        const Maschera bw = Maschera(1) << qui[j];
        bool libero = true;
        PerOgniG(insieme, p.g - 2, [&](Maschera b) {
          if (libero && nelle[static_cast<size_t>(RangoG(b | bz | bw, p.g))] != 0) libero = false;
        });
        if (libero) dopo.push_back(qui[j]);
      }
      Estendi(con, l + 1, restano - 1, conta, out);
    }
  }

  std::vector<int> chi;  // see tieniPerdite
  std::vector<uint8_t> perditeValide;
  std::vector<long long> perditaTenuta, contaTenuta, perZTenuta, perZContaTenuta, zTemp, zContaTemp;

  // Set t, which row r alone holds, enters (verso +1) or leaves (-1) the kept losses of r: it
  // counts for each position x of r in it when r holds exactly g of it (a set the row holds more
  // of stays held when one position leaves).
  void Tieni(int r, int t, int verso) {
    const Maschera mr = sviluppate[static_cast<size_t>(r)], mt = p.bersagli[static_cast<size_t>(t)];
    if (Conta(mr & mt) != p.g) return;
    const long long w = pesi[static_cast<size_t>(t)] * verso;
    const size_t riga = static_cast<size_t>(r) * static_cast<size_t>(p.n + 1);
    for (Maschera xs = mr & mt; xs; xs &= xs - 1) {
      const size_t c = riga + static_cast<size_t>(Primo(xs));
      if (!perditeValide[c]) continue;
      perditaTenuta[c] += w;
      contaTenuta[c] += verso;
      const size_t z0 = c * static_cast<size_t>(p.n + 1);
      for (Maschera z = mt & ~mr; z; z &= z - 1) {
        perZTenuta[z0 + static_cast<size_t>(Primo(z))] += w;
        perZContaTenuta[z0 + static_cast<size_t>(Primo(z))] += verso;
      }
    }
  }

  std::vector<int> nelle;  // rows holding each g-set, by colexicographic rank
  std::vector<int32_t> binG;
  std::vector<std::vector<int>> livelli;
  // The uncovered sets through each position, and where each set stands in its positions' lists:
  // a move to y can only cover sets through y.
  std::vector<std::vector<int>> conY;
  std::vector<int> postoY;

  void PerPunto(int t, bool entra) {
    int j = 0;
    for (Maschera r = p.bersagli[static_cast<size_t>(t)]; r; r &= r - 1, ++j) {
      std::vector<int>& lista = conY[static_cast<size_t>(Primo(r))];
      const size_t qui = static_cast<size_t>(t) * static_cast<size_t>(p.h) + static_cast<size_t>(j);
      if (entra) {
        postoY[qui] = static_cast<int>(lista.size());
        lista.push_back(t);
        continue;
      }
      // the last set of the list takes t's place; its own slot for this position moves with it
      const int ultimo = lista.back();
      const int pos = postoY[qui];
      lista[static_cast<size_t>(pos)] = ultimo;
      int k = 0;
      for (Maschera u = p.bersagli[static_cast<size_t>(ultimo)]; u; u &= u - 1, ++k)
        if (Primo(u) == Primo(r))
          postoY[static_cast<size_t>(ultimo) * static_cast<size_t>(p.h) + static_cast<size_t>(k)] =
              pos;
      lista.pop_back();
    }
  }

 public:
  bool coperteStantie = false;  // coperture out of date after moves weighed by g-sets

 private:
  std::vector<int> perse, prese;
  std::vector<Maschera> parti, resti;
};

struct EsitoRicottura {
  size_t migliore = 0;              // fewest uncovered sets seen
  std::vector<Riga> righeMigliori;  // base rows at that point
  long long passi = 0;              // steps taken
};

// After a step: a new best is kept (and with traccia printed); ripristino steps without one and
// the search goes back to the best rows.
inline void TieniIlMigliore(Ricottura& s, EsitoRicottura& e, long long passo,
                            long long& ultimoMiglioramento, long long ripristino, bool traccia) {
  if (s.scoperti.size() < e.migliore) {
    e.migliore = s.scoperti.size();
    e.righeMigliori = s.righe;
    ultimoMiglioramento = passo;
    if (traccia) std::fprintf(stderr, "passo %lld: %zu scoperti\n", passo, e.migliore);
    if (s.allaMigliore) s.allaMigliore(e.migliore, e.righeMigliori);
  }
  if (passo - ultimoMiglioramento > ripristino) {
    // stuck: warm up from the best state found
    s.righe = e.righeMigliori;
    s.Inizia();
    ultimoMiglioramento = passo;
  }
}

// Anneals from the rows in s (Inizia already called) for at most passi steps or secondi seconds
// of work (0: no time limit); on success s holds the covering rows. traccia prints each new best
// to stderr. The temperature goes from t0 to t1 geometrically over each run of ciclo steps and then
// starts again at t0 (t1 < 0: t0 throughout). pesata (no group): a set that a refused move aimed at
// weighs one more from then on, so that sets long left out pull harder. After ripristino steps
// without a new best the search goes back to the best rows (the weights stay). soglia: threshold
// accepting instead, a move taken whenever it adds fewer than t uncovered sets (t per row of an
// orbit), so that at t above 1 every move that loses one set is taken, not one in e^(1 / t).
inline EsitoRicottura Ricuoci(Ricottura& s, std::mt19937_64& rng, long long passi, double t0,
                              double secondi, bool traccia, double t1 = -1, long long ciclo = 0,
                              bool pesata = false, long long ripristino = 20000000LL,
                              bool soglia = false) {
  const Problema& p = s.p;
  const int base = s.Basi();
  std::uniform_real_distribution<double> u(0.0, 1.0);
  EsitoRicottura e;
  e.migliore = s.scoperti.size();
  e.righeMigliori = s.righe;
  std::vector<int> candidati, ys, xs;
  double t = t0;
  const bool raffredda = t1 > 0 && ciclo > 0;
  const double fattore = raffredda ? std::pow(t1 / t0, 1.0 / static_cast<double>(ciclo)) : 1.0;
  long long ultimoMiglioramento = 0;
  if (pesata && s.orbita == 1) {
    // weighed moves read the counts, which moves weighed by g-sets (Equilibra's) leave stale
    if (s.coperteStantie) s.Inizia();
    s.pesi.assign(p.bersagli.size(), 1);
  }
  // the starting count too, so a run that never beats it does not look hung
  if (traccia) std::fprintf(stderr, "inizio: %zu scoperti\n", e.migliore);
  const auto inizio = std::chrono::steady_clock::now();
  long long passo = 0;
  for (; passo < passi && !s.scoperti.empty(); ++passo) {
    if (secondi > 0 && (passo & 0xff) == 0 &&
        std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count() > secondi)
      break;
    if (raffredda) t = passo % ciclo == 0 ? t0 : t * fattore;
    const int bt = s.scoperti[rng() % s.scoperti.size()];
    const Maschera mt = p.bersagli[bt];
    // A developed row one short of the set; with the group, its base row and shift.
    // Without a branch: whether a row is one short is a coin toss the processor cannot guess.
    const int gt = s.Soglia(bt), da = s.fisse * s.orbita;
    const int fino = static_cast<int>(s.sviluppate.size());
    candidati.resize(static_cast<size_t>(std::max(fino - da, 0)));
    size_t quanti = 0;
    for (int rs = da; rs < fino; ++rs) {
      candidati[quanti] = rs;
      quanti += Conta(s.sviluppate[static_cast<size_t>(rs)] & mt) == gt - 1;
    }
    candidati.resize(quanti);
    if (s.orbita > 1) std::erase_if(candidati, [&](int c) { return s.Copia(c); });
    int rs = candidati.empty()
                 ? s.fisse * s.orbita + static_cast<int>(rng() % ((base - s.fisse) * s.orbita))
                 : candidati[rng() % candidati.size()];
    const int r = rs / s.orbita, sh = s.Libera(r) ? 0 : rs % s.orbita;
    ys.clear();
    xs.clear();
    Maschera mr = 0;
    for (int x : s.righe[r]) mr |= Maschera(1) << s.Immagine(r, x, sh);
    for (int x = 1; x <= p.n; ++x)
      if (Dentro(mt, x) && !Dentro(mr, x)) ys.push_back(x);
    for (int x : s.righe[r])
      if (!Dentro(mt, s.Immagine(r, x, sh))) xs.push_back(x);
    if (ys.empty() || xs.empty()) continue;
    // back to the base row's labels: y developed by sh steps of the group
    int y = ys[rng() % ys.size()];
    if (s.orbita > 1 && !s.Libera(r)) y = s.Indietro(y, sh);
    const int x = xs[rng() % xs.size()];
    if (std::find(s.righe[r].begin(), s.righe[r].end(), y) != s.righe[r].end()) continue;
    // Keeping the positions' counts of rows: when x cannot give a row up or y cannot take one,
    // y leaves a row of its own for x in the same move.
    int r2 = -1;
    if (!s.classe.empty() && s.classe[static_cast<size_t>(r)] >= 0) {
      if (x < s.classeDa || x > s.classeA || y < s.classeDa || y > s.classeA) continue;
      const Maschera by = Maschera(1) << y;
      for (int q = s.fisse; q < base && r2 < 0; ++q)
        if (q != r && s.classe[static_cast<size_t>(q)] == s.classe[static_cast<size_t>(r)] &&
            (s.sviluppate[static_cast<size_t>(q)] & by))
          r2 = q;
      if (r2 < 0) continue;
    } else if (s.gradoBasso > 0 && (s.gradi[static_cast<size_t>(x)] <= s.gradoBasso ||
                                    s.gradi[static_cast<size_t>(y)] > s.gradoBasso)) {
      candidati.clear();
      const Maschera bx = Maschera(1) << x, by = Maschera(1) << y;
      for (int q = s.fisse; q < base; ++q)
        if ((s.sviluppate[static_cast<size_t>(q)] & (bx | by)) == by) candidati.push_back(q);
      if (candidati.empty()) continue;
      r2 = candidati[rng() % candidati.size()];
    }
    long long d = s.Delta(r, x, y);
    if (r2 >= 0) {
      s.Scambia(r, x, y);
      d += s.Delta(r2, y, x);
    }
    // with the group a move changes a whole orbit, so the temperature scales with it
    const auto dd = static_cast<double>(d);  // exact below 2^53: the steps an int gave
    const bool presa =
        d <= 0 || (soglia ? dd < t * s.orbita : u(rng) < std::exp(-dd / (t * s.orbita)));
    if (r2 >= 0)
      s.Scambia(presa ? r2 : r, y, x);
    else if (presa)
      s.Scambia(r, x, y);
    if (!presa && !s.pesi.empty()) ++s.pesi[bt];
    TieniIlMigliore(s, e, passo, ultimoMiglioramento, ripristino, traccia);
  }
  e.passi = passo;
  if (s.coperteStantie) s.Inizia();
  return e;
}

// Weighted tabu search from the rows in s (Inizia already called; no group, classes or held counts
// of positions): each step takes an uncovered set and weighs every move that covers it (a row one
// short of it gives up one of its other positions for a missing one) by the weights of the sets it
// loses and gains, and makes the lightest. A position that left a row stays out of it for tenuta
// steps, unless coming back would leave fewer sets uncovered than ever. When no move gains, every
// uncovered set weighs one more, so the sets left out longest pull hardest. The annealing weighs
// one random move a step; this weighs every move toward the set.
inline EsitoRicottura Tabu(Ricottura& s, std::mt19937_64& rng, long long passi, double secondi,
                           bool traccia, int tenuta, long long ripristino = 20000000LL) {
  const Problema& p = s.p;
  EsitoRicottura e;
  if (s.coperteStantie) s.Inizia();
  e.migliore = s.scoperti.size();
  e.righeMigliori = s.righe;
  if (s.orbita != 1 || !s.classe.empty() || s.gradoBasso > 0) return e;
  s.pesi.assign(p.bersagli.size(), 1);
  const size_t larghezza = static_cast<size_t>(p.n + 1);
  std::vector<long long> vietata(s.sviluppate.size() * larghezza, -1);
  std::vector<long long> pesiVuoti;
  // what a move does to the count of uncovered sets, the weights aside
  auto Scoperte = [&](int rs, int x, int y) {
    std::swap(s.pesi, pesiVuoti);
    const long long d = s.DeltaUna(rs, x, y);
    std::swap(s.pesi, pesiVuoti);
    return d;
  };
  const bool divise = s.PerditeDivise();
  if (divise) {
    s.tieniPerdite = true;
    s.AvviaPerdite();
  }
  const long long *perZ = nullptr, *perZConta = nullptr;
  // per y, and per x and y, the weight and count of the sets the row at hand is one short of
  std::vector<long long> perY(larghezza), perYConta(larghezza), perXY(larghezza * larghezza),
      perXYConta(larghezza * larghezza);
  // adds the sets tra (segno 1), or clears what they added (0)
  auto Guadagni = [&](const std::vector<int>& tra, Maschera mr, Maschera entrano, int segno) {
    for (int t : tra) {
      const Maschera mt = p.bersagli[static_cast<size_t>(t)];
      const long long w = s.pesi[static_cast<size_t>(t)];
      for (Maschera ys = mt & entrano; ys; ys &= ys - 1) {
        const size_t y = static_cast<size_t>(Primo(ys));
        perY[y] = segno ? perY[y] + w : 0;
        perYConta[y] = segno ? perYConta[y] + 1 : 0;
        for (Maschera xs = mt & mr; xs; xs &= xs - 1) {
          const size_t c = static_cast<size_t>(Primo(xs)) * larghezza + y;
          perXY[c] = segno ? perXY[c] + w : 0;
          perXYConta[c] = segno ? perXYConta[c] + 1 : 0;
        }
      }
    }
  };
  std::vector<int> vicini;  // the uncovered sets the row at hand is one short of
  if (traccia) std::fprintf(stderr, "inizio: %zu scoperti\n", e.migliore);
  const auto inizio = std::chrono::steady_clock::now();
  long long passo = 0, ultimoMiglioramento = 0;
  for (; passo < passi && !s.scoperti.empty(); ++passo) {
    if (secondi > 0 && (passo & 0x3f) == 0 &&
        std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count() > secondi)
      break;
    const int bt = s.scoperti[rng() % s.scoperti.size()];
    const Maschera mt = p.bersagli[static_cast<size_t>(bt)];
    const int gt = s.Soglia(bt);
    // weights reach 2^20 and a move can touch thousands of sets: counted in 64 bits
    long long migliore = 0, pari = 0;
    int scelta = -1, sx = 0, sy = 0;
    for (int rs = s.fisse; rs < static_cast<int>(s.sviluppate.size()); ++rs) {
      const Maschera mr = s.sviluppate[static_cast<size_t>(rs)];
      if (Conta(mr & mt) != gt - 1) continue;
      if (divise) {
        // the sets a move toward bt can gain: one short of the row, through a position it lacks
        const Maschera entrano = mt & ~mr;
        vicini.clear();
        for (int t : s.scoperti) {
          const Maschera m = p.bersagli[static_cast<size_t>(t)];
          if ((m & entrano) && Conta(mr & m) == p.g - 1) vicini.push_back(t);
        }
        // what each of those moves gains, for all of them at once: a set is gained by y coming
        // in unless x was in it
        Guadagni(vicini, mr, entrano, 1);
      }
      for (Maschera xs = mr & ~mt; xs; xs &= xs - 1) {
        const int x = Primo(xs);
        long long perdita = 0, perditaConta = 0;
        if (divise) s.PerditeTenute(rs, x, perdita, perZ, perditaConta, perZConta);
        for (Maschera ys = mt & ~mr; ys; ys &= ys - 1) {
          const int y = Primo(ys);
          const long long d =
              divise ? perdita - perZ[y] -
                           (perY[y] -
                            perXY[static_cast<size_t>(x) * larghezza + static_cast<size_t>(y)])
                     : s.DeltaUna(rs, x, y);
          if (scelta >= 0 && d > migliore) continue;
          if (vietata[static_cast<size_t>(rs) * larghezza + static_cast<size_t>(y)] > passo) {
            const long long conta =
                divise
                    ? perditaConta - perZConta[y] -
                          (perYConta[y] -
                           perXYConta[static_cast<size_t>(x) * larghezza + static_cast<size_t>(y)])
                    : Scoperte(rs, x, y);
            if (static_cast<long long>(s.scoperti.size()) + conta >=
                static_cast<long long>(e.migliore))
              continue;
          }
          if (scelta < 0 || d < migliore) {
            migliore = d, scelta = rs, sx = x, sy = y, pari = 1;
          } else if (rng() % static_cast<unsigned long long>(++pari) == 0) {
            scelta = rs, sx = x, sy = y;
          }
        }
      }
      if (divise) Guadagni(vicini, mr, mt & ~mr, 0);
    }
    if (scelta < 0) {
      // every move toward the set is tabu, or no row is one short of it: a random row moves
      scelta = s.fisse +
               static_cast<int>(rng() % static_cast<unsigned long long>(
                                            s.sviluppate.size() - static_cast<size_t>(s.fisse)));
      const Maschera mr = s.sviluppate[static_cast<size_t>(scelta)];
      std::vector<int> ys, xs;
      for (Maschera q = mt & ~mr; q; q &= q - 1) ys.push_back(Primo(q));
      for (Maschera q = mr & ~mt; q; q &= q - 1) xs.push_back(Primo(q));
      if (ys.empty() || xs.empty()) continue;
      sy = ys[rng() % ys.size()], sx = xs[rng() % xs.size()];
      migliore = s.DeltaUna(scelta, sx, sy);
    }
    if (migliore >= 0) {
      bool troppo = false;
      for (int t : s.scoperti) troppo = ++s.pesi[static_cast<size_t>(t)] > (1 << 20) || troppo;
      if (troppo) {
        for (long long& w : s.pesi) w = (w + 1) / 2;
        if (divise) s.DimenticaPerdite();
      }
    }
    s.Scambia(scelta, sx, sy);
    vietata[static_cast<size_t>(scelta) * larghezza + static_cast<size_t>(sx)] =
        passo + tenuta +
        static_cast<long long>(rng() % static_cast<unsigned long long>(tenuta + 1));
    TieniIlMigliore(s, e, passo, ultimoMiglioramento, ripristino, traccia);
  }
  e.passi = passo;
  s.tieniPerdite = false;
  return e;
}

}  // namespace zef::strumenti
