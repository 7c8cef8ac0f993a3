#pragma once
// Large-neighbourhood repair of a near miss by SAT: each round keeps every row but q, and a SAT
// solver (or an integer program) is asked for at most q rows that serve every set the kept rows
// leave unserved, among the rows that serve at least one of them. A refusal rules that
// neighbourhood out; q grows while the refusals come quickly and shrinks when the solver runs out
// of time. The rows taken out come in turn from near an unserved set, through one position, or at
// random, all from one seed (or every choice of them in turn, to rule a whole neighbourhood size
// out). Under a group the rows come and go in whole orbits, so a table with the near miss's
// symmetry is sought.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <numeric>
#include <random>
#include <unordered_set>
#include <vector>

#include "Sottoinsiemi.h"

namespace zef::strumenti {

using Riga64 = uint64_t;  // positions 1..63 as bits

struct Requisito {
  int g, h;  // every h-set has a row holding at least g of it
};

// Every h-set meeting r in at least g positions, through f.
template <class F>
void Incontrati(Riga64 r, int n, int g, int h, F&& f) {
  std::vector<int> dentro, fuori;
  for (int x = 1; x <= n; ++x) ((r >> x) & 1 ? dentro : fuori).push_back(x);
  const int d = static_cast<int>(dentro.size()), e = static_cast<int>(fuori.size());
  for (int i = std::max(g, h - e); i <= std::min(h, d); ++i)
    PerOgniSottoinsieme(d, i, [&](const std::vector<int>& a) {
      Riga64 x = 0;
      for (int j : a) x |= Riga64(1) << dentro[static_cast<size_t>(j - 1)];
      PerOgniSottoinsieme(e, h - i, [&](const std::vector<int>& b) {
        Riga64 y = x;
        for (int j : b) y |= Riga64(1) << fuori[static_cast<size_t>(j - 1)];
        f(y);
      });
    });
}

struct Insieme {
  int garanzia;
  Riga64 m;
  bool operator==(const Insieme& o) const { return garanzia == o.garanzia && m == o.m; }
};

// The sets of every guarantee that no row serves.
inline std::vector<Insieme> NonServiti(const std::vector<Riga64>& righe, int n,
                                       const std::vector<Requisito>& garanzie) {
  std::vector<Insieme> out;
  for (size_t q = 0; q < garanzie.size(); ++q)
    PerOgniSottoinsieme(n, garanzie[q].h, [&](const std::vector<int>& s) {
      Riga64 m = 0;
      for (int x : s) m |= Riga64(1) << x;
      for (Riga64 r : righe)
        if (__builtin_popcountll(r & m) >= garanzie[q].g) return;
      out.push_back({static_cast<int>(q), m});
    });
  return out;
}

// How many sets of the guarantees each row alone serves: a row with few is cheap to take out.
inline std::vector<int> SoloDa(const std::vector<Riga64>& righe, int n,
                               const std::vector<Requisito>& garanzie) {
  std::vector<int> solo(righe.size(), 0);
  for (const Requisito& q : garanzie)
    PerOgniSottoinsieme(n, q.h, [&](const std::vector<int>& s) {
      Riga64 m = 0;
      for (int x : s) m |= Riga64(1) << x;
      size_t chi = righe.size();
      for (size_t r = 0; r < righe.size(); ++r)
        if (__builtin_popcountll(righe[r] & m) >= q.g) {
          if (chi != righe.size()) return;
          chi = r;
        }
      if (chi != righe.size()) ++solo[chi];
    });
  return solo;
}

// Adds clauses saying at most t of the literals are true (a sequential counter).
inline void AlPiu(const std::vector<int>& letterali, int t, int& variabili,
                  std::vector<std::vector<int>>& clausole) {
  const int V = static_cast<int>(letterali.size());
  if (V <= t) return;
  if (t == 0) {
    for (int x : letterali) clausole.push_back({-x});
    return;
  }
  std::vector<int> prima;  // prima[j]: at least j + 1 among the literals so far
  for (int i = 0; i < V; ++i) {
    const int x = letterali[static_cast<size_t>(i)];
    std::vector<int> ora(static_cast<size_t>(t));
    for (int& v : ora) v = ++variabili;
    clausole.push_back({-x, ora[0]});
    for (int j = 0; j < t; ++j) {
      if (i > 0) clausole.push_back({-prima[static_cast<size_t>(j)], ora[static_cast<size_t>(j)]});
      if (i > 0 && j > 0)
        clausole.push_back({-x, -prima[static_cast<size_t>(j - 1)], ora[static_cast<size_t>(j)]});
    }
    if (i > 0) clausole.push_back({-x, -prima[static_cast<size_t>(t - 1)]});
    prima = ora;
  }
}

// A problem over 0/1 variables 1..variabili: in every clause some variable is 1, and at most t of
// the variables of each limit are.
struct Problema01 {
  int variabili = 0;
  std::vector<std::vector<int>> clausole;
  std::vector<std::pair<std::vector<int>, int>> limiti;
  // An integer solver may seek the least sum of the first limit instead of any solution: its
  // linear bound then rises with cuts, and its bound t prunes (a SAT solver ignores this).
  bool minimo = false;
};

// The problem as clauses for a SAT solver; variabili gets the count with the counters' own.
inline std::vector<std::vector<int>> Cnf(const Problema01& p, int& variabili) {
  std::vector<std::vector<int>> clausole = p.clausole;
  variabili = p.variabili;
  for (const auto& [letterali, t] : p.limiti) AlPiu(letterali, t, variabili, clausole);
  return clausole;
}

// Returns 10 with a solution (modello[v] for v = 1..variabili at least) when there is one, 20 when
// there is none, 0 when it gave up within the seconds.
using Solutore = std::function<int(const Problema01& p, uint64_t seme, double secondi,
                                   std::vector<bool>& modello)>;

// The image of r under p (positions 1..n, p[0] unused).
inline Riga64 Immagine(const std::vector<int>& p, Riga64 r) {
  Riga64 out = 0;
  for (; r; r &= r - 1) out |= Riga64(1) << p[static_cast<size_t>(__builtin_ctzll(r))];
  return out;
}

// The orbit of r under every element of gruppo, ascending (r alone without a group).
inline std::vector<Riga64> OrbitaDi(const std::vector<std::vector<int>>& gruppo, Riga64 r) {
  std::vector<Riga64> o{r};
  for (const auto& p : gruppo) o.push_back(Immagine(p, r));
  std::sort(o.begin(), o.end());
  o.erase(std::unique(o.begin(), o.end()), o.end());
  return o;
}

struct OpzioniRiparazione {
  int liberate = 8;     // rows taken out in the first round
  int liberateMax = 8;  // q grows up to this while refusals come in under a quarter of secondi
  int giri = 100;
  int spreco = -1;      // >= 0: new rows serve at most so many sets the kept rows serve
  double secondi = 60;  // for each call of the solver
  double durata = 0;    // for the whole repair, 0: no limit
  bool sposta = false;  // after a refusal, move the unserved sets elsewhere at no loss
  bool scarse = false;  // a fourth way: half near an unserved set, half the rows alone
                        // serving the fewest sets (jittered, so rounds differ)
  bool buchi = false;   // every round instead: the units whose rows come one position short
                        // of serving the most holes (all of them, jittered)
  int fisse = 0;        // the first so many rows are never taken out (a construction kept)
  // every choice of q units in turn instead (q from liberate up to liberateMax, each choice in
  // lexicographic order of the units), the choices dealt out over parti runs: this run asks the
  // ones numbered parte modulo parti. No moves then, so the units never change and a run that
  // gets through its share has asked each of its choices once.
  bool tutte = false;
  int parte = 0, parti = 1;
  uint64_t seme = 1;
  // Every element of a permutation group of 1..n ([0] unused); when given, the rows are whole
  // orbits of it and stay so: q counts orbits taken out, the new rows come in whole orbits and
  // only one set of each orbit of sets is asked for (the kept rows serve the others alike).
  // No moves then (--sposta would break the orbits).
  std::vector<std::vector<int>> gruppo;
};

struct EsitoRiparazione {
  bool trovata = false;
  std::vector<Riga64> righe;  // the table when found, else the rows with the fewest sets unserved
  size_t scoperti = 0;        // sets those rows leave unserved
  int giri = 0, rifiutati = 0, indecisi = 0, spostamenti = 0;
  bool esaurite = false;  // with tutte: every choice of this run's share asked
};

// Repairs righe (rows of k positions out of 1..n) for the guarantees; log gets a line a round.
inline EsitoRiparazione Ripara(int n, int k, const std::vector<Requisito>& garanzie,
                               std::vector<Riga64> righe, const OpzioniRiparazione& o,
                               const Solutore& risolvi, std::FILE* log = nullptr) {
  EsitoRiparazione e;
  std::mt19937_64 caso(o.seme);
  const auto& gruppo = o.gruppo;
  const bool conGruppo = !gruppo.empty();
  const bool spostaOk = o.sposta && !conGruppo && !o.tutte;
  const int b = static_cast<int>(righe.size());
  // the units a round takes out: single rows, or whole orbits under the group
  auto raggruppa = [&](const std::vector<Riga64>& rs) {
    std::vector<std::vector<Riga64>> u;
    if (!conGruppo) {
      for (Riga64 r : rs) u.push_back({r});
      return u;
    }
    std::unordered_set<Riga64> viste;
    for (Riga64 r : rs) {
      if (viste.count(r)) continue;
      u.push_back(OrbitaDi(gruppo, r));
      for (Riga64 x : u.back()) viste.insert(x);
    }
    return u;
  };
  std::vector<std::vector<Riga64>> unita = raggruppa(righe);
  {
    size_t somma = 0;
    for (const auto& u : unita) somma += u.size();
    if (somma != righe.size()) {
      // not whole orbits (or repeated rows): nothing to repair in orbits
      if (log) std::fprintf(log, "le righe non sono orbite intere del gruppo\n");
      e.righe = righe;
      e.scoperti = NonServiti(righe, n, garanzie).size();
      return e;
    }
  }
  // every row of k positions (one per orbit under the group), the candidates of each round
  std::vector<Riga64> tutte;
  PerOgniSottoinsieme(n, k, [&](const std::vector<int>& s) {
    Riga64 m = 0;
    for (int x : s) m |= Riga64(1) << x;
    if (!conGruppo || OrbitaDi(gruppo, m)[0] == m) tutte.push_back(m);
  });
  // how many sets any one row serves, per guarantee (the same for every row)
  long long servitiDaRiga = 0;
  for (const Requisito& q : garanzie)
    Incontrati(tutte[0], n, q.g, q.h, [&](Riga64) { ++servitiDaRiga; });
  std::vector<Insieme> buchi = NonServiti(righe, n, garanzie);
  e.righe = righe;
  e.scoperti = buchi.size();
  if (buchi.empty()) {
    e.trovata = true;
    return e;
  }
  const auto inizio = std::chrono::steady_clock::now();
  auto trascorsi = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
  };
  const int U = static_cast<int>(unita.size());
  // the units holding the first o.fisse rows come first and are never taken out
  int fisse = 0;
  {
    std::unordered_set<Riga64> viste;
    for (int i = 0; i < std::clamp(o.fisse, 0, b); ++i)
      if (!viste.count(righe[static_cast<size_t>(i)]))
        for (Riga64 x : unita[static_cast<size_t>(fisse++)]) viste.insert(x);
  }
  const int mobili = U - fisse;
  if (mobili == 0) return e;
  int q = std::min(o.liberate, mobili);
  // with tutte: the current choice (units fisse.., ascending) and its number over every q
  std::vector<int> scelta;
  uint64_t numero = 0;
  const int parti = std::max(1, o.parti);
  auto prossima = [&] {  // the next choice of this run's share; false past the last
    for (;;) {
      if (scelta.empty()) {
        if (q > mobili) return false;
        for (int i = 0; i < q; ++i) scelta.push_back(fisse + i);
      } else {
        int i = q - 1;
        while (i >= 0 && scelta[static_cast<size_t>(i)] == U - q + i) --i;
        if (i < 0) {
          scelta.clear();
          if (++q > std::min(o.liberateMax, mobili)) return false;
          continue;
        }
        ++scelta[static_cast<size_t>(i)];
        for (int j = i + 1; j < q; ++j)
          scelta[static_cast<size_t>(j)] = scelta[static_cast<size_t>(j - 1)] + 1;
      }
      if (numero++ % static_cast<uint64_t>(parti) == static_cast<uint64_t>(o.parte % parti))
        return true;
    }
  };
  for (int giro = 0; giro < o.giri && (o.durata <= 0 || trascorsi() < o.durata); ++giro) {
    if (o.tutte && !prossima()) {
      e.esaurite = true;
      break;
    }
    e.giri = giro + 1;
    const int modo = o.tutte ? 5 : o.buchi ? 4 : giro % (o.scarse ? 4 : 3);
    // the units taken out: near an unserved set, through one position, at random, or (scarse)
    // half near it and half among the rows that alone serve the fewest sets
    std::vector<int> ordine(static_cast<size_t>(U));
    std::iota(ordine.begin(), ordine.end(), 0);
    std::shuffle(ordine.begin(), ordine.end(), caso);
    const Insieme& buco = buchi[caso() % buchi.size()];
    if (modo == 0 || modo == 3) {
      std::vector<int> vicina(static_cast<size_t>(U), 0);
      for (int i = 0; i < U; ++i)
        for (Riga64 r : unita[static_cast<size_t>(i)])
          vicina[static_cast<size_t>(i)] =
              std::max(vicina[static_cast<size_t>(i)], __builtin_popcountll(r & buco.m));
      std::stable_sort(ordine.begin(), ordine.end(), [&](int a, int c) {
        return vicina[static_cast<size_t>(a)] > vicina[static_cast<size_t>(c)];
      });
    }
    if (modo == 4) {
      // a row one position short of a hole may give it up for one that serves it; a unit near
      // many holes frees room for all of them at once
      std::uniform_real_distribution<double> scosta(0.5, 1.5);
      std::vector<double> peso(static_cast<size_t>(U), 0);
      for (int i = 0; i < U; ++i) {
        int vicini = 0;
        for (Riga64 r : unita[static_cast<size_t>(i)])
          for (const Insieme& s : buchi)
            vicini +=
                __builtin_popcountll(r & s.m) == garanzie[static_cast<size_t>(s.garanzia)].g - 1;
        peso[static_cast<size_t>(i)] = vicini * scosta(caso);
      }
      std::stable_sort(ordine.begin(), ordine.end(), [&](int a, int c) {
        return peso[static_cast<size_t>(a)] > peso[static_cast<size_t>(c)];
      });
    } else if (modo == 3) {
      const std::vector<int> solo = SoloDa(righe, n, garanzie);
      std::vector<int> soloUnita(static_cast<size_t>(U), 0);
      for (int i = 0; i < U; ++i)
        for (Riga64 r : unita[static_cast<size_t>(i)])
          soloUnita[static_cast<size_t>(i)] +=
              solo[static_cast<size_t>(std::find(righe.begin(), righe.end(), r) - righe.begin())];
      std::uniform_real_distribution<double> scosta(0.5, 1.5);
      std::vector<double> peso(static_cast<size_t>(U));
      for (int i = 0; i < U; ++i)
        peso[static_cast<size_t>(i)] = soloUnita[static_cast<size_t>(i)] * scosta(caso);
      const auto meta = ordine.begin() + (q + 1) / 2;
      std::sort(meta, ordine.end(), [&](int a, int c) {
        return peso[static_cast<size_t>(a)] < peso[static_cast<size_t>(c)];
      });
    } else if (modo == 1) {
      int p = 1 + static_cast<int>(caso() % static_cast<uint64_t>(n));
      if (caso() % 2) {
        std::vector<int> suoi;
        for (int x = 1; x <= n; ++x)
          if ((buco.m >> x) & 1) suoi.push_back(x);
        p = suoi[caso() % suoi.size()];
      }
      std::stable_partition(ordine.begin(), ordine.end(), [&](int a) {
        for (Riga64 r : unita[static_cast<size_t>(a)])
          if ((r >> p) & 1) return true;
        return false;
      });
    }
    // the kept construction last, so that it is never among the first q
    std::stable_partition(ordine.begin(), ordine.end(), [&](int a) { return a >= fisse; });
    if (modo == 5) std::copy(scelta.begin(), scelta.end(), ordine.begin());
    std::vector<bool> tolta(static_cast<size_t>(U), false);
    for (int i = 0; i < q; ++i) tolta[static_cast<size_t>(ordine[static_cast<size_t>(i)])] = true;
    std::vector<Riga64> tenute, tolte;
    for (int i = 0; i < U; ++i)
      for (Riga64 r : unita[static_cast<size_t>(i)])
        (tolta[static_cast<size_t>(i)] ? tolte : tenute).push_back(r);
    const int righeLibere = static_cast<int>(tolte.size());
    // the sets the kept rows leave unserved: the holes and what only the rows taken out served
    // (under the group one of each orbit, the least)
    std::vector<std::unordered_set<Riga64>> visti(garanzie.size());
    std::vector<Insieme> liberi;
    std::vector<bool> eraBuco;
    auto metti = [&](int gi, Riga64 m, bool delBuco) {
      if (conGruppo && OrbitaDi(gruppo, m)[0] != m) return;
      if (!visti[static_cast<size_t>(gi)].insert(m).second) return;
      for (Riga64 r : tenute)
        if (__builtin_popcountll(r & m) >= garanzie[static_cast<size_t>(gi)].g) return;
      liberi.push_back({gi, m});
      eraBuco.push_back(delBuco);
    };
    for (const Insieme& s : buchi) metti(s.garanzia, s.m, true);
    for (Riga64 r : tolte)
      for (size_t gi = 0; gi < garanzie.size(); ++gi)
        Incontrati(r, n, garanzie[gi].g, garanzie[gi].h,
                   [&](Riga64 m) { metti(static_cast<int>(gi), m, false); });
    // candidates: rows (orbits) serving some of them, wasting at most spreco sets the kept rows
    // serve (a row of the orbit serves a set when any row of the orbit does)
    const long long minimo = o.spreco >= 0 ? std::max<long long>(1, servitiDaRiga - o.spreco) : 1;
    std::vector<std::vector<Riga64>> tutteCandidate;
    std::vector<std::vector<int>> servite;  // the free sets each serves
    for (Riga64 r : tutte) {
      std::vector<Riga64> orbita = conGruppo ? OrbitaDi(gruppo, r) : std::vector<Riga64>{r};
      if (static_cast<int>(orbita.size()) > righeLibere) continue;
      std::vector<int> suoi;
      for (size_t s = 0; s < liberi.size(); ++s) {
        const int g = garanzie[static_cast<size_t>(liberi[s].garanzia)].g;
        for (Riga64 x : orbita)
          if (__builtin_popcountll(x & liberi[s].m) >= g) {
            suoi.push_back(static_cast<int>(s));
            break;
          }
      }
      if (static_cast<long long>(suoi.size()) < minimo) continue;
      tutteCandidate.push_back(std::move(orbita));
      servite.push_back(std::move(suoi));
    }
    // at most so many candidates fit the rows taken out
    size_t piuPiccola = static_cast<size_t>(righeLibere);
    for (const auto& c : tutteCandidate) piuPiccola = std::min(piuPiccola, c.size());
    const int quanteMax = righeLibere / static_cast<int>(std::max<size_t>(1, piuPiccola));
    // A row whose free sets another row (no larger an orbit) also serves is never needed: that
    // row does its work. Largest first, each checked against the kept rows through its least
    // served set.
    const size_t parole = (liberi.size() + 63) / 64;
    std::vector<size_t> perDimensione(tutteCandidate.size());
    std::iota(perDimensione.begin(), perDimensione.end(), size_t(0));
    std::stable_sort(perDimensione.begin(), perDimensione.end(),
                     [&](size_t a, size_t c) { return servite[a].size() > servite[c].size(); });
    std::vector<std::vector<Riga64>> candidati;
    std::vector<std::vector<uint64_t>> bit;              // of the kept candidates
    std::vector<std::vector<int>> serve(liberi.size());  // set -> candidate variables
    // q rows serve every free set only if one row's sets and the q - 1 largest others add up to
    // them (less the sets a move may leave out)
    const long long bisogno = static_cast<long long>(liberi.size()) -
                              (spostaOk ? static_cast<long long>(buchi.size()) : 0);
    long long migliori = 0, ultimo = 0;
    for (size_t j = 0; j < perDimensione.size() && j < static_cast<size_t>(quanteMax); ++j)
      migliori += ultimo = static_cast<long long>(servite[perDimensione[j]].size());
    for (size_t j = 0; j < perDimensione.size(); ++j) {
      const size_t i = perDimensione[j];
      const long long proprie = static_cast<long long>(servite[i].size());
      if ((j < static_cast<size_t>(quanteMax) ? migliori : proprie + migliori - ultimo) < bisogno)
        continue;
      std::vector<uint64_t> suoi(parole, 0);
      int raro = servite[i][0];
      for (int t : servite[i]) {
        suoi[static_cast<size_t>(t) / 64] |= uint64_t(1) << (t % 64);
        if (serve[static_cast<size_t>(t)].size() < serve[static_cast<size_t>(raro)].size())
          raro = t;
      }
      bool coperta = false;
      for (int c : serve[static_cast<size_t>(raro)]) {
        if (candidati[static_cast<size_t>(c - 1)].size() > tutteCandidate[i].size()) continue;
        const auto& altro = bit[static_cast<size_t>(c - 1)];
        bool dentro = true;
        for (size_t w = 0; w < parole && dentro; ++w) dentro = (suoi[w] & ~altro[w]) == 0;
        if ((coperta = dentro)) break;
      }
      if (coperta) continue;
      candidati.push_back(tutteCandidate[i]);
      bit.push_back(std::move(suoi));
      for (int t : servite[i])
        serve[static_cast<size_t>(t)].push_back(static_cast<int>(candidati.size()));
    }
    // exact: every set served; moving: the holes served and at most as many others left out
    auto chiedi = [&](bool sposta, std::vector<Riga64>& nuove) {
      Problema01 p;
      p.variabili = static_cast<int>(candidati.size());
      std::vector<int> fuori;
      for (size_t s = 0; s < liberi.size(); ++s) {
        std::vector<int> c = serve[s];
        if (sposta && !eraBuco[s]) {
          c.push_back(++p.variabili);
          fuori.push_back(p.variabili);
        }
        if (c.empty()) return 20;
        p.clausole.push_back(c);
      }
      // at most the rows taken out: each candidate counted once per row of its orbit, all
      // counts divided by the sizes' common divisor (under Z9 with rows kept by Z3 a third as
      // many literals, each counted a third as high)
      size_t divisore = 0;
      for (const auto& c : candidati) divisore = std::gcd(divisore, c.size());
      divisore = std::max<size_t>(1, divisore);
      std::vector<int> tutti;
      for (size_t c = 0; c < candidati.size(); ++c)
        for (size_t v = 0; v < candidati[c].size() / divisore; ++v)
          tutti.push_back(static_cast<int>(c) + 1);
      p.limiti.push_back({tutti, righeLibere / static_cast<int>(divisore)});
      // the fewest rows: without an objective every point of a feasible relaxation is optimal
      // and an integer solver has nothing to prune with
      p.minimo = true;
      if (sposta) p.limiti.push_back({fuori, static_cast<int>(buchi.size())});
      std::vector<bool> modello;
      const int r = risolvi(p, o.seme + static_cast<uint64_t>(giro), o.secondi, modello);
      if (r == 10)
        for (size_t c = 0; c < candidati.size(); ++c)
          if (modello[c + 1]) nuove.insert(nuove.end(), candidati[c].begin(), candidati[c].end());
      return r;
    };
    const double t0 = trascorsi();
    std::vector<Riga64> nuove;
    const int esito = chiedi(false, nuove);
    const double t = trascorsi() - t0;
    const char* detto = esito == 10 ? "trovata" : esito == 20 ? "rifiutato" : "indeciso";
    bool spostata = false;
    if (esito == 20 && spostaOk) spostata = chiedi(true, nuove) == 10;
    if (log)
      std::fprintf(log,
                   "giro %d: %d %s tolte (%s), %zu insiemi liberi, %zu candidate (%zu prima delle "
                   "dominate), %s (%.1f s)%s\n",
                   giro + 1, q, conGruppo ? "orbite" : "righe",
                   modo == 0   ? "vicine"
                   : modo == 1 ? "per un punto"
                   : modo == 2 ? "a caso"
                   : modo == 3 ? "scarse"
                   : modo == 4 ? "dai buchi"
                               : "scelta",
                   liberi.size(), candidati.size(), tutteCandidate.size(), detto, t,
                   spostata ? ", spostata" : "");
    // a free set no candidate serves dooms the round whatever the solver says: name it
    if (log) {
      size_t senza = 0, primo = 0;
      for (size_t s = 0; s < liberi.size(); ++s)
        if (serve[s].empty() && !senza++) primo = s;
      if (senza) {
        std::fprintf(log, "  %zu insiemi liberi senza candidate, come", senza);
        for (int x = 1; x <= n; ++x)
          if ((liberi[primo].m >> x) & 1) std::fprintf(log, " %d", x);
        std::fprintf(log, "\n");
      }
    }
    if (log && modo == 5) {
      std::fprintf(log, "  scelta %llu:", static_cast<unsigned long long>(numero - 1));
      for (int u : scelta) std::fprintf(log, " %d", u);
      std::fprintf(log, "\n");
    }
    if (esito == 20) ++e.rifiutati;
    if (esito == 0) ++e.indecisi;
    if (esito == 10 || spostata) {
      // the count stays b: rows taken out make up for rows the solver did not need
      std::vector<Riga64> tabella = tenute;
      for (Riga64 r : nuove)
        if (std::find(tabella.begin(), tabella.end(), r) == tabella.end()) tabella.push_back(r);
      for (Riga64 r : tolte)
        if (static_cast<int>(tabella.size()) < b &&
            std::find(tabella.begin(), tabella.end(), r) == tabella.end())
          tabella.push_back(r);
      righe = tabella;
      unita = raggruppa(righe);
      buchi = NonServiti(righe, n, garanzie);
      if (spostata) ++e.spostamenti;
      if (buchi.size() <= e.scoperti) {
        e.righe = righe;
        e.scoperti = buchi.size();
      }
      if (buchi.empty()) {
        e.trovata = true;
        return e;
      }
      continue;
    }
    if (o.tutte) continue;
    if (esito == 0)
      q = std::min(mobili, std::max(o.liberate, q - 1));
    else if (t < o.secondi / 4)
      q = std::min({o.liberateMax, mobili, q + 1});
  }
  return e;
}

}  // namespace zef::strumenti
