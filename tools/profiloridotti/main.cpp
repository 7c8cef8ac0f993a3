// Reshapes the rows of a table that already holds its guarantees until they also fit a profile
// the table must show: how many rows each position and each pair of positions stand in, how many
// h-sets some row meets in g or more positions, and guarantees that must fail. Seeded annealing:
// a move puts one position of one row in place of another; every guarantee asked for stays held and
// every guarantee that must fail stays failed, the distance from the profile may grow with the
// temperature's odds. Repeatable for a given seed; run by hand, never by the tests:
//
//   profiloridotti n file seme [passi] [--tiene g h] [--manca g h] [--conta g h q]
//                  [--posizione a b] [--coppia a b] [--temperatura t]
//
// file: the starting rows (one a line, positions separated by blanks). --tiene / --manca: a
// guarantee g if h that must hold / must fail (repeatable). --conta: exactly q of the h-sets have a
// row holding g of them. --posizione / --coppia: every position / pair stands in a to b rows.
// Prints the rows, one a line, ascending, when the profile is met.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "../comune/LeggiRighe.h"

namespace {

using zef::strumenti::Riga;

// Sets of h positions out of 1..n, ranked in colex order.
struct Rango {
  std::vector<std::vector<long long>> c;
  explicit Rango(int n) : c(n + 2, std::vector<long long>(n + 2, 0)) {
    for (int i = 0; i <= n + 1; ++i) {
      c[i][0] = 1;
      for (int j = 1; j <= i; ++j) c[i][j] = c[i - 1][j - 1] + c[i - 1][j];
    }
  }
  // s ascending, positions 1..n
  long long Di(const std::vector<int>& s) const {
    long long r = 0;
    for (size_t i = 0; i < s.size(); ++i) r += c[s[i] - 1][i + 1];
    return r;
  }
};

// For one g if h: how many rows hold g of each h-set, and how many h-sets no row serves.
struct Requisito {
  int g = 0, h = 0;
  enum Tipo { Tiene, Manca, Conta } tipo = Tiene;
  long long voluto = 0;  // Conta: the served sets wanted
  std::vector<int> righe;
  long long scoperti = 0;
};

// Calls f(rank) for every h-set that row r meets in g or more positions.
template <typename F>
void PerOgniServito(const Rango& rango, int n, const Riga& r, int g, int h, F&& f) {
  std::vector<int> fuori;
  for (int x = 1; x <= n; ++x)
    if (!std::binary_search(r.begin(), r.end(), x)) fuori.push_back(x);
  const int k = static_cast<int>(r.size());
  std::vector<int> s;
  for (int j = g; j <= std::min(k, h); ++j) {
    if (h - j > static_cast<int>(fuori.size())) continue;
    // j positions of the row, h - j of the rest
    std::vector<int> a(j), b(h - j);
    for (int i = 0; i < j; ++i) a[i] = i;
    while (true) {
      for (int i = 0; i < h - j; ++i) b[i] = i;
      while (true) {
        s.clear();
        for (int i : a) s.push_back(r[i]);
        for (int i : b) s.push_back(fuori[i]);
        std::sort(s.begin(), s.end());
        f(rango.Di(s));
        int t = h - j - 1;
        while (t >= 0 && b[t] == static_cast<int>(fuori.size()) - (h - j) + t) --t;
        if (t < 0) break;
        ++b[t];
        for (int u = t + 1; u < h - j; ++u) b[u] = b[u - 1] + 1;
      }
      int t = j - 1;
      while (t >= 0 && a[t] == k - j + t) --t;
      if (t < 0) break;
      ++a[t];
      for (int u = t + 1; u < j; ++u) a[u] = a[u - 1] + 1;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(
        stderr,
        "uso: profiloridotti n file seme [passi] [--tiene g h] [--manca g h] [--conta g h q] "
        "[--posizione a b] [--coppia a b] [--temperatura t]\n");
    return 2;
  }
  const int n = std::atoi(argv[1]);
  std::vector<Riga> righe = zef::strumenti::LeggiRighe(argv[2]);
  const unsigned seme = static_cast<unsigned>(std::atoi(argv[3]));
  long long passi = 10000000;
  int i0 = 4;
  if (argc > 4 && argv[4][0] != '-') passi = std::atoll(argv[4]), i0 = 5;
  std::vector<Requisito> req;
  int posA = 0, posB = 1 << 30, copA = 0, copB = 1 << 30;
  double temperatura = 0.5;
  for (int i = i0; i < argc; ++i) {
    const std::string a = argv[i];
    if ((a == "--tiene" || a == "--manca") && i + 2 < argc) {
      Requisito q;
      q.g = std::atoi(argv[i + 1]), q.h = std::atoi(argv[i + 2]);
      q.tipo = a == "--tiene" ? Requisito::Tiene : Requisito::Manca;
      req.push_back(q);
      i += 2;
    } else if (a == "--conta" && i + 3 < argc) {
      Requisito q;
      q.g = std::atoi(argv[i + 1]), q.h = std::atoi(argv[i + 2]);
      q.tipo = Requisito::Conta, q.voluto = std::atoll(argv[i + 3]);
      req.push_back(q);
      i += 3;
    } else if (a == "--posizione" && i + 2 < argc) {
      posA = std::atoi(argv[i + 1]), posB = std::atoi(argv[i + 2]);
      i += 2;
    } else if (a == "--coppia" && i + 2 < argc) {
      copA = std::atoi(argv[i + 1]), copB = std::atoi(argv[i + 2]);
      i += 2;
    } else if (a == "--temperatura" && i + 1 < argc) {
      temperatura = std::atof(argv[++i]);
    } else {
      std::fprintf(stderr, "opzione sconosciuta: %s\n", a.c_str());
      return 2;
    }
  }
  if (n < 2 || n > 40 || righe.empty()) {
    std::fprintf(stderr, "n fuori campo o nessuna riga\n");
    return 2;
  }
  for (Riga& r : righe) {
    std::sort(r.begin(), r.end());
    for (int x : r)
      if (x < 1 || x > n) {
        std::fprintf(stderr, "posizione fuori campo: %d\n", x);
        return 2;
      }
  }
  const Rango rango(n);
  for (Requisito& q : req) {
    if (q.h > n || q.g > q.h) {
      std::fprintf(stderr, "garanzia fuori campo\n");
      return 2;
    }
    q.righe.assign(static_cast<size_t>(rango.c[n][q.h]), 0);
    q.scoperti = rango.c[n][q.h];
    for (const Riga& r : righe)
      PerOgniServito(rango, n, r, q.g, q.h, [&](long long s) {
        if (q.righe[s]++ == 0) --q.scoperti;
      });
  }
  std::vector<int> perPos(n + 1, 0), perCop((n + 1) * (n + 1), 0);
  for (const Riga& r : righe)
    for (size_t a = 0; a < r.size(); ++a) {
      ++perPos[r[a]];
      for (size_t b = a + 1; b < r.size(); ++b) ++perCop[r[a] * (n + 1) + r[b]];
    }
  auto fuori = [](int v, int a, int b) { return v < a ? a - v : v > b ? v - b : 0; };
  auto distanza = [&] {
    long long d = 0;
    for (int x = 1; x <= n; ++x) d += fuori(perPos[x], posA, posB);
    for (int x = 1; x <= n; ++x)
      for (int y = x + 1; y <= n; ++y) d += fuori(perCop[x * (n + 1) + y], copA, copB);
    for (const Requisito& q : req)
      if (q.tipo == Requisito::Conta) d += std::llabs(rango.c[n][q.h] - q.scoperti - q.voluto);
    return d;
  };
  auto vincoli = [&] {
    for (const Requisito& q : req)
      if ((q.tipo == Requisito::Tiene && q.scoperti) || (q.tipo == Requisito::Manca && !q.scoperti))
        return false;
    return true;
  };
  if (!vincoli()) {
    std::fprintf(stderr, "le righe di partenza non tengono le garanzie chieste\n");
    return 2;
  }
  auto muovi = [&](const Riga& r, int segno) {
    for (size_t a = 0; a < r.size(); ++a) {
      perPos[r[a]] += segno;
      for (size_t b = a + 1; b < r.size(); ++b) perCop[r[a] * (n + 1) + r[b]] += segno;
    }
    for (Requisito& q : req)
      PerOgniServito(rango, n, r, q.g, q.h, [&](long long s) {
        if (segno > 0 && q.righe[s]++ == 0) --q.scoperti;
        if (segno < 0 && --q.righe[s] == 0) ++q.scoperti;
      });
  };
  std::set<Riga> presenti(righe.begin(), righe.end());
  std::mt19937_64 caso(seme);
  long long d = distanza(), migliore = d;
  std::fprintf(stderr, "distanza iniziale %lld\n", d);
  for (long long passo = 0; passo < passi && d > 0; ++passo) {
    const size_t i = caso() % righe.size();
    Riga nuova = righe[i];
    const size_t p = caso() % nuova.size();
    const int x = static_cast<int>(caso() % static_cast<unsigned>(n)) + 1;
    if (std::find(nuova.begin(), nuova.end(), x) != nuova.end()) continue;
    nuova[p] = x;
    std::sort(nuova.begin(), nuova.end());
    if (presenti.count(nuova)) continue;
    const Riga vecchia = righe[i];
    muovi(vecchia, -1);
    muovi(nuova, +1);
    const long long d2 = distanza();
    const bool accetta =
        vincoli() && (d2 <= d || std::uniform_real_distribution<double>(0, 1)(caso) <
                                     std::exp(static_cast<double>(d - d2) / temperatura));
    if (!accetta) {
      muovi(nuova, -1);
      muovi(vecchia, +1);
      continue;
    }
    presenti.erase(vecchia);
    presenti.insert(nuova);
    righe[i] = nuova;
    d = d2;
    if (d < migliore) {
      migliore = d;
      std::fprintf(stderr, "passo %lld: distanza %lld\n", passo, d);
    }
  }
  if (d > 0) {
    std::printf("profilo non raggiunto: distanza %lld\n", migliore);
    return 3;
  }
  std::sort(righe.begin(), righe.end());
  for (const Riga& r : righe) {
    for (size_t a = 0; a < r.size(); ++a) std::printf(a ? " %d" : "%d", r[a]);
    std::printf("\n");
  }
  return 0;
}
