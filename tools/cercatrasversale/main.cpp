// Exact searches for pair tables of five (around TD(5,14), or with a symmetry imposed), by a SAT
// solver (the `cadical` program, a tools-only dependency like cbc). Seeded and repeatable given
// the solver's own determinism; run by hand, never by the tests:
//
//   cercatrasversale nucleo seme [secondi]
//     TD(5,14) as 28 base rows under Z7: five groups, each two copies of Z7 (entry 7c + x is x of
//     copy c); for any two groups and any two copies the seven base rows holding them differ by
//     every element of Z7 once. The first two groups are fixed (rows in blocks of seven by copy).
//     Prints the 28 base rows.
//   cercatrasversale qdm seme [secondi]
//     TD(5,14) from a (13,5;1,1;1) quasi-difference matrix over Z13: 5 rows, 15 columns, row r
//     blank in column r; for any two rows the differences over the columns where both are filled
//     take every element of Z13 once. Each column developed over Z13 (blank = the point 13 of its
//     group) plus the row of the five points 13 gives the 196 rows. Prints the matrix (-1 for a
//     blank) and the rows, group g holding positions 14g+1..14g+14.
//   cercatrasversale insiemi n b seme secondi file
//     b rows of five on positions 1..n under the constraints of the file, one a line: "C p q" the
//     pair p q in some row (a line "C *" asks every pair not listed after "N p q"), "T r p..." row
//     r (0-based) holds these positions, "X r p..." row r holds none of them, "S r k" row r has k
//     positions instead of five, "P p k [k2]" position p in exactly k rows (or k..k2), "A r1 r2 t
//     p..." rows r1..r2 each hold at most t of these positions (a group a row may only cross), "L
//     r1 r2 [s]" rows r1, r1 + s, .. r2 in decreasing lexicographic order (rows the structure
//     leaves interchangeable, so the solver sees each choice once), "Q p1 .. pn" a permutation of
//     the positions (p is sent to the p-th entry; each Q line one more) and "I r s [j]" row s the
//     image of row r under the j-th of them, 0 unless given (a symmetry imposed). Every row and
//     position is checked against b and n. Prints the rows.
//   cercatrasversale corse misure
//     Rows of the given sizes (comma separated) on 1..14, every position in four rows, every pair
//     in some row. Prints the rows.
//   cercatrasversale classi n misure seme secondi
//     Rows on 1..n in classes separated by '/', the sizes of a class's rows separated by '.': a
//     class whose sizes add up to n splits the positions (each in exactly one of its rows), any
//     other class is free rows. Every pair in some row; the first splitting class is fixed as runs
//     of consecutive positions. Prints the rows, one class after the other.
//   cercatrasversale orbite n m f b seme secondi [corte]
//     A pair table of five on n positions with a symmetry imposed: positions 0..n-f-1 move by
//     x -> x + m (mod n - f), the last f stay; b base rows developed into full orbits, plus the
//     short rows given (positions 0-based, blanks inside a row, rows comma separated). Prints the
//     base rows and the table (1-based).
//   cercatrasversale risolubile v k c seme secondi file
//     c classes, each a split of 1..v into blocks of k, every pair in exactly its multiplicity of
//     blocks, kept by a group (an exact search, not SAT: "nessuna" is a proof). File lines: "G p1
//     .. pv / c1 .. cc" a generator (position p goes to the p-th entry, class j to the j-th after
//     the slash), "D p q m" the pair p q served m times (1 unless given; the total must be what the
//     classes hold and the group must keep it), "M p q m" the pair p q served at least m times
//     (one another row may serve; the totals then only bound what the classes hold; "D * * m"
//     and "M * * m" set every pair, later lines override), "N" each block of class j also takes
//     the new position v + j, "R p .." a row printed after the classes. Prints the rows, class
//     after class.
//   cercatrasversale risolubilesat v k c seme secondi file [libera|ripetute]
//     The same problem and file for the SAT solver, one variable per orbit of (class, pair in a
//     block); "nessuna" is the solver's proof. With libera the D lines are ignored: every pair in
//     one or two classes, every position in at most one pair of two (a perfect matching of repeats
//     when the classes hold one place per position more than the pairs need), the repeats printed
//     on stderr as D lines. With ripetute the D lines are ignored too and a pair may be in any
//     number of classes: every position then has exactly c (k - 1) - (v - 1) repeats, counted with
//     multiplicity. A "*" in an R line is a free place the solver fills from 1..v (not kept by the
//     group): the pairs of such a row, its given positions up to v included, need no class.
//   cercatrasversale cicliche v k c eccesso nmin nmax secondi [scelte] [seme] [punti classi]
//     The risolubile search over every cyclic group of order nmin..nmax: each split of 1..v and
//     of the c classes into cycles of lengths dividing the order, each way (at most scelte, 20
//     unless given, for a split of the positions) to serve pairs more than once, in whole orbits,
//     so that every position has eccesso repeats (1: a perfect matching served twice). One line
//     per case with its outcome; stops at the first found, printing its file lines and rows.
//     With punti and classi (cycle lengths as printed, e.g. 6.6.6.6.6 and 6.2) only that split,
//     and the ways the group rules out before any search are not counted among the scelte.
//   cercatrasversale semi67 41|45|46 [fisse|iniziali] [due]
//     Starting rows for cercaridotti from TD(6,7) less one position (see Semi67 below).
//
// The clause order is shuffled with the seed, which the solver also gets.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../comune/Risolubile.h"

namespace {

struct Cnf {
  int variabili = 0;
  std::vector<std::vector<int>> clausole;
  int Nuova() { return ++variabili; }
  // at most k true, by a sequential counter (for long lists)
  void AlPiu(const std::vector<int>& l, int k) {
    const int n = static_cast<int>(l.size());
    if (k == 0) {
      for (int x : l) clausole.push_back({-x});
      return;
    }
    std::vector<std::vector<int>> s(n, std::vector<int>(k));
    for (auto& r : s)
      for (int& v : r) v = Nuova();
    for (int i = 0; i < n; ++i) {
      clausole.push_back({-l[i], s[i][0]});
      if (i == 0) continue;
      for (int j = 0; j < k; ++j) clausole.push_back({-s[i - 1][j], s[i][j]});
      for (int j = 1; j < k; ++j) clausole.push_back({-l[i], -s[i - 1][j - 1], s[i][j]});
      clausole.push_back({-l[i], -s[i - 1][k - 1]});
    }
  }
  void EsattamenteLunga(const std::vector<int>& l, int k) {
    AlPiu(l, k);
    std::vector<int> neg;
    for (int x : l) neg.push_back(-x);
    AlPiu(neg, static_cast<int>(l.size()) - k);
  }
  void Esattamente(const std::vector<int>& l, int k) {
    // at most k: no k+1 true; at least k: no n-k+1 false
    Combinazioni(l, k + 1, true);
    Combinazioni(l, static_cast<int>(l.size()) - k + 1, false);
  }
  void Combinazioni(const std::vector<int>& l, int m, bool negate) {
    const int n = static_cast<int>(l.size());
    if (m <= 0 || m > n) return;
    std::vector<int> s(m);
    for (int i = 0; i < m; ++i) s[i] = i;
    while (true) {
      std::vector<int> c;
      for (int i : s) c.push_back(negate ? -l[i] : l[i]);
      clausole.push_back(c);
      int j = m - 1;
      while (j >= 0 && s[j] == n - m + j) --j;
      if (j < 0) break;
      ++s[j];
      for (int i = j + 1; i < m; ++i) s[i] = s[i - 1] + 1;
    }
  }
};

// Set by Risolvi: the solver proved there is no solution (not merely ran out of time).
bool provataInsoddisfacibile = false;

// What an empty answer of Risolvi means: a proof only when the solver said so.
void SenzaSoluzione(unsigned seme) {
  std::fprintf(stderr,
               provataInsoddisfacibile ? "nessuna soluzione (seme %u)\n"
                                       : "nessuna risposta entro il tempo (seme %u)\n",
               seme);
}

// Writes the formula, runs the solver, returns the true variables (empty when none).
std::vector<bool> Risolvi(Cnf& f, unsigned seme, int secondi) {
  provataInsoddisfacibile = false;
  std::mt19937 rng(seme);
  std::shuffle(f.clausole.begin(), f.clausole.end(), rng);
  // the process id keeps runs side by side (any seed) from sharing a file
  const std::string nome =
      "/tmp/cercatrasversale_" + std::to_string(getpid()) + "_" + std::to_string(seme) + ".cnf";
  {
    std::ofstream o(nome);
    o << "p cnf " << f.variabili << ' ' << f.clausole.size() << '\n';
    for (const auto& c : f.clausole) {
      for (int x : c) o << x << ' ';
      o << "0\n";
    }
  }
  const std::string esito = nome + ".out";
  const std::string cmd = "timeout " + std::to_string(secondi) +
                          " cadical -q --seed=" + std::to_string(seme) + " " + nome + " > " + esito;
  (void)std::system(cmd.c_str());
  std::vector<bool> v(f.variabili + 1, false);
  std::ifstream in(esito);
  std::string linea;
  bool trovata = false;
  while (std::getline(in, linea)) {
    if (linea.rfind("s SATISFIABLE", 0) == 0) trovata = true;
    if (linea.rfind("s UNSATISFIABLE", 0) == 0) provataInsoddisfacibile = true;
    if (linea.empty() || linea[0] != 'v') continue;
    std::istringstream is(linea.substr(1));
    int x;
    while (is >> x)
      if (x > 0) v[x] = true;
  }
  return trovata ? v : std::vector<bool>{};
}

int Nucleo(unsigned seme, int secondi) {
  constexpr int R = 28, C = 5;
  Cnf f;
  int x[R][C][14];
  for (auto& riga : x)
    for (auto& cella : riga) {
      std::vector<int> l;
      for (int& o : cella) l.push_back(o = f.Nuova());
      f.Esattamente(l, 1);
    }
  for (int r = 0; r < R; ++r) {
    const int blocco = r / 7, valore = r % 7;
    f.clausole.push_back({x[r][0][blocco / 2 * 7]});
    f.clausole.push_back({x[r][1][blocco % 2 * 7 + valore]});
  }
  for (int i = 0; i < C; ++i)
    for (int j = i + 1; j < C; ++j) {
      if (i == 0 && j == 1) continue;
      // y[r][a][b][d]: row r has copy a in group i, copy b in group j, difference d; each
      // (a, b, d) in one row at most, so the 28 rows take all 28
      std::vector<int> y(R * 28);
      for (int r = 0; r < R; ++r)
        for (int t = 0; t < 28; ++t) {
          const int a = t / 14, b = t / 7 % 2, d = t % 7;
          y[r * 28 + t] = f.Nuova();
          for (int v = 0; v < 7; ++v)
            f.clausole.push_back(
                {-x[r][i][a * 7 + v], -x[r][j][b * 7 + (v + d) % 7], y[r * 28 + t]});
        }
      for (int t = 0; t < 28; ++t)
        for (int r = 0; r < R; ++r)
          for (int s = r + 1; s < R; ++s) f.clausole.push_back({-y[r * 28 + t], -y[s * 28 + t]});
    }
  const auto v = Risolvi(f, seme, secondi);
  if (v.empty()) {
    SenzaSoluzione(seme);
    return 1;
  }
  for (int r = 0; r < R; ++r) {
    for (int c = 0; c < C; ++c)
      for (int o = 0; o < 14; ++o)
        if (v[x[r][c][o]]) std::printf("%s%d", c ? " " : "", o);
    std::printf("\n");
  }
  return 0;
}

int Qdm(unsigned seme, int secondi) {
  constexpr int K = 5, C = 15, Z = 13;
  Cnf f;
  int x[K][C][Z] = {};
  for (int r = 0; r < K; ++r)
    for (int c = 0; c < C; ++c) {
      if (c == r) continue;
      std::vector<int> l;
      for (int& o : x[r][c]) l.push_back(o = f.Nuova());
      f.Esattamente(l, 1);
    }
  // each column may be translated: its first filled entry is 0
  for (int c = 0; c < C; ++c) f.clausole.push_back({x[c == 0 ? 1 : 0][c][0]});
  // the full columns may be permuted: row 1 increases along them
  for (int c = K; c + 1 < C; ++c)
    for (int a = 0; a < Z; ++a)
      for (int b = 0; b <= a; ++b) f.clausole.push_back({-x[1][c][a], -x[1][c + 1][b]});
  for (int i = 0; i < K; ++i)
    for (int j = i + 1; j < K; ++j) {
      // 13 columns where both are filled, 13 differences: at most one column each
      std::vector<std::vector<int>> perD(Z);
      for (int c = 0; c < C; ++c) {
        if (c == i || c == j) continue;
        for (int d = 0; d < Z; ++d) {
          const int y = f.Nuova();
          perD[d].push_back(y);
          for (int a = 0; a < Z; ++a) {
            f.clausole.push_back({-x[i][c][a], -x[j][c][(a + d) % Z], y});
            f.clausole.push_back({-y, -x[i][c][a], x[j][c][(a + d) % Z]});
          }
        }
      }
      // every difference in exactly one column (the pigeonhole made explicit for the solver)
      for (const auto& l : perD) {
        f.AlPiu(l, 1);
        f.clausole.push_back(l);
      }
    }
  const auto v = Risolvi(f, seme, secondi);
  if (v.empty()) {
    SenzaSoluzione(seme);
    return 1;
  }
  int q[K][C];
  for (int r = 0; r < K; ++r) {
    for (int c = 0; c < C; ++c) {
      q[r][c] = -1;
      if (c != r)
        for (int a = 0; a < Z; ++a)
          if (v[x[r][c][a]]) q[r][c] = a;
      std::printf("%s%d", c ? " " : "", q[r][c]);
    }
    std::printf("\n");
  }
  std::vector<std::vector<int>> righe;
  for (int c = 0; c < C; ++c)
    for (int g = 0; g < Z; ++g) {
      std::vector<int> riga;
      for (int r = 0; r < K; ++r)
        riga.push_back(14 * r + (q[r][c] < 0 ? Z : (q[r][c] + g) % Z) + 1);
      righe.push_back(riga);
    }
  righe.push_back({14, 28, 42, 56, 70});
  std::sort(righe.begin(), righe.end());
  for (const auto& r : righe) {
    for (size_t i = 0; i < r.size(); ++i) std::printf("%s%d", i ? " " : "", r[i]);
    std::printf("\n");
  }
  return 0;
}

int Insiemi(int n, int b, unsigned seme, int secondi, const std::string& nomeFile) {
  std::ifstream in(nomeFile);
  if (!in) {
    std::fprintf(stderr, "file mancante %s\n", nomeFile.c_str());
    return 2;
  }
  std::set<std::pair<int, int>> coppie, escluse;
  bool tutte = false;
  std::vector<int> misura(b, 5);
  std::vector<std::set<int>> tiene(b), vieta(b);
  std::map<int, std::pair<int, int>> volte;
  struct Tetto {
    int da, a, t;
    std::vector<int> punti;
  };
  std::vector<Tetto> tetti;
  std::vector<std::pair<int, int>> ordinate;
  std::vector<std::array<int, 3>> immagini;  // row, its image, the permutation
  std::vector<std::vector<int>> perm;
  int numeroLinea = 0;
  auto errore = [&](const char* cosa) {
    std::fprintf(stderr, "%s: riga %d: %s\n", nomeFile.c_str(), numeroLinea, cosa);
    return 2;
  };
  auto riga = [&](int r) { return r >= 0 && r < b; };
  auto punto = [&](int p) { return p >= 1 && p <= n; };
  for (std::string linea; std::getline(in, linea);) {
    ++numeroLinea;
    std::istringstream is(linea);
    std::string t;
    if (!(is >> t)) continue;
    if (t == "C") {
      std::string a;
      is >> a;
      if (a == "*") {
        tutte = true;
        continue;
      }
      int q = 0;
      const int p = std::atoi(a.c_str());
      if (!(is >> q) || !punto(p) || !punto(q) || p == q) return errore("coppia fuori misura");
      coppie.insert({std::min(p, q), std::max(p, q)});
    } else if (t == "N") {
      int p = 0, q = 0;
      if (!(is >> p >> q) || !punto(p) || !punto(q)) return errore("coppia fuori misura");
      escluse.insert({std::min(p, q), std::max(p, q)});
    } else if (t == "T" || t == "X") {
      int r = -1, p;
      if (!(is >> r) || !riga(r)) return errore("riga fuori misura");
      while (is >> p) {
        if (!punto(p)) return errore("posizione fuori misura");
        (t == "T" ? tiene : vieta)[r].insert(p);
      }
    } else if (t == "S") {
      int r = -1, k = -1;
      if (!(is >> r >> k) || !riga(r) || k < 0 || k > n) return errore("misura fuori misura");
      misura[r] = k;
    } else if (t == "P") {
      int p = 0, k = -1, k2;
      if (!(is >> p >> k) || !punto(p) || k < 0 || k > b) return errore("grado fuori misura");
      if (!(is >> k2)) k2 = k;
      if (k2 < k || k2 > b) return errore("grado fuori misura");
      volte[p] = {k, k2};
    } else if (t == "A") {
      Tetto q{-1, -1, -1, {}};
      if (!(is >> q.da >> q.a >> q.t) || !riga(q.da) || !riga(q.a) || q.da > q.a || q.t < 0)
        return errore("righe fuori misura");
      for (int p; is >> p;) {
        if (!punto(p)) return errore("posizione fuori misura");
        q.punti.push_back(p);
      }
      tetti.push_back(q);
    } else if (t == "L") {
      int da = -1, a = -1, passo = 1;
      if (!(is >> da >> a) || !riga(da) || !riga(a) || da > a) return errore("righe fuori misura");
      if (!(is >> passo)) passo = 1;
      if (passo < 1) return errore("passo fuori misura");
      for (int r = da; r + passo <= a; r += passo) ordinate.push_back({r, r + passo});
    } else if (t == "Q") {
      std::vector<int> q(n + 1, 0);
      std::vector<bool> visto(n + 1, false);
      for (int p = 1; p <= n; ++p) {
        if (!(is >> q[p]) || !punto(q[p]) || visto[q[p]]) return errore("non una permutazione");
        visto[q[p]] = true;
      }
      perm.push_back(q);
    } else if (t == "I") {
      int r = -1, s = -1, j = 0;
      if (!(is >> r >> s) || !riga(r) || !riga(s)) return errore("riga fuori misura");
      if (!(is >> j)) j = 0;
      if (j < 0) return errore("permutazione fuori misura");
      immagini.push_back({r, s, j});
    }
  }
  for (const auto& i : immagini)
    if (i[2] >= static_cast<int>(perm.size())) return errore("I senza la sua Q");
  if (tutte)
    for (int p = 1; p <= n; ++p)
      for (int q = p + 1; q <= n; ++q)
        if (!escluse.count({p, q})) coppie.insert({p, q});
  Cnf f;
  std::vector<std::vector<int>> y(b, std::vector<int>(n + 1));
  for (int r = 0; r < b; ++r) {
    std::vector<int> l;
    for (int p = 1; p <= n; ++p) l.push_back(y[r][p] = f.Nuova());
    f.EsattamenteLunga(l, misura[r]);
    for (int p : tiene[r]) f.clausole.push_back({y[r][p]});
    for (int p : vieta[r]) f.clausole.push_back({-y[r][p]});
  }
  for (auto [p, k] : volte) {
    std::vector<int> l, neg;
    for (int r = 0; r < b; ++r) l.push_back(y[r][p]), neg.push_back(-y[r][p]);
    f.AlPiu(l, k.second);
    f.AlPiu(neg, b - k.first);
  }
  for (const Tetto& q : tetti)
    for (int r = q.da; r <= q.a; ++r) {
      std::vector<int> l;
      for (int p : q.punti) l.push_back(y[r][p]);
      if (q.t < static_cast<int>(l.size())) f.AlPiu(l, q.t);
    }
  for (auto [r, s, j] : immagini)
    for (int p = 1; p <= n; ++p) {
      f.clausole.push_back({-y[r][p], y[s][perm[j][p]]});
      f.clausole.push_back({y[r][p], -y[s][perm[j][p]]});
    }
  // row r >= row s: e[p] says they agree on 1..p; where they first differ, r holds the position
  for (auto [r, s] : ordinate) {
    int uguali = 0;  // 0: agree on the empty prefix
    for (int p = 1; p <= n; ++p) {
      std::vector<int> c{y[r][p], -y[s][p]};
      if (uguali) c.push_back(-uguali);
      f.clausole.push_back(c);
      if (p == n) break;
      const int e = f.Nuova();
      std::vector<int> a{-y[r][p], -y[s][p], e}, d{y[r][p], y[s][p], e};
      if (uguali) a.push_back(-uguali), d.push_back(-uguali);
      f.clausole.push_back(a);
      f.clausole.push_back(d);
      uguali = e;
    }
  }
  for (auto [p, q] : coppie) {
    std::vector<int> z;
    for (int r = 0; r < b; ++r) {
      if (vieta[r].count(p) || vieta[r].count(q)) continue;
      z.push_back(f.Nuova());
      f.clausole.push_back({-z.back(), y[r][p]});
      f.clausole.push_back({-z.back(), y[r][q]});
    }
    f.clausole.push_back(z);
  }
  std::fprintf(stderr, "variabili %d, clausole %zu\n", f.variabili, f.clausole.size());
  const auto v = Risolvi(f, seme, secondi);
  if (v.empty()) {
    SenzaSoluzione(seme);
    return 1;
  }
  for (int r = 0; r < b; ++r) {
    bool primo = true;
    for (int p = 1; p <= n; ++p)
      if (v[y[r][p]]) std::printf("%s%d", primo ? "" : " ", p), primo = false;
    std::printf("\n");
  }
  return 0;
}

int Corse(const std::string& misure, unsigned seme, int secondi) {
  std::vector<int> m;
  std::istringstream is(misure);
  for (std::string t; std::getline(is, t, ',');) m.push_back(std::atoi(t.c_str()));
  const int B = static_cast<int>(m.size()), P = 14;
  Cnf f;
  std::vector<std::vector<int>> y(B, std::vector<int>(P));
  for (auto& r : y)
    for (int& v : r) v = f.Nuova();
  for (int b = 0; b < B; ++b) f.Esattamente(y[b], m[b]);
  for (int p = 0; p < P; ++p) {
    std::vector<int> l;
    for (int b = 0; b < B; ++b) l.push_back(y[b][p]);
    f.Esattamente(l, 4);
  }
  for (int p = 0; p < P; ++p)
    for (int q = p + 1; q < P; ++q) {
      std::vector<int> z;
      for (int b = 0; b < B; ++b) {
        z.push_back(f.Nuova());
        f.clausole.push_back({-z.back(), y[b][p]});
        f.clausole.push_back({-z.back(), y[b][q]});
      }
      f.clausole.push_back(z);
    }
  const auto v = Risolvi(f, seme, secondi);
  if (v.empty()) {
    SenzaSoluzione(seme);
    return 1;
  }
  for (int b = 0; b < B; ++b) {
    bool primo = true;
    for (int p = 0; p < P; ++p)
      if (v[y[b][p]]) std::printf("%s%d", primo ? "" : " ", p + 1), primo = false;
    std::printf("\n");
  }
  return 0;
}

int Classi(int n, const std::string& misure, unsigned seme, int secondi) {
  std::vector<std::vector<int>> classi;
  std::istringstream is(misure);
  for (std::string c; std::getline(is, c, '/');) {
    std::istringstream ic(c);
    classi.emplace_back();
    for (std::string t; std::getline(ic, t, '.');) classi.back().push_back(std::atoi(t.c_str()));
  }
  Cnf f;
  std::vector<std::vector<int>> y;  // one row of variables per block, class after class
  bool fissata = false;
  for (const auto& c : classi) {
    const size_t primo = y.size();
    for (int m : c) {
      y.emplace_back(n);
      for (int& v : y.back()) v = f.Nuova();
      f.EsattamenteLunga(y.back(), m);
    }
    int somma = 0;
    for (int m : c) somma += m;
    if (somma != n) continue;
    for (int p = 0; p < n; ++p) {
      std::vector<int> l;
      for (size_t b = primo; b < y.size(); ++b) l.push_back(y[b][p]);
      f.Esattamente(l, 1);
    }
    if (fissata) continue;
    fissata = true;
    for (size_t b = primo, p = 0; b < y.size(); ++b)
      for (int k = 0; k < c[b - primo]; ++k, ++p) f.clausole.push_back({y[b][p]});
  }
  for (int p = 0; p < n; ++p)
    for (int q = p + 1; q < n; ++q) {
      std::vector<int> z;
      for (const auto& r : y) {
        z.push_back(f.Nuova());
        f.clausole.push_back({-z.back(), r[p]});
        f.clausole.push_back({-z.back(), r[q]});
      }
      f.clausole.push_back(z);
    }
  const auto v = Risolvi(f, seme, secondi);
  if (v.empty()) {
    SenzaSoluzione(seme);
    return 1;
  }
  for (const auto& r : y) {
    bool primo = true;
    for (int p = 0; p < n; ++p)
      if (v[r[p]]) std::printf("%s%d", primo ? "" : " ", p + 1), primo = false;
    std::printf("\n");
  }
  return 0;
}

int Orbite(int n, int m, int f, int b, unsigned seme, int secondi, const std::string& corte) {
  const int M = n - f, orbita = M / m;
  auto sposta = [&](int p, int s) { return p >= M ? p : (p + s * m) % M; };
  auto canonica = [&](int p, int q) {
    std::pair<int, int> migliore{n, n};
    for (int s = 0; s < orbita; ++s) {
      int a = sposta(p, s), c = sposta(q, s);
      migliore = std::min(migliore, std::make_pair(std::min(a, c), std::max(a, c)));
    }
    return migliore;
  };
  std::vector<std::vector<int>> brevi;
  std::istringstream is(corte);
  for (std::string t; std::getline(is, t, ',');) {
    std::istringstream r(t);
    std::vector<int> riga;
    for (int x; r >> x;) riga.push_back(x);
    if (!riga.empty()) brevi.push_back(riga);
  }
  std::set<std::pair<int, int>> coperte;
  for (const auto& r : brevi)
    for (size_t i = 0; i < r.size(); ++i)
      for (size_t j = i + 1; j < r.size(); ++j) coperte.insert(canonica(r[i], r[j]));
  Cnf f_;
  std::vector<std::vector<int>> y(b, std::vector<int>(n));
  for (auto& r : y)
    for (int& v : r) v = f_.Nuova();
  for (const auto& r : y) f_.EsattamenteLunga(r, 5);
  std::map<std::pair<int, int>, std::vector<std::pair<int, int>>> orbite;
  for (int p = 0; p < n; ++p)
    for (int q = p + 1; q < n; ++q) orbite[canonica(p, q)].push_back({p, q});
  for (const auto& [o, coppie] : orbite) {
    if (coperte.count(o)) continue;
    std::vector<int> z;
    for (int r = 0; r < b; ++r)
      for (auto [p, q] : coppie) {
        z.push_back(f_.Nuova());
        f_.clausole.push_back({-z.back(), y[r][p]});
        f_.clausole.push_back({-z.back(), y[r][q]});
      }
    f_.clausole.push_back(z);
  }
  if (f > 0) f_.clausole.push_back({y[0][n - 1]});  // some base row holds a fixed position
  const auto v = Risolvi(f_, seme, secondi);
  if (v.empty()) {
    SenzaSoluzione(seme);
    return 1;
  }
  std::set<std::vector<int>> righe;
  for (int r = 0; r < b; ++r) {
    std::vector<int> base;
    for (int p = 0; p < n; ++p)
      if (v[y[r][p]]) base.push_back(p);
    std::printf("base:");
    for (int p : base) std::printf(" %d", p);
    std::printf("\n");
    for (int s = 0; s < orbita; ++s) {
      std::vector<int> riga;
      for (int p : base) riga.push_back(sposta(p, s) + 1);
      std::sort(riga.begin(), riga.end());
      righe.insert(riga);
    }
  }
  for (auto r : brevi) {
    for (int& p : r) ++p;
    std::sort(r.begin(), r.end());
    righe.insert(r);
  }
  for (const auto& r : righe) {
    for (size_t i = 0; i < r.size(); ++i) std::printf("%s%d", i ? " " : "", r[i]);
    std::printf("\n");
  }
  return 0;
}

// Starting rows for the six-number pair tables on 41, 45 and 46 positions, from TD(6,7): groups
// g = 0..5, position 7g + x for x in Z7, rows {7g + (a + b g) mod 7}, position 0 left out, so its
// seven rows (a = 0) are one short and a point added to each covers a pair at no extra row.
//   41: the short rows take 7 (b = 1..6, so 7 meets all of its group) or 15 (b = 0); group 0 is one
//   row, every other group less one point (7, 15, 21, 28, 35) a row, and 15, 21, 28, 35 each a row
//   with five of their group; the row of 21 27 28 34 35 41 that would finish is left out, so the 59
//   rows miss three pairs.
//   45 or 46 fisse: the 42 full rows; iniziali: the seven short rows, each with one of the added
//   positions (42 42 43 43 44 44 45 on 45, 42 42 43 43 44 45 46 on 46).
//   45 with due: positions 0 and 1 left out instead (the TD keeps 1..40), so fourteen rows are
//   short and take 41..45 in turn; fisse the 35 full rows, iniziali the fourteen.
int Semi67(int n, const std::string& parte, bool due) {
  std::vector<std::vector<int>> righe;
  auto P = [](int g, int x) { return 7 * g + x % 7; };
  int turno = 0;
  for (int a = 0; a < 7; ++a)
    for (int b = 0; b < 7; ++b) {
      const bool corta = a == 0 || (due && a == 1);
      if (n != 41 && corta != (parte == "iniziali")) continue;
      std::vector<int> r;
      for (int g = corta ? 1 : 0; g < 6; ++g) r.push_back(P(g, a + b * g) - (due ? 1 : 0));
      const int aggiunta = n == 45 || b < 4 ? 42 + std::min(b / 2, 3) : 40 + b;
      if (corta) r.push_back(n == 41 ? (b ? P(1, 0) : P(2, 1)) : due ? 41 + turno++ % 5 : aggiunta);
      righe.push_back(r);
    }
  if (n == 41) {
    for (int g = 0; g < 6; ++g) {
      std::vector<int> r;
      for (int x = 0; x < 7; ++x)
        if (g == 2 ? x != 1 : x != 0) r.push_back(P(g, x));
      righe.push_back(r);
    }
    righe.push_back({P(2, 1), P(2, 2), P(2, 3), P(2, 4), P(2, 5), P(2, 6)});
    for (int g = 3; g < 6; ++g)
      righe.push_back({P(g, 0), P(g, 1), P(g, 2), P(g, 3), P(g, 4), P(g, 5)});
  }
  if (n != 41 && n != 45 && n != 46) return 2;
  for (auto& r : righe) {
    std::sort(r.begin(), r.end());
    for (size_t i = 0; i < r.size(); ++i) std::printf("%s%d", i ? " " : "", r[i]);
    std::printf("\n");
  }
  return 0;
}

// The file of the risolubile modes: generators, multiplicities, the new positions, added rows.
struct DatiRisolubile {
  std::vector<int> lambda;
  std::vector<zef::strumenti::Azione> generatori;
  std::vector<std::vector<int>> aggiunte;
  std::vector<std::array<int, 3>> minimi;  // M lines: pair, least count (p < 0: every pair)
  bool nuove = false;
};

int LeggiRisolubile(int v, int k, int c, const std::string& nomeFile, DatiRisolubile& d) {
  std::ifstream in(nomeFile);
  if (!in) {
    std::fprintf(stderr, "file mancante %s\n", nomeFile.c_str());
    return 2;
  }
  if (v < 2 || v > 64 || c < 1 || c > 64 || k < 2 || k > v) {
    std::fprintf(stderr, "v, k o c fuori misura\n");
    return 2;
  }
  d.lambda.assign(static_cast<size_t>(v * v), 1);
  std::vector<int>& lambda = d.lambda;
  std::vector<zef::strumenti::Azione>& generatori = d.generatori;
  std::vector<std::vector<int>>& aggiunte = d.aggiunte;
  std::vector<std::array<int, 3>>& minimi = d.minimi;
  bool& nuove = d.nuove;
  int numeroLinea = 0;
  auto errore = [&](const char* cosa) {
    std::fprintf(stderr, "%s: riga %d: %s\n", nomeFile.c_str(), numeroLinea, cosa);
    return 2;
  };
  for (std::string linea; std::getline(in, linea);) {
    ++numeroLinea;
    std::istringstream is(linea);
    std::string t;
    if (!(is >> t) || t[0] == '#') continue;
    if (t == "G") {
      zef::strumenti::Azione g;
      std::string x;
      bool classi = false;
      while (is >> x) {
        if (x == "/") {
          classi = true;
          continue;
        }
        const int y = std::atoi(x.c_str()) - 1;
        if (y < 0 || y >= (classi ? c : v)) return errore("immagine fuori misura");
        (classi ? g.classi : g.punti).push_back(y);
      }
      if (g.punti.size() != static_cast<size_t>(v) || g.classi.size() != static_cast<size_t>(c))
        return errore("generatore incompleto");
      generatori.push_back(g);
    } else if (t == "D" || t == "M") {
      std::string a, b;
      int m = -1;
      if (!(is >> a >> b >> m) || m < 0 || m > c) return errore("coppia fuori misura");
      const bool tutte = a == "*" && b == "*";
      const int p = tutte ? 0 : std::atoi(a.c_str()), q = tutte ? 0 : std::atoi(b.c_str());
      if (!tutte && (p < 1 || p > v || q < 1 || q > v || p == q))
        return errore("coppia fuori misura");
      if (t == "M") {
        minimi.push_back({p - 1, q - 1, m});
      } else if (tutte) {
        lambda.assign(lambda.size(), m);
      } else {
        lambda[static_cast<size_t>((p - 1) * v + q - 1)] =
            lambda[static_cast<size_t>((q - 1) * v + p - 1)] = m;
      }
    } else if (t == "N") {
      nuove = true;
    } else if (t == "R") {
      std::vector<int> r;
      // a free place is kept as 0 and filled by the SAT mode
      for (std::string x; is >> x;) {
        const int p = x == "*" ? 0 : std::atoi(x.c_str());
        if (p < 0 || (p == 0 && x != "*")) return errore("posizione fuori misura");
        r.push_back(p);
      }
      aggiunte.push_back(r);
    } else {
      return errore("riga sconosciuta");
    }
  }
  return 0;
}

int Risolubile(int v, int k, int c, unsigned seme, int secondi, const std::string& nomeFile) {
  DatiRisolubile d;
  if (const int e = LeggiRisolubile(v, k, c, nomeFile, d); e != 0) return e;
  const std::vector<int>& lambda = d.lambda;
  const auto& generatori = d.generatori;
  const auto& aggiunte = d.aggiunte;
  const bool nuove = d.nuove;
  for (const auto& a : aggiunte)
    if (std::count(a.begin(), a.end(), 0) > 0)
      return std::fprintf(stderr, "posti liberi solo per risolubilesat\n"), 2;
  std::vector<int> minimo;
  if (!d.minimi.empty()) minimo = lambda;
  for (auto [p, q, m] : d.minimi)
    if (p < 0)
      minimo.assign(minimo.size(), m);
    else
      minimo[static_cast<size_t>(p * v + q)] = minimo[static_cast<size_t>(q * v + p)] = m;
  zef::strumenti::Risolubile r(v, k, c, lambda, generatori, seme, minimo);
  if (!r.Errore().empty()) {
    std::fprintf(stderr, "%s\n", r.Errore().c_str());
    return 2;
  }
  if (!r.Esclusa().empty())
    std::fprintf(stderr, "esclusa prima della ricerca: %s\n", r.Esclusa().c_str());
  const auto esito = r.Cerca(secondi);
  std::fprintf(stderr, "gruppo di ordine %d, %lld nodi: %s (seme %u)\n", r.Ordine(), r.Nodi(),
               esito == zef::strumenti::Risolubile::Esito::Trovata   ? "trovata"
               : esito == zef::strumenti::Risolubile::Esito::Nessuna ? "nessuna"
                                                                     : "interrotta dal tempo",
               seme);
  if (esito != zef::strumenti::Risolubile::Esito::Trovata) return 1;
  for (int j = 0; j < c; ++j)
    for (uint64_t b : r.Classi()[static_cast<size_t>(j)]) {
      for (int p = 0; p < v; ++p)
        if ((b >> p) & 1) std::printf("%d ", p + 1);
      if (nuove) std::printf("%d ", v + j + 1);
      std::printf("\n");
    }
  for (const auto& a : aggiunte) {
    for (int p : a) std::printf("%d ", p);
    std::printf("\n");
  }
  return 0;
}

// The risolubile problem for the SAT solver: a variable for each class and pair in one block of
// it, one per orbit of the group, so the answer is invariant. Each class is an equivalence with
// parts of k (transitive, every position with k - 1 others), every pair in exactly its
// multiplicity of classes; with libera the multiplicities are left open: every pair in one or
// two classes and every position in at most one pair of two, which the count of places turns
// into a perfect matching of repeats when the classes hold one more place per position. With
// ripetute a pair only needs some class; the degrees fix the repeats per position. The rows of the
// file with free places are cliques of positions chosen by variables, and a pair of such a clique
// needs no class.
int RisolubileSat(int v, int k, int c, unsigned seme, int secondi, const std::string& nomeFile,
                  bool libera, bool ripetute) {
  DatiRisolubile d;
  if (const int e = LeggiRisolubile(v, k, c, nomeFile, d); e != 0) return e;
  if (!d.minimi.empty()) return std::fprintf(stderr, "righe M solo per risolubile\n"), 2;
  if (v % k != 0) return 2;
  if (ripetute) libera = true;
  if (ripetute) std::fprintf(stderr, "%d ripetizioni per posizione\n", c * (k - 1) - (v - 1));
  for (const auto& g : d.generatori) {
    std::vector<int> a = g.punti, b = g.classi;
    std::sort(a.begin(), a.end()), std::sort(b.begin(), b.end());
    for (int i = 0; i < v; ++i)
      if (a[static_cast<size_t>(i)] != i)
        return std::fprintf(stderr, "un generatore non e' una permutazione\n"), 2;
    for (int i = 0; i < c; ++i)
      if (b[static_cast<size_t>(i)] != i)
        return std::fprintf(stderr, "un generatore non e' una permutazione\n"), 2;
  }
  const auto gruppo = zef::strumenti::Risolubile::Gruppo(v, c, d.generatori);
  if (gruppo.empty()) return std::fprintf(stderr, "gruppo troppo grande\n"), 2;
  auto L = [&](int p, int q) { return d.lambda[static_cast<size_t>(p * v + q)]; };
  for (const auto& g : gruppo)
    for (int p = 0; p < v; ++p)
      for (int q = p + 1; q < v; ++q)
        if (!libera &&
            L(p, q) != L(g.punti[static_cast<size_t>(p)], g.punti[static_cast<size_t>(q)]))
          return std::fprintf(stderr, "le molteplicita' non sono tenute dal gruppo\n"), 2;
  Cnf f;
  auto indice = [&](int r, int p, int q) {
    if (p > q) std::swap(p, q);
    return (static_cast<size_t>(r) * static_cast<size_t>(v) + static_cast<size_t>(p)) *
               static_cast<size_t>(v) +
           static_cast<size_t>(q);
  };
  std::vector<int> var(static_cast<size_t>(c * v * v), 0);
  for (int r = 0; r < c; ++r)
    for (int p = 0; p < v; ++p)
      for (int q = p + 1; q < v; ++q) {
        if (var[indice(r, p, q)]) continue;
        const int x = f.Nuova();
        for (const auto& g : gruppo)
          var[indice(g.classi[static_cast<size_t>(r)], g.punti[static_cast<size_t>(p)],
                     g.punti[static_cast<size_t>(q)])] = x;
      }
  auto s = [&](int r, int p, int q) { return var[indice(r, p, q)]; };
  std::vector<bool> classeVista(static_cast<size_t>(c), false),
      puntoVisto(static_cast<size_t>(c * v), false);
  std::vector<bool> coppiaVista(static_cast<size_t>(v * v), false);
  for (int r = 0; r < c; ++r) {
    if (classeVista[static_cast<size_t>(r)]) continue;
    for (const auto& g : gruppo)
      classeVista[static_cast<size_t>(g.classi[static_cast<size_t>(r)])] = true;
    for (int p = 0; p < v; ++p)
      for (int q = p + 1; q < v; ++q)
        for (int t = q + 1; t < v; ++t) {
          const int a = s(r, p, q), b = s(r, q, t), e = s(r, p, t);
          f.clausole.push_back({-a, -b, e});
          f.clausole.push_back({-a, -e, b});
          f.clausole.push_back({-b, -e, a});
        }
  }
  for (int r = 0; r < c; ++r)
    for (int p = 0; p < v; ++p) {
      if (puntoVisto[static_cast<size_t>(r * v + p)]) continue;
      for (const auto& g : gruppo)
        puntoVisto[static_cast<size_t>(g.classi[static_cast<size_t>(r)] * v +
                                       g.punti[static_cast<size_t>(p)])] = true;
      std::vector<int> altri;
      for (int q = 0; q < v; ++q)
        if (q != p) altri.push_back(s(r, p, q));
      f.EsattamenteLunga(altri, k - 1);
    }
  // the free rows: for each, a variable per position of 1..v in it; the given ones are set
  std::vector<std::vector<int>> libere;
  for (const auto& a : d.aggiunte) {
    if (std::count(a.begin(), a.end(), 0) == 0) continue;
    if (!libera) return std::fprintf(stderr, "posti liberi solo con libera o ripetute\n"), 2;
    std::vector<int> x(static_cast<size_t>(v));
    for (int& y : x) y = f.Nuova();
    int posti = 0;
    for (int p : a)
      if (p == 0) {
        ++posti;
      } else if (p <= v) {
        f.clausole.push_back({x[static_cast<size_t>(p - 1)]});
        ++posti;
      }
    f.AlPiu(x, posti);
    libere.push_back(x);
  }
  if (!libere.empty()) {
    // not kept by the group: every pair on its own, in some class or in a free row
    for (int p = 0; p < v; ++p)
      for (int q = p + 1; q < v; ++q) {
        std::vector<int> l;
        for (int r = 0; r < c; ++r) l.push_back(s(r, p, q));
        for (const auto& x : libere) {
          const int y = f.Nuova();
          f.clausole.push_back({-y, x[static_cast<size_t>(p)]});
          f.clausole.push_back({-y, x[static_cast<size_t>(q)]});
          l.push_back(y);
        }
        f.clausole.push_back(l);
      }
  }
  std::vector<int> ripetuta(static_cast<size_t>(v * v), 0);
  for (int p = 0; p < v; ++p)
    for (int q = p + 1; q < v; ++q) {
      if (coppiaVista[static_cast<size_t>(p * v + q)]) continue;
      const int rip = libera && !ripetute ? f.Nuova() : 0;
      for (const auto& g : gruppo) {
        const int a = g.punti[static_cast<size_t>(p)], b = g.punti[static_cast<size_t>(q)];
        coppiaVista[static_cast<size_t>(std::min(a, b) * v + std::max(a, b))] = true;
        ripetuta[static_cast<size_t>(a * v + b)] = ripetuta[static_cast<size_t>(b * v + a)] = rip;
      }
      std::vector<int> l;
      for (int r = 0; r < c; ++r) l.push_back(s(r, p, q));
      if (!libera) {
        f.EsattamenteLunga(l, L(p, q));
        continue;
      }
      if (libere.empty()) f.clausole.push_back(l);
      if (ripetute) continue;
      f.AlPiu(l, 2);
      for (size_t i = 0; i < l.size(); ++i)
        for (size_t j = i + 1; j < l.size(); ++j)
          f.clausole.push_back(l[i] == l[j] ? std::vector<int>{-l[i], rip}
                                            : std::vector<int>{-l[i], -l[j], rip});
    }
  if (libera && !ripetute) {
    std::vector<bool> visto(static_cast<size_t>(v), false);
    for (int p = 0; p < v; ++p) {
      if (visto[static_cast<size_t>(p)]) continue;
      for (const auto& g : gruppo)
        visto[static_cast<size_t>(g.punti[static_cast<size_t>(p)])] = true;
      std::vector<int> l;
      for (int q = 0; q < v; ++q)
        if (q != p) l.push_back(ripetuta[static_cast<size_t>(p * v + q)]);
      f.AlPiu(l, 1);
    }
  }
  const int variabili = f.variabili;
  const size_t clausole = f.clausole.size();
  const auto modello = Risolvi(f, seme, secondi);
  std::fprintf(stderr, "gruppo di ordine %zu, %d variabili, %zu clausole: %s (seme %u)\n",
               gruppo.size(), variabili, clausole,
               !modello.empty()          ? "trovata"
               : provataInsoddisfacibile ? "nessuna"
                                         : "tempo",
               seme);
  if (modello.empty()) return 1;
  std::vector<int> conta(static_cast<size_t>(v * v), 0);
  std::vector<std::vector<int>> righe;
  for (int r = 0; r < c; ++r) {
    std::vector<bool> preso(static_cast<size_t>(v), false);
    for (int p = 0; p < v; ++p) {
      if (preso[static_cast<size_t>(p)]) continue;
      std::vector<int> blocco{p};
      for (int q = p + 1; q < v; ++q)
        if (modello[static_cast<size_t>(s(r, p, q))]) blocco.push_back(q);
      if (static_cast<int>(blocco.size()) != k)
        return std::fprintf(stderr, "blocco di misura sbagliata\n"), 2;
      std::vector<int> riga;
      for (int x : blocco) {
        preso[static_cast<size_t>(x)] = true;
        riga.push_back(x + 1);
        for (int y : blocco)
          if (y > x) ++conta[static_cast<size_t>(x * v + y)];
      }
      if (d.nuove) riga.push_back(v + r + 1);
      righe.push_back(riga);
    }
  }
  for (int p = 0; p < v; ++p)
    for (int q = p + 1; q < v; ++q)
      if (conta[static_cast<size_t>(p * v + q)] > 1)
        std::fprintf(stderr, "D %d %d %d\n", p + 1, q + 1, conta[static_cast<size_t>(p * v + q)]);
  // the free places filled: the chosen positions not given, then the smallest unused ones
  std::vector<std::vector<int>> aggiunte = d.aggiunte;
  size_t indiceLibera = 0;
  for (auto& a : aggiunte) {
    if (std::count(a.begin(), a.end(), 0) == 0) continue;
    const auto& x = libere[indiceLibera++];
    std::vector<int> scelte;
    for (int p = 0; p < v; ++p)
      if (modello[static_cast<size_t>(x[static_cast<size_t>(p)])] &&
          std::count(a.begin(), a.end(), p + 1) == 0)
        scelte.push_back(p + 1);
    for (int p = 1; scelte.size() < static_cast<size_t>(std::count(a.begin(), a.end(), 0)); ++p)
      if (std::count(a.begin(), a.end(), p) == 0 &&
          std::count(scelte.begin(), scelte.end(), p) == 0)
        scelte.push_back(p);
    size_t j = 0;
    for (int& p : a)
      if (p == 0) p = scelte[j++];
    for (size_t i = 0; i < a.size(); ++i)
      for (size_t t = i + 1; t < a.size(); ++t)
        if (a[i] <= v && a[t] <= v)
          ++conta[static_cast<size_t>((std::min(a[i], a[t]) - 1) * v + std::max(a[i], a[t]) - 1)];
  }
  for (int p = 0; p < v; ++p)
    for (int q = p + 1; q < v; ++q) {
      const int n = conta[static_cast<size_t>(p * v + q)];
      if (n == 0 || (!libera && n != L(p, q)))
        return std::fprintf(stderr, "coppia %d %d servita %d volte\n", p + 1, q + 1, n), 2;
    }
  for (const auto& riga : righe) {
    for (int x : riga) std::printf("%d ", x);
    std::printf("\n");
  }
  for (const auto& a : aggiunte) {
    for (int p : a) std::printf("%d ", p);
    std::printf("\n");
  }
  return 0;
}

void Parti(int n, const std::vector<int>& divisori, int massimo, std::vector<int>& ora,
           std::vector<std::vector<int>>& out) {
  if (n == 0) {
    out.push_back(ora);
    return;
  }
  for (auto it = divisori.rbegin(); it != divisori.rend(); ++it)
    if (*it <= n && *it <= massimo) {
      ora.push_back(*it);
      Parti(n - *it, divisori, *it, ora, out);
      ora.pop_back();
    }
}

// Runs of consecutive entries, one cycle each.
std::vector<int> Cicli(const std::vector<int>& lunghezze) {
  std::vector<int> f;
  for (int l : lunghezze) {
    const int inizio = static_cast<int>(f.size());
    for (int i = 0; i < l; ++i) f.push_back(inizio + (i + 1) % l);
  }
  return f;
}

std::vector<int> Lunghezze(const std::string& forma) {
  std::vector<int> l;
  std::istringstream is(forma);
  for (std::string x; std::getline(is, x, '.');) l.push_back(std::atoi(x.c_str()));
  return l;
}

std::string Forma(const std::vector<int>& v) {
  std::string s;
  for (int x : v) s += (s.empty() ? "" : ".") + std::to_string(x);
  return s;
}

int Cicliche(int v, int k, int c, int eccesso, int nmin, int nmax, double secondi, int scelte,
             unsigned seme, const std::string& soloPunti, const std::string& soloClassi) {
  if (v < 2 || v > 64 || c < 1 || c > 64 || k < 2 || eccesso < 0 || nmin < 2 || nmax > 64) return 2;
  std::mt19937 rng(seme);
  for (int n = nmin; n <= nmax; ++n) {
    std::vector<int> divisori;
    for (int d = 1; d <= n; ++d)
      if (n % d == 0) divisori.push_back(d);
    std::vector<std::vector<int>> tipiPunti, tipiClassi;
    std::vector<int> ora;
    Parti(v, divisori, n, ora, tipiPunti);
    Parti(c, divisori, n, ora, tipiClassi);
    for (const auto& tp : tipiPunti) {
      int ordine = 1;
      for (int l : tp) ordine = std::lcm(ordine, l);
      if (ordine != n || (!soloPunti.empty() && Forma(tp) != soloPunti)) continue;
      const std::vector<int> g = Cicli(tp);
      std::vector<int> ciclo(v);
      for (int i = 0, p = 0; i < static_cast<int>(tp.size()); ++i)
        for (int j = 0; j < tp[i]; ++j) ciclo[p++] = i;
      // the orbits of pairs, each with how often it meets a position of each cycle
      struct Orbita {
        std::vector<std::pair<int, int>> coppie;
        std::map<int, int> grado;
      };
      std::vector<Orbita> orbite;
      std::set<std::pair<int, int>> viste;
      for (int p = 0; p < v; ++p)
        for (int q = p + 1; q < v; ++q) {
          if (viste.count({p, q})) continue;
          Orbita o;
          std::map<int, int> perPunto;
          for (int a = p, b = q;;) {
            const std::pair<int, int> e{std::min(a, b), std::max(a, b)};
            if (!viste.insert(e).second) break;
            o.coppie.push_back(e);
            ++perPunto[a], ++perPunto[b];
            a = g[a], b = g[b];
          }
          for (auto [x, d] : perPunto) o.grado[ciclo[x]] = d;
          bool entra = true;
          for (auto [i, d] : o.grado) entra = entra && d <= eccesso;
          if (entra) orbite.push_back(o);
        }
      if (seme != 0) std::shuffle(orbite.begin(), orbite.end(), rng);
      auto molteplicita = [&](const std::vector<int>& scelti) {
        std::vector<int> lambda(static_cast<size_t>(v * v), 1);
        for (int o : scelti)
          for (auto [a, b] : orbite[static_cast<size_t>(o)].coppie) {
            ++lambda[static_cast<size_t>(a * v + b)];
            ++lambda[static_cast<size_t>(b * v + a)];
          }
        return lambda;
      };
      const std::vector<int> gcSolo =
          soloClassi.empty() ? std::vector<int>{} : Cicli(Lunghezze(soloClassi));
      std::vector<std::vector<int>> eccessi;
      std::vector<int> resto(tp.size(), eccesso), presi;
      // with one class split: orbits the group cannot serve once go in first, those it cannot
      // serve twice stay out
      std::vector<char> vietata(orbite.size(), 0);
      if (!gcSolo.empty()) {
        const zef::strumenti::Risolubile prova(
            v, k, c, std::vector<int>(static_cast<size_t>(v * v), 2), {{g, gcSolo}}, 0,
            std::vector<int>(static_cast<size_t>(v * v), 1));
        for (size_t o = 0; o < orbite.size() && prova.Errore().empty(); ++o) {
          const auto volte = prova.Volte(orbite[o].coppie[0].first, orbite[o].coppie[0].second);
          vietata[o] = !volte[1] || !volte[2];
          if (volte[1] || !volte[2]) continue;
          for (auto [j, d] : orbite[o].grado) resto[static_cast<size_t>(j)] -= d;
          presi.push_back(static_cast<int>(o));
        }
      }
      long long tentativi = 0;
      std::function<void(size_t)> scegli = [&](size_t da) {
        if (static_cast<int>(eccessi.size()) >= scelte || ++tentativi > 2000000 ||
            std::any_of(resto.begin(), resto.end(), [](int x) { return x < 0; }))
          return;
        const auto primo = std::find_if(resto.begin(), resto.end(), [](int x) { return x > 0; });
        if (primo == resto.end()) {
          if (!gcSolo.empty() &&
              !zef::strumenti::Risolubile(v, k, c, molteplicita(presi), {{g, gcSolo}}, 0)
                   .Esclusa()
                   .empty())
            return;
          eccessi.push_back(presi);
          return;
        }
        const int i = static_cast<int>(primo - resto.begin());
        for (size_t o = da; o < orbite.size(); ++o) {
          if (vietata[o] || !orbite[o].grado.count(i)) continue;
          bool sta = true;
          for (auto [j, d] : orbite[o].grado) sta = sta && resto[j] >= d;
          if (!sta) continue;
          for (auto [j, d] : orbite[o].grado) resto[j] -= d;
          presi.push_back(static_cast<int>(o));
          scegli(o);
          presi.pop_back();
          for (auto [j, d] : orbite[o].grado) resto[j] += d;
        }
      };
      scegli(0);
      if (eccessi.empty()) {
        std::printf("z%d punti %s: nessun eccesso possibile\n", n, Forma(tp).c_str());
        std::fflush(stdout);
      }
      for (const auto& tc : tipiClassi) {
        if (!soloClassi.empty() && Forma(tc) != soloClassi) continue;
        const std::vector<int> gc = Cicli(tc);
        for (size_t e = 0; e < eccessi.size(); ++e) {
          const std::vector<int> lambda = molteplicita(eccessi[e]);
          zef::strumenti::Risolubile r(v, k, c, lambda, {{g, gc}}, seme);
          const std::string nome = "z" + std::to_string(n) + " punti " + Forma(tp) + " classi " +
                                   Forma(tc) + " eccesso " + std::to_string(e);
          if (!r.Errore().empty() || !r.Esclusa().empty()) {
            std::printf("%s: %s\n", nome.c_str(), (r.Errore() + r.Esclusa()).c_str());
            continue;
          }
          const auto esito = r.Cerca(secondi);
          std::printf("%s: %s (%lld nodi)\n", nome.c_str(),
                      esito == zef::strumenti::Risolubile::Esito::Trovata   ? "trovata"
                      : esito == zef::strumenti::Risolubile::Esito::Nessuna ? "nessuna"
                                                                            : "tempo",
                      r.Nodi());
          std::fflush(stdout);
          if (esito != zef::strumenti::Risolubile::Esito::Trovata) continue;
          std::printf("G");
          for (int x : g) std::printf(" %d", x + 1);
          std::printf(" /");
          for (int x : gc) std::printf(" %d", x + 1);
          std::printf("\n");
          for (int p = 0; p < v; ++p)
            for (int q = p + 1; q < v; ++q)
              if (lambda[static_cast<size_t>(p * v + q)] != 1)
                std::printf("D %d %d %d\n", p + 1, q + 1, lambda[static_cast<size_t>(p * v + q)]);
          for (const auto& classe : r.Classi())
            for (uint64_t b : classe) {
              for (int p = 0; p < v; ++p)
                if ((b >> p) & 1) std::printf("%d ", p + 1);
              std::printf("\n");
            }
          return 0;
        }
      }
    }
  }
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string modo = argc > 1 ? argv[1] : "";
  if (modo == "nucleo" && argc > 2)
    return Nucleo(static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)),
                  argc > 3 ? std::atoi(argv[3]) : 3600);
  if (modo == "qdm" && argc > 2)
    return Qdm(static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)),
               argc > 3 ? std::atoi(argv[3]) : 3600);
  if (modo == "insiemi" && argc > 6)
    return Insiemi(std::atoi(argv[2]), std::atoi(argv[3]),
                   static_cast<unsigned>(std::strtoul(argv[4], nullptr, 10)), std::atoi(argv[5]),
                   argv[6]);
  if (modo == "corse" && argc > 2) return Corse(argv[2], 1, 600);
  if (modo == "classi" && argc > 5)
    return Classi(std::atoi(argv[2]), argv[3],
                  static_cast<unsigned>(std::strtoul(argv[4], nullptr, 10)), std::atoi(argv[5]));
  if (modo == "orbite" && argc > 7)
    return Orbite(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]),
                  static_cast<unsigned>(std::strtoul(argv[6], nullptr, 10)), std::atoi(argv[7]),
                  argc > 8 ? argv[8] : "");
  if (modo == "semi67" && argc > 2) {
    const bool due = argc > 4 && std::string(argv[4]) == "due";
    if (due && std::atoi(argv[2]) != 45) return 2;
    return Semi67(std::atoi(argv[2]), argc > 3 ? argv[3] : "", due);
  }
  if (modo == "risolubile" && argc > 7)
    return Risolubile(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]),
                      static_cast<unsigned>(std::strtoul(argv[5], nullptr, 10)), std::atoi(argv[6]),
                      argv[7]);
  if (modo == "risolubilesat" && argc > 7)
    return RisolubileSat(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]),
                         static_cast<unsigned>(std::strtoul(argv[5], nullptr, 10)),
                         std::atoi(argv[6]), argv[7], argc > 8 && std::string(argv[8]) == "libera",
                         argc > 8 && std::string(argv[8]) == "ripetute");
  if (modo == "cicliche" && argc > 8)
    return Cicliche(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]),
                    std::atoi(argv[6]), std::atoi(argv[7]), std::atof(argv[8]),
                    argc > 9 ? std::atoi(argv[9]) : 20,
                    argc > 10 ? static_cast<unsigned>(std::strtoul(argv[10], nullptr, 10)) : 0,
                    argc > 12 ? argv[11] : "", argc > 12 ? argv[12] : "");
  std::fprintf(stderr,
               "uso: cercatrasversale nucleo seme [secondi] | qdm seme [secondi] | insiemi n b "
               "seme secondi file | corse misure | classi n misure seme secondi | orbite n m f b "
               "seme secondi [corte] | semi67 41|45|46 [fisse|iniziali] [due] | risolubile v k c "
               "seme secondi file | risolubilesat v k c seme secondi file [libera|ripetute] | "
               "cicliche v k c eccesso nmin nmax secondi [scelte] [seme] [punti classi]\n");
  return 2;
}
