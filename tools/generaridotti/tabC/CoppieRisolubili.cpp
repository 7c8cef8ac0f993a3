// Pair tables of five built from designs: resolvable designs of blocks of four whose parallel
// classes each take a new position (32, 48, 64, 69), and transversal designs TD(5,q) with their
// groups covered (55, 73, 77) or finished by found rows (43, 47, 54, 56, 57; 70, 75, 76 on
// TD(5,14)).
#include <algorithm>
#include <array>
#include <set>

#include "Comune.h"
#include "Famiglie.h"

namespace tabc {
namespace {

// The quoted plane block without four positions no three of which share a row: 21 rows on 17
// positions (the others renumbered in order); a row that lost positions takes the smallest ones
// it lacks that leave every row distinct.
Righe PianoSenzaQuattro() {
  const Righe& piano = Citata("BloccoPiano");
  auto arco = [&](const std::vector<int>& punti) {
    for (const Riga& r : piano) {
      int dentro = 0;
      for (int p : punti) dentro += std::count(r.begin(), r.end(), p) > 0;
      if (dentro >= 3) return false;
    }
    return true;
  };
  std::vector<int> tolti;
  for (int a = 1; a <= 21 && tolti.empty(); ++a)
    for (int b = a + 1; b <= 21 && tolti.empty(); ++b)
      for (int c = b + 1; c <= 21 && tolti.empty(); ++c)
        for (int d = c + 1; d <= 21 && tolti.empty(); ++d)
          if (arco({a, b, c, d})) tolti = {a, b, c, d};
  std::vector<int> nuovo(22, 0);
  for (int p = 1, k = 1; p <= 21; ++p)
    if (!std::count(tolti.begin(), tolti.end(), p)) nuovo[p] = k++;
  Righe out;
  std::set<Riga> viste;
  for (const Riga& r : piano) {
    Riga s;
    for (int p : r)
      if (nuovo[p]) s.push_back(nuovo[p]);
    for (int x = 1; s.size() < 5 && x <= 17; ++x) {
      if (std::count(s.begin(), s.end(), x)) continue;
      Riga prova = s;
      prova.push_back(x);
      // the last place goes to a position that does not repeat a row already made
      if (prova.size() == 5 && viste.count(Ordinata(prova))) continue;
      s = prova;
    }
    s = Ordinata(s);
    viste.insert(s);
    out.push_back(s);
  }
  return out;
}

// One parallel class of a resolvable 2-(52,4,1) design on Z17 x {0,1,2} and a fixed point: point
// (c, x) is 17c + x (0..50), the fixed point 51. Its 17 translates (x -> x + g mod 17) are the 17
// classes, since over its blocks every pure difference +-d (d = 1..8) within a copy, every mixed
// difference between two copies and the fixed point with each copy occur exactly once. Found by
// an exact-cover search (dancing links) over classes that also keep their shape when the three
// copies are rotated: the block of the fixed point and four blocks with their two rotations.
const int kClasse52[13][4] = {
    {51, 0, 17, 34}, {1, 2, 8, 20},    {18, 19, 25, 37}, {35, 36, 42, 3},  {5, 9, 30, 40},
    {22, 26, 47, 6}, {39, 43, 13, 23}, {7, 16, 31, 45},  {24, 33, 48, 11}, {41, 50, 14, 28},
    {4, 44, 46, 49}, {21, 10, 12, 15}, {38, 27, 29, 32}};

// Positions renamed so that the table starts and ends with the stated rows "1 2 3 1369" and
// "6263646569": a row of the new positions and three more of them, with no other row inside the
// eight, become 62..65, 69 and 66..68; a block of the class of 69 becomes 1, 2, 3, 13.
// 32 positions: 1..24 are Z6 x four levels (level a, x at 6a + x + 1), split into quadruples in
// eight classes, class j also taking 25 + j; 25..32 are covered by four rows of their own. Under
// x -> x + 1 the classes go round as 0 1 2, 3 4 5, and 6, 7 stay: classes 0 and 3 are closed under
// x -> x + 3 (two blocks of class 0 are kept by it: their short orbits repeat, the set drops the
// repeats), classes 6 and 7 are whole orbits. Each position meets one other twice (x of level 0
// with x of level 1, level 2 with level 3), every other pair once. Found by the exact search for
// resolvable covers under a group (cercatrasversale risolubile 24 4 8, seed 0).
Righe Risolubile32() {
  struct Base {
    int classe;
    int punti[4][2];  // level, x
  };
  const Base basi[] = {
      {0, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}}, {0, {{0, 2}, {0, 5}, {2, 0}, {2, 3}}},
      {0, {{1, 2}, {1, 5}, {3, 0}, {3, 3}}}, {0, {{2, 1}, {2, 2}, {3, 1}, {3, 5}}},
      {3, {{0, 0}, {0, 2}, {3, 0}, {3, 5}}}, {3, {{0, 1}, {1, 3}, {2, 0}, {2, 4}}},
      {3, {{1, 1}, {1, 5}, {2, 5}, {3, 1}}}, {6, {{0, 0}, {1, 3}, {2, 2}, {3, 2}}},
      {7, {{0, 0}, {1, 4}, {2, 0}, {3, 1}}},
  };
  std::set<Riga> righe;
  for (const Base& b : basi)
    for (int t = 0; t < 6; ++t) {
      // a shift by t moves classes 0 and 3 on by t mod 3 and keeps 6 and 7
      const int classe = b.classe < 6 ? b.classe + t % 3 : b.classe;
      Riga r;
      for (const auto& p : b.punti) r.push_back(6 * p[0] + (p[1] + t) % 6 + 1);
      r.push_back(25 + classe);
      righe.insert(Ordinata(r));
    }
  for (const Riga& r : ElencoRighe("25 26 27 28 29,25 26 30 31 32,27 28 30 31 32,25 29 30 31 32"))
    righe.insert(Ordinata(r));
  return Righe(righe.begin(), righe.end());
}

// The classes' rows and, on the n new positions after the first da, the data's pair table of n.
Righe ConLeNuove(std::set<Riga>& righe, int n, int da) {
  for (Riga r : Coppie(n)) {
    for (int& p : r) p += da;
    righe.insert(r);
  }
  return Righe(righe.begin(), righe.end());
}

// 48 positions: 1..36 are AG(2,3) x four levels (level a, point (x, y) at 9a + 3x + y + 1), split
// into quadruples in twelve classes, class 3i + j also taking 37 + 3i + j; 37..48 are covered by
// the table of twelve. The group is the translations and the point reflection p -> -p: class
// 3i + j is kept by the translations along direction i (its functional f_i is zero on them), a
// translation t moves it to j + f_i(t), the reflection to -j. Each position meets its own point of
// the paired level twice (levels 0 and 1, 2 and 3), every other pair once. Found by the exact
// search for resolvable covers under this group of order 18 (cercatrasversale risolubile 36 4
// 12, seed 0).
Righe Risolubile48() {
  struct Base {
    int classe;
    int punti[4][3];  // level, x, y
  };
  const Base basi[] = {
      {0, {{0, 0, 0}, {1, 0, 0}, {2, 0, 1}, {2, 0, 2}}},
      {0, {{0, 0, 1}, {0, 0, 2}, {3, 1, 1}, {3, 2, 2}}},
      {0, {{1, 0, 1}, {1, 2, 2}, {2, 1, 0}, {3, 1, 0}}},
      {3, {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {2, 2, 0}}},
      {3, {{0, 1, 0}, {0, 2, 1}, {2, 0, 2}, {3, 0, 2}}},
      {3, {{1, 1, 0}, {1, 2, 0}, {3, 1, 2}, {3, 2, 1}}},
      {6, {{0, 0, 0}, {2, 1, 2}, {2, 2, 1}, {3, 0, 0}}},
      {6, {{0, 0, 1}, {0, 1, 0}, {1, 2, 0}, {1, 2, 1}}},
      {6, {{1, 0, 0}, {2, 0, 0}, {3, 1, 0}, {3, 2, 0}}},
      {9, {{0, 0, 0}, {2, 0, 0}, {3, 0, 1}, {3, 0, 2}}},
      {9, {{0, 0, 1}, {0, 1, 1}, {1, 0, 2}, {1, 1, 0}}},
      {9, {{1, 0, 0}, {2, 1, 1}, {2, 2, 2}, {3, 0, 0}}},
  };
  const int funzionale[4][2] = {{0, 1}, {1, 0}, {1, 2}, {2, 2}};
  auto mod3 = [](int v) { return (v % 3 + 3) % 3; };
  std::set<Riga> righe;
  for (const Base& b : basi)
    for (int s : {1, -1})
      for (int u = 0; u < 3; ++u)
        for (int w = 0; w < 3; ++w) {
          const int i = b.classe / 3;
          const int j = mod3(s * (b.classe % 3) + funzionale[i][0] * u + funzionale[i][1] * w);
          Riga r;
          for (const auto& p : b.punti)
            r.push_back(9 * p[0] + 3 * mod3(s * p[1] + u) + mod3(s * p[2] + w) + 1);
          r.push_back(37 + 3 * i + j);
          righe.insert(Ordinata(r));
        }
  return ConLeNuove(righe, 12, 36);
}

// 64 positions: 1..48 are two copies of the 24 units of the Hurwitz quaternions (SL(2,3)), copy a
// and unit u (in increasing order of its doubled coordinates) at 24a + u + 1, split into
// quadruples in sixteen classes, class 4o + j also taking 49 + 4o + j; 49..64 are covered by the
// table of sixteen. Class 4o + j is the j-th left coset of H = <w, -1> (w = (-1 - i - j - k)/2,
// order 6; cosets numbered as the units first meet them) in orbit o, and left multiplication by
// a unit h moves a block and its class: a base block of orbit o stands in the class of H itself,
// its image under h in that of hH. Each position meets its negative in its own copy twice, every
// other pair once. Found by the SAT form of the search for
// resolvable covers under this group of order 24 (cercatrasversale risolubilesat 48 4 16, seed 1).
Righe Risolubile64() {
  using Unita = std::array<int, 4>;  // doubled coordinates 1, i, j, k
  std::vector<Unita> unita;
  for (int a = 0; a < 4; ++a)
    for (int s : {2, -2}) {
      Unita u{};
      u[static_cast<size_t>(a)] = s;
      unita.push_back(u);
    }
  for (int m = 0; m < 16; ++m)
    unita.push_back({m & 8 ? -1 : 1, m & 4 ? -1 : 1, m & 2 ? -1 : 1, m & 1 ? -1 : 1});
  std::sort(unita.begin(), unita.end());
  auto indice = [&](const Unita& u) {
    return static_cast<int>(std::lower_bound(unita.begin(), unita.end(), u) - unita.begin());
  };
  auto per = [&](const Unita& x, const Unita& y) {
    const Unita p{x[0] * y[0] - x[1] * y[1] - x[2] * y[2] - x[3] * y[3],
                  x[0] * y[1] + x[1] * y[0] + x[2] * y[3] - x[3] * y[2],
                  x[0] * y[2] - x[1] * y[3] + x[2] * y[0] + x[3] * y[1],
                  x[0] * y[3] + x[1] * y[2] - x[2] * y[1] + x[3] * y[0]};
    return Unita{p[0] / 2, p[1] / 2, p[2] / 2, p[3] / 2};
  };
  const Unita w{-1, -1, -1, -1}, meno{-2, 0, 0, 0};
  const Unita w2 = per(w, w);
  const std::vector<Unita> sotto = {Unita{2, 0, 0, 0}, w, w2, meno, per(meno, w), per(meno, w2)};
  std::vector<int> coset(unita.size(), -1);
  for (size_t g = 0, n = 0; g < unita.size(); ++g) {
    if (coset[g] >= 0) continue;
    for (const Unita& h : sotto)
      coset[static_cast<size_t>(indice(per(unita[g], h)))] = static_cast<int>(n);
    ++n;
  }
  struct Base {
    int classe;
    struct {
      int copia;
      Unita u;
    } punti[4];
  };
  const Base basi[] = {
      {0, {{0, {-2, 0, 0, 0}}, {1, {-1, 1, 1, 1}}, {1, {0, -2, 0, 0}}, {1, {0, 0, 0, -2}}}},
      {0, {{0, {-1, -1, -1, 1}}, {0, {-1, 1, -1, 1}}, {0, {-1, 1, 1, -1}}, {1, {-1, -1, -1, 1}}}},
      {1, {{0, {-2, 0, 0, 0}}, {0, {-1, -1, -1, 1}}, {0, {0, 0, 0, -2}}, {1, {1, -1, -1, -1}}}},
      {1, {{0, {-1, -1, 1, -1}}, {1, {0, -2, 0, 0}}, {1, {0, 0, 2, 0}}, {1, {1, -1, 1, 1}}}},
      {2, {{0, {-2, 0, 0, 0}}, {0, {-1, 1, -1, 1}}, {0, {1, -1, 1, -1}}, {0, {2, 0, 0, 0}}}},
      {2, {{0, {-1, -1, -1, 1}}, {0, {0, 2, 0, 0}}, {1, {0, 0, 2, 0}}, {1, {1, -1, -1, 1}}}},
      {2, {{1, {-2, 0, 0, 0}}, {1, {-1, 1, -1, -1}}, {1, {1, -1, 1, 1}}, {1, {2, 0, 0, 0}}}},
      {3, {{0, {-2, 0, 0, 0}}, {0, {0, 2, 0, 0}}, {1, {1, 1, -1, 1}}, {1, {1, 1, 1, 1}}}},
      {3, {{0, {-1, -1, -1, 1}}, {0, {0, 0, 0, 2}}, {1, {-1, 1, -1, -1}}, {1, {1, 1, 1, -1}}}},
  };
  std::set<Riga> righe;
  for (const Base& b : basi)
    for (size_t h = 0; h < unita.size(); ++h) {
      Riga r;
      for (const auto& p : b.punti) r.push_back(24 * p.copia + indice(per(unita[h], p.u)) + 1);
      r.push_back(49 + 4 * b.classe + coset[h]);
      righe.insert(Ordinata(r));
    }
  return ConLeNuove(righe, 16, 48);
}

// 38 positions by rows of six: 1..30 are five cycles of six (place x of cycle a at 6a + x + 1),
// split into quintuples in eight classes, class j also taking 31 + j; the shift x -> x + 1 inside
// every cycle sends class j to j + 1 (mod 6) for j < 6 and swaps classes 6 and 7, so classes 0 and
// 6 give all. The three opposite pairs of the cycle 19..24 lie in every class and its other twelve
// pairs in none, so the cycle is a row; 36 pairs lie in two classes, the rest in one; three rows
// cover 31..38. Found by the SAT form of the search for resolvable covers under this group of
// order 6, repeats of any multiplicity and the last row left to the solver (cercatrasversale
// risolubilesat 30 5 8 1 60 ... ripetute, seed 1).
Righe Risolubile38() {
  const int classe0[6][5] = {{1, 4, 5, 7, 15},    {2, 12, 20, 23, 29}, {3, 10, 19, 22, 27},
                             {6, 13, 25, 26, 28}, {8, 9, 11, 14, 30},  {16, 17, 18, 21, 24}};
  const int classe6[6][5] = {{1, 8, 21, 24, 28}, {2, 7, 14, 17, 25},  {3, 10, 20, 23, 30},
                             {4, 9, 13, 16, 27}, {5, 12, 19, 22, 26}, {6, 11, 15, 18, 29}};
  auto sposta = [](int p, int t) { return 6 * ((p - 1) / 6) + ((p - 1) % 6 + t) % 6 + 1; };
  std::set<Riga> righe;
  auto sviluppa = [&](const int(&classe)[6][5], int t, int nuova) {
    for (const auto& b : classe) {
      Riga r{nuova};
      for (int p : b) r.push_back(sposta(p, t));
      righe.insert(Ordinata(r));
    }
  };
  for (int t = 0; t < 6; ++t) sviluppa(classe0, t, 31 + t);
  for (int t = 0; t < 2; ++t) sviluppa(classe6, t, 37 + t);
  for (const Riga& r : Righe{{31, 32, 33, 34, 35, 36},
                             {31, 32, 33, 34, 37, 38},
                             {9, 12, 35, 36, 37, 38},
                             {19, 20, 21, 22, 23, 24}})
    righe.insert(r);
  return Righe(righe.begin(), righe.end());
}

Righe Risolubile69() {
  const Righe piano = PianoSenzaQuattro();
  std::vector<int> locale;  // new position 1..17 -> its name 1..17
  for (size_t l = 0; l < piano.size() && locale.empty(); ++l) {
    std::vector<int> resto;
    for (int p = 1; p <= 17; ++p)
      if (!std::count(piano[l].begin(), piano[l].end(), p)) resto.push_back(p);
    for (size_t a = 0; a < resto.size() && locale.empty(); ++a)
      for (size_t b = a + 1; b < resto.size() && locale.empty(); ++b)
        for (size_t c = b + 1; c < resto.size() && locale.empty(); ++c) {
          std::vector<int> otto = piano[l];
          otto.insert(otto.end(), {resto[a], resto[b], resto[c]});
          bool sola = true;
          for (size_t k = 0; k < piano.size() && sola; ++k) {
            if (k == l) continue;
            bool dentro = true;
            for (int p : piano[k]) dentro &= std::count(otto.begin(), otto.end(), p) > 0;
            sola = !dentro;
          }
          if (!sola) continue;
          locale.assign(18, 0);
          const int nomi[] = {10, 11, 12, 13, 17, 14, 15, 16};
          for (int i = 0; i < 8; ++i) locale[otto[i]] = nomi[i];
          int prossimo = 1;
          for (int p = 1; p <= 17; ++p)
            if (!locale[p]) locale[p] = prossimo++;
        }
  }
  if (locale.empty()) return {};
  // the class that takes 69, and the old positions of its first block
  int classe = 0;
  while (locale[classe + 1] != 17) ++classe;
  std::vector<int> vecchia(53, 0);
  const int primi[] = {1, 2, 3, 13};
  for (int i = 0; i < 4; ++i) {
    int p = kClasse52[0][i];
    vecchia[p == 51 ? 52 : p / 17 * 17 + (p % 17 + classe) % 17 + 1] = primi[i];
  }
  for (int p = 1, prossimo = 1; p <= 52; ++p) {
    if (vecchia[p]) continue;
    while (std::count(std::begin(primi), std::end(primi), prossimo)) ++prossimo;
    vecchia[p] = prossimo++;
  }
  Righe out;
  for (int g = 0; g < 17; ++g)
    for (const auto& b : kClasse52) {
      Riga r;
      for (int p : b) r.push_back(vecchia[p == 51 ? 52 : p / 17 * 17 + (p % 17 + g) % 17 + 1]);
      r.push_back(52 + locale[g + 1]);
      out.push_back(Ordinata(r));
    }
  for (const Riga& r : piano) {
    Riga s;
    for (int p : r) s.push_back(52 + locale[p]);
    out.push_back(Ordinata(s));
  }
  OrdinaAscendente(out);
  return out;
}

// The transversal design TD(5,11) (positions 11i + x + 1, rows {(i, a + b i)}) without its row
// {(i, 0)}, and in each group the pair table of 11 named so that its row "1 2 4 7 11" becomes
// (i, 0), (i, 1), (i, 3), (i + 1, 0), (i + 2, 0): the places of 7 and 11, whose pairs other rows
// of the group hold, pair the positions of the row left out. 120 + 5 x 7 rows.
Righe Trasversale55() {
  const Righe& gruppo = Coppie(11);
  const Riga speciale = {1, 2, 4, 7, 11};
  if (std::find(gruppo.begin(), gruppo.end(), speciale) == gruppo.end()) return {};
  auto pos = [](int i, int x) { return 11 * (i % 5) + (x % 11 + 11) % 11 + 1; };
  Righe out;
  for (int a = 0; a < 11; ++a)
    for (int b = 0; b < 11; ++b) {
      if (a == 0 && b == 0) continue;
      Riga r;
      for (int i = 0; i < 5; ++i) r.push_back(pos(i, a + b * i));
      out.push_back(Ordinata(r));
    }
  for (int i = 0; i < 5; ++i)
    for (const Riga& g : gruppo) {
      Riga r;
      if (g == speciale) {
        r = {pos(i, 0), pos(i, 1), pos(i, 3), pos(i + 1, 0), pos(i + 2, 0)};
      } else {
        for (int p : g) r.push_back(pos(i, p - 1));
      }
      out.push_back(Ordinata(r));
    }
  OrdinaAscendente(out);
  return out;
}

// TD(5,13) on 1..65 (positions 13i + x + 1, rows {(i, a + b i)}) and eight added positions
// 66..73. Each group with the added positions is a copy of the quoted plane block (21 points):
// its line "1 2 3 4 5" and three more points off it (no other line lies in these eight) become
// the added positions, rotated by 3i in copy i, and that line is left out. Every other pair of
// added positions stands on another line of each copy, and the three left-out lines of copies
// 0..2 share no pair. 169 + 5 x 20 rows.
Righe Trasversale73() {
  const Righe& piano = Citata("BloccoPiano");
  const int aggiunti[] = {1, 2, 3, 4, 5, 6, 7, 10};  // the left-out line first
  Righe out;
  for (int a = 0; a < 13; ++a)
    for (int b = 0; b < 13; ++b) {
      Riga r;
      for (int i = 0; i < 5; ++i) r.push_back(13 * i + (a + b * i) % 13 + 1);
      out.push_back(r);
    }
  for (int i = 0; i < 5; ++i) {
    std::vector<int> nome(22, 0);
    for (int k = 0; k < 8; ++k) nome[aggiunti[k]] = 66 + (k + 3 * i) % 8;
    for (int p = 1, x = 0; p <= 21; ++p)
      if (!nome[p]) nome[p] = 13 * i + ++x;
    for (const Riga& l : piano) {
      if (l == Riga{1, 2, 3, 4, 5}) continue;
      Riga r;
      for (int p : l) r.push_back(nome[p]);
      out.push_back(Ordinata(r));
    }
  }
  OrdinaAscendente(out);
  return out;
}

// Three mutually orthogonal Latin squares of order 14 (three of the four published by Todorov,
// 2012; no cyclic form of ours was found): square s, row r, symbols 0..13.
const char* const kQuadrati14[3][14] = {
    {"1 9 8 7 6 10 4 2 0 11 13 5 12 3", "5 2 10 9 1 7 11 4 3 8 12 0 6 13",
     "12 6 3 11 10 2 1 0 5 4 9 13 8 7", "2 13 7 4 12 11 3 1 8 6 5 10 0 9",
     "4 3 0 1 5 13 12 10 2 9 7 6 11 8", "13 5 4 8 2 6 0 9 11 3 10 1 7 12",
     "8 0 6 5 9 3 7 13 10 12 4 11 2 1", "3 11 13 10 4 0 5 8 12 7 2 9 1 6",
     "6 4 12 0 11 5 8 7 9 13 1 3 10 2", "9 7 5 13 8 12 6 3 1 10 0 2 4 11",
     "7 10 1 6 0 9 13 12 4 2 11 8 3 5", "0 1 11 2 7 8 10 6 13 5 3 12 9 4",
     "11 8 2 12 3 1 9 5 7 0 6 4 13 10", "10 12 9 3 13 4 2 11 6 1 8 7 5 0"},
    {"1 5 12 2 4 13 8 3 6 9 7 0 11 10", "9 2 6 13 3 5 0 11 4 7 10 1 8 12",
     "8 10 3 7 0 4 6 13 12 5 1 11 2 9", "7 9 11 4 1 8 5 10 0 13 6 2 12 3",
     "6 1 10 12 5 2 9 4 11 8 0 7 3 13", "10 7 2 11 13 6 3 0 5 12 9 8 1 4",
     "4 11 1 3 12 0 7 5 8 6 13 10 9 2", "2 4 0 1 10 9 13 8 7 3 12 6 5 11",
     "0 3 5 8 2 11 10 12 9 1 4 13 7 6", "11 8 4 6 9 3 12 7 13 10 2 5 0 1",
     "13 12 9 5 7 10 4 2 1 0 11 3 6 8", "5 0 13 10 6 1 11 9 3 2 8 12 4 7",
     "12 6 8 0 11 7 2 1 10 4 3 9 13 5", "3 13 7 9 8 12 1 6 2 11 5 4 10 0"},
    {"1 2 3 4 5 6 7 8 9 10 11 12 13 0", "6 13 10 9 3 12 8 2 11 1 7 0 4 5",
     "11 8 5 7 1 9 4 12 10 0 13 6 2 3", "3 0 11 12 6 13 1 9 4 7 2 5 8 10",
     "13 9 2 0 4 8 5 7 1 3 6 10 12 11", "12 5 1 10 2 3 11 0 6 13 9 8 7 4",
     "0 4 12 13 7 10 9 3 2 8 5 1 11 6", "7 3 13 8 10 1 0 6 12 2 4 11 5 9",
     "2 6 9 5 11 7 13 1 8 4 10 3 0 12", "5 10 8 1 12 0 6 4 13 11 3 7 9 2",
     "8 12 7 11 13 4 2 10 3 5 0 9 6 1", "10 11 4 6 0 5 3 13 7 9 12 2 1 8",
     "9 7 0 3 8 2 12 11 5 6 1 4 10 13", "4 1 6 2 9 11 10 5 0 12 8 13 3 7"},
};

// TD(5,14): cell (r, c) gives the row r, c and the three symbols there; point x of group g is
// position base + 14g + x + 1.
Righe Trasversale14(int base) {
  std::vector<Riga> quadrati[3];
  for (int s = 0; s < 3; ++s)
    for (const char* riga : kQuadrati14[s]) quadrati[s].push_back(ElencoRighe(riga).front());
  Righe out;
  for (int r = 0; r < 14; ++r)
    for (int c = 0; c < 14; ++c) {
      const int x[5] = {r, c, quadrati[0][r][c], quadrati[1][r][c], quadrati[2][r][c]};
      Riga riga;
      for (int g = 0; g < 5; ++g) riga.push_back(base + 14 * g + x[g] + 1);
      out.push_back(riga);
    }
  return out;
}

// 77: the TD(5,14) on 3..72 and the added positions 1, 2, 73..77. Each group with the seven added
// positions is a copy of the quoted plane block (21 points): its line "1 2 3 4 5" and the points 6
// and 10 (no other line lies in these seven) become the added positions, rotated by 3i in copy i,
// and that line is left out. The left-out lines of copies 0..3 share no pair. 196 + 5 x 20 rows,
// and two rows of added positions up to the table's count.
Righe Trasversale77() {
  const Righe& piano = Citata("BloccoPiano");
  const int aggiunti[] = {1, 2, 3, 4, 5, 6, 10};  // the left-out line first
  const int esterni[] = {1, 2, 73, 74, 75, 76, 77};
  Righe out = Trasversale14(2);
  for (int i = 0; i < 5; ++i) {
    std::vector<int> nome(22, 0);
    for (int k = 0; k < 7; ++k) nome[aggiunti[k]] = esterni[(k + 3 * i) % 7];
    for (int p = 1, x = 0; p <= 21; ++p)
      if (!nome[p]) nome[p] = 2 + 14 * i + ++x;
    for (const Riga& l : piano) {
      if (l == Riga{1, 2, 3, 4, 5}) continue;
      Riga r;
      for (int p : l) r.push_back(nome[p]);
      out.push_back(Ordinata(r));
    }
  }
  out.push_back({1, 2, 73, 74, 75});
  out.push_back({73, 74, 75, 76, 77});
  OrdinaAscendente(out);
  return out;
}

// 70: the TD(5,14) on 1..70 and, in each run, rows found by `tools/cercatrasversale corse` (seed
// 1): ten rows of five and two of three (runs 1-3) or three of two (runs 4, 5), every position in
// four of them and every pair of the run in one. Each three goes with a two of run 4 or 5 into a
// row of five, so every position stands in 14 + 4 rows.
Righe Trasversale70() {
  const Righe tre = ElencoRighe(
      "1 4 5 6 14,2 7 11 12 14,1 4 8 10 12,5 7 8 11 13,2 3 5 9 12,1 2 3 4 13,3 6 7 10 11,1 4 7 9 "
      "11,"
      "2 6 8 9 10,5 9 10 13 14,3 8 14,6 12 13");
  const Righe due = ElencoRighe(
      "1 3 8 10 12,7 10 12 13 14,4 9 10 11 12,1 2 5 8 14,2 4 5 7 9,2 3 5 11 13,3 4 6 9 14,1 6 7 8 "
      "11,"
      "1 4 8 9 13,2 5 6 10 12,11 14,6 13,3 7");
  Righe out = Trasversale14(0);
  Righe corte[5];
  for (int i = 0; i < 5; ++i)
    for (const Riga& r : Alza(i < 3 ? tre : due, 14 * i))
      (r.size() == 5 ? out : corte[i]).push_back(r);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 2; ++j) {
      Riga r = corte[i][j];
      r.insert(r.end(), corte[3 + j][i].begin(), corte[3 + j][i].end());
      out.push_back(Ordinata(r));
    }
  OrdinaAscendente(out);
  return out;
}

// Rows that finish a table around TD(5,14) on 3..72 (75, 76: the added positions 1, 2 and 73 up):
// the pairs inside the runs and those of the added positions, found by tools/cercaridotti with the
// transversal rows fixed (n 5 2 2 rows, seed 1, the default cooling).
struct FinituraQuattordici {
  int n, base;
  const char* righe;
};
const FinituraQuattordici kFinitureQuattordici[] = {
    {75, 2,
     "1 2 59 67 71,1 3 4 11 74,1 4 5 7 16,1 6 8 12 13,1 9 10 14 15,1 17 21 22 29,1 18 19 27 28,"
     "1 18 24 25 30,1 19 20 23 26,1 31 38 41 73,1 32 39 42 43,1 33 35 38 44,1 34 36 37 40,"
     "1 45 46 50 51,1 45 48 53 58,1 47 52 55 57,1 49 51 54 56,1 60 63 65 75,1 61 62 68 72,"
     "1 64 66 69 70,2 3 6 7 10,2 3 13 14 16,2 4 5 8 15,2 9 11 12 16,2 17 18 20 74,2 17 25 26 28,"
     "2 19 21 22 24,2 23 27 29 30,2 31 33 37 42,2 32 38 40 43,2 34 35 39 41,2 36 41 42 44,"
     "2 45 49 52 75,2 46 47 56 58,2 48 50 54 55,2 51 53 57 73,2 59 60 61 70,2 62 63 64 66,"
     "2 65 68 69 72,3 5 12 15 75,3 7 8 9 73,4 6 9 14 75,4 10 12 13 73,5 6 11 14 73,5 9 10 13 74,"
     "6 15 16 73 74,7 8 12 14 74,7 11 13 15 75,8 10 11 16 75,17 19 26 30 73,17 23 24 27 75,"
     "18 21 23 25 73,18 22 26 29 75,19 25 29 74 75,20 21 28 30 75,20 22 25 27 73,20 24 28 29 73,"
     "21 24 26 27 74,22 23 28 30 74,31 32 34 44 75,31 35 36 43 74,31 39 40 44 74,32 33 36 39 73,"
     "32 35 37 41 74,33 34 38 42 74,33 40 41 43 75,34 37 43 44 73,35 40 42 73 75,36 37 38 39 75,"
     "45 47 54 57 73,45 53 55 56 74,46 48 49 55 73,46 48 56 57 75,46 52 53 54 74,47 48 51 52 74,"
     "47 49 50 53 75,49 50 57 58 74,50 52 56 58 73,51 54 55 58 75,59 62 65 70 74,59 63 66 68 73,"
     "59 64 69 72 75,60 62 69 71 73,60 64 68 71 74,60 66 67 72 74,61 63 67 69 74,61 64 65 67 73,"
     "61 65 66 71 75,62 67 68 70 75,63 70 71 72 73"},
    {76, 2,
     "1 2 7 10 15,1 3 4 8 9,1 4 12 13 14,1 5 6 11 16,1 17 27 28 76,1 18 20 21 24,1 19 23 29 30,"
     "1 22 25 26 69,1 31 35 37 40,1 32 34 36 39,1 33 38 42 73,1 41 42 43 44,1 41 59 68 74,"
     "1 45 49 51 53,1 46 52 58 73,1 47 54 56 76,1 48 50 55 57,1 60 65 66 70,1 61 67 71 75,"
     "1 62 63 64 72,2 3 11 13 75,2 4 49 55 56,2 5 6 9 14,2 8 12 16 75,2 17 24 29 38,2 18 22 28 30,"
     "2 19 20 26 27,2 21 23 25 76,2 31 39 42 74,2 32 33 35 41,2 34 40 41 73,2 36 37 43 44,"
     "2 45 46 47 50,2 48 52 53 76,2 51 54 57 58,2 59 61 64 65,2 60 61 63 69,2 60 68 71 72,"
     "2 62 66 67 70,3 5 12 15 73,3 6 10 12 74,3 7 14 16 76,4 5 7 74 75,4 6 15 75 76,4 10 11 16 73,"
     "5 8 10 13 76,6 7 8 13 73,7 9 11 12 76,8 11 14 15 74,9 10 14 73 75,9 13 15 16 74,17 18 19 25 "
     "75,"
     "17 20 22 23 73,17 21 26 30 74,18 23 27 66 74,18 26 29 73 76,19 21 28 57 73,19 22 24 74 76,"
     "20 25 28 29 74,20 30 69 75 76,21 22 27 29 75,23 24 26 28 75,24 25 27 30 73,31 32 44 73 76,"
     "31 33 34 43 76,31 36 38 41 75,32 34 37 42 75,32 38 40 43 74,33 36 37 73 74,33 39 40 44 75,"
     "34 35 38 44 74,35 36 40 42 76,35 39 43 73 75,37 38 39 41 76,45 48 56 58 75,45 52 54 55 73,"
     "45 57 63 74 76,46 48 49 54 74,46 51 55 75 76,46 53 56 57 73,47 48 51 69 73,47 49 52 57 75,"
     "47 53 55 58 74,49 50 58 73 76,50 51 52 56 74,50 53 54 63 75,59 60 62 73 75,59 63 70 71 76,"
     "59 66 67 69 72,60 64 67 74 76,61 62 66 68 76,61 70 72 73 74,62 65 69 71 74,63 64 66 71 73,"
     "63 65 67 68 73,64 68 69 70 75,65 66 72 75 76"},
};

Righe AttornoQuattordici(int n) {
  for (const FinituraQuattordici& f : kFinitureQuattordici) {
    if (f.n != n) continue;
    Righe out = Trasversale14(f.base);
    for (const Riga& r : ElencoRighe(f.righe)) out.push_back(Ordinata(r));
    OrdinaAscendente(out);
    return out;
  }
  return {};
}

// Rows that finish a table around the rows of TD(5,q) on 1..5q: all of them for 43 (q = 8), 47
// (q = 9), 56 and 57 (q = 11; the added positions stand only in the finishing rows), those
// without 55 for 54. The finishing rows cover the pairs inside the groups, the added positions and,
// for 54, the pairs that the rows through 55 held: found by annealing them with the transversal
// rows in place (one position changed at a time, moves aimed at uncovered pairs), seed 1,
// temperature 0.15.
struct Finitura {
  int n, q;
  const char* righe;
};
const Finitura kFiniture[] = {
    {43, 8,
     "25 26 27 28 29,1 2 5 8 43,36 38 39 40 41,1 3 6 8 42,17 20 21 23 43,17 19 21 24 42,"
     "18 19 22 24 43,27 31 32 41 42,9 12 14 16 43,34 36 37 38 42,3 4 6 7 43,25 28 31 42 43,"
     "9 10 11 16 41,34 40 41 42 43,25 28 30 32 41,9 13 15 16 42,2 3 5 6 41,10 11 13 15 43,"
     "10 11 12 14 42,12 13 14 15 41,2 4 5 7 42,17 18 21 22 41,33 35 36 38 43,26 29 32 41 43,"
     "1 4 7 8 41,26 29 30 31 42,18 20 22 23 42,19 20 23 24 41,33 35 37 40 41,33 34 35 39 42,"
     "27 30 37 39 43"},
    {47, 9,
     "12 13 17 18 46,4 16 24 46 47,29 31 32 33 47,10 11 17 18 47,28 31 32 36 46,1 2 7 8 46,"
     "19 21 23 25 47,37 40 42 45 47,37 38 41 44 45,12 13 14 15 47,30 31 32 34 35,1 2 3 5 47,"
     "10 11 14 15 46,21 23 24 26 27,1 2 4 6 9,28 29 30 36 47,29 34 35 46 47,19 25 26 27 46,"
     "19 20 22 24 25,37 39 43 45 46,3 4 5 7 8,3 5 6 9 46,30 33 40 41 46,28 33 34 35 36,"
     "39 41 42 43 47,10 11 12 13 16,38 42 44 46 47,14 15 16 17 18,20 22 26 27 47,38 39 40 43 44,"
     "6 7 8 9 47,20 21 22 23 46"},
    {54, 11,
     "36 39 41 43 44,23 26 29 31 33,14 15 17 20 22,46 47 48 51 53,6 7 10 31 32,46 47 49 50 52,"
     "13 15 17 18 19,12 15 16 17 21,2 18 23 38 39,24 26 30 32 33,5 7 8 9 11,25 26 27 28 33,"
     "11 13 22 33 44,3 16 22 29 42,1 20 28 32 36,23 25 27 29 32,23 24 28 29 30,45 50 52 53 54,"
     "36 37 38 41 42,9 15 32 34 38,6 21 22 25 40,10 12 13 27 41,45 47 48 51 54,35 38 40 43 44,"
     "35 37 39 40 42,1 2 3 4 7,3 4 6 8 11,16 18 19 20 21,24 25 27 30 31,7 19 28 31 43,1 2 5 6 9,"
     "4 14 24 34 39,13 14 16 20 21,34 37 42 43 44,48 49 50 51 52,8 17 25 26 35,12 14 18 19 22,"
     "1 2 8 10 11,34 35 36 40 41,5 12 20 30 37,45 46 49 53 54,3 4 5 9 10"},
    {56, 11,
     "45 47 50 53 55,45 46 48 49 52,47 50 52 53 55,47 49 51 55 56,25 28 32 33 56,23 24 26 27 33,"
     "23 24 26 27 32,34 36 38 42 43,12 16 17 19 20,14 15 18 20 22,46 48 50 51 53,2 3 9 10 56,"
     "30 34 36 43 56,35 36 39 42 44,12 13 17 18 56,13 20 21 29 56,13 15 16 22 56,37 42 44 48 56,"
     "14 16 18 19 21,2 3 5 7 11,36 37 40 41 42,34 35 40 43 44,29 30 31 32 33,24 26 28 29 30,"
     "6 7 8 10 56,45 51 52 54 56,10 11 35 46 56,12 17 19 21 22,38 39 40 41 56,1 4 5 10 56,"
     "49 50 53 54 56,1 2 3 4 8,23 25 27 29 30,5 6 8 9 11,12 14 15 17 21,1 2 3 4 6,24 25 26 31 56,"
     "13 14 15 19 56,1 4 7 9 11,23 27 28 31 56,34 37 39 41 43,35 37 38 41 44,46 47 48 54 55"},
    {57, 11,
     "14 15 18 19 20,2 3 5 7 10,34 38 40 44 56,36 38 41 43 57,24 29 30 32 56,35 37 38 39 42,"
     "45 48 49 50 57,13 16 17 20 57,1 2 4 8 57,28 29 30 31 57,34 35 39 40 57,12 16 18 19 21,"
     "47 50 52 54 55,5 23 42 56 57,34 36 37 40 56,35 36 39 42 44,14 15 16 22 56,46 47 51 54 57,"
     "26 27 28 33 56,35 39 41 43 56,13 14 18 19 57,34 40 41 42 43,47 48 49 54 56,1 5 6 8 11,"
     "25 26 31 33 56,13 22 55 56 57,3 4 6 11 56,1 7 8 10 56,23 24 27 31 32,2 6 9 11 56,"
     "46 48 49 51 55,25 27 29 30 57,1 3 8 9 57,4 5 7 9 10,6 7 10 11 57,23 26 29 30 33,"
     "17 18 19 22 56,12 14 15 17 21,48 49 52 53 57,12 20 21 22 56,45 47 53 54 55,45 46 51 52 56,"
     "37 41 43 44 57,12 13 15 21 57,46 50 51 53 56,23 24 25 28 32,24 26 32 33 57"},
};

// Sum and product in the field of q = 8 (x^3 = x + 1), 9 (i^2 = -1) or 11 elements numbered 0..q-1.
int Somma(int q, int a, int b) {
  if (q == 8) return a ^ b;
  if (q == 9) return (a % 3 + b % 3) % 3 + 3 * ((a / 3 + b / 3) % 3);
  return (a + b) % q;
}
int Prodotto(int q, int a, int b) {
  if (q == 8) {
    int r = 0;
    for (int i = 0; i < 3; ++i)
      if (b >> i & 1) r ^= a << i;
    for (int i = 4; i >= 3; --i)
      if (r >> i & 1) r ^= 0b1011 << (i - 3);
    return r;
  }
  if (q == 9) {
    int a0 = a % 3, a1 = a / 3, b0 = b % 3, b1 = b / 3;
    return ((a0 * b0 - a1 * b1) % 3 + 3) % 3 + 3 * ((a0 * b1 + a1 * b0) % 3);
  }
  return a * b % q;
}

Righe AttornoTrasversale(int n) {
  for (const Finitura& f : kFiniture) {
    if (f.n != n) continue;
    // TD(5,q): position qi + x + 1 for the point x of group i; row (a, b) holds x = a + b i
    Righe out;
    for (int a = 0; a < f.q; ++a)
      for (int b = 0; b < f.q; ++b) {
        Riga r;
        for (int i = 0; i < 5; ++i) r.push_back(f.q * i + Somma(f.q, a, Prodotto(f.q, b, i)) + 1);
        if (n == 54 && r.back() == 55) continue;
        out.push_back(r);
      }
    for (const Riga& r : ElencoRighe(f.righe)) out.push_back(Ordinata(r));
    OrdinaAscendente(out);
    return out;
  }
  return {};
}

}  // namespace

Righe CoppieRisolubili(int n) {
  if (n == 43 || n == 47 || n == 54 || n == 56 || n == 57) return AttornoTrasversale(n);
  if (n == 32) return Risolubile32();
  if (n == 48) return Risolubile48();
  if (n == 64) return Risolubile64();
  if (n == 69) return Risolubile69();
  if (n == 55) return Trasversale55();
  if (n == 70) return Trasversale70();
  if (n == 73) return Trasversale73();
  if (n == 77) return Trasversale77();
  if (n == 75 || n == 76) return AttornoQuattordici(n);
  return {};
}

Righe SeiRisolubili(int n) {
  if (n == 38) return Risolubile38();
  return {};
}

}  // namespace tabc
