// Searches a reduced-system table made of whole orbits of a permutation group: b rows of k
// positions out of 1..n such that every h-set has a row holding at least g of it (and, with
// --anche, every h2-set a row holding g2 of it). The rows and the sets fall into orbits; the choice
// of row orbits is written as a satisfiability problem (one clause per orbit of sets, a weighted
// counter for exactly b rows) and handed to the SAT solver `cadical` (Debian package cadical).
// The group is far smaller a space than the rows themselves, and an unsatisfiable answer rules the
// symmetry out. Repeatable for a given seed (cadical's own); run by hand, never by the tests:
//
//   orbiteridotti n k g h b [--anche g2 h2] [--ciclo m f] [--gen "(1 2 3)(4 5 6)"] [--seme s]
//                 [--secondi t] [--passi p] [--completa r t] [--profonda] [--intero] [--cnf file]
//                 [--fisse file] [--vieta file] [--spreco w] [--migliori file] [--basi s1,s2,...]
//                 [--ripetute w] [--gradi d1,...] [--conte c1,...] [--tocca r:a-b,...]
//                 [--iniziali file] [--quote d:c,...]
//                 [--parti file --forme f1,f2,...] [--tra "r1" "r2"]
//                 [--ripara q giri --iniziali file [--fino qmax] [--durata s] [--sposta] [--scarse]
//                 [--buchi]
//                  [--tutte [--parte i m]]]
//
// --ciclo m f: the last f positions stay fixed, the others run in cycles of m (1..m, m+1..2m, ...).
// --gen: one more generator, in cycle notation (repeatable); the group is what they generate.
// --passi p: weighted local search instead of the SAT solver, at most p steps.
// --profonda: a depth-first search instead, exhaustive within --secondi: an uncovered orbit of sets
// with the fewest orbits of rows left to serve it, each of them in turn, pruned when the rows left
// cannot serve what is still uncovered even at the best ratio of sets to rows any orbit has, or
// (pairs) when the positions' uncovered pairs need more places than the rows left hold (so
// "nessuna" is a proof when the answer is exact, at tight counts the bound cuts hard).
// --intero: an integer program for cbc instead (the fewest rows, at most b: a proof of none, or
// fewer; when --secondi runs out, the best rows cbc has found by then).
// --fisse file: rows always taken, with their orbits (one row a line): a construction to finish;
// the local search never swaps them out.
// --iniziali file: with --passi, the local search starts from these rows' orbits (one row a line)
// instead of random ones, and may swap them out: a near miss found under a larger group, finished
// without it.
// --quote d:c,...: with --passi, start from c random orbits of d rows for each size d (the swaps
// keep each orbit's size, so the start fixes the mix; without it the largest orbits that still
// let smaller ones make up b). An entry d+p+q:c asks for orbits of d rows holding, of the
// positions the whole group fixes, exactly p and q (d+0:c none of them); with such entries the
// swaps keep that too, so the rows through each fixed position stay as many as the start gave;
// cadical and cbc (--intero) then take exactly those counts of each kind.
// --vieta file: row orbits never to take (one row a line; each stands for its orbit).
// --parti file --forme f1,f2,...: disjoint parts of the positions (one a line); a row's form is
// what it holds of each part as digits, the parts taken by size in the order the sizes first come
// in the file, largest count first among parts of one size (six triples and a point: "2111001",
// two of one triple, one of three others and the point); only rows of the listed forms are taken
// besides the fixed ones. A construction that fixes the kinds of its rows, the rows left to the
// search.
// --tra "r1" "r2": only rows strictly between r1 and r2 in lexicographic order besides the fixed
// ones, so that fixed rows a table must open or close with stay first and last.
// (Both look at the first row of each orbit; meant for runs without a group.)
// --ripara q giri: repairs the near miss of --iniziali: each round keeps all its rows
// but q (under a group given by --ciclo or --gen, all its orbits of rows but q, the rows whole
// orbits of it, the new rows in whole orbits too) and asks cadical (--secondi each time, seeds from
// --seme on) for at most q rows serving every set the kept rows leave unserved, among the rows that
// serve one of them; the q rows come in turn from near an unserved set, through one position, or at
// random. q grows by one up to
// --fino while refusals take under a quarter of --secondi, and falls back when cadical gives no
// answer. --spreco w here: new rows serve at most w sets the kept rows already serve (for pairs
// the pairs they repeat; the rows of 38 points and more are too many without it). --sposta: after
// a refusal, rows that serve the unserved sets and leave at most as many others out are taken,
// so the search walks on. --scarse: every fourth round, half the q rows near an unserved set and
// half among the rows that alone serve the fewest sets. --buchi: every round the q rows one
// position short of serving the most unserved sets (all of them, jittered). --tutte: every choice
// of q rows (orbits) in turn instead, q from --ripara up to --fino, no moves; --parte i m asks only
// the choices numbered i modulo m (split over m runs, each choice once). --durata s stops the
// rounds after s seconds. With --intero each round is an integer program for cbc instead (its
// linear bound refuses what the SAT solver cannot; it minimises the new rows, so that its cuts
// raise that bound, and stops at the first solution). --migliori gets the rows with the fewest sets
// unserved when none is found. --fisse file: rows every round keeps (a construction to finish;
// --iniziali then holds the others).
// --spreco w: with --fisse and the pair guarantee, only rows that hold at most w pairs the fixed
// rows already hold (a tight construction leaves little room to repeat pairs, and the space of
// rows shrinks by orders of magnitude).
// --basi s1,s2,...: with a group (--ciclo, --gen) and the pair guarantee (g = h = 2) only: one base
// row for each entry, developed under the group; the entry names the subgroup that keeps the row.
// Under --ciclo alone s is its order (1: an orbit of m rows, s: a union of cosets of size s and
// fixed positions, m / s rows); with --gen "1" (the whole orbit) or words over the generators, a
// the first (--ciclo's when given), b the next ..., joined by '.' ("a.b", "ab": the subgroup they
// generate); alternatives of one order joined by '|' ("a|b|ab": kept by one of them, the solver
// chooses). The solver picks the positions of each base row (one variable per base row and
// position), far fewer variables than one per orbit of rows; b must be the sum of the orbit sizes.
// Prints the base rows too. With more orbits of pairs than the base rows hold pairs the answer is
// "nessuna" by counting alone.
// --ripetute w: with --basi, at most w orbits of pairs served more than once (a base row of a
// whole orbit serves one per pair it holds, a row kept by a subgroup once per orbit it meets): at
// a count near the bound the base rows hold few more pairs than there are orbits, and saying so
// lets the solver see a repeat at once.
// --gradi d1,d2,...: with --basi, the rows through each position: one degree for each orbit of
// positions (they share it), in the order of their least positions (under --ciclo the runs, then
// the fixed positions), -1 for one left free; the pairs at a position fix the least degree and the
// row count the sum, so near the bound the degrees are few and known.
// --conte c1,c2,...: with --basi, one entry per base row: "-" (free) or a digit for each orbit of
// positions (the order of --gradi), the row's positions in it ('.' for one left free). Counting the
// pairs each kind of row serves (within an orbit, between two) often leaves one mix of rows
// possible; saying so spares the solver finding it out.
// --tocca r:a-b,c,...: with --basi, base row r (from 1) holds one of the positions listed
// (repeatable). A symmetry the group commutes with that keeps the other base rows fixed moves a
// row to meet them; the caller answers for that.
// --eccesso u:w,...: with --ripetute, at most w orbits of pairs served twice or more meet orbit
// u of positions (from 1, the order of --gradi), one within u counting twice: at a position of
// degree d, (k - 1) d places hold the n - 1 pairs it needs, so a low degree leaves few repeats.
// --minime r: with --basi, base row r holds the least position of every orbit of positions it
// meets: sound for one row, alone of its kind, when shifting each orbit of positions on its own
// commutes with the group and keeps every other constraint (no fixed rows).
// With --basi, base rows of one kind (and one --conte entry) are taken in order of their first
// position (the rows --fisse holds apart); --fisse then gives the first base rows as they are (one
// a line, in the order of --basi).
// --libera: with --basi, the last position (one the group fixes) stands for a free place: its pairs
// are not asked for, and the rows are checked and printed without it (a row through it holds one
// position less), so a pair table with rows of four is searched as one of rows of five.
// --completa r t: when the local search fails, every choice of all but r of its best orbits of rows
// is finished by the depth-first search below (at most t seconds each); each completion that ends
// without a table rules that neighbourhood of the best choice out.
// --migliori file: when the local search fails, the rows of its best choice, one a line (a start
// for a search without the group); rewritten at most every 5 s while it improves, so a run stopped
// from outside leaves it too. Prints the rows, one a line, ascending, on success, with every
// row needed or not and the most positions two rows share; "nessuna" when the solver proves there
// is no such choice.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <numeric>
#include <set>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "../comune/RiparaSat.h"
#include "../comune/Sottoinsiemi.h"

namespace {

using Maschera = uint64_t;
using Perm = std::vector<int>;  // positions 1..n, [0] unused

int Conta(Maschera m) { return __builtin_popcountll(m); }

Maschera Applica(const Perm& p, Maschera m) {
  Maschera r = 0;
  while (m) {
    const int x = __builtin_ctzll(m);
    m &= m - 1;
    r |= Maschera(1) << p[x];
  }
  return r;
}

std::vector<Perm> Chiusura(const std::vector<Perm>& gen, int n) {
  Perm id(n + 1);
  for (int i = 0; i <= n; ++i) id[i] = i;
  std::vector<Perm> g{id};
  std::set<Perm> visti{id};
  for (size_t i = 0; i < g.size(); ++i)
    for (const Perm& s : gen) {
      Perm c(n + 1);
      for (int x = 0; x <= n; ++x) c[x] = s[g[i][x]];
      if (visti.insert(c).second) g.push_back(c);
      if (g.size() > 100000) {
        std::fprintf(stderr, "gruppo troppo grande\n");
        std::exit(2);
      }
    }
  return g;
}

Perm DaCicli(const std::string& testo, int n) {
  Perm p(n + 1);
  for (int i = 0; i <= n; ++i) p[i] = i;
  std::vector<int> ciclo;
  std::string numero;
  auto chiudi = [&] {
    for (size_t i = 0; i < ciclo.size(); ++i) p[ciclo[i]] = ciclo[(i + 1) % ciclo.size()];
    ciclo.clear();
  };
  for (char c : testo + " ") {
    if (std::isdigit(static_cast<unsigned char>(c))) {
      numero += c;
      continue;
    }
    if (!numero.empty()) {
      const int x = std::stoi(numero);
      if (x < 1 || x > n) {
        std::fprintf(stderr, "posizione fuori campo: %d\n", x);
        std::exit(2);
      }
      ciclo.push_back(x);
      numero.clear();
    }
    if (c == ')') chiudi();
  }
  chiudi();
  return p;
}

std::vector<Maschera> Sottoinsiemi(int n, int h) {
  std::vector<Maschera> out;
  zef::strumenti::PerOgniSottoinsieme(n, h, [&](const std::vector<int>& s) {
    Maschera m = 0;
    for (int x : s) m |= Maschera(1) << x;
    out.push_back(m);
  });
  return out;
}

struct Orbite {
  std::vector<Maschera> rappresentanti;
  std::vector<int> dimensioni;
  std::unordered_map<Maschera, int> indice;  // canonical form -> orbit
};

Maschera Canonica(const std::vector<Perm>& g, Maschera m) {
  Maschera best = m;
  for (const Perm& p : g) best = std::min(best, Applica(p, m));
  return best;
}

Orbite Dividi(const std::vector<Perm>& g, int n, int h) {
  Orbite o;
  for (Maschera m : Sottoinsiemi(n, h)) {
    const Maschera c = Canonica(g, m);
    if (o.indice.count(c)) continue;
    std::set<Maschera> immagini;
    for (const Perm& p : g) immagini.insert(Applica(p, c));
    o.indice[c] = static_cast<int>(o.rappresentanti.size());
    o.rappresentanti.push_back(c);
    o.dimensioni.push_back(static_cast<int>(immagini.size()));
  }
  return o;
}

using zef::strumenti::Requisito;

// For every h-set, how many rows hold at least g of it; the only row that does, or -1.
struct Esito {
  int scoperti = 0;
  std::vector<bool> necessaria;
};

Esito Verifica(const std::vector<Maschera>& righe, int n, const Requisito& q) {
  Esito e;
  e.necessaria.assign(righe.size(), false);
  for (Maschera s : Sottoinsiemi(n, q.h)) {
    int quante = 0, quale = -1;
    for (size_t i = 0; i < righe.size() && quante < 2; ++i)
      if (Conta(righe[i] & s) >= q.g) ++quante, quale = static_cast<int>(i);
    if (quante == 0) ++e.scoperti;
    if (quante == 1) e.necessaria[static_cast<size_t>(quale)] = true;
  }
  return e;
}

// The rows of a file, one a line; a position outside 1..n stops the run.
std::vector<Maschera> LeggiRighe(const std::string& nome, int n) {
  std::vector<Maschera> out;
  std::ifstream f(nome);
  std::string linea;
  while (std::getline(f, linea)) {
    std::istringstream is(linea);
    Maschera m = 0;
    int x;
    while (is >> x) {
      if (x < 1 || x > n) {
        std::fprintf(stderr, "%s: posizione fuori campo: %d\n", nome.c_str(), x);
        std::exit(2);
      }
      m |= Maschera(1) << x;
    }
    if (m) out.push_back(m);
  }
  return out;
}

// Depth-first search over the orbit choice (see --profonda). Returns the chosen orbits (0-based);
// `esaurita` tells whether the whole space was searched.
std::vector<int> RicercaProfonda(const std::vector<std::vector<int>>& clausole,
                                 const std::vector<int>& dimensioni,
                                 const std::vector<bool>& vietata, const std::vector<int>& fisse,
                                 int b, int secondi, const std::function<int(int, int)>& classe,
                                 const std::vector<std::vector<int>>& perPunto, int k,
                                 bool& esaurita) {
  const int M = static_cast<int>(dimensioni.size()), C = static_cast<int>(clausole.size());
  std::vector<std::vector<int>> serve(M);
  for (int c = 0; c < C; ++c)
    for (int x : clausole[c]) serve[x - 1].push_back(c);
  double rapporto = 0;  // most sets an orbit serves per row
  for (int o = 0; o < M; ++o)
    if (!vietata[o]) rapporto = std::max(rapporto, double(serve[o].size()) / dimensioni[o]);
  std::vector<int> coperture(C, 0), escluse(M, 0), scelte;
  for (int o = 0; o < M; ++o) escluse[o] = vietata[o] ? 1 : 0;
  int scoperte = C;
  long long nodi = 0;
  int profondo = 0;
  size_t primoRamo = 0;  // how far the search is through the first level
  double prossimaNota = 30;
  int primi = 0;  // orbits fixed before the search
  const auto inizio = std::chrono::steady_clock::now();
  bool fermata = false;
  // guadagno[o]: the uncovered orbits of sets o serves, kept as orbits are taken and put back
  std::vector<int> guadagno(M);
  for (int o = 0; o < M; ++o) guadagno[o] = static_cast<int>(serve[o].size());
  // For pairs: scopertePunto[p], the uncovered pairs at position p; each needs a row per k - 1 of
  // them, and the rows left hold k positions each (the bound Schönheim's is built on).
  const int punti = perPunto.empty() ? 0 : static_cast<int>(perPunto[0].size());
  std::vector<int> scopertePunto(punti, 0);
  for (int c = 0; c < C && punti; ++c)
    for (int p = 0; p < punti; ++p) scopertePunto[p] += perPunto[c][p];
  auto prendi = [&](int o) {
    for (int c : serve[o])
      if (coperture[c]++ == 0) {
        --scoperte;
        for (int x : clausole[c]) --guadagno[x - 1];
        for (int p = 0; p < punti; ++p) scopertePunto[p] -= perPunto[c][p];
      }
  };
  auto rendi = [&](int o) {
    for (int c : serve[o])
      if (--coperture[c] == 0) {
        ++scoperte;
        for (int x : clausole[c]) ++guadagno[x - 1];
        for (int p = 0; p < punti; ++p) scopertePunto[p] += perPunto[c][p];
      }
  };
  auto presenzeMancanti = [&] {
    int t = 0;
    for (int p = 0; p < punti; ++p) t += (scopertePunto[p] + k - 2) / (k - 1);
    return t;
  };
  auto ammessa = [&](int o, int resto) {
    return !escluse[o] && dimensioni[o] <= resto &&
           scoperte - guadagno[o] <= rapporto * (resto - dimensioni[o]) + 1e-9;
  };
  // vive: the orbits still admissible at the parent; admissibility only narrows going down (gains
  // fall, and the gain needed rises by at least what a taken orbit falls short of the best ratio)
  std::vector<int> conteggio(C, 0);
  std::function<bool(int, const std::vector<int>&)> scendi =
      [&](int resto, const std::vector<int>& vive) -> bool {
    if (scoperte == 0) return true;  // fewer rows than b: the caller may add any
    if (scoperte > rapporto * resto + 1e-9) return false;
    if (punti && presenzeMancanti() > k * resto) return false;
    profondo = std::max(profondo, static_cast<int>(scelte.size()));
    if ((++nodi & 1023) == 0) {
      const double t =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
      fermata = t > secondi;
      if (t >= prossimaNota) {
        std::fprintf(stderr, "%.0f s: %lld nodi, %d orbite scelte al piu', primo ramo %zu\n", t,
                     nodi, profondo, primoRamo);
        prossimaNota += 30;
      }
    }
    if (fermata) return false;
    std::vector<int> ammesse;
    for (int o : vive)
      if (ammessa(o, resto)) ammesse.push_back(o);
    // the uncovered orbit of sets with the fewest admissible orbits of rows
    for (int o : ammesse)
      for (int c : serve[o])
        if (!coperture[c]) ++conteggio[c];
    int migliore = -1;
    for (int c = 0; c < C; ++c)
      if (!coperture[c] && (migliore < 0 || conteggio[c] < conteggio[migliore])) migliore = c;
    const bool vuota = conteggio[migliore] == 0;
    for (int o : ammesse)
      for (int c : serve[o]) conteggio[c] = 0;
    if (vuota) return false;
    std::vector<int> candidati;
    for (int o : ammesse)
      if (std::find(serve[o].begin(), serve[o].end(), migliore) != serve[o].end())
        candidati.push_back(o);
    if (static_cast<int>(scelte.size()) == primi) {
      // at the root, one orbit of rows for each class the symmetries leave apart
      std::set<int> viste;
      std::vector<int> diverse;
      for (int o : candidati)
        if (primi > 0 || viste.insert(classe(migliore, o)).second) diverse.push_back(o);
      std::fprintf(stderr, "primo livello: %zu orbite, %zu a meno di simmetrie\n", candidati.size(),
                   diverse.size());
      candidati = diverse;
    }
    std::vector<int> tolte;
    bool trovata = false;
    for (int o : candidati) {
      if (static_cast<int>(scelte.size()) == primi) ++primoRamo;
      if (escluse[o]) continue;
      prendi(o);
      scelte.push_back(o);
      escluse[o] = 1;
      if (scendi(resto - dimensioni[o], ammesse)) {
        trovata = true;
        break;
      }
      scelte.pop_back();
      rendi(o);
      tolte.push_back(o);  // stays out for the siblings that follow
      if (fermata) break;
    }
    for (int o : tolte) escluse[o] = 0;
    return trovata;
  };
  int resto = b;
  for (int o : fisse) {
    prendi(o);
    escluse[o] = 1;
    scelte.push_back(o);
    resto -= dimensioni[o];
  }
  primi = static_cast<int>(scelte.size());
  std::vector<int> tutte;
  for (int o = 0; o < M; ++o)
    if (!escluse[o]) tutte.push_back(o);
  const bool ok = resto >= 0 && scendi(resto, tutte);
  esaurita = !fermata;
  std::fprintf(stderr, "%lld nodi%s\n", nodi, fermata ? " (tempo scaduto)" : "");
  if (!ok) return {};
  return scelte;
}

// Weighted local search on the orbit choice: orbits of rows in and out in pairs of one size; the
// cost is the weight of the orbits of sets no chosen orbit serves, and a set's weight grows each
// step it stays unserved. Returns the chosen orbits (0-based), or nothing; `migliori` gets the
// choice that left the fewest sets unserved.
std::vector<int> RicercaLocale(const std::vector<std::vector<int>>& clausole,
                               const std::vector<int>& dimensioni, const std::vector<bool>& vietata,
                               const std::vector<int>& fisse, int b, uint64_t seme, long long passi,
                               int secondi, int campione, std::vector<int>& migliori,
                               const std::vector<int>& iniziali = {},
                               const std::map<std::pair<int, Maschera>, int>& quote = {},
                               const std::vector<Maschera>& fissiDi = {},
                               const std::function<void(const std::vector<int>&)>& tieni = {}) {
  const int M = static_cast<int>(dimensioni.size()), C = static_cast<int>(clausole.size());
  std::vector<std::vector<int>> serve(M);  // orbit -> sets it serves
  for (int c = 0; c < C; ++c)
    for (int x : clausole[c]) serve[x - 1].push_back(c);
  uint64_t stato = seme * 0x9E3779B97F4A7C15ull + 1;
  auto caso = [&]() {
    stato ^= stato << 13;
    stato ^= stato >> 7;
    stato ^= stato << 17;
    return stato;
  };
  // unica: the sum of the chosen orbits serving the set, so the one orbit when only one does
  std::vector<int> peso(C, 1), coperture(C, 0), unica(C, 0);
  // guadagno: weight of the unserved sets an orbit would serve; perdita: weight it serves alone
  std::vector<long long> guadagno(M, 0), perdita(M, 0);
  std::vector<bool> dentro(M, false);
  std::vector<long long> tabu(M, -1), bonus(M, 0);
  std::vector<int> scelte, scoperti, posto(C, -1);
  auto segnaScoperto = [&](int c, bool si) {
    if (si && posto[c] < 0) {
      posto[c] = static_cast<int>(scoperti.size());
      scoperti.push_back(c);
    } else if (!si && posto[c] >= 0) {
      const int u = scoperti.back();
      scoperti[posto[c]] = u;
      posto[u] = posto[c];
      scoperti.pop_back();
      posto[c] = -1;
    }
  };
  for (int c = 0; c < C; ++c) {
    segnaScoperto(c, true);
    for (int x : clausole[c]) guadagno[x - 1] += peso[c];
  }
  auto aggiungi = [&](int v) {
    dentro[v] = true;
    for (int c : serve[v]) {
      const int prima = coperture[c]++;
      if (prima == 0) {
        for (int x : clausole[c]) guadagno[x - 1] -= peso[c];
        perdita[v] += peso[c];
        segnaScoperto(c, false);
      } else if (prima == 1) {
        perdita[unica[c]] -= peso[c];
      }
      unica[c] += v;
    }
  };
  auto togli = [&](int u) {
    dentro[u] = false;
    for (int c : serve[u]) {
      const int dopo = --coperture[c];
      unica[c] -= u;
      if (dopo == 0) {
        for (int x : clausole[c]) guadagno[x - 1] += peso[c];
        perdita[u] -= peso[c];
        segnaScoperto(c, true);
      } else if (dopo == 1) {
        perdita[unica[c]] += peso[c];
      }
    }
  };
  // Start: the fixed orbits (they never leave), then random orbits, the largest that still fit.
  std::vector<bool> bloccata(M, false);
  {
    int resto = b;
    for (int o : fisse) {
      aggiungi(o);
      scelte.push_back(o);
      bloccata[o] = true;
      resto -= dimensioni[o];
    }
    if (resto < 0) return {};
    for (int o : iniziali)
      if (!vietata[o] && !dentro[o] && dimensioni[o] <= resto) {
        aggiungi(o);
        scelte.push_back(o);
        resto -= dimensioni[o];
      }
    std::vector<int> ordine;
    for (int i = 0; i < M; ++i)
      if (!vietata[i] && !dentro[i]) ordine.push_back(i);
    for (size_t i = ordine.size(); i > 1; --i) std::swap(ordine[i - 1], ordine[caso() % i]);
    std::stable_sort(ordine.begin(), ordine.end(),
                     [&](int a, int c) { return dimensioni[a] > dimensioni[c]; });
    // The largest orbits first, each only while the orbits after it can still make up the rest
    // exactly: taking every large orbit that fits can leave a rest the few small orbits cannot
    // fill, and the swaps keep the mix. No choice at all is a proof by orbit sizes.
    const size_t O = ordine.size();
    std::vector<std::vector<bool>> somme(O + 1, std::vector<bool>(resto + 1, false));
    somme[O][0] = true;
    for (size_t i = O; i-- > 0;)
      for (int s = 0; s <= resto; ++s)
        somme[i][s] = somme[i + 1][s] ||
                      (s >= dimensioni[ordine[i]] && somme[i + 1][s - dimensioni[ordine[i]]]);
    if (!somme[0][resto]) {
      std::fprintf(stderr, "nessuna scelta di orbite somma a %d righe\n", b);
      return {};
    }
    if (!quote.empty()) {
      // the mix asked for: so many random orbits of each size, on top of the given ones
      std::map<std::pair<int, Maschera>, int> resta = quote;
      for (int i : ordine) {
        auto q = resta.find({dimensioni[i], fissiDi.empty() ? Maschera(0) : fissiDi[i]});
        if (q == resta.end() || q->second == 0) q = resta.find({dimensioni[i], ~Maschera(0)});
        if (q != resta.end() && q->second > 0) {
          --q->second;
          aggiungi(i);
          scelte.push_back(i);
          resto -= dimensioni[i];
        }
      }
      for (const auto& [d, c] : resta)
        if (c > 0) {
          std::fprintf(stderr, "mancano %d orbite di %d righe\n", c, d.first);
          return {};
        }
      if (resto) {
        std::fprintf(stderr, "le quote danno %d righe invece di %d\n", b - resto, b);
        return {};
      }
    }
    for (size_t i = 0; i < O && resto; ++i) {
      const int d = dimensioni[ordine[i]];
      if (d <= resto && somme[i + 1][resto - d]) {
        aggiungi(ordine[i]);
        scelte.push_back(ordine[i]);
        resto -= d;
      }
    }
    if (resto) return {};
  }
  const auto inizio = std::chrono::steady_clock::now();
  size_t migliore = scoperti.size();
  migliori = scelte;
  auto tenuto = inizio - std::chrono::seconds(5);
  bool daTenere = false;
  long long passo = 0;
  for (; passo < passi && !scoperti.empty(); ++passo) {
    if ((passo & 1023) == 0 &&
        std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count() > secondi)
      break;
    // An unserved set; among (a sample of) its orbits and the chosen orbits of the same size, the
    // swap that leaves the least weight unserved.
    const int c = scoperti[caso() % scoperti.size()];
    const auto& candidati = clausole[c];
    const int quanti = static_cast<int>(candidati.size());
    const int prove = campione > 0 ? std::min(campione, quanti) : quanti;
    long long meglio = LLONG_MIN;
    int vin = -1, vout = -1, pari = 0;
    // A swap never gains more than what comes in serves, so the orbit serving most is tried first
    // and orbits that cannot beat the best so far are skipped.
    int primo = -1;
    for (int p = 0; p < quanti; ++p) {
      const int v = candidati[p] - 1;
      if (!dentro[v] && tabu[v] <= passo && (primo < 0 || guadagno[v] > guadagno[primo])) primo = v;
    }
    for (int p = -1; p < prove; ++p) {
      const int v =
          p < 0 ? primo : (prove == quanti ? candidati[p] : candidati[caso() % quanti]) - 1;
      if (v < 0 || (p >= 0 && v == primo)) continue;
      if (dentro[v] || tabu[v] > passo || guadagno[v] < meglio) continue;
      for (int t : serve[v])
        if (coperture[t] == 1) bonus[unica[t]] += peso[t];
      for (size_t j = 0; j < scelte.size(); ++j) {
        const int u = scelte[j];
        if (bloccata[u] || dimensioni[u] != dimensioni[v] || tabu[u] > passo) continue;
        if (!fissiDi.empty() && fissiDi[u] != fissiDi[v]) continue;
        const long long d = guadagno[v] - perdita[u] + bonus[u];
        if (d > meglio) {
          meglio = d, vin = v, vout = static_cast<int>(j), pari = 1;
        } else if (d == meglio && caso() % ++pari == 0) {
          vin = v, vout = static_cast<int>(j);
        }
      }
      for (int t : serve[v])
        if (coperture[t] == 1) bonus[unica[t]] = 0;
    }
    if (vin < 0) continue;
    const int u = scelte[vout];
    togli(u);
    aggiungi(vin);
    scelte[vout] = vin;
    tabu[u] = passo + 3 + static_cast<long long>(caso() % 5);
    tabu[vin] = passo + 1 + static_cast<long long>(caso() % 3);
    for (int t : scoperti) {
      ++peso[t];
      for (int x : clausole[t]) guadagno[x - 1] += 1;
    }
    if (scoperti.size() < migliore) {
      migliore = scoperti.size();
      migliori = scelte;
      std::fprintf(stderr, "passo %lld: %zu orbite di insiemi scoperte\n", passo, migliore);
      daTenere = static_cast<bool>(tieni);
    }
    // a run killed before its end still leaves its best choice, rewritten at most every 5 s
    if (daTenere && std::chrono::steady_clock::now() - tenuto > std::chrono::seconds(5)) {
      tieni(migliori);
      tenuto = std::chrono::steady_clock::now();
      daTenere = false;
    }
  }
  if (!scoperti.empty()) {
    std::fprintf(stderr, "migliore: %zu scoperte in %lld passi, %.0f s\n", migliore, passo,
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count());
    return {};
  }
  return scelte;
}

// Sorts the rows, checks every guarantee on them and prints them with the rows no set needs and
// the most positions two rows share; the exit code of the run.
int Stampa(std::vector<Maschera> tabella, int n, const std::vector<Requisito>& requisiti,
           int seme) {
  auto comeRiga = [&](Maschera m) {
    std::vector<int> r;
    for (int x = 1; x <= n; ++x)
      if ((m >> x) & 1) r.push_back(x);
    return r;
  };
  std::sort(tabella.begin(), tabella.end(),
            [&](Maschera a, Maschera c) { return comeRiga(a) < comeRiga(c); });
  std::vector<bool> necessaria(tabella.size(), false);
  for (const Requisito& q : requisiti) {
    const Esito e = Verifica(tabella, n, q);
    if (e.scoperti) {
      std::printf("errore: la garanzia %d se %d non tiene\n", q.g, q.h);
      return 4;
    }
    for (size_t i = 0; i < tabella.size(); ++i) necessaria[i] = necessaria[i] || e.necessaria[i];
  }
  int superflue = 0, sovrapposizione = 0;
  for (size_t i = 0; i < tabella.size(); ++i) {
    superflue += !necessaria[i];
    for (size_t j = i + 1; j < tabella.size(); ++j)
      sovrapposizione = std::max(sovrapposizione, Conta(tabella[i] & tabella[j]));
  }
  std::printf("# %zu righe, %d superflue, al piu' %d posizioni in comune, seme %d\n",
              tabella.size(), superflue, sovrapposizione, seme);
  for (Maschera m : tabella) {
    const auto r = comeRiga(m);
    for (size_t i = 0; i < r.size(); ++i) std::printf("%s%d", i ? " " : "", r[i]);
    std::printf("\n");
  }
  return 0;
}

// Runs cadical on the clauses: 10 with the model when satisfiable, 20 when not, 0 when it gave no
// answer (rc gets its exit code).
int Cadical(const std::vector<std::vector<int>>& clausole, int variabili, const std::string& cnf,
            uint64_t seme, int secondi, std::vector<bool>& vero, int& rc) {
  {
    std::ofstream f(cnf);
    f << "p cnf " << variabili << " " << clausole.size() << "\n";
    for (const auto& c : clausole) {
      for (int x : c) f << x << " ";
      f << "0\n";
    }
  }
  const std::string uscita = cnf + ".out";
  const std::string comando = "cadical -q --seed=" + std::to_string(seme) + " -t " +
                              std::to_string(secondi) + " " + cnf + " > " + uscita;
  rc = std::system(comando.c_str());
  std::ifstream f(uscita);
  std::string linea;
  bool sat = false, unsat = false;
  vero.assign(static_cast<size_t>(variabili) + 1, false);
  while (std::getline(f, linea)) {
    if (linea.rfind("s SATISFIABLE", 0) == 0) sat = true;
    if (linea.rfind("s UNSATISFIABLE", 0) == 0) unsat = true;
    if (linea.rfind("v ", 0) == 0) {
      std::istringstream is(linea.substr(2));
      int x;
      while (is >> x)
        if (x > 0 && x <= variabili) vero[static_cast<size_t>(x)] = true;
    }
  }
  return unsat ? 20 : sat ? 10 : 0;
}

// Runs cadical on the clauses; true with the model when satisfiable, prints why not otherwise.
bool Risolvi(const std::vector<std::vector<int>>& clausole, int variabili, const std::string& cnf,
             int seme, int secondi, std::vector<bool>& vero, int& esito) {
  int rc = 0;
  const int r = Cadical(clausole, variabili, cnf, static_cast<uint64_t>(seme), secondi, vero, rc);
  if (r == 20) {
    std::printf("nessuna\n");
    esito = 1;
    return false;
  }
  if (r != 10) {
    std::printf("nessuna risposta (codice %d)\n", rc);
    esito = 3;
    return false;
  }
  return true;
}

// True when cbc's log says it could not read the LP file.
bool LpRifiutato(const std::string& log) {
  std::ifstream f(log);
  std::string linea;
  while (std::getline(f, linea))
    if (linea.find("Current model not valid") != std::string::npos) return true;
  return false;
}

// Gives every row of the LP file a new name, suffix giro: cbc 2.10 refuses some files whose row
// names meet in its hash table ("Unable to read row monomial"), and other names read.
void RinominaRighe(const std::string& lp, int giro) {
  std::ifstream in(lp);
  std::string testo, linea;
  bool vincoli = false;
  while (std::getline(in, linea)) {
    if (linea == "Subject To") vincoli = true;
    if (linea == "Binary" || linea == "Bounds" || linea == "General") vincoli = false;
    const size_t due = linea.find(':');
    if (vincoli && due != std::string::npos && linea.rfind(' ', due) == 0) {
      const size_t fine = linea.rfind('_', due);
      const size_t base = fine == std::string::npos ? due : fine;
      linea = linea.substr(0, base) + "_" + std::to_string(giro) + linea.substr(due);
    }
    testo += linea + "\n";
  }
  in.close();
  std::ofstream(lp) << testo;
}

// Runs cbc on an LP file: 10 with the solution's 0/1 values when it has one (optimal, or when
// ammissibile is enough any it found before the time ran out), 20 when there is none, 0 otherwise;
// stato gets cbc's first line.
int Cbc(const std::string& lp, const std::string& base, uint64_t seme, int secondi,
        bool ammissibile, std::vector<bool>& vero, std::string& stato,
        const std::string& opzioni = "") {
  const std::string sol = base + ".sol";
  // cbc checks its limit only between nodes and can stay far longer at its root
  const std::string comando = "timeout -s KILL " + std::to_string(secondi + secondi / 2 + 30) +
                              " cbc " + lp + " randomSeed " + std::to_string(seme) + " sec " +
                              std::to_string(secondi) + opzioni + " solve solu " + sol + " > " +
                              base + ".log 2>&1";
  for (int giro = 1;; ++giro) {
    std::remove(sol.c_str());
    std::system(comando.c_str());
    if (!LpRifiutato(base + ".log")) break;
    if (giro == 5) {
      stato = "cbc non legge il file " + lp;
      return 0;
    }
    RinominaRighe(lp, giro);
  }
  std::ifstream f(sol);
  std::getline(f, stato);
  if (stato.find("Infeasible") != std::string::npos ||
      stato.find("infeasible") != std::string::npos)
    return 20;
  const bool ottimo = stato.find("Optimal") != std::string::npos;
  const bool trovata = stato.find("Stopped") != std::string::npos &&
                       stato.find("no integer solution") == std::string::npos;
  if (!ottimo && !(ammissibile && trovata)) return 0;
  std::string linea;
  while (std::getline(f, linea)) {
    std::istringstream is(linea);
    int indice;
    std::string nome;
    double valore;
    if ((is >> indice >> nome >> valore) && valore > 0.5 && nome[0] == 'x') {
      const size_t v = std::stoul(nome.substr(1));
      if (v >= vero.size()) vero.resize(v + 1, false);
      vero[v] = true;
    }
  }
  return 10;
}

// The problem of a repair round as an integer program for cbc: the least sum of its first limit
// when asked (the first solution ends the run), else any solution optimal.
int CbcProblema(const zef::strumenti::Problema01& p, const std::string& base, uint64_t seme,
                int secondi, std::vector<bool>& vero) {
  const std::string lp = base + ".lp";
  const bool minimo = p.minimo && !p.limiti.empty();
  std::string opzioni;
  {
    std::ofstream f(lp);
    f << "Minimize\n obj:";
    if (minimo) {
      std::map<int, int> peso;
      for (int x : p.limiti[0].first) ++peso[x];
      for (const auto& [x, w] : peso) f << " + " << w << " x" << x;
      // above the bound nothing is wanted; any solution within it will do
      const int t = p.limiti[0].second;
      opzioni = " cutoff " + std::to_string(t) + ".5 allowableGap " + std::to_string(t + 1);
    } else {
      f << " 0 x1";
    }
    f << "\nSubject To\n";
    int c = 0;
    for (const auto& cl : p.clausole) {
      f << " c" << c++ << ":";
      for (int x : cl) f << " + x" << x;
      f << " >= 1\n";
    }
    for (const auto& [letterali, t] : p.limiti) {
      // a literal listed w times counts w times
      std::map<int, int> peso;
      for (int x : letterali) ++peso[x];
      f << " c" << c++ << ":";
      for (const auto& [x, w] : peso) f << " + " << w << " x" << x;
      f << " <= " << t << "\n";
    }
    f << "Binary\n";
    for (int i = 1; i <= p.variabili; ++i) f << " x" << i << "\n";
    f << "End\n";
  }
  vero.assign(static_cast<size_t>(p.variabili) + 1, false);
  std::string stato;
  return Cbc(lp, base, seme, secondi, true, vero, stato, opzioni);
}

// The --basi form: the group's elements (the first the identity) and, for each base row, the
// generators of the subgroup that keeps it; variable (r, x) says base row r holds position x. A
// pair orbit is served when some base row holds some pair of it. Returns the developed rows (empty
// when none found).
std::vector<Maschera> PerBasi(int n, int k, const std::vector<Perm>& gruppo,
                              const std::vector<std::vector<std::vector<Perm>>>& stabili,
                              const std::vector<std::string>& tipi, int ripetute,
                              const std::vector<int>& gradi, const std::string& cnf, int seme,
                              int secondi, int& esito, bool libera,
                              const std::vector<Maschera>& tenute,
                              const std::vector<std::string>& conte,
                              const std::vector<std::pair<int, Maschera>>& tocca,
                              const std::vector<int>& minime,
                              const std::vector<std::pair<int, int>>& eccesso) {
  const int R = static_cast<int>(tipi.size()), G = static_cast<int>(gruppo.size());
  std::vector<int> ordine(R);  // of each subgroup
  for (int r = 0; r < R; ++r) ordine[r] = static_cast<int>(Chiusura(stabili[r][0], n).size());
  // point orbits, by their least position
  std::vector<std::vector<int>> orbitePunti;
  {
    std::vector<bool> visto(n + 1, false);
    for (int x = 1; x <= n; ++x) {
      if (visto[x]) continue;
      std::set<int> o;
      for (const Perm& g : gruppo) o.insert(g[x]);
      for (int y : o) visto[y] = true;
      orbitePunti.emplace_back(o.begin(), o.end());
    }
  }
  // Moving a row to meet position 1 keeps its subgroup only when the group is abelian.
  bool abeliano = true;
  for (const Perm& a : gruppo)
    for (const Perm& c : gruppo)
      for (int x = 1; x <= n && abeliano; ++x) abeliano = a[c[x]] == c[a[x]];
  int variabili = 0;
  std::vector<std::vector<int>> clausole;
  std::vector<std::vector<int>> var(R, std::vector<int>(n + 1, 0));
  for (int r = 0; r < R; ++r) {
    for (int x = 1; x <= n; ++x) var[r][x] = ++variabili;
    // A translate of the row holding position 1 stands for it when it meets 1's orbit (a held
    // row stands as it is given).
    if (abeliano && r >= static_cast<int>(tenute.size()))
      for (int x : orbitePunti[0])
        if (x != 1) clausole.push_back({var[r][1], -var[r][x]});
    // kept by the subgroup: x in the row brings h(x); with alternatives, by the one chosen
    const size_t scelte = stabili[r].size();
    std::vector<int> scelta(scelte, 0);
    if (scelte > 1) {
      for (int& v : scelta) v = ++variabili;
      clausole.push_back(scelta);
      for (size_t i = 0; i < scelte; ++i)
        for (size_t j = i + 1; j < scelte; ++j) clausole.push_back({-scelta[i], -scelta[j]});
    }
    for (size_t i = 0; i < scelte; ++i)
      for (const Perm& h : stabili[r][i])
        for (int x = 1; x <= n; ++x) {
          if (h[x] == x) continue;
          if (scelte > 1)
            clausole.push_back({-scelta[i], -var[r][x], var[r][h[x]]});
          else
            clausole.push_back({-var[r][x], var[r][h[x]]});
        }
    // exactly k positions: s(i, j) = at least j + 1 among the first i + 1
    std::vector<std::vector<int>> c(n, std::vector<int>(k + 1));
    for (auto& riga : c)
      for (int& v : riga) v = ++variabili;
    for (int i = 0; i < n; ++i) {
      const int x = var[r][i + 1];
      clausole.push_back({-x, c[i][0]});
      if (i == 0) {
        clausole.push_back({-c[0][0], x});
        for (int j = 1; j <= k; ++j) clausole.push_back({-c[0][j]});
        continue;
      }
      clausole.push_back({-c[i][0], c[i - 1][0], x});
      for (int j = 0; j <= k; ++j) clausole.push_back({-c[i - 1][j], c[i][j]});
      for (int j = 1; j <= k; ++j) {
        clausole.push_back({-x, -c[i - 1][j - 1], c[i][j]});
        clausole.push_back({-c[i][j], c[i - 1][j], x});
        clausole.push_back({-c[i][j], c[i - 1][j], c[i - 1][j - 1]});
      }
    }
    clausole.push_back({c[n - 1][k - 1]});
    clausole.push_back({-c[n - 1][k]});
    if (r < static_cast<int>(tenute.size()))
      for (int x = 1; x <= n; ++x)
        clausole.push_back({((tenute[r] >> x) & 1) ? var[r][x] : -var[r][x]});
    // --conte: exactly so many positions in each orbit of positions
    if (r < static_cast<int>(conte.size()) && conte[r] != "-")
      for (size_t u = 0; u < orbitePunti.size(); ++u) {
        if (conte[r][u] == '.') continue;  // left free
        const int quanti = conte[r][u] - '0';
        std::vector<int> dentro, fuori;
        for (int x : orbitePunti[u]) {
          dentro.push_back(var[r][x]);
          fuori.push_back(-var[r][x]);
        }
        zef::strumenti::AlPiu(dentro, quanti, variabili, clausole);
        zef::strumenti::AlPiu(fuori, static_cast<int>(fuori.size()) - quanti, variabili, clausole);
      }
  }
  // --minime: the row holds the least position of every orbit of positions it meets
  for (int r : minime)
    for (const auto& u : orbitePunti)
      for (int x : u)
        if (x != u[0]) clausole.push_back({-var[r][x], var[r][u[0]]});
  for (const auto& [r, m] : tocca) {
    std::vector<int> clausola;
    for (int x = 1; x <= n; ++x)
      if ((m >> x) & 1) clausola.push_back(var[r][x]);
    clausole.push_back(clausola);
  }
  // Base rows of one kind (and one --conte entry) are interchangeable: their first positions do
  // not decrease. A held row is not interchangeable with the free ones, so the order starts after
  // the held rows.
  {
    std::vector<std::vector<int>> fin(R, std::vector<int>(n + 1, 0));  // a position <= x
    for (int r = 0; r < R; ++r)
      for (int x = 1; x <= n; ++x) {
        fin[r][x] = ++variabili;
        clausole.push_back({-var[r][x], fin[r][x]});
        std::vector<int> motivo{-fin[r][x], var[r][x]};
        if (x > 1) {
          clausole.push_back({-fin[r][x - 1], fin[r][x]});
          motivo.push_back(fin[r][x - 1]);
        }
        clausole.push_back(motivo);
      }
    for (int r = static_cast<int>(tenute.size()); r + 1 < R; ++r)
      if (tipi[r] == tipi[r + 1] &&
          (conte.empty() || conte[static_cast<size_t>(r)] == conte[static_cast<size_t>(r) + 1]))
        for (int x = 1; x <= n; ++x) clausole.push_back({-fin[r + 1][x], fin[r][x]});
  }
  if (!gradi.empty()) {
    // The rows through a position of orbit u: base row r brings G / (order r * |u|) for each of its
    // positions in u. In units of 1 / L (L the least common multiple of the denominators), exactly
    // the degree asked.
    int L = 1;
    for (int r = 0; r < R; ++r)
      for (const auto& u : orbitePunti) {
        const int d = ordine[r] * static_cast<int>(u.size());
        L = std::lcm(L, d / std::gcd(G, d));
      }
    for (size_t u = 0; u < orbitePunti.size(); ++u) {
      if (gradi[u] < 0) continue;             // left free
      std::vector<std::pair<int, int>> voci;  // literal, weight
      const int dim = static_cast<int>(orbitePunti[u].size());
      for (int r = 0; r < R; ++r)
        for (int x : orbitePunti[u]) voci.push_back({var[r][x], G * L / (ordine[r] * dim)});
      const int meta = gradi[u] * L, V = static_cast<int>(voci.size());
      // s[i][j]: the first i + 1 weigh at least j (j = 1..meta + 1)
      std::vector<std::vector<int>> q(V, std::vector<int>(meta + 2, 0));
      for (auto& riga : q)
        for (int j = 1; j <= meta + 1; ++j) riga[j] = ++variabili;
      for (int i = 0; i < V; ++i) {
        const auto [x, w] = voci[static_cast<size_t>(i)];
        for (int j = 1; j <= meta + 1; ++j) {
          std::vector<int> motivo{-q[i][j]};
          if (i > 0) clausole.push_back({-q[i - 1][j], q[i][j]}), motivo.push_back(q[i - 1][j]);
          if (j <= w) {
            clausole.push_back({-x, q[i][j]});
            motivo.push_back(x);
          } else if (i > 0) {
            clausole.push_back({-x, -q[i - 1][j - w], q[i][j]});
            const int t = ++variabili;  // x and the first i weigh j - w
            clausole.push_back({-t, x});
            clausole.push_back({-t, q[i - 1][j - w]});
            motivo.push_back(t);
          }
          clausole.push_back(motivo);
        }
      }
      if (meta > 0) clausole.push_back({q[V - 1][meta]});
      clausole.push_back({-q[V - 1][meta + 1]});
    }
  }
  // pair orbits
  std::map<std::pair<int, int>, int> orbita;
  std::vector<std::vector<std::pair<int, int>>> coppie;
  for (int x = 1; x <= n; ++x)
    for (int y = x + 1; y <= n; ++y) {
      if (orbita.count({x, y}) || (libera && y == n)) continue;
      const int o = static_cast<int>(coppie.size());
      coppie.emplace_back();
      for (const Perm& g : gruppo) {
        int a = g[x], c = g[y];
        if (a > c) std::swap(a, c);
        if (orbita.emplace(std::make_pair(a, c), o).second) coppie[o].emplace_back(a, c);
      }
    }
  // A base row serves at most k (k - 1) / 2 orbits of pairs, one per pair it holds.
  if (static_cast<long long>(coppie.size()) > static_cast<long long>(R) * k * (k - 1) / 2) {
    std::printf("nessuna: %zu orbite di coppie, %d basi ne servono al piu' %d\n", coppie.size(), R,
                R * k * (k - 1) / 2);
    esito = 1;
    return {};
  }
  // servizi[o]: what serves orbit o, each one service; with ripetute >= 0 at most that many
  // orbits are served more than once
  std::vector<int> doppie;
  for (const auto& orb : coppie) {
    std::vector<int> clausola, servizi;
    for (int r = 0; r < R; ++r) {
      std::vector<int> diRiga;
      for (const auto& [a, c] : orb) {
        const int z = ++variabili;
        clausole.push_back({-z, var[r][a]});
        clausole.push_back({-z, var[r][c]});
        if (ripetute >= 0) clausole.push_back({z, -var[r][a], -var[r][c]});
        clausola.push_back(z);
        diRiga.push_back(z);
      }
      if (ripetute < 0) continue;
      if (ordine[r] == 1) {
        // a whole orbit of rows: every pair the base row holds is one more service
        servizi.insert(servizi.end(), diRiga.begin(), diRiga.end());
      } else {
        // a row kept by a subgroup holds the pairs of an orbit several times: it serves it once
        const int y = ++variabili;
        for (int z : diRiga) clausole.push_back({y, -z});
        servizi.push_back(y);
      }
    }
    clausole.push_back(clausola);
    if (ripetute < 0) continue;
    const int d = ++variabili;  // served twice or more
    for (size_t i = 0; i < servizi.size(); ++i)
      for (size_t j = i + 1; j < servizi.size(); ++j)
        clausole.push_back({-servizi[i], -servizi[j], d});
    doppie.push_back(d);
  }
  if (ripetute >= 0) zef::strumenti::AlPiu(doppie, ripetute, variabili, clausole);
  // --eccesso: the orbits served twice or more that meet orbit u of positions, one within it
  // counting twice (each of its positions holds two pairs of it)
  if (ripetute >= 0 && !eccesso.empty()) {
    std::vector<int> diPunto(n + 1, -1);
    for (size_t u = 0; u < orbitePunti.size(); ++u)
      for (int x : orbitePunti[u]) diPunto[x] = static_cast<int>(u);
    for (const auto& [u, w] : eccesso) {
      std::vector<int> letterali;
      for (size_t o = 0; o < coppie.size(); ++o) {
        const auto [a, c] = coppie[o][0];
        if (diPunto[a] == u) letterali.push_back(doppie[o]);
        if (diPunto[c] == u) letterali.push_back(doppie[o]);
      }
      zef::strumenti::AlPiu(letterali, w, variabili, clausole);
    }
  }
  std::fprintf(stderr, "basi %d, orbite di coppie %zu, variabili %d, clausole %zu\n", R,
               coppie.size(), variabili, clausole.size());
  std::vector<bool> vero;
  if (!Risolvi(clausole, variabili, cnf, seme, secondi, vero, esito)) return {};
  std::set<Maschera> righe;
  std::printf("# basi:");
  for (int r = 0; r < R; ++r) {
    Maschera base = 0;
    for (int x = 1; x <= n; ++x)
      if (vero[static_cast<size_t>(var[r][x])]) base |= Maschera(1) << x;
    for (int x = 1; x <= n; ++x)
      if ((base >> x) & 1) std::printf(" %d", x);
    std::printf(r + 1 < R ? "," : "\n");
    for (const Perm& g : gruppo) righe.insert(Applica(g, base));
  }
  return {righe.begin(), righe.end()};
}

}  // namespace

// The solver files of a run under its default name (the problem, cadical's answer, cbc's program,
// solution and log), removed when the run ends or is stopped: a long series of runs would
// otherwise fill /tmp. Kept as plain strings so that the signal handler only calls unlink.
std::array<std::string, 5> fileTemporanei;

void RimuoviTemporanei() {
  for (const std::string& f : fileTemporanei)
    if (!f.empty()) unlink(f.c_str());
}

extern "C" void FermatoDaSegnale(int segnale) {
  RimuoviTemporanei();
  std::signal(segnale, SIG_DFL);
  std::raise(segnale);
}

int main(int argc, char** argv) {
  if (argc < 6) {
    std::fprintf(
        stderr,
        "uso: orbiteridotti n k g h b [--anche g2 h2] [--ciclo m f] [--gen cicli] [--seme s] "
        "[--secondi t] [--passi p] [--completa r t] [--profonda] [--intero] [--cnf file] [--fisse "
        "file] [--vieta "
        "file] [--spreco w] [--migliori file] [--basi s1,s2,...] [--ripetute w] [--gradi d1,...] "
        "[--conte c1,...] [--tocca r:a-b,...] [--minime r] [--eccesso u:w,...] "
        "[--iniziali file] "
        "[--quote d:c,...] [--parti file --forme f1,...] [--tra r1 r2] [--ripara q giri] [--fino "
        "q] "
        "[--durata s] [--sposta] [--scarse] [--buchi] [--tutte] [--parte i m]\n");
    return 2;
  }
  const int n = std::atoi(argv[1]), k = std::atoi(argv[2]), b = std::atoi(argv[5]);
  std::vector<Requisito> requisiti{{std::atoi(argv[3]), std::atoi(argv[4])}};
  std::vector<Perm> gen;
  int seme = 1, secondi = 600;
  long long passi = 0;
  bool intero = false, profonda = false;
  int cicloM = 0, cicloF = 0;
  int campione = 0;
  int spreco = -1;
  bool libera = false;  // with --basi: position n a free place
  int doppie = -1;      // with --basi: at most so many services of pair orbits beyond one each
  int completa = 0, secondiCompleta = 60;
  int ripara = 0, giri = 0, riparaFino = 0, durata = 0;
  bool sposta = false, scarse = false, buchi = false, tutte = false;
  int parte = 0, quanteParti = 1;  // with --tutte: this run's share of the choices
  // one file per run by default: runs side by side must not read each other's problem or answer
  std::string fisseFile, inizialiFile, partiFile, forme, traDa, traA;
  std::string cnf = "/tmp/orbiteridotti." + std::to_string(getpid()) + ".cnf", vieta, fileMigliori;
  bool cnfDato = false;
  std::vector<std::string> tipi;  // with --basi: the subgroup that keeps each base row
  std::vector<int>
      gradi;  // with --basi: the rows through each run's positions, then each fixed one
  std::vector<std::string> conte;  // with --basi: each base row's positions in each orbit of them
  std::vector<std::pair<int, std::string>> toccaTesto;  // with --basi: base row, positions to meet
  std::vector<int> minime;  // with --basi: base rows holding the least of each orbit they meet
  std::vector<std::pair<int, int>> eccesso;  // with --ripetute: orbit of positions, repeats there
  // orbits of each size (and fixed positions held, ~0 for any) the local search starts with
  std::map<std::pair<int, Maschera>, int> quote;
  bool quoteFisse = false;  // some entry names the fixed positions its orbits hold
  for (int i = 6; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--anche" && i + 2 < argc) {
      requisiti.push_back({std::atoi(argv[i + 1]), std::atoi(argv[i + 2])});
      i += 2;
    } else if (a == "--ciclo" && i + 2 < argc) {
      const int m = std::atoi(argv[i + 1]), f = std::atoi(argv[i + 2]);
      cicloM = m, cicloF = f;
      if (m < 1 || (n - f) % m) {
        std::fprintf(stderr, "n - f deve essere multiplo di m\n");
        return 2;
      }
      Perm p(n + 1);
      for (int x = 0; x <= n; ++x) p[x] = x;
      for (int x = 1; x <= n - f; ++x) p[x] = (x - 1) % m == m - 1 ? x - m + 1 : x + 1;
      gen.push_back(p);
      i += 2;
    } else if (a == "--basi" && i + 1 < argc) {
      std::istringstream is(argv[++i]);
      std::string t;
      while (std::getline(is, t, ',')) tipi.push_back(t);
    } else if (a == "--gen" && i + 1 < argc) {
      gen.push_back(DaCicli(argv[++i], n));
    } else if (a == "--seme" && i + 1 < argc) {
      seme = std::atoi(argv[++i]);
    } else if (a == "--secondi" && i + 1 < argc) {
      secondi = std::atoi(argv[++i]);
    } else if (a == "--quote" && i + 1 < argc) {
      // d:c or d+p+q:c, ...: c orbits of d rows each (holding fixed p and q only)
      std::istringstream is(argv[++i]);
      std::string t;
      while (std::getline(is, t, ',')) {
        const size_t due = t.find(':');
        const std::string chiave = t.substr(0, due);
        const int d = std::atoi(chiave.c_str());
        const int c = due == std::string::npos ? -1 : std::atoi(t.substr(due + 1).c_str());
        Maschera fissi = ~Maschera(0);
        bool buona = d >= 1 && c >= 0;
        for (size_t piu = chiave.find('+'); buona && piu != std::string::npos;
             piu = chiave.find('+', piu + 1)) {
          const int x = std::atoi(chiave.c_str() + piu + 1);
          if (fissi == ~Maschera(0)) fissi = 0;
          if (x < 0 || x > n)
            buona = false;
          else if (x > 0)
            fissi |= Maschera(1) << x;
        }
        if (!buona) {
          std::fprintf(stderr,
                       "--quote vuole dimensione[+posizioni fisse]:quante, separate da virgole\n");
          return 2;
        }
        quoteFisse = quoteFisse || fissi != ~Maschera(0);
        quote[{d, fissi}] += c;
      }
    } else if (a == "--campione" && i + 1 < argc) {
      campione = std::atoi(argv[++i]);
    } else if (a == "--profonda") {
      profonda = true;
    } else if (a == "--intero") {
      intero = true;
    } else if (a == "--passi" && i + 1 < argc) {
      passi = std::atoll(argv[++i]);
    } else if (a == "--cnf" && i + 1 < argc) {
      cnf = argv[++i];
      cnfDato = true;
    } else if (a == "--fisse" && i + 1 < argc) {
      fisseFile = argv[++i];
    } else if (a == "--iniziali" && i + 1 < argc) {
      inizialiFile = argv[++i];
    } else if (a == "--completa" && i + 2 < argc) {
      completa = std::atoi(argv[i + 1]);
      secondiCompleta = std::atoi(argv[i + 2]);
      i += 2;
    } else if (a == "--migliori" && i + 1 < argc) {
      fileMigliori = argv[++i];
    } else if (a == "--vieta" && i + 1 < argc) {
      vieta = argv[++i];
    } else if (a == "--parti" && i + 1 < argc) {
      partiFile = argv[++i];
    } else if (a == "--forme" && i + 1 < argc) {
      forme = argv[++i];
    } else if (a == "--tra" && i + 2 < argc) {
      traDa = argv[i + 1];
      traA = argv[i + 2];
      i += 2;
    } else if (a == "--gradi" && i + 1 < argc) {
      std::istringstream is(argv[++i]);
      std::string t;
      while (std::getline(is, t, ',')) gradi.push_back(std::atoi(t.c_str()));
    } else if (a == "--conte" && i + 1 < argc) {
      std::istringstream is(argv[++i]);
      std::string t;
      while (std::getline(is, t, ',')) conte.push_back(t);
    } else if (a == "--tocca" && i + 1 < argc) {
      const std::string t = argv[++i];
      const size_t due = t.find(':');
      toccaTesto.push_back({due == std::string::npos ? 0 : std::atoi(t.c_str()),
                            due == std::string::npos ? "" : t.substr(due + 1)});
    } else if (a == "--eccesso" && i + 1 < argc) {
      std::istringstream is(argv[++i]);
      for (std::string t; std::getline(is, t, ',');) {
        const size_t due = t.find(':');
        eccesso.push_back({std::atoi(t.c_str()) - 1,
                           due == std::string::npos ? -1 : std::atoi(t.c_str() + due + 1)});
      }
    } else if (a == "--minime" && i + 1 < argc) {
      minime.push_back(std::atoi(argv[++i]) - 1);
    } else if (a == "--libera") {
      libera = true;
    } else if (a == "--ripetute" && i + 1 < argc) {
      doppie = std::atoi(argv[++i]);
    } else if (a == "--ripara" && i + 2 < argc) {
      ripara = std::atoi(argv[i + 1]);
      giri = std::atoi(argv[i + 2]);
      i += 2;
    } else if (a == "--fino" && i + 1 < argc) {
      riparaFino = std::atoi(argv[++i]);
    } else if (a == "--durata" && i + 1 < argc) {
      durata = std::atoi(argv[++i]);
    } else if (a == "--sposta") {
      sposta = true;
    } else if (a == "--scarse") {
      scarse = true;
    } else if (a == "--buchi") {
      buchi = true;
    } else if (a == "--tutte") {
      tutte = true;
    } else if (a == "--parte" && i + 2 < argc) {
      parte = std::atoi(argv[i + 1]);
      quanteParti = std::atoi(argv[i + 2]);
      i += 2;
      if (quanteParti < 1 || parte < 0 || parte >= quanteParti) {
        std::fprintf(stderr, "--parte vuole i m con 0 <= i < m\n");
        return 2;
      }
    } else if (a == "--spreco" && i + 1 < argc) {
      spreco = std::atoi(argv[++i]);
    } else {
      std::fprintf(stderr, "opzione sconosciuta: %s\n", a.c_str());
      return 2;
    }
  }
  // a file named with --cnf is the caller's to keep
  if (!cnfDato) {
    fileTemporanei = {cnf, cnf + ".out", cnf + ".lp", cnf + ".sol", cnf + ".log"};
    std::atexit(RimuoviTemporanei);
    for (int segnale : {SIGINT, SIGTERM, SIGHUP}) std::signal(segnale, FermatoDaSegnale);
  }
  if (n < k || n > 63) {
    std::fprintf(stderr, "n fuori campo\n");
    return 2;
  }
  auto comeRiga = [&](Maschera m) {
    std::vector<int> r;
    for (int x = 1; x <= n; ++x)
      if ((m >> x) & 1) r.push_back(x);
    return r;
  };
  if (!tipi.empty()) {
    if (gen.empty() || requisiti.size() != 1 || requisiti[0].g != 2 || requisiti[0].h != 2) {
      std::fprintf(stderr, "--basi vuole un gruppo (--ciclo, --gen) e la garanzia 2 se 2\n");
      return 2;
    }
    const std::vector<Perm> gruppo = Chiusura(gen, n);
    const int G = static_cast<int>(gruppo.size());
    for (const Perm& g : gruppo)
      if (libera && g[n] != n) {
        std::fprintf(stderr, "--libera vuole l'ultima posizione fissa nel gruppo\n");
        return 2;
      }
    auto prodotto = [&](const Perm& a, const Perm& c) {  // a, then c
      Perm p(n + 1);
      for (int x = 0; x <= n; ++x) p[x] = c[a[x]];
      return p;
    };
    // Under one cycle type a kind is the order s of the subgroup; otherwise "1" or words over the
    // generators (a the first, b the next ...), joined by '.', that generate the subgroup.
    const bool ciclico = cicloM > 0 && gen.size() == 1;
    std::vector<std::vector<std::vector<Perm>>> stabili;
    int somma = 0;
    for (const std::string& t : tipi) {
      std::vector<std::vector<Perm>> alternative;
      int ordineT = 0;
      std::istringstream elenco(t);
      for (std::string una; std::getline(elenco, una, '|');) {
        std::vector<Perm> h;
        bool valido = !una.empty();
        if (ciclico) {
          const int s = std::atoi(una.c_str());
          valido = s > 0 && cicloM % s == 0;
          if (valido && s > 1) {
            Perm p = gruppo[0];
            for (int e = 0; e < cicloM / s; ++e) p = prodotto(p, gen[0]);
            h.push_back(p);
          }
        } else if (una != "1") {
          std::istringstream is(una);
          for (std::string parola; std::getline(is, parola, '.');) {
            Perm p = gruppo[0];
            valido = valido && !parola.empty();
            for (char c : parola) {
              const int i = c - 'a';
              if (i < 0 || i >= static_cast<int>(gen.size())) {
                valido = false;
                break;
              }
              p = prodotto(p, gen[static_cast<size_t>(i)]);
            }
            h.push_back(p);
          }
        }
        const int o = valido ? static_cast<int>(Chiusura(h, n).size()) : 0;
        // the alternatives must give orbits of one size
        if (!valido || (ordineT && o != ordineT)) {
          std::fprintf(stderr, "--basi: tipo non valido: %s\n", t.c_str());
          return 2;
        }
        ordineT = o;
        alternative.push_back(h);
      }
      if (alternative.empty()) {
        std::fprintf(stderr, "--basi: tipo vuoto\n");
        return 2;
      }
      somma += G / ordineT;
      stabili.push_back(alternative);
    }
    if (somma != b) {
      std::fprintf(stderr, "--basi: le orbite sommano a %d righe invece di %d\n", somma, b);
      return 2;
    }
    std::set<std::set<int>> orbitePunti;
    for (int x = 1; x <= n; ++x) {
      std::set<int> o;
      for (const Perm& g : gruppo) o.insert(g[x]);
      orbitePunti.insert(o);
    }
    if (!gradi.empty() && gradi.size() != orbitePunti.size()) {
      std::fprintf(stderr, "--gradi vuole un grado per orbita di posizioni (%zu)\n",
                   orbitePunti.size());
      return 2;
    }
    // --fisse: the first base rows as given (a construction whose short orbits are settled)
    std::vector<Maschera> tenute;
    if (!fisseFile.empty()) tenute = LeggiRighe(fisseFile, n);
    if (tenute.size() > tipi.size() ||
        std::any_of(tenute.begin(), tenute.end(), [&](Maschera r) { return Conta(r) != k; })) {
      std::fprintf(stderr, "--fisse con --basi: al piu' una riga di %d posizioni per base\n", k);
      return 2;
    }
    // --conte: one entry per base row, "-" or a digit per orbit of positions
    if (!conte.empty()) {
      bool buone = conte.size() == tipi.size();
      for (const std::string& c : conte) {
        if (c == "-") continue;
        int cifre = 0;
        bool libere = false;
        buone = buone && c.size() == orbitePunti.size();
        auto u = orbitePunti.begin();
        for (size_t i = 0; buone && i < c.size(); ++i, ++u) {
          if (c[i] == '.') {
            libere = true;
            continue;
          }
          buone = c[i] >= '0' && c[i] <= '9' && c[i] - '0' <= static_cast<int>(u->size());
          cifre += c[i] - '0';
        }
        buone = buone && (libere ? cifre <= k : cifre == k);
      }
      if (!buone) {
        std::fprintf(
            stderr,
            "--conte vuole per ogni base \"-\" o una cifra (o '.') per orbita di posizioni "
            "(%zu, al piu' quante ne ha), somma %d\n",
            orbitePunti.size(), k);
        return 2;
      }
    }
    // --tocca r:a-b,c,...: base row r holds one of the positions listed
    std::vector<std::pair<int, Maschera>> tocca;
    for (const auto& [r, testo] : toccaTesto) {
      Maschera m = 0;
      bool buona = r >= 1 && r <= static_cast<int>(tipi.size()) && !testo.empty();
      std::istringstream is(testo);
      for (std::string t; buona && std::getline(is, t, ',');) {
        const size_t tratto = t.find('-');
        const int da = std::atoi(t.c_str());
        const int a = tratto == std::string::npos ? da : std::atoi(t.c_str() + tratto + 1);
        buona = da >= 1 && a <= n && da <= a;
        for (int x = da; buona && x <= a; ++x) m |= Maschera(1) << x;
      }
      if (!buona) {
        std::fprintf(stderr, "--tocca vuole base:posizioni (1..%zu, posizioni 1..%d)\n",
                     tipi.size(), n);
        return 2;
      }
      tocca.push_back({r - 1, m});
    }
    for (const auto& [u, w] : eccesso)
      if (u < 0 || u >= static_cast<int>(orbitePunti.size()) || w < 0 || doppie < 0) {
        std::fprintf(stderr, "--eccesso vuole --ripetute e orbita:quante (orbite 1..%zu)\n",
                     orbitePunti.size());
        return 2;
      }
    for (int r : minime)
      if (r < 0 || r >= static_cast<int>(tipi.size())) {
        std::fprintf(stderr, "--minime vuole una base 1..%zu\n", tipi.size());
        return 2;
      }
    int esito = 0;
    const std::vector<Maschera> tabella =
        PerBasi(n, k, gruppo, stabili, tipi, doppie, gradi, cnf, seme, secondi, esito, libera,
                tenute, conte, tocca, minime, eccesso);
    if (tabella.empty()) return esito;
    if (static_cast<int>(tabella.size()) != b) {
      std::printf("errore: %zu righe sviluppate invece di %d\n", tabella.size(), b);
      return 4;
    }
    return Stampa(tabella, libera ? n - 1 : n, requisiti, seme);
  }
  if (ripara > 0) {
    if (inizialiFile.empty() || giri < 1 || (!gen.empty() && sposta)) {
      std::fprintf(stderr, "--ripara vuole --iniziali e almeno un giro (--sposta senza gruppo)\n");
      return 2;
    }
    // the rows of --fisse first: the repair never takes them out
    std::vector<Maschera> righe =
        fisseFile.empty() ? std::vector<Maschera>{} : LeggiRighe(fisseFile, n);
    const int quanteFisse = static_cast<int>(righe.size());
    for (Maschera r : LeggiRighe(inizialiFile, n)) righe.push_back(r);
    for (Maschera r : righe)
      if (Conta(r) != k) {
        std::fprintf(stderr, "--fisse, --iniziali: una riga non ha %d posizioni\n", k);
        return 2;
      }
    if (righe.size() != static_cast<size_t>(b)) {
      std::fprintf(stderr, "--fisse, --iniziali: %zu righe invece di %d\n", righe.size(), b);
      return 2;
    }
    zef::strumenti::OpzioniRiparazione o;
    o.liberate = ripara;
    o.liberateMax = std::max(ripara, riparaFino);
    o.giri = giri;
    o.spreco = spreco;
    o.secondi = secondi;
    o.durata = durata;
    o.sposta = sposta;
    o.scarse = scarse;
    o.buchi = buchi;
    o.tutte = tutte;
    o.parte = parte;
    o.parti = quanteParti;
    o.seme = static_cast<uint64_t>(seme);
    o.fisse = quanteFisse;
    if (!gen.empty()) {
      o.gruppo = Chiusura(gen, n);
      for (Maschera r : righe)
        for (const Perm& g : o.gruppo)
          if (std::find(righe.begin(), righe.end(), Applica(g, r)) == righe.end()) {
            std::fprintf(stderr,
                         "--fisse, --iniziali: le righe non sono orbite intere del gruppo\n");
            return 2;
          }
    }
    const auto esito = zef::strumenti::Ripara(
        n, k, requisiti, righe, o,
        [&](const zef::strumenti::Problema01& p, uint64_t s, double t, std::vector<bool>& modello) {
          const int tempo = std::max(1, static_cast<int>(t));
          if (intero) return CbcProblema(p, cnf, s, tempo, modello);
          int variabili = 0, rc = 0;
          const auto clausole = zef::strumenti::Cnf(p, variabili);
          return Cadical(clausole, variabili, cnf, s, tempo, modello, rc);
        },
        stderr);
    std::fprintf(stderr,
                 "%d giri: %d rifiutati, %d indecisi, %d spostamenti; %zu insiemi scoperti%s\n",
                 esito.giri, esito.rifiutati, esito.indecisi, esito.spostamenti, esito.scoperti,
                 esito.esaurite ? "; scelte esaurite" : "");
    if (esito.trovata) return Stampa(esito.righe, n, requisiti, seme);
    if (!fileMigliori.empty()) {
      std::ofstream f(fileMigliori);
      for (Maschera m : esito.righe) {
        const auto r = comeRiga(m);
        for (size_t i = 0; i < r.size(); ++i) f << (i ? " " : "") << r[i];
        f << "\n";
      }
    }
    std::printf("nessuna trovata\n");
    return 3;
  }
  const std::vector<Perm> gruppo = Chiusura(gen, n);
  const Orbite righe = Dividi(gruppo, n, k);
  const int M = static_cast<int>(righe.rappresentanti.size());
  std::vector<int> fisse;  // orbits of rows always taken
  if (!fisseFile.empty()) {
    std::set<int> viste;
    for (Maschera r : LeggiRighe(fisseFile, n)) {
      const int o = righe.indice.at(Canonica(gruppo, r));
      if (viste.insert(o).second) fisse.push_back(o);
    }
  }
  std::vector<int> iniziali;  // orbits the local search starts from
  if (!inizialiFile.empty()) {
    std::set<int> viste;
    for (Maschera r : LeggiRighe(inizialiFile, n)) {
      const auto o = righe.indice.find(Canonica(gruppo, r));
      if (o == righe.indice.end()) {
        std::fprintf(stderr, "riga iniziale non di %d posizioni fra 1 e %d\n", k, n);
        return 2;
      }
      if (viste.insert(o->second).second) iniziali.push_back(o->second);
    }
  }
  std::vector<bool> vietata(M, false);
  if (!vieta.empty())
    for (Maschera r : LeggiRighe(vieta, n)) vietata[righe.indice.at(Canonica(gruppo, r))] = true;
  if (!partiFile.empty() || !traDa.empty()) {
    const std::vector<Maschera> parti =
        partiFile.empty() ? std::vector<Maschera>{} : LeggiRighe(partiFile, n);
    std::set<std::string> ammesse;
    std::istringstream elenco(forme);
    for (std::string f; std::getline(elenco, f, ',');) ammesse.insert(f);
    auto posizioni = [](Maschera m) {
      std::vector<int> v;
      for (; m; m &= m - 1) v.push_back(__builtin_ctzll(m));
      return v;
    };
    auto leggi = [&](const std::string& testo) {
      Maschera m = 0;
      std::istringstream is(testo);
      for (int x; is >> x;) {
        if (x < 1 || x > n) {
          std::fprintf(stderr, "--tra: posizione fuori campo: %d\n", x);
          std::exit(2);
        }
        m |= Maschera(1) << x;
      }
      return posizioni(m);
    };
    const std::vector<int> da = leggi(traDa), fino = leggi(traA);
    int ammesseRighe = 0;
    for (int o = 0; o < M; ++o) {
      if (std::find(fisse.begin(), fisse.end(), o) != fisse.end()) continue;
      const Maschera r = righe.rappresentanti[o];
      if (!parti.empty()) {
        std::string forma;
        std::set<int> fatte;
        for (Maschera q : parti) {
          if (!fatte.insert(Conta(q)).second) continue;
          std::vector<int> quante;
          for (Maschera t : parti)
            if (Conta(t) == Conta(q)) quante.push_back(Conta(r & t));
          std::sort(quante.rbegin(), quante.rend());
          for (int x : quante) forma += static_cast<char>('0' + std::min(x, 9));
        }
        if (!ammesse.count(forma)) vietata[o] = true;
      }
      if (!traDa.empty()) {
        const std::vector<int> v = posizioni(r);
        if (!(da < v && v < fino)) vietata[o] = true;
      }
      if (!vietata[o]) ++ammesseRighe;
    }
    std::fprintf(stderr, "righe ammesse oltre le fisse: %d orbite\n", ammesseRighe);
  }
  if (spreco >= 0) {
    if (fisse.empty() || requisiti.size() != 1 || requisiti[0].g != 2 || requisiti[0].h != 2) {
      std::fprintf(stderr, "--spreco vuole --fisse e la garanzia 2 se 2\n");
      return 2;
    }
    std::set<std::pair<int, int>> tenute;  // pairs of the fixed rows and their images
    for (int o : fisse)
      for (const Perm& p : gruppo) {
        const std::vector<int> r = comeRiga(Applica(p, righe.rappresentanti[o]));
        for (size_t i = 0; i < r.size(); ++i)
          for (size_t j = i + 1; j < r.size(); ++j) tenute.insert({r[i], r[j]});
      }
    int ammesse = 0;
    for (int o = 0; o < M; ++o) {
      if (std::find(fisse.begin(), fisse.end(), o) != fisse.end()) continue;
      const std::vector<int> r = comeRiga(righe.rappresentanti[o]);
      int ripetute = 0;
      for (size_t i = 0; i < r.size(); ++i)
        for (size_t j = i + 1; j < r.size(); ++j) ripetute += tenute.count({r[i], r[j]}) ? 1 : 0;
      if (ripetute > spreco)
        vietata[o] = true;
      else
        ++ammesse;
    }
    std::fprintf(stderr, "righe ammesse oltre le fisse: %d orbite\n", ammesse);
  }

  // One clause per orbit of sets: some row orbit serves it.
  std::vector<std::vector<int>> clausole;
  Orbite insiemiPrimi;  // the orbits of sets of the first guarantee
  for (const Requisito& q : requisiti) {
    const Orbite insiemi = Dividi(gruppo, n, q.h);
    if (clausole.empty()) insiemiPrimi = insiemi;
    std::vector<std::vector<int>> serve(insiemi.rappresentanti.size());
    for (int r = 0; r < M; ++r) {
      if (vietata[r]) continue;
      std::set<int> toccate;
      zef::strumenti::Incontrati(righe.rappresentanti[r], n, q.g, q.h, [&](Maschera s) {
        toccate.insert(insiemi.indice.at(Canonica(gruppo, s)));
      });
      for (int t : toccate) serve[t].push_back(r + 1);
    }
    for (auto& c : serve) clausole.push_back(c);
  }
  std::fprintf(stderr, "gruppo %zu, orbite di righe %d, clausole di copertura %zu\n", gruppo.size(),
               M, clausole.size());
  {
    // the sizes the row count must be a sum of
    std::map<int, int> perDimensione;
    for (int o = 0; o < M; ++o)
      if (!vietata[o]) ++perDimensione[righe.dimensioni[o]];
    std::fprintf(stderr, "orbite di righe per dimensione:");
    for (auto it = perDimensione.rbegin(); it != perDimensione.rend(); ++it)
      std::fprintf(stderr, " %d x %d", it->second, it->first);
    std::fprintf(stderr, "\n");
  }

  std::vector<bool> vero(M + 1, false);
  std::vector<Maschera> fissiDi;  // with typed quotas: the fixed positions each orbit holds
  if (quoteFisse) {
    Maschera fissate = 0;
    for (int x = 1; x <= n; ++x)
      if (std::all_of(gruppo.begin(), gruppo.end(), [&](const Perm& p) { return p[x] == x; }))
        fissate |= Maschera(1) << x;
    for (const auto& [d, c] : quote)
      if (d.second != ~Maschera(0) && (d.second & ~fissate)) {
        std::fprintf(stderr, "--quote nomina una posizione che il gruppo muove\n");
        return 2;
      }
    for (Maschera r : righe.rappresentanti) fissiDi.push_back(r & fissate);
  }
  if (profonda) {
    bool esaurita = false;
    // Symmetries of the problem beyond the group: with one guarantee and the group of --ciclo
    // alone, each cycle shifted on its own, all multiplied by a unit, cycles or fixed positions
    // swapped. Pairs (orbit of sets, orbit of rows serving it) that these map onto each other are
    // one class.
    std::vector<Perm> simmetrie;
    if (cicloM > 0 && gen.size() == 1 && requisiti.size() == 1) {
      const int cicli = (n - cicloF) / cicloM;
      auto base = [&] {
        Perm p(n + 1);
        for (int x = 0; x <= n; ++x) p[x] = x;
        return p;
      };
      for (int a = 0; a < cicli; ++a) {
        Perm p = base();
        for (int x = 0; x < cicloM; ++x) p[a * cicloM + x + 1] = a * cicloM + (x + 1) % cicloM + 1;
        simmetrie.push_back(p);
        if (a == 0) continue;
        Perm q = base();
        for (int x = 1; x <= cicloM; ++x) std::swap(q[x], q[a * cicloM + x]);
        simmetrie.push_back(q);
      }
      for (int u = 2; u < cicloM; ++u) {
        if (std::gcd(u, cicloM) != 1) continue;
        Perm p = base();
        for (int a = 0; a < cicli; ++a)
          for (int x = 0; x < cicloM; ++x)
            p[a * cicloM + x + 1] = a * cicloM + (u * x) % cicloM + 1;
        simmetrie.push_back(p);
      }
      for (int j = n - cicloF + 2; j <= n; ++j) {
        Perm p = base();
        std::swap(p[n - cicloF + 1], p[j]);
        simmetrie.push_back(p);
      }
      // only what keeps the rows left out left out is a symmetry of this problem (forms, --vieta,
      // --spreco are not kept by every swap); with fixed rows the root takes every orbit anyway
      if (!fisse.empty()) simmetrie.clear();
      std::erase_if(simmetrie, [&](const Perm& p) {
        for (int o = 0; o < M; ++o)
          if (vietata[o] !=
              vietata[righe.indice.at(Canonica(gruppo, Applica(p, righe.rappresentanti[o])))])
            return true;
        return false;
      });
    }
    std::unordered_map<uint64_t, int> coppia;  // (set orbit, row orbit) -> its place
    std::vector<int> padre;
    auto radice = [&](int x) {
      while (padre[x] != x) x = padre[x] = padre[padre[x]];
      return x;
    };
    if (!simmetrie.empty()) {
      for (size_t c = 0; c < clausole.size(); ++c)
        for (int x : clausole[c]) {
          coppia[uint64_t(c) * M + (x - 1)] = static_cast<int>(padre.size());
          padre.push_back(static_cast<int>(padre.size()));
        }
      for (size_t c = 0; c < clausole.size(); ++c)
        for (int x : clausole[c])
          for (const Perm& p : simmetrie) {
            const int c2 = insiemiPrimi.indice.at(
                Canonica(gruppo, Applica(p, insiemiPrimi.rappresentanti[c])));
            const int o2 =
                righe.indice.at(Canonica(gruppo, Applica(p, righe.rappresentanti[x - 1])));
            const int a = radice(coppia.at(uint64_t(c) * M + (x - 1)));
            const int d = radice(coppia.at(uint64_t(c2) * M + o2));
            if (a != d) padre[a] = d;
          }
    }
    auto classe = [&](int c, int o) {
      return simmetrie.empty() ? o : radice(coppia.at(uint64_t(c) * M + o));
    };
    // pairs: how many pairs of each orbit hold each position, for the bound on positions
    std::vector<std::vector<int>> perPunto;
    if (requisiti.size() == 1 && requisiti[0].g == 2 && requisiti[0].h == 2) {
      for (Maschera r : insiemiPrimi.rappresentanti) {
        std::set<Maschera> immagini;
        for (const Perm& p : gruppo) immagini.insert(Applica(p, r));
        std::vector<int> conta(n, 0);
        for (Maschera m : immagini)
          for (int x = 1; x <= n; ++x)
            if ((m >> x) & 1) ++conta[x - 1];
        perPunto.push_back(conta);
      }
    }
    const auto scelte = RicercaProfonda(clausole, righe.dimensioni, vietata, fisse, b, secondi,
                                        classe, perPunto, k, esaurita);
    if (scelte.empty()) {
      std::printf(esaurita ? "nessuna\n" : "nessuna risposta (tempo scaduto)\n");
      return esaurita ? 1 : 3;
    }
    for (int x : scelte) vero[x + 1] = true;
  } else if (passi > 0) {
    // the rows of the chosen orbits, written aside and renamed so a kill never leaves half a file
    auto ScriviMigliori = [&](const std::vector<int>& orbite) {
      const std::string temp = fileMigliori + ".tmp";
      {
        std::ofstream f(temp);
        for (int x : orbite) {
          std::set<Maschera> immagini;
          for (const Perm& p : gruppo) immagini.insert(Applica(p, righe.rappresentanti[x]));
          for (Maschera m : immagini) {
            const auto r = comeRiga(m);
            for (size_t i = 0; i < r.size(); ++i) f << (i ? " " : "") << r[i];
            f << "\n";
          }
        }
        if (!f.flush()) return;
      }
      std::rename(temp.c_str(), fileMigliori.c_str());
    };
    std::vector<int> migliori;
    const auto scelte = RicercaLocale(
        clausole, righe.dimensioni, vietata, fisse, b, static_cast<uint64_t>(seme), passi, secondi,
        campione, migliori, iniziali, quote, fissiDi,
        fileMigliori.empty() ? std::function<void(const std::vector<int>&)>{} : ScriviMigliori);
    if (scelte.empty() && completa > 0 && completa < static_cast<int>(migliori.size())) {
      // Every choice of all but `completa` of the best orbits, finished by the exhaustive search.
      const int tenute = static_cast<int>(migliori.size()) - completa;
      std::vector<int> scelta(migliori.size(), 0);
      std::fill(scelta.begin(), scelta.begin() + tenute, 1);
      int prove = 0, esaurite = 0;
      do {
        // the rows of --fisse stay whatever is dropped
        std::vector<int> tenuteOrbite = fisse;
        for (size_t i = 0; i < scelta.size(); ++i)
          if (scelta[i] && std::find(fisse.begin(), fisse.end(), migliori[i]) == fisse.end())
            tenuteOrbite.push_back(migliori[i]);
        bool esaurita = false;
        const auto finite = RicercaProfonda(
            clausole, righe.dimensioni, vietata, tenuteOrbite, b, secondiCompleta,
            [](int, int o) { return o; }, {}, k, esaurita);
        ++prove;
        esaurite += esaurita;
        if (!finite.empty()) {
          for (int x : finite) vero[static_cast<size_t>(x) + 1] = true;
          break;
        }
      } while (std::prev_permutation(scelta.begin(), scelta.end()));
      std::fprintf(stderr, "completamenti: %d provati, %d esauriti\n", prove, esaurite);
    }
    if (!scelte.empty()) {
      for (int x : scelte) vero[x + 1] = true;
    } else if (std::find(vero.begin(), vero.end(), true) == vero.end()) {
      if (!fileMigliori.empty()) ScriviMigliori(migliori);
      std::printf("nessuna trovata\n");
      return 3;
    }
  } else if (intero) {
    // Integer program for cbc: the fewest rows that serve every orbit of sets, at most b.
    const std::string lp = cnf + ".lp";
    {
      std::ofstream f(lp);
      f << "Minimize\n obj:";
      for (int i = 0; i < M; ++i) f << " + " << righe.dimensioni[i] << " x" << i + 1;
      f << "\nSubject To\n";
      int c = 0;
      for (const auto& cl : clausole) {
        f << " c" << c++ << ":";
        for (int x : cl) f << " + x" << x;
        f << " >= 1\n";
      }
      f << " tetto:";
      for (int i = 0; i < M; ++i) f << " + " << righe.dimensioni[i] << " x" << i + 1;
      f << " <= " << b << "\n";
      for (int i = 0; i < M; ++i)
        if (vietata[i]) f << " v" << i << ": x" << i + 1 << " = 0\n";
      for (int o : fisse) f << " f" << o << ": x" << o + 1 << " = 1\n";
      int q = 0;  // typed quotas: so many orbits of each size and fixed positions held
      for (const auto& [d, quante] : quote) {
        if (d.second == ~Maschera(0) || !quoteFisse) continue;
        f << " q" << q++ << ":";
        for (int i = 0; i < M; ++i)
          if (righe.dimensioni[i] == d.first && fissiDi[i] == d.second) f << " + x" << i + 1;
        f << " = " << quante << "\n";
      }
      f << "Binary\n";
      for (int i = 0; i < M; ++i) f << " x" << i + 1 << "\n";
      f << "End\n";
    }
    std::string stato;
    // any rows cbc holds when its time runs out serve every set: a table, if not the smallest
    const int r = Cbc(lp, cnf, static_cast<uint64_t>(seme), secondi, true, vero, stato);
    if (r == 20) {
      std::printf("nessuna\n");
      return 1;
    }
    if (r != 10) {
      std::printf("nessuna risposta: %s\n", stato.c_str());
      return 3;
    }
  } else {
    // Weighted sequential counter over the orbits that may be taken (a forbidden orbit is only
    // ruled out, so it neither breaks the count nor costs variables): s(i, j) = the first i of
    // them hold at least j rows; exactly b.
    std::vector<int> ammesse{0};  // 1-based orbit numbers, [0] unused
    for (int o = 1; o <= M; ++o) {
      if (vietata[o - 1] || righe.dimensioni[o - 1] > b)
        clausole.push_back({-o});
      else
        ammesse.push_back(o);
    }
    const int A = static_cast<int>(ammesse.size()) - 1;
    int variabili = M;
    std::vector<std::vector<int>> s(A + 1, std::vector<int>(b + 1, 0));
    for (int i = 1; i <= A; ++i)
      for (int j = 1; j <= b; ++j) s[i][j] = ++variabili;
    for (int i = 1; i <= A; ++i) {
      const int x = ammesse[i];
      const int w = righe.dimensioni[x - 1];
      for (int j = 1; j <= b; ++j) {
        if (i > 1) clausole.push_back({-s[i - 1][j], s[i][j]});
        if (j <= w) clausole.push_back({-x, s[i][j]});
        if (i > 1 && j + w <= b) clausole.push_back({-x, -s[i - 1][j], s[i][j + w]});
        // s(i, j) only when earned
        std::vector<int> motivo{-s[i][j]};
        if (i > 1) motivo.push_back(s[i - 1][j]);
        if (j <= w)
          motivo.push_back(x);
        else if (i > 1) {
          const int t = ++variabili;  // t = x and s(i-1, j-w)
          clausole.push_back({-t, x});
          clausole.push_back({-t, s[i - 1][j - w]});
          motivo.push_back(t);
        }
        clausole.push_back(motivo);
      }
      if (i > 1 && b - w + 1 >= 1) clausole.push_back({-x, -s[i - 1][b - w + 1]});
    }
    if (A == 0) {
      std::printf("nessuna\n");
      return 1;
    }
    clausole.push_back({s[A][b]});
    for (int o : fisse) clausole.push_back({o + 1});
    // typed quotas: exactly so many of the class's orbits, by an unweighted counter
    // (t(i, j): at least j of its first i taken)
    for (const auto& [d, quante] : quote) {
      if (d.second == ~Maschera(0) || !quoteFisse) continue;
      std::vector<int> xs;
      for (int o = 0; o < M; ++o)
        if (righe.dimensioni[o] == d.first && fissiDi[o] == d.second) xs.push_back(o + 1);
      const int L = static_cast<int>(xs.size()), Q = quante;
      if (Q > L) {
        std::printf("nessuna\n");
        return 1;
      }
      if (L == 0) continue;
      std::vector<std::vector<int>> t(L + 1, std::vector<int>(Q + 2, 0));
      for (int i = 1; i <= L; ++i)
        for (int j = 1; j <= Q + 1; ++j) t[i][j] = ++variabili;
      for (int i = 1; i <= L; ++i) {
        const int x = xs[i - 1];
        for (int j = 1; j <= Q + 1; ++j) {
          if (i > 1) clausole.push_back({-t[i - 1][j], t[i][j]});
          if (j == 1)
            clausole.push_back({-x, t[i][j]});
          else if (i > 1)
            clausole.push_back({-x, -t[i - 1][j - 1], t[i][j]});
          std::vector<int> o{-t[i][j], x};
          if (i > 1) o.push_back(t[i - 1][j]);
          clausole.push_back(o);
          if (j > 1) {
            std::vector<int> p{-t[i][j]};
            if (i > 1) p.push_back(t[i - 1][j]), p.push_back(t[i - 1][j - 1]);
            clausole.push_back(p);
          }
        }
      }
      if (Q > 0) clausole.push_back({t[L][Q]});
      clausole.push_back({-t[L][Q + 1]});
    }
    int esito = 0;
    std::vector<bool> modello;
    if (!Risolvi(clausole, variabili, cnf, seme, secondi, modello, esito)) return esito;
    for (int i = 1; i <= M; ++i) vero[i] = modello[static_cast<size_t>(i)];
  }
  std::vector<Maschera> tabella;
  for (int i = 1; i <= M; ++i)
    if (vero[i]) {
      std::set<Maschera> immagini;
      for (const Perm& p : gruppo) immagini.insert(Applica(p, righe.rappresentanti[i - 1]));
      tabella.insert(tabella.end(), immagini.begin(), immagini.end());
    }
  return Stampa(tabella, n, requisiti, seme);
}
