/*
 * Turns rows of positions into strings and back, searches for rows that meet a guarantee, and
 * checks finished tables before they enter the output. The checks share one backtracking search
 * that looks for a counterexample: a set of positions that every counted row meets too rarely.
 * Rows that must be found come from simulated annealing, whose state keeps counts up to date so
 * that one exchange can be judged without recounting the table. The last part merges rows of
 * separate groups into one table of a fixed size. A search or merge that fails returns an empty
 * table, so callers must test for that.
 */
#include "Comune.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
#include <stdexcept>

#include "../../comune/Sottoinsiemi.h"

namespace tabc {

const std::vector<std::pair<const char*, std::vector<const char*>>>& TabelleCitate();

// The blank after a one-digit number keeps every field two characters wide, which LeggiRiga relies
// on: {1, 4, 11, 29, 41} becomes "1 4 112941". Numbers must stay below 100 for the row to read
// back.
std::string FormaRiga(const Riga& r) {
  std::string s;
  for (size_t i = 0; i < r.size(); ++i) {
    std::string campo = std::to_string(r[i]);
    if (campo.size() == 1 && i + 1 < r.size()) campo += ' ';
    s += campo;
  }
  return s;
}

std::vector<std::string> FormaRighe(const Righe& righe) {
  std::vector<std::string> s;
  s.reserve(righe.size());
  for (const Riga& r : righe) s.push_back(FormaRiga(r));
  return s;
}

Riga LeggiRiga(std::string_view s) {
  Riga r;
  // Steps by field, not by separator, so "112941" gives 11, 29, 41. A last field of one character
  // is fine because substr stops at the end.
  for (size_t i = 0; i < s.size(); i += 2) {
    std::string_view campo = s.substr(i, 2);
    int v = 0;
    bool cifra = false;
    for (char c : campo) {
      if (c >= '0' && c <= '9') {
        v = v * 10 + (c - '0');
        cifra = true;
      }
    }
    // A field with no digit adds nothing, so blank text gives an empty row rather than a 0.
    if (cifra) r.push_back(v);
  }
  return r;
}

Righe LeggiRighe(const std::vector<const char*>& righe) {
  Righe r;
  for (const char* s : righe) r.push_back(LeggiRiga(s));
  return r;
}

// A row that is a prefix of another comes first; {1, 9} precedes {1, 10} because numbers are
// compared, not text.
bool Precede(const Riga& a, const Riga& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
}

void OrdinaAscendente(Righe& righe) { std::sort(righe.begin(), righe.end(), Precede); }

void OrdinaDiscendente(Righe& righe) {
  std::sort(righe.begin(), righe.end(), [](const Riga& a, const Riga& b) { return Precede(b, a); });
}

Riga Ordinata(Riga r) {
  std::sort(r.begin(), r.end());
  return r;
}

Righe Alza(const Righe& righe, int k) {
  Righe out = righe;
  for (Riga& r : out)
    for (int& p : r) p += k;
  return out;
}

Riga Trasla(const Riga& r, int k, int n) {
  Riga out;
  // The second "+ n) % n" is for negative shifts, where % gives a negative remainder: p = 1, k =
  // -1, n = 5 goes -1, 4, 5. Upwards, p = 41, k = 3, n = 41 wraps to 3.
  for (int p : r) out.push_back(((p - 1 + k) % n + n) % n + 1);
  return Ordinata(out);
}

Righe Rinomina(const Righe& righe, const std::vector<int>& mappa) {
  Righe out;
  for (const Riga& r : righe) {
    Riga nuova;
    // at() throws when a position has no entry in the map, instead of reading past its end.
    for (int p : r) nuova.push_back(mappa.at(p - 1));
    out.push_back(Ordinata(nuova));
  }
  return out;
}

Righe Unisci(const Righe& a, const Righe& b) {
  Righe out = a;
  out.insert(out.end(), b.begin(), b.end());
  return out;
}

const std::vector<const char*>& CitataTesto(const std::string& nome) {
  for (const auto& [n, righe] : TabelleCitate())
    if (nome == n) return righe;
  // An unknown name is an error and not an empty table, so a mistyped code stops the run.
  throw std::runtime_error("tabella citata assente: " + nome);
}

const Righe& Citata(const std::string& nome) {
  // Each table is parsed once. References handed out stay valid as the cache grows, since std::map
  // does not move its elements.
  static std::map<std::string, Righe> cache;
  auto it = cache.find(nome);
  if (it == cache.end()) it = cache.emplace(nome, LeggiRighe(CitataTesto(nome))).first;
  return it->second;
}

namespace {

// Rows through each position, for the searches of an h-set that no row meets in g.
struct Incidenza {
  std::vector<std::vector<int>> righePer;  // position -> rows
  // Index 0 stays unused. Positions outside 1..n are dropped, so a table can be checked on fewer
  // positions than it has, each row counting only with those in range.
  explicit Incidenza(const Righe& righe, int n) : righePer(n + 1) {
    for (size_t i = 0; i < righe.size(); ++i)
      for (int p : righe[i])
        if (p >= 1 && p <= n) righePer[p].push_back(static_cast<int>(i));
  }
};

// Looks for an h-set that contains `base` and meets every row except `esclusa` in fewer than g
// positions. Positions are added in ascending order above `da`, skipping those in `base`.
bool TrovaInsieme(const Incidenza& inc, std::vector<int>& conta, int n, int g, int mancanti, int da,
                  int esclusa, const std::vector<char>& inBase) {
  // Every position was added under the row limit, so reaching zero means the set is a complete
  // counterexample.
  if (mancanti == 0) return true;
  // The bound leaves room for the positions still to add: with n = 10 and 3 missing, p stops at 8.
  // Ascending order tries each set once.
  for (int p = da; p <= n - mancanti + 1 + 0; ++p) {
    if (inBase[p]) continue;
    bool ok = true;
    // A row already at g - 1 would reach g with p. Counts never fall deeper in the search, so the
    // whole branch can be cut here.
    for (int r : inc.righePer[p])
      if (r != esclusa && conta[r] + 1 >= g) {
        ok = false;
        break;
      }
    if (!ok) continue;
    for (int r : inc.righePer[p]) ++conta[r];
    bool trovato = TrovaInsieme(inc, conta, n, g, mancanti - 1, p + 1, esclusa, inBase);
    // Undone before the result is looked at, so `conta` comes back unchanged on success as well as
    // on failure.
    for (int r : inc.righePer[p]) --conta[r];
    if (trovato) return true;
  }
  return false;
}

}  // namespace

// The guarantee holds when the search finds no h-set that all rows meet in fewer than g positions.
// With g = h = 2 that is a pair no row holds. Passing -1 as `esclusa` leaves no row out.
bool GaranziaTenuta(const Righe& righe, int n, int g, int h) {
  // There is no h-set to fail, so the guarantee holds trivially.
  if (h > n) return true;
  Incidenza inc(righe, n);
  std::vector<int> conta(righe.size(), 0);
  std::vector<char> inBase(n + 2, 0);
  return !TrovaInsieme(inc, conta, n, g, h, 1, -1, inBase);
}

// A row is needed when some h-set holds g of its positions while every other row has fewer than g
// of that set. It is enough to fix g positions of the row and let TrovaInsieme add the other h -
// g. Row positions must lie in 1..n, as they index the arrays directly.
bool OgniRigaNecessaria(const Righe& righe, int n, int g, int h) {
  Incidenza inc(righe, n);
  for (size_t i = 0; i < righe.size(); ++i) {
    const Riga& r = righe[i];
    bool necessaria = false;
    int k = static_cast<int>(r.size());
    // No h-set can then hold g positions of the row, so the row is never what meets the guarantee.
    if (g > h || g > k) return false;
    // every g-subset of the row as the start of the h-set
    std::vector<int> sel(g);
    for (int j = 0; j < g; ++j) sel[j] = j;
    while (!necessaria) {
      std::vector<int> conta(righe.size(), 0);
      std::vector<char> inBase(n + 2, 0);
      bool ok = true;
      for (int j : sel) {
        int p = r[j];
        inBase[p] = 1;
        // The row itself is not counted. If another row reaches g here it holds this whole subset,
        // and no completion can make row i necessary.
        for (int q : inc.righePer[p])
          if (q != static_cast<int>(i) && ++conta[q] >= g) ok = false;
      }
      if (ok && TrovaInsieme(inc, conta, n, g, h - g, 1, static_cast<int>(i), inBase))
        necessaria = true;
      // Moves to the next g-subset in lexicographic order. For k = 5 and g = 2, {0, 4} has its
      // last index at the limit 4, so index 0 goes to 1 and the rest restart after it: {1, 2}.
      // After {3, 4} j drops below 0 and the loop ends.
      int j = g - 1;
      while (j >= 0 && sel[j] == k - g + j) --j;
      if (j < 0) break;
      ++sel[j];
      for (int t = j + 1; t < g; ++t) sel[t] = sel[t - 1] + 1;
    }
    if (!necessaria) return false;
  }
  return true;
}

// Works on a sorted copy, leaving the caller's order alone. The same positions in another order
// count as a different row, so rows should be sorted inside first.
bool Distinte(const Righe& righe) {
  Righe c = righe;
  OrdinaAscendente(c);
  return std::adjacent_find(c.begin(), c.end()) == c.end();
}

std::string Codice(const char* forma, int n) {
  char buf[32];
  std::snprintf(buf, sizeof buf, forma, n);
  return buf;
}

// The checks go from shape to content. The searches run only when `motivo` is still empty, because
// they use positions as indices and need the range check to have passed. On refusal `uscita` is
// untouched and the code is reported as missing.
bool Aggiungi(std::vector<TabellaGenerata>& uscita, const std::string& codice, const Righe& righe,
              const Verifica& v) {
  std::string motivo;
  if (static_cast<int>(righe.size()) != v.righe) motivo = "righe " + std::to_string(righe.size());
  for (const Riga& r : righe) {
    // Strictly ascending positions also rule out one repeated within a row, and make the
    // comparison in Distinte meaningful.
    for (size_t j = 0; j < r.size(); ++j)
      if (r[j] < 1 || r[j] > v.n || (j > 0 && r[j] <= r[j - 1])) motivo = "riga " + FormaRiga(r);
  }
  if (motivo.empty() && !Distinte(righe)) motivo = "righe ripetute";
  if (motivo.empty() && v.necessarie && !v.garanzie.empty() &&
      !OgniRigaNecessaria(righe, v.garanzie.front()[0], v.garanzie.front()[1],
                          v.garanzie.front()[2]))
    motivo = "riga superflua";
  for (auto [n, g, h] : v.garanzie)
    if (motivo.empty() && !GaranziaTenuta(righe, n, g, h))
      motivo =
          "garanzia " + std::to_string(g) + " su " + std::to_string(h) + " di " + std::to_string(n);
  if (!motivo.empty()) {
    std::fprintf(stderr, "tabC: %s scartata (%s)\n", codice.c_str(), motivo.c_str());
    // a refused table leaves its code without one unless another family ships it
    SegnalaMancante(codice);
    return false;
  }
  uscita.push_back({codice, FormaRighe(righe)});
  return true;
}

// Stores the text as given; none of the checks of Aggiungi apply.
void AggiungiTesto(std::vector<TabellaGenerata>& uscita, const std::string& codice,
                   const std::vector<std::string>& righe) {
  uscita.push_back({codice, righe});
}

// ---------------------------------------------------------------------------------------------
// Covering search: simulated annealing over single-position exchanges, in the manner of the
// classic covering-design searches. A target is an h-set; a row covers it when it holds g of it.

namespace {

// After the setup in UnTentativo, Scambia is the one way rows change. It keeps `righe`, `dentro`,
// `inter`, `coperture` and the uncovered list in step; changing one alone would make Delta
// misjudge later moves.
struct Stato {
  int n, k, g, h, b, nFisse;
  std::vector<std::vector<int>> bersagli;     // target -> positions
  std::vector<std::vector<int>> bersagliPer;  // position -> targets
  std::vector<std::vector<uint8_t>> inter;    // row -> target -> |row ∩ target|
  std::vector<int> coperture;                 // target -> rows covering it
  std::vector<int> scoperti, posScoperto;     // uncovered targets, index in that list
  Righe righe;
  std::vector<std::vector<char>> dentro;  // row -> position -> held

  // Only a passage between zero and non-zero coverage touches the uncovered list.
  void Segna(int t, int delta) {
    int prima = coperture[t];
    coperture[t] += delta;
    if (prima == 0 && coperture[t] > 0) {
      // Removal in constant time: the last entry fills the gap and its index is updated before the
      // pop. posScoperto is -1 exactly for covered targets.
      int i = posScoperto[t], ultimo = scoperti.back();
      scoperti[i] = ultimo;
      posScoperto[ultimo] = i;
      scoperti.pop_back();
      posScoperto[t] = -1;
    } else if (prima > 0 && coperture[t] == 0) {
      posScoperto[t] = static_cast<int>(scoperti.size());
      scoperti.push_back(t);
    }
  }

  // Change in the number of uncovered targets if row r gave up x for y, so negative is better.
  // Nothing is modified. Losing two targets and gaining three gives -1. x must be in the row and y
  // must not.
  int Delta(int r, int x, int y) const {
    int d = 0;
    const auto& in = inter[r];
    for (int t : bersagliPer[x])
      if (in[t] == g && coperture[t] == 1) {
        // loses it unless y is in the target too
        bool conY = false;
        // A target holding both x and y keeps its count in this row, so it is neither lost nor
        // gained.
        for (int p : bersagli[t]) conY |= (p == y);
        if (!conY) ++d;
      }
    for (int t : bersagliPer[y])
      if (in[t] == g - 1 && coperture[t] == 0) {
        bool conX = false;
        for (int p : bersagli[t]) conX |= (p == x);
        if (!conX) --d;
      }
    return d;
  }

  void Scambia(int r, int x, int y) {
    auto& in = inter[r];
    for (int t : bersagliPer[x]) {
      // Tested before the decrement here and after the increment below, so each crossing of g is
      // marked once. A target with both x and y is unmarked and marked again, ending where it
      // began.
      if (in[t] == g) Segna(t, -1);
      --in[t];
    }
    for (int t : bersagliPer[y]) {
      ++in[t];
      if (in[t] == g) Segna(t, +1);
    }
    for (int& p : righe[r])
      if (p == x) p = y;
    dentro[r][x] = 0;
    dentro[r][y] = 1;
  }
};

void Sottoinsiemi(int n, int h, std::vector<std::vector<int>>& out) {
  zef::strumenti::PerOgniSottoinsieme(n, h, [&](const std::vector<int>& s) { out.push_back(s); });
}

// One annealing run from one seed. All random choices draw from `rng` in a fixed order, so adding,
// removing or reordering a draw changes which table a seed finds.
Righe UnTentativo(const Ricerca& q, uint64_t seme) {
  std::mt19937_64 rng(seme);
  Stato s;
  s.n = q.n, s.k = q.k, s.g = q.g, s.h = q.h, s.b = q.b;
  s.nFisse = static_cast<int>(q.fisse.size());
  if (q.bersagli.empty())
    Sottoinsiemi(q.n, q.h, s.bersagli);
  else
    s.bersagli = q.bersagli;
  int T = static_cast<int>(s.bersagli.size());
  s.bersagliPer.assign(q.n + 1, {});
  for (int t = 0; t < T; ++t)
    for (int p : s.bersagli[t]) s.bersagliPer[p].push_back(t);
  // Fixed rows go first, so indices from nFisse on are the ones that may be exchanged.
  s.righe = q.fisse;
  for (const Riga& r : q.iniziali)
    if (static_cast<int>(s.righe.size()) < q.b) s.righe.push_back(r);
  std::uniform_int_distribution<int> posizione(1, q.n);
  while (static_cast<int>(s.righe.size()) < q.b) {
    Riga r;
    // Repeated positions are drawn again, so k must not exceed n for the row to fill.
    while (static_cast<int>(r.size()) < q.k) {
      int p = posizione(rng);
      if (std::find(r.begin(), r.end(), p) == r.end()) r.push_back(p);
    }
    s.righe.push_back(r);
  }
  s.inter.assign(q.b, std::vector<uint8_t>(T, 0));
  s.dentro.assign(q.b, std::vector<char>(q.n + 1, 0));
  s.coperture.assign(T, 0);
  s.posScoperto.assign(T, -1);
  for (int r = 0; r < q.b; ++r)
    for (int p : s.righe[r]) {
      s.dentro[r][p] = 1;
      for (int t : s.bersagliPer[p]) ++s.inter[r][t];
    }
  for (int t = 0; t < T; ++t) {
    for (int r = 0; r < q.b; ++r)
      if (s.inter[r][t] >= q.g) ++s.coperture[t];
    if (s.coperture[t] == 0) {
      s.posScoperto[t] = static_cast<int>(s.scoperti.size());
      s.scoperti.push_back(t);
    }
  }
  // With only fixed rows there is nothing to exchange, and the random choice of a row below would
  // take a remainder by zero.
  if (s.nFisse == q.b) return s.scoperti.empty() ? s.righe : Righe{};
  double temperatura = q.temperatura > 0 ? q.temperatura : 1.0;
  std::uniform_real_distribution<double> u(0.0, 1.0);
  std::vector<int> candidati;
  size_t migliore = s.scoperti.size();
  long senzaMiglioramento = 0;
  for (long passo = 0; passo < q.passiMassimi && !s.scoperti.empty(); ++passo) {
    int t = s.scoperti[rng() % s.scoperti.size()];
    // rows one position short of covering t, or else any changeable row
    candidati.clear();
    // A row holding g - 1 of the target covers it after a single exchange.
    for (int r = s.nFisse; r < q.b; ++r)
      if (s.inter[r][t] == q.g - 1) candidati.push_back(r);
    int r;
    if (candidati.empty())
      r = s.nFisse + static_cast<int>(rng() % (q.b - s.nFisse));
    else
      r = candidati[rng() % candidati.size()];
    const auto& bt = s.bersagli[t];
    // y comes from the target and x from outside it, so the exchange raises the row's share of the
    // target by exactly one. For target {3, 9} and row {1, 3, 5, 7, 8}, y is 9 and x one of 1, 5,
    // 7, 8.
    std::vector<int> ys, xs;
    for (int p : bt)
      if (!s.dentro[r][p]) ys.push_back(p);
    for (int p : s.righe[r])
      if (std::find(bt.begin(), bt.end(), p) == bt.end()) xs.push_back(p);
    if (ys.empty() || xs.empty()) continue;
    // a random exchange, or the best one for this row with ties broken at random
    int x = 0, y = 0, d = 1 << 30, pari = 0;
    if (!q.mossaMigliore) {
      y = ys[rng() % ys.size()];
      x = xs[rng() % xs.size()];
      d = s.Delta(r, x, y);
    } else {
      for (int yy : ys)
        for (int xx : xs) {
          int dd = s.Delta(r, xx, yy);
          // Ties are chosen evenly in one pass: the second equal move replaces the first with
          // chance 1/2, the third with chance 1/3, and so on.
          if (dd < d) {
            d = dd, x = xx, y = yy, pari = 1;
          } else if (dd == d && rng() % ++pari == 0) {
            x = xx, y = yy;
          }
        }
    }
    // Moves that do not worsen the count are always taken. At temperature 0.2 a loss of one target
    // passes with chance exp(-5), about 1 in 150, which lets the search leave a dead end.
    if (d <= 0 || u(rng) < std::exp(-d / temperatura)) s.Scambia(r, x, y);
    if (s.scoperti.size() < migliore) {
      migliore = s.scoperti.size();
      senzaMiglioramento = 0;
    } else if (q.temperatura <= 0 && ++senzaMiglioramento > 200000) {
      // The best count is kept across the warming, so only a new overall best resets the wait.
      temperatura = 1.0;
      senzaMiglioramento = 0;
    }
    // Cooling from 1 reaches the floor of 0.05 after about 60000 steps. A fixed temperature skips
    // this.
    if (q.temperatura <= 0) temperatura = std::max(0.05, temperatura * 0.99995);
  }
  if (std::getenv("TABC_TRACCIA"))
    std::fprintf(stderr, "n=%d b=%d migliore %zu\n", q.n, q.b, migliore);
  if (!s.scoperti.empty()) return {};
  // Exchanges write y in the place of x, so rows are out of order by now; Distinte needs them
  // sorted to notice equal ones.
  for (Riga& r : s.righe) r = Ordinata(r);
  if (!Distinte(s.righe)) return {};
  return s.righe;
}

}  // namespace

Righe CercaCopertura(const Ricerca& q) {
  for (int i = 0; i < q.tentativi; ++i) {
    // The factor keeps the attempts of neighbouring seeds apart: seed 1 starts at 1000003, seed 2
    // at 2000006.
    Righe r = UnTentativo(q, q.seme * 1000003ULL + i);
    if (!r.empty()) return r;
  }
  return {};
}

Righe CercaConImpostazioni(int n, int k, int g, int h, int b, uint64_t seme, double temperatura,
                           long passi, bool mossaMigliore) {
  Ricerca q;
  q.n = n, q.k = k, q.g = g, q.h = h, q.b = b;
  q.seme = seme, q.temperatura = temperatura, q.passiMassimi = passi, q.tentativi = 1;
  q.mossaMigliore = mossaMigliore;
  Righe r = CercaCopertura(q);
  OrdinaAscendente(r);
  return r;
}

}  // namespace tabc

namespace tabc {

// Positions of row i whose pair with some other position of the row no other row holds.
std::vector<int> Essenziali(const Righe& righe, size_t i) {
  std::vector<int> out;
  const Riga& r = righe[i];
  for (int p : r) {
    bool essenziale = false;
    for (int q : r) {
      if (q == p) continue;
      bool altrove = false;
      for (size_t j = 0; j < righe.size() && !altrove; ++j)
        if (j != i && std::count(righe[j].begin(), righe[j].end(), p) &&
            std::count(righe[j].begin(), righe[j].end(), q))
          altrove = true;
      if (!altrove) essenziale = true;
    }
    if (essenziale) out.push_back(p);
  }
  return out;
}

Righe Componi(const std::vector<std::vector<int>>& gruppi, const std::vector<Righe>& righeGruppi,
              int righe, int incroci) {
  // rows with the group they serve; a merged row serves two
  std::vector<Righe> tab;
  // The groups' rows are numbered from 1 within the group; the group's own list translates them to
  // positions of the whole table.
  for (size_t g = 0; g < gruppi.size(); ++g) tab.push_back(Rinomina(righeGruppi[g], gruppi[g]));
  std::vector<int> gruppoDi(1000, -1);
  for (size_t g = 0; g < gruppi.size(); ++g)
    for (int p : gruppi[g]) gruppoDi[p] = static_cast<int>(g);
  Righe unite;  // merged rows, set apart from the groups' own
  int totale = static_cast<int>(righe);
  auto conta = [&]() {
    int c = static_cast<int>(unite.size());
    for (const Righe& t : tab) c += static_cast<int>(t.size());
    return c;
  };
  // Each round takes one row from two groups and adds one merged row, lowering the total by one.
  // The first pair that fits is taken, with no going back.
  while (conta() > totale) {
    bool fatto = false;
    for (size_t a = 0; a < tab.size() && !fatto; ++a)
      for (size_t b = a + 1; b < tab.size() && !fatto; ++b)
        for (size_t i = 0; i < tab[a].size() && !fatto; ++i) {
          auto ea = Essenziali(tab[a], i);
          if (ea.size() > 3) continue;
          for (size_t j = 0; j < tab[b].size() && !fatto; ++j) {
            auto eb = Essenziali(tab[b], j);
            if (ea.size() + eb.size() > 5) continue;
            Riga r = ea;
            r.insert(r.end(), eb.begin(), eb.end());
            // Places left over are filled from the two old rows, so the merged row keeps more
            // pairs than it must.
            for (int p : tab[a][i])
              if (r.size() < 5 && !std::count(r.begin(), r.end(), p)) r.push_back(p);
            for (int p : tab[b][j])
              if (r.size() < 5 && !std::count(r.begin(), r.end(), p)) r.push_back(p);
            unite.push_back(Ordinata(r));
            tab[a].erase(tab[a].begin() + i);
            tab[b].erase(tab[b].begin() + j);
            // Ends all four loops at once, since the erasures shift the indices. The next round
            // computes the essential positions anew from the rows that remain.
            fatto = true;
          }
        }
    if (!fatto) return {};
  }
  // Rows are only ever merged, never added, so starting with fewer than wanted also ends here.
  if (conta() != totale) return {};
  auto incrocia = [&](const Riga& r) {
    for (int p : r)
      if (gruppoDi[p] != gruppoDi[r[0]]) return true;
    return false;
  };
  // free places of a group's rows take a position of the next group
  if (incroci >= 0) {
    int ora = 0;
    for (const Riga& r : unite) ora += incrocia(r) ? 1 : 0;
    for (size_t g = 0; g < tab.size() && ora < incroci; ++g)
      for (size_t i = 0; i < tab[g].size() && ora < incroci; ++i) {
        auto e = Essenziali(tab[g], i);
        if (e.size() >= 5) continue;
        const auto& altro = gruppi[(g + 1) % gruppi.size()];
        Riga r = e;
        // Stops at four to keep a place for the next group: with 1, 2, 3 essential in {1, 2, 3, 4,
        // 5}, the row becomes 1, 2, 3, 4 and one position from outside.
        for (int p : tab[g][i])
          if (r.size() < 4 && !std::count(r.begin(), r.end(), p)) r.push_back(p);
        for (int p : altro)
          if (r.size() < 5) {
            Riga prova = r;
            prova.push_back(p);
            prova = Ordinata(prova);
            // A position that would make the row equal to an existing one is passed over for the
            // next candidate.
            bool doppia = false;
            for (const Righe& t : tab)
              for (const Riga& x : t) doppia |= (x == prova);
            for (const Riga& x : unite) doppia |= (x == prova);
            if (!doppia) r.push_back(p);
          }
        if (r.size() != 5) continue;
        tab[g][i] = Ordinata(r);
        ++ora;
      }
    // Also reached when merging alone already left more mixed rows than asked for.
    if (ora != incroci) return {};
  }
  Righe out = unite;
  for (const Righe& t : tab) out.insert(out.end(), t.begin(), t.end());
  OrdinaAscendente(out);
  if (!Distinte(out)) return {};
  return out;
}

Righe ElencoRighe(const char* testo) {
  Righe out;
  std::stringstream s(testo);
  std::string riga;
  while (std::getline(s, riga, ',')) {
    std::stringstream r(riga);
    Riga x;
    // Reading stops at the first thing that is not a number. Any white space separates, so the
    // text may run over several lines.
    for (int p; r >> p;) x.push_back(p);
    if (!x.empty()) out.push_back(x);
  }
  return out;
}

}  // namespace tabc
