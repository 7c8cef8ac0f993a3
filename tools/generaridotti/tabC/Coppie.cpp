// Five-number rows with every two positions together: 2 out of 2, for 6 to 77 positions.
#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <map>
#include <set>

#include "Comune.h"
#include "Famiglie.h"

namespace tabc {
namespace {

const std::map<int, int> kRighe = {
    {6, 3},    {7, 3},    {8, 4},    {9, 5},    {10, 6},   {11, 7},   {12, 9},   {13, 10},
    {14, 12},  {15, 13},  {16, 15},  {17, 16},  {18, 18},  {19, 19},  {20, 21},  {21, 21},
    {22, 27},  {23, 28},  {24, 30},  {25, 30},  {26, 37},  {27, 38},  {28, 40},  {29, 43},
    {30, 48},  {31, 50},  {32, 52},  {33, 55},  {34, 62},  {35, 63},  {36, 66},  {37, 68},
    {38, 76},  {39, 78},  {40, 82},  {41, 82},  {42, 93},  {43, 95},  {44, 99},  {45, 99},
    {46, 111}, {47, 113}, {48, 117}, {49, 124}, {50, 130}, {51, 135}, {52, 136}, {53, 140},
    {54, 152}, {55, 155}, {56, 164}, {57, 168}, {58, 174}, {59, 177}, {60, 183}, {61, 183},
    {62, 199}, {63, 202}, {64, 207}, {65, 208}, {66, 225}, {67, 230}, {68, 238}, {69, 242},
    {70, 252}, {71, 260}, {72, 265}, {73, 269}, {74, 282}, {75, 286}, {76, 293}, {77, 298}};

Righe Traslati(const std::vector<Riga>& basi, int n) {
  Righe out;
  for (const Riga& b : basi)
    for (int k = 0; k < n; ++k) out.push_back(Trasla(b, k, n));
  OrdinaAscendente(out);
  return out;
}

// Rows of `base` with `tolta` replaced as the map says, rows sorted again.
Righe Sostituisci(const Righe& base, int tolta, const std::map<Riga, int>& sostituti) {
  Righe out;
  for (const Riga& r : base) {
    auto it = sostituti.find(r);
    if (it == sostituti.end()) {
      out.push_back(r);
      continue;
    }
    Riga nuova;
    for (int p : r) nuova.push_back(p == tolta ? it->second : p);
    out.push_back(Ordinata(nuova));
  }
  return out;
}

// Groups of four of 1..4m, each with `nuova`, then the quoted closing row.
Righe QuaterneCon(int m, int nuova) {
  Righe out;
  for (int i = 0; i < m; ++i) out.push_back({4 * i + 1, 4 * i + 2, 4 * i + 3, 4 * i + 4, nuova});
  return out;
}

// An S(2,5,45) on Z3 x Z3 x Z5: two full orbits and the short orbit of the subgroup of order 5,
// relabelled so that the eleven rows through position 45 are the ones that make 44 from it.
Righe Steiner45() {
  auto indice = [](int a, int b, int c) {
    return ((a % 3 + 3) % 3) * 15 + ((b % 3 + 3) % 3) * 5 + (c % 5 + 5) % 5;
  };
  const int basi[2][5][3] = {{{0, 0, 0}, {0, 1, 0}, {0, 2, 1}, {1, 0, 2}, {2, 1, 2}},
                             {{0, 0, 0}, {0, 1, 2}, {1, 0, 1}, {2, 0, 0}, {2, 2, 2}}};
  Righe blocchi;  // elements 0..44
  for (int a = 0; a < 3; ++a)
    for (int b = 0; b < 3; ++b)
      for (int c = 0; c < 5; ++c) {
        for (const auto& base : basi) {
          Riga r;
          for (const auto& e : base) r.push_back(indice(e[0] + a, e[1] + b, e[2] + c));
          blocchi.push_back(Ordinata(r));
        }
      }
  for (int a = 0; a < 3; ++a)
    for (int b = 0; b < 3; ++b) {
      Riga r;
      for (int c = 0; c < 5; ++c) r.push_back(indice(a, b, c));
      blocchi.push_back(r);
    }
  const int quaterne[11][4] = {{1, 9, 19, 21},   {2, 7, 11, 30},   {3, 18, 34, 40},
                               {4, 25, 28, 38},  {5, 13, 24, 33},  {6, 20, 27, 32},
                               {8, 23, 35, 39},  {10, 12, 16, 37}, {14, 29, 31, 36},
                               {15, 17, 22, 26}, {41, 42, 43, 44}};
  std::vector<int> mappa(45, 0);
  mappa[0] = 45;
  int q = 0;
  for (const Riga& r : blocchi)
    if (r[0] == 0) {
      for (int j = 1; j < 5; ++j) mappa[r[j]] = quaterne[q][j - 1];
      ++q;
    }
  Righe out;
  for (const Riga& r : blocchi) {
    Riga s;
    for (int p : r) s.push_back(mappa[p]);
    out.push_back(Ordinata(s));
  }
  OrdinaAscendente(out);
  return out;
}

// An S(2,5,65) on Z65: three full orbits and the short orbit of {0, 13, 26, 39, 52}.
Righe Steiner65() {
  const int basi[3][5] = {{0, 1, 3, 31, 45}, {0, 4, 10, 19, 57}, {0, 5, 16, 41, 48}};
  Righe out;
  for (const auto& b : basi)
    for (int k = 0; k < 65; ++k) out.push_back(Trasla(Riga(b, b + 5), k + 1, 65));
  for (int k = 0; k < 13; ++k) out.push_back({k + 1, k + 14, k + 27, k + 40, k + 53});
  OrdinaAscendente(out);
  return out;
}

Righe Costruisci(int n);

// Splits the rows of a design on 0..v-1 into classes of disjoint rows that each hold every point
// once: a plain exact-cover search, class after class.
bool Risolvi(const Righe& blocchi, int v, int classi, std::vector<std::vector<int>>& uscita) {
  std::vector<std::vector<int>> per(v);
  for (size_t b = 0; b < blocchi.size(); ++b)
    for (int x : blocchi[b]) per[x].push_back(static_cast<int>(b));
  std::vector<char> usato(blocchi.size(), 0);
  std::vector<char> coperto(v, 0);
  std::vector<int> corrente;
  long chiamate = 0;
  std::function<bool(int)> riempi = [&](int fatti) -> bool {
    if (++chiamate > 20000000) return false;
    if (static_cast<int>(uscita.size()) == classi) return true;
    if (fatti == v) {
      uscita.push_back(corrente);
      std::vector<int> salvata = corrente;
      corrente.clear();
      std::fill(coperto.begin(), coperto.end(), 0);
      if (riempi(0)) return true;
      corrente = salvata;
      for (int b : corrente)
        for (int x : blocchi[b]) coperto[x] = 1;
      uscita.pop_back();
      return false;
    }
    // the uncovered point with the fewest rows still free and disjoint from the class
    int scelto = -1;
    std::vector<int> opzioni;
    for (int x = 0; x < v; ++x) {
      if (coperto[x]) continue;
      std::vector<int> o;
      for (int b : per[x]) {
        if (usato[b]) continue;
        bool libero = true;
        for (int y : blocchi[b]) libero &= !coperto[y];
        if (libero) o.push_back(b);
      }
      if (scelto < 0 || o.size() < opzioni.size()) scelto = x, opzioni = o;
      if (opzioni.empty()) return false;
    }
    for (int b : opzioni) {
      usato[b] = 1;
      corrente.push_back(b);
      for (int y : blocchi[b]) coperto[y] = 1;
      if (riempi(fatti + static_cast<int>(blocchi[b].size()))) return true;
      for (int y : blocchi[b]) coperto[y] = 0;
      corrente.pop_back();
      usato[b] = 0;
    }
    return false;
  };
  return riempi(0);
}

// A resolvable design of rows of four, each class extended by a new point, and a pair table of
// the new points: n = v + classes positions.
Righe Estendi(const Righe& blocchi, int v, int classi) {
  std::vector<std::vector<int>> parti;
  if (!Risolvi(blocchi, v, classi, parti)) return {};
  const Righe& nuove = Coppie(classi);
  if (nuove.empty()) return {};
  Righe out;
  for (int c = 0; c < classi; ++c)
    for (int b : parti[c]) {
      Riga r;
      for (int x : blocchi[b]) r.push_back(x + 1);
      r.push_back(v + 1 + c);
      out.push_back(Ordinata(r));
    }
  for (const Riga& r : Alza(nuove, v)) out.push_back(r);
  OrdinaAscendente(out);
  return out;
}

// The Hermitian unital of order 3: the 28 points of x^4 + y^4 + z^4 = 0 in PG(2,9) and its 63
// secant lines, on 0..27.
Righe Unitale3() {
  auto mul = [](int x, int y) {
    int a = x % 3, b = x / 3, c = y % 3, d = y / 3;
    return ((a * c - b * d) % 3 + 3) % 3 + 3 * ((a * d + b * c) % 3);
  };
  auto add = [](int x, int y) { return (x % 3 + y % 3) % 3 + 3 * ((x / 3 + y / 3) % 3); };
  auto quarta = [&](int x) { return mul(mul(x, x), mul(x, x)); };
  std::vector<std::array<int, 3>> punti;
  for (int a = 0; a < 9; ++a)
    for (int b = 0; b < 9; ++b)
      for (int c = 0; c < 9; ++c) {
        int primo = a ? a : b ? b : c;
        if (primo == 1) punti.push_back({a, b, c});
      }
  std::vector<std::array<int, 3>> curva;
  for (const auto& p : punti)
    if (add(add(quarta(p[0]), quarta(p[1])), quarta(p[2])) == 0) curva.push_back(p);
  Righe blocchi;
  for (const auto& l : punti) {
    Riga su;
    for (size_t i = 0; i < curva.size(); ++i) {
      const auto& p = curva[i];
      if (add(add(mul(l[0], p[0]), mul(l[1], p[1])), mul(l[2], p[2])) == 0)
        su.push_back(static_cast<int>(i));
    }
    if (su.size() == 4) blocchi.push_back(su);
  }
  return blocchi;
}

// The 130 lines of PG(3,3) on its 40 points 0..39.
Righe LineePG33() {
  std::vector<std::array<int, 4>> punti;
  for (int i = 0; i < 81; ++i) {
    std::array<int, 4> p = {i / 27, i / 9 % 3, i / 3 % 3, i % 3};
    int primo = p[0] ? p[0] : p[1] ? p[1] : p[2] ? p[2] : p[3];
    if (primo == 1) punti.push_back(p);
  }
  auto indice = [&](std::array<int, 4> v) {
    int primo = v[0] ? v[0] : v[1] ? v[1] : v[2] ? v[2] : v[3];
    for (int& x : v) x = x * primo % 3;  // 1 and 2 are their own inverses
    return static_cast<int>(std::find(punti.begin(), punti.end(), v) - punti.begin());
  };
  std::set<Riga> linee;
  for (size_t a = 0; a < punti.size(); ++a)
    for (size_t b = a + 1; b < punti.size(); ++b) {
      std::set<int> l;
      for (auto [s, t] : {std::pair{1, 0}, {0, 1}, {1, 1}, {1, 2}}) {
        std::array<int, 4> v;
        for (int j = 0; j < 4; ++j) v[j] = (s * punti[a][j] + t * punti[b][j]) % 3;
        l.insert(indice(v));
      }
      linee.insert(Riga(l.begin(), l.end()));
    }
  return Righe(linee.begin(), linee.end());
}

// 33 positions from Z3^3 (x, y, z at 9x + 3y + z + 1) and six more, a0..a2 at 28..30 and b0..b2
// at 31..33. The translates of {000, 011, 101, 110, 222}, whose differences are the 20 elements
// with two or more coordinates not zero, hold every pair that no axis line holds; each axis line
// takes two of the six: along x it takes B less b_y, along y A less a_x, along z a_x and b_y, so
// the three lines through a point give it each of the six once. That is 54 rows. The wanted 55
// come from splitting the y line at x = z = 0 (its a1 a2 lie on the other two y lines of x = 0):
// one half takes a1 b0, the other a2 b0, so each still holds pairs no other row holds.
Righe RigheZ3Cubo() {
  auto punto = [](int x, int y, int z) { return 9 * (x % 3) + 3 * (y % 3) + z % 3 + 1; };
  const int a[3] = {28, 29, 30}, b[3] = {31, 32, 33};
  const int base[5][3] = {{0, 0, 0}, {0, 1, 1}, {1, 0, 1}, {1, 1, 0}, {2, 2, 2}};
  Righe out;
  for (int g = 0; g < 27; ++g) {
    Riga r;
    for (const auto& d : base) r.push_back(punto(g / 9 + d[0], g / 3 % 3 + d[1], g % 3 + d[2]));
    out.push_back(Ordinata(r));
  }
  for (int u = 0; u < 3; ++u)
    for (int v = 0; v < 3; ++v) {
      Riga lx, ly, lz;
      for (int t = 0; t < 3; ++t) {
        lx.push_back(punto(t, u, v));
        ly.push_back(punto(u, t, v));
        lz.push_back(punto(u, v, t));
      }
      lx.insert(lx.end(), {b[(u + 1) % 3], b[(u + 2) % 3]});
      lz.insert(lz.end(), {a[u], b[v]});
      if (u == 0 && v == 0) {
        Riga altra = ly;
        ly.insert(ly.end(), {a[1], b[0]});
        altra.insert(altra.end(), {a[2], b[0]});
        out.push_back(Ordinata(altra));
      } else {
        ly.insert(ly.end(), {a[(u + 1) % 3], a[(u + 2) % 3]});
      }
      for (const Riga* r : {&lx, &ly, &lz}) out.push_back(Ordinata(*r));
    }
  OrdinaAscendente(out);
  return out;
}

Righe Cerca(int n) {
  Ricerca q;
  q.n = n, q.k = 5, q.g = 2, q.h = 2, q.b = kRighe.at(n);
  q.seme = 2200 + n;
  q.passiMassimi = 3000000;
  q.tentativi = 3;
  Righe r = CercaCopertura(q);
  OrdinaAscendente(r);
  return r;
}

Righe Costruisci(int n) {
  switch (n) {
    case 6:
    case 7:
    case 8:
    case 22:
      return Citata(Codice("O5N%02dF0G22V01", n));
    case 18:
    case 19:
    case 21: {
      const char* prima = n == 18 ? "2 3 4 7 13" : n == 19 ? "2 3 4 8 11" : "1 2 5 1517";
      Riga base = LeggiRiga(prima);
      Righe out;
      for (int k = 0; k < n; ++k) out.push_back(Trasla(base, k, n));
      return out;
    }
    case 38:
      return Traslati({LeggiRiga("1 2 4 8 26"), LeggiRiga("1 5 102031")}, 38);
    case 39:
      return Traslati({LeggiRiga("1 2 4 1523"), LeggiRiga("1 5 101734")}, 39);
    case 41:
      return Traslati({LeggiRiga("1 2 5 1230"), LeggiRiga("1 3 9 1823")}, 41);
    case 25: {
      // lines of the affine plane over Z5, point (r, c) at position 5r + c + 1
      auto pos = [](int r, int c) { return 5 * ((r % 5 + 5) % 5) + (c % 5 + 5) % 5 + 1; };
      Righe out;
      const int pendenze[] = {1, 4, 0, -1, 3, 2};  // -1: the rows (t, c)
      for (int m : pendenze)
        for (int t = 0; t < 5; ++t) {
          Riga r;
          for (int x = 0; x < 5; ++x) r.push_back(m < 0 ? pos(t, x) : pos(x, t + m * x));
          out.push_back(Ordinata(r));
        }
      return out;
    }
    case 24: {
      Righe out = Costruisci(25);
      const std::pair<int, int> sostituti[] = {{1, 11},  {9, 11},  {15, 24},
                                               {20, 10}, {23, 22}, {27, 16}};
      for (auto [riga, p] : sostituti) {
        Riga& r = out[riga - 1];
        for (int& x : r)
          if (x == 25) x = p;
        r = Ordinata(r);
      }
      return out;
    }
    case 26: {
      Righe out = Costruisci(25);
      for (const char* s : {"1 2 3 4 26", "5 6 7 8 26", "9 10111226", "1314151626", "1718192026",
                            "2122232426", "1417242526"})
        out.push_back(LeggiRiga(s));
      return out;
    }
    case 23: {
      const Righe& n22 = Citata("O5N22F0G22V01");
      Righe out(n22.begin(), n22.begin() + 21);
      for (const char* s : {"1 2 3 2223", "4 5 6 2223", "7 8 9 2223", "1011122223", "1314152223",
                            "1617182223", "1920212223"})
        out.push_back(LeggiRiga(s));
      return out;
    }
    case 40: {
      std::map<Riga, int> m;
      const std::pair<const char*, int> s[] = {
          {"1 4 112941", 6},  {"2 8 172241", 37}, {"3 10284041", 33}, {"5 24263241", 31},
          {"6 15203941", 17}, {"7 25373841", 34}, {"9 14333541", 20}, {"1213162341", 15},
          {"1830313441", 2},  {"1921273641", 39}};
      for (auto [r, p] : s) m[LeggiRiga(r)] = p;
      Righe out = Sostituisci(Costruisci(41), 41, m);
      OrdinaAscendente(out);
      return out;
    }
    case 42: {
      Righe out = Costruisci(41);
      for (Riga r : QuaterneCon(10, 42)) out.push_back(r);
      out.push_back(LeggiRiga("3839404142"));
      OrdinaAscendente(out);
      return out;
    }
    case 45:
      return Steiner45();
    case 44: {
      std::map<Riga, int> m;
      const std::pair<const char*, int> s[] = {
          {"1 9 192145", 25}, {"2 7 113045", 5},  {"3 18344045", 9},  {"4 25283845", 29},
          {"5 13243345", 12}, {"6 20273245", 29}, {"8 23353945", 16}, {"1012163745", 17},
          {"1429313645", 11}, {"1517222645", 40}, {"4142434445", 9}};
      for (auto [r, p] : s) m[LeggiRiga(r)] = p;
      Righe out = Sostituisci(Costruisci(45), 45, m);
      OrdinaAscendente(out);
      return out;
    }
    case 58:
      return Traslati({LeggiRiga("1 2 6 1343"), LeggiRiga("1 3 213036"), LeggiRiga("1 4 144048")},
                      58);
    case 59:
      return Traslati({LeggiRiga("1 2 6 1230"), LeggiRiga("1 3 102348"), LeggiRiga("1 4 203752")},
                      59);
    case 61:
      return Traslati({LeggiRiga("1 2 4 1435"), LeggiRiga("1 5 102446"), LeggiRiga("1 7 182533")},
                      61);
    case 60: {
      Righe out;
      for (Riga r : Costruisci(61)) {
        bool ha1 = r[0] == 1;
        for (int& p : r)
          if (p == 61) p = ha1 ? 2 : 1;
        out.push_back(Ordinata(r));
      }
      OrdinaAscendente(out);
      return out;
    }
    case 62: {
      Righe out = Costruisci(61);
      for (Riga r : QuaterneCon(15, 62)) out.push_back(r);
      out.push_back(LeggiRiga("5859606162"));
      OrdinaAscendente(out);
      return out;
    }
    case 65:
      return Steiner65();
    case 66: {
      Righe out = Costruisci(65);
      for (Riga r : QuaterneCon(16, 66)) out.push_back(r);
      out.push_back(LeggiRiga("6263646566"));
      OrdinaAscendente(out);
      return out;
    }
    case 67: {
      Righe out = Costruisci(65);
      for (const char* s :
           {"1 2 3 6667", "3 41466667", "4 21366667", "5 16276667", "6 22266667", "7 38476667",
            "8 30346667", "9 24316667", "1019426667", "1128406667", "1258616667", "1320656667",
            "1429606667", "1535376667", "1752546667", "1823636667", "2550646667", "3239556667",
            "3348496667", "4356576667", "4451596667", "4553626667"})
        out.push_back(LeggiRiga(s));
      OrdinaAscendente(out);
      return out;
    }
    case 33:
      return RigheZ3Cubo();
    case 37:
      return Estendi(Unitale3(), 28, 9);
    case 53:
      return Estendi(LineePG33(), 40, 13);
    case 46: {
      Righe out = Costruisci(45);
      for (Riga r : QuaterneCon(11, 46)) out.push_back(r);
      out.push_back({1, 2, 3, 45, 46});
      OrdinaAscendente(out);
      return out;
    }
    case 27:
    case 34: {
      // found at a fixed low temperature
      Ricerca q;
      q.n = n, q.k = 5, q.g = 2, q.h = 2, q.b = kRighe.at(n);
      q.seme = 1, q.tentativi = 1, q.temperatura = 0.2, q.passiMassimi = 20000000;
      Righe r = CercaCopertura(q);
      OrdinaAscendente(r);
      return r;
    }
    default:
      if (n <= 20) return Cerca(n);
      // larger members: built from a resolvable design, developed from base rows, or found rows
      // kept as data
      if (Righe r = CoppieRisolubili(n); !r.empty()) return r;
      if (Righe r = CoppieSviluppate(n); !r.empty()) return r;
      return RigheTrovate(Codice("O5N%02dF0G22V01", n));
  }
}

}  // namespace

const Righe& Coppie(int n) {
  static std::map<int, Righe> cache;
  auto it = cache.find(n);
  if (it == cache.end()) it = cache.emplace(n, kRighe.count(n) ? Costruisci(n) : Righe{}).first;
  return it->second;
}

int RigheCoppie(int n) { return kRighe.count(n) ? kRighe.at(n) : 0; }

namespace {

void Genera(std::vector<TabellaGenerata>& uscita) {
  for (auto [n, righe] : kRighe) {
    Righe r = Coppie(n);
    if (n == 30) OrdinaDiscendente(r);
    if (r.empty()) {
      SegnalaMancante(Codice("O5N%02dF0G22V01", n));
      continue;
    }
    Aggiungi(uscita, Codice("O5N%02dF0G22V01", n), r, {n, {{n, 2, 2}}, righe});
  }
}

const bool registrata = RegistraFamiglia("tabC-coppie", &Genera);

}  // namespace
}  // namespace tabc
