// Pair tables of five built from designs: a resolvable design of blocks of four whose parallel
// classes each take a new position (69), and a transversal design with its groups covered (55).
#include <algorithm>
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
    {51, 0, 17, 34}, {1, 2, 8, 20}, {18, 19, 25, 37}, {35, 36, 42, 3}, {5, 9, 30, 40}, {22, 26, 47, 6}, {39, 43, 13, 23},
    {7, 16, 31, 45}, {24, 33, 48, 11}, {41, 50, 14, 28}, {4, 44, 46, 49}, {21, 10, 12, 15}, {38, 27, 29, 32}};

// Positions renamed so that the table starts and ends with the stated rows "1 2 3 1369" and
// "6263646569": a row of the new positions and three more of them, with no other row inside the
// eight, become 62..65, 69 and 66..68; a block of the class of 69 becomes 1, 2, 3, 13.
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

}  // namespace

Righe CoppieRisolubili(int n) {
  if (n == 69) return Risolubile69();
  if (n == 55) return Trasversale55();
  return {};
}

}  // namespace tabc
