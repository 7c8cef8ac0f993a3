// Six-number tables with guarantee 4 out of 5 ("O6NxxF0G45Vyy", and the
// 8-number table that code "O6N08F0G22V01" names): the small tables as written
// and the residue, shift, affine, six-triples, groups-and-code and plane
// constructions.
#include <map>
#include <set>
#include <stdexcept>

#include "Comune.h"

namespace {

using namespace tabA;

// Takes the 13 shifts of the squares modulo 13 and of the non-squares, then renames the residues
// through numero, which gives 26 rows. The modulus is prime, so no shift maps a six-element set
// onto itself and no duplicates need removing.
Righe Tredici02() {
  // Residue r is number numero[r].
  const int numero[13] = {1, 2, 9, 10, 7, 11, 5, 4, 6, 3, 12, 13, 8};
  const int residui[6] = {1, 3, 4, 9, 10, 12};
  const int nonResidui[6] = {2, 5, 6, 7, 8, 11};
  Righe righe;
  for (int b = 0; b < 13; ++b) {
    Riga q, n;
    for (int i = 0; i < 6; ++i) {
      // With b = 0 the squares 1 3 4 9 10 12 become 2 10 7 3 12 8, sorted into 2 3 7 8 10 12. The
      // non-squares give 4 5 6 9 11 13, so this pair of rows leaves out only number 1, which is
      // residue 0.
      q.push_back(numero[(residui[i] + b) % 13]);
      n.push_back(numero[(nonResidui[i] + b) % 13]);
    }
    righe.push_back(Ordinata(q));
    righe.push_back(Ordinata(n));
  }
  OrdinaLessico(righe);
  return righe;
}

// Cyclic shifts of four base rows modulo 14. The set is needed because 1 3 5 8 10 12 shifted by 7
// is the same row again: that base yields 7 rows, the others 14 each, 49 in total. The set also
// keeps them in lexicographic order, so no later sort is needed.
Righe Quattordici02() {
  std::set<Riga> righe;
  for (const Riga& base : Elenco("1 2 3 4 5 9; 1 2 3 6 7 9; 1 2 5 7 8 11; 1 3 5 8 10 12"))
    for (int s = 0; s < 14; ++s) {
      Riga r;
      for (int x : base) r.push_back((x - 1 + s) % 14 + 1);
      righe.insert(Ordinata(r));
    }
  return Righe(righe.begin(), righe.end());
}

// Images under x -> a x + b modulo p; number p stands for residue 0 and the
// numbers above p stay fixed.
Righe Affine(int p, const Righe& basi) {
  // Different pairs a, b can give the same sorted row when a map sends the base onto itself, so
  // the images go through a set. The modulus p must be prime: otherwise some factor a would merge
  // two residues and a row would repeat a number.
  std::set<Riga> righe;
  for (const Riga& base : basi)
    for (int a = 1; a < p; ++a)
      for (int b = 0; b < p; ++b) {
        Riga r;
        for (int x : base) {
          if (x > p) {
            r.push_back(x);
            continue;
          }
          // With p = 13, a = 2 and b = 0 the base 1 2 3 7 10 14 becomes 2 4 6 1 7 and the fixed
          // 14, stored as 1 2 4 6 7 14.
          int y = (a * (x % p) + b) % p;
          r.push_back(y == 0 ? p : y);
        }
        righe.insert(Ordinata(r));
      }
  return Righe(righe.begin(), righe.end());
}

// Builds 81 rows of three kinds: 15 join two whole triples, 36 take the same place in five triples
// and another place in the sixth, and 30 use each place in exactly two triples. The kinds cannot
// overlap, so the rows are only sorted.
Righe Diciotto01() {
  // Triple t (0 to 5) holds 3t + 1 to 3t + 3; place d picks 3t + d + 1.
  Righe righe;
  for (int a = 0; a < 6; ++a)
    for (int b = a + 1; b < 6; ++b)
      righe.push_back({3 * a + 1, 3 * a + 2, 3 * a + 3, 3 * b + 1, 3 * b + 2, 3 * b + 3});
  // Turns one place per triple into a row. Triples occupy rising ranges, so the row comes out
  // sorted already: places 0 0 1 0 0 0 give 1 4 8 10 13 16.
  auto daPosti = [](const int posti[6]) {
    Riga r;
    for (int t = 0; t < 6; ++t) r.push_back(3 * t + posti[t] + 1);
    return r;
  };
  for (int c = 0; c < 3; ++c)
    for (int t = 0; t < 6; ++t)
      for (int d = 0; d < 3; ++d) {
        // With d equal to c the row would have all places equal, and it would come back once for
        // every t.
        if (d == c) continue;
        int posti[6] = {c, c, c, c, c, c};
        posti[t] = d;
        righe.push_back(daPosti(posti));
      }
  // The five ways of pairing off the six triples use each of the 15 pairs of triples exactly once.
  // An edit that repeats a pair here loses another one.
  const int accoppiamenti[5][3][2] = {{{0, 1}, {2, 3}, {4, 5}},
                                      {{0, 2}, {1, 4}, {3, 5}},
                                      {{0, 3}, {1, 5}, {2, 4}},
                                      {{0, 4}, {1, 3}, {2, 5}},
                                      {{0, 5}, {1, 2}, {3, 4}}};
  const int assegnazioni[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
  for (const auto& acc : accoppiamenti)
    for (const auto& as : assegnazioni) {
      int posti[6];
      // Both triples of pair k get the same place. The first pairing with 0 1 2 gives places 0 0 1
      // 1 2 2, hence the row 1 4 8 11 15 18.
      for (int k = 0; k < 3; ++k) posti[acc[k][0]] = posti[acc[k][1]] = as[k];
      righe.push_back(daPosti(posti));
    }
  OrdinaLessico(righe);
  return righe;
}

// GF(4) with 2 * 2 = 3.
int PerGF4(int a, int b) {
  // Addition in this field is the exclusive or of the labels, which is why the callers combine
  // products with ^. Both arguments must lie in 0 to 3.
  static const int tavola[4][4] = {{0, 0, 0, 0}, {0, 1, 2, 3}, {0, 2, 3, 1}, {0, 3, 1, 2}};
  return tavola[a][b];
}

// Numbers 1 and 22 stand apart, and the other twenty form five groups of four. The rows come in
// four kinds: a group with 1 and 22 (5 rows), three numbers from each of two groups (40), two from
// each of three groups (80), and one from every group plus 1 or 22 (64).
Righe VentidueInsieme() {
  const Righe gruppi = Elenco("2 19 20 21; 3 8 12 16; 4 10 17 18; 5 7 9 15; 6 11 13 14");
  Righe righe;
  for (Riga g : gruppi) {
    g.push_back(1);
    g.push_back(22);
    righe.push_back(Ordinata(g));
  }
  // One entry per pair of groups, in the order of the i, j loops below. The first number of each
  // couple must belong to group i and the second to group j, since each is the number left out of
  // its group; otherwise nothing would be removed and the row would grow beyond six.
  const char* coppie[10] = {"2 16; 19 8; 20 12; 21 3",  "2 18; 19 4; 20 10; 21 17",
                            "2 5; 19 9; 20 7; 21 15",   "2 14; 19 6; 20 11; 21 13",
                            "3 18; 8 4; 12 10; 16 17",  "3 9; 8 7; 12 5; 16 15",
                            "3 6; 8 13; 12 11; 16 14",  "4 5; 10 9; 17 7; 18 15",
                            "4 13; 10 6; 17 14; 18 11", "5 13; 7 11; 9 6; 15 14"};
  int k = 0;
  for (size_t i = 0; i < gruppi.size(); ++i)
    for (size_t j = i + 1; j < gruppi.size(); ++j, ++k)
      for (const Riga& xy : Elenco(coppie[k])) {
        // The first couple, 2 16, leaves 19 20 21 and 3 8 12, so the row is 3 8 12 19 20 21.
        Riga r;
        for (int v : gruppi[i])
          if (v != xy[0]) r.push_back(v);
        for (int v : gruppi[j])
          if (v != xy[1]) r.push_back(v);
        righe.push_back(Ordinata(r));
      }
  // One entry per three groups, again in loop order. Each couple is one half of its group; the
  // other half is worked out below.
  const char* terne[10] = {"2 21; 3 16; 4 10", "2 19; 3 12; 5 9",  "2 20; 3 8; 6 13",
                           "2 20; 4 17; 5 7",  "2 19; 4 18; 6 14", "2 21; 5 15; 6 11",
                           "3 8; 4 18; 5 15",  "3 12; 4 17; 6 11", "3 16; 5 7; 6 14",
                           "4 10; 5 9; 6 13"};
  k = 0;
  for (size_t i = 0; i < gruppi.size(); ++i)
    for (size_t j = i + 1; j < gruppi.size(); ++j)
      for (size_t l = j + 1; l < gruppi.size(); ++l, ++k) {
        const Righe elencate = Elenco(terne[k]);
        const size_t g3[3] = {i, j, l};
        Righe meta[3];
        for (int t = 0; t < 3; ++t) {
          Riga resto;
          for (int v : gruppi[g3[t]])
            if (std::find(elencate[static_cast<size_t>(t)].begin(),
                          elencate[static_cast<size_t>(t)].end(),
                          v) == elencate[static_cast<size_t>(t)].end())
              resto.push_back(v);
          // Each group is now split into two halves, and taking one half from each of the three
          // groups gives 2 * 2 * 2 = 8 rows. For the first entry the halves are 2 21 and 19 20, 3
          // 16 and 8 12, 4 10 and 17 18.
          meta[t] = {elencate[static_cast<size_t>(t)], resto};
        }
        for (const Riga& a : meta[0])
          for (const Riga& b : meta[1])
            for (const Riga& c : meta[2]) {
              Riga r = a;
              r.insert(r.end(), b.begin(), b.end());
              r.insert(r.end(), c.begin(), c.end());
              righe.push_back(Ordinata(r));
            }
      }
  // Labels 0 to 3 of each group's members.
  const Righe etichette = Elenco("2 19 20 21; 12 16 3 8; 10 18 17 4; 9 5 7 15; 11 6 14 13");
  for (int c1 = 0; c1 < 4; ++c1)
    for (int c2 = 0; c2 < 4; ++c2)
      for (int c3 = 0; c3 < 4; ++c3)
        for (int c4 = 0; c4 < 4; ++c4)
          for (int c5 = 0; c5 < 4; ++c5) {
            // The two conditions fix c1 and c2 once c3, c4 and c5 are chosen, so 64 of the 1024
            // label combinations pass.
            if ((c1 ^ c3 ^ c4 ^ c5) != 0) continue;
            if ((c2 ^ c3 ^ PerGF4(2, c4) ^ PerGF4(3, c5)) != 0) continue;
            const int c[5] = {c1, c2, c3, c4, c5};
            Riga r;
            for (int g = 0; g < 5; ++g)
              r.push_back(etichette[static_cast<size_t>(g)][static_cast<size_t>(c[g])]);
            // A third check value picks the sixth number: 0 or 1 gives 1, while 2 or 3 gives 22.
            // With all labels 0 the groups supply 2 12 10 9 11 and the value is 0, so the row is 1
            // 2 9 10 11 12.
            int sesto = PerGF4(2, c3) ^ c4 ^ PerGF4(3, c5);
            r.push_back(sesto <= 1 ? 1 : 22);
            righe.push_back(Ordinata(r));
          }
  // 5 + 40 + 80 + 64 = 189. A slip in the lists above that changes the count or makes two rows
  // equal stops the generator here.
  if (righe.size() != 189 || SenzaDoppioni(righe).size() != 189)
    throw std::logic_error("O6N22F0G45: 189 righe");
  return righe;
}

// The written first three rows and last row; the others in lexicographic order.
Righe Ventidue() {
  // A plain sort would not do, because the closing row starts with 2 and would land before the
  // rows that start with 3.
  Righe insieme = VentidueInsieme();
  const Righe primi = Elenco("1 2 9 10 11 12; 1 2 14 15 16 18; 1 3 4 9 14 19");
  const Riga ultima = {2, 11, 13, 14, 20, 21};
  Righe resto;
  for (const Riga& r : insieme) {
    bool fissata = r == ultima;
    for (const Riga& p : primi) fissata = fissata || r == p;
    if (!fissata) resto.push_back(r);
  }
  // Had one of the four fixed rows not been among the built ones, fewer than four would have been
  // held back. The table would then gain a foreign row, so this throws instead.
  if (resto.size() != insieme.size() - 4) throw std::logic_error("O6N22F0G45: righe fissate");
  OrdinaLessico(resto);
  Righe righe = primi;
  Accoda(righe, resto);
  righe.push_back(ultima);
  return righe;
}

// Expects 21 lines of five points in which two points share exactly one line. It joins three kinds
// of rows: six points with no three on a line, each line with one extra number, and each small set
// with all the extras. A small set must therefore hold 6 - extra.size() points.
Righe DaPiano(const Righe& linee, const Riga& extra, const Righe& piccoli) {
  std::set<int> punti;
  for (const Riga& l : linee) punti.insert(l.begin(), l.end());
  std::set<std::pair<int, int>> dueSuLinea;
  // Keys have the smaller point first. The lookups below respect that because p is ascending and
  // the positions in c rise; a pair on no line makes at() throw.
  std::map<std::pair<int, int>, int> lineaDi;
  for (size_t i = 0; i < linee.size(); ++i)
    for (int a : linee[i])
      for (int b : linee[i])
        if (a < b) lineaDi[{a, b}] = static_cast<int>(i);
  const Riga p(punti.begin(), punti.end());
  Righe righe;
  std::vector<int> c = {0, 1, 2, 3, 4, 5};
  const int n = static_cast<int>(p.size());
  while (true) {
    bool ok = true;
    // Three points lie on one line exactly when the first shares the same line with the second and
    // with the third.
    for (int i = 0; i < 6 && ok; ++i)
      for (int j = i + 1; j < 6 && ok; ++j)
        for (int k = j + 1; k < 6 && ok; ++k)
          if (lineaDi.at({p[static_cast<size_t>(c[static_cast<size_t>(i)])],
                          p[static_cast<size_t>(c[static_cast<size_t>(j)])]}) ==
              lineaDi.at({p[static_cast<size_t>(c[static_cast<size_t>(i)])],
                          p[static_cast<size_t>(c[static_cast<size_t>(k)])]}))
            ok = false;
    if (ok) {
      Riga r;
      for (int x : c) r.push_back(p[static_cast<size_t>(x)]);
      righe.push_back(r);
    }
    // Steps to the next choice of six positions in lexicographic order: find the last position
    // that can still grow, raise it and restart those after it. With 21 points, 0 1 2 3 4 20 is
    // followed by 0 1 2 3 5 6, and 15 to 20 is the end.
    int i = 5;
    while (i >= 0 && c[static_cast<size_t>(i)] == n - 6 + i) --i;
    if (i < 0) break;
    ++c[static_cast<size_t>(i)];
    for (int j = i + 1; j < 6; ++j) c[static_cast<size_t>(j)] = c[static_cast<size_t>(j - 1)] + 1;
  }
  if (righe.size() != 168) throw std::logic_error("iperovali");
  // These rows serve draws with three points on one line and an extra number: the line row with
  // that extra holds all four.
  for (const Riga& l : linee)
    for (int e : extra) {
      Riga r = l;
      r.push_back(e);
      righe.push_back(Ordinata(r));
    }
  // These serve draws with two extras and three points not on one line: a small set holding two of
  // the points gives four hits together with the extras.
  for (const Riga& s : piccoli) {
    Riga r = s;
    r.insert(r.end(), extra.begin(), extra.end());
    righe.push_back(Ordinata(r));
  }
  OrdinaLessico(righe);
  return righe;
}

// The small sets split the 21 points into 3 5 6 13 17 18 19 23 and the other thirteen, and cover
// every pair inside each part. Of three points two always fall in the same part, which is what the
// rows with both extras rely on.
Righe Ventitre() {
  return DaPiano(
      Elenco(
          "1 2 7 11 20; 1 3 12 15 16; 1 5 18 21 23; 1 6 9 14 22; 1 10 13 17 19; 2 3 14 17 18;"
          "2 5 6 15 19; 2 9 10 16 23; 2 12 13 21 22; 3 5 10 20 22; 3 6 11 13 23; 3 7 9 19 21;"
          "5 7 13 14 16; 5 9 11 12 17; 6 7 10 12 18; 6 16 17 20 21; 7 15 17 22 23; 9 13 15 18 20;"
          "10 11 14 15 21; 11 16 18 19 22; 12 14 19 20 23"),
      {4, 8},
      Elenco(
          "1 2 11 12; 1 7 10 22; 1 9 14 15; 1 16 20 21; 2 7 14 16; 2 9 21 22; 2 10 15 20; 3 5 6 17;"
          "3 5 13 18; 3 5 19 23; 6 13 17 18; 6 13 19 23; 7 9 12 20; 7 11 15 21; 9 10 11 16;"
          "10 12 14 21; 11 14 20 22; 12 15 16 22; 17 18 19 23"));
}

// Same idea with three extras, so the small sets are triples. The first twelve cover the pairs of
// 1 3 5 6 12 15 17 18 23, the other 24 those of the remaining twelve points. Dropping one triple
// leaves some pair without its row.
Righe Ventiquattro() {
  return DaPiano(
      Elenco("1 2 4 7 19; 1 3 6 13 18; 1 5 9 10 15; 1 11 12 14 20; 1 17 21 22 23; 2 3 9 12 17;"
             "2 5 14 18 22; 2 6 10 11 21; 2 13 15 20 23; 3 4 5 11 23; 3 7 14 15 21; 3 10 19 20 22;"
             "4 6 12 15 22; 4 9 18 20 21; 4 10 13 14 17; 5 6 7 17 20; 5 12 13 19 21; 6 9 14 19 23;"
             "7 9 11 13 22; 7 10 12 18 23; 11 15 17 18 19"),
      {8, 16, 24},
      Elenco("1 3 23; 1 5 18; 1 6 17; 1 12 15; 3 5 6; 3 12 17; 3 15 18; 5 12 23; 5 15 17; 6 12 18;"
             "6 15 23; 17 18 23; 2 4 20; 2 7 22; 2 9 20; 2 10 19; 2 11 13; 2 14 21; 4 7 19; 4 9 19;"
             "4 10 11; 4 13 22; 4 14 21; 7 9 13; 7 9 21; 7 10 20; 7 11 14; 9 10 14; 9 11 22;"
             "10 11 21; 10 13 22; 11 19 20; 13 14 20; 13 19 21; 14 19 22; 20 21 22"));
}

void GeneraQuattroSuCinque(std::vector<TabellaGenerata>& uscita) {
  auto aggiungi = [&](const char* codice, const Righe& righe) {
    uscita.push_back(Tabella(codice, Stringhe(righe, true)));
  };
  aggiungi("O6N08F0G22V01", Elenco("1 2 3 4 5 6; 1 2 3 4 7 8; 1 2 5 6 7 8"));
  aggiungi(
      "O6N10F0G45V01",
      Elenco("1 2 3 4 5 6; 1 2 3 7 8 9; 1 2 4 5 7 10; 1 3 6 8 9 10; 2 3 4 5 6 10; 2 3 7 8 9 10; "
             "4 5 6 7 8 9"));
  aggiungi("O6N10F0G45V02",
           Elenco("1 2 3 5 7 9; 1 2 4 6 8 10; 1 3 4 5 7 9; 1 3 5 6 7 9; 1 3 5 7 8 9; 1 3 5 7 9 10; "
                  "2 3 4 6 8 10; 2 4 5 6 8 10; 2 4 6 7 8 10; 2 4 6 8 9 10"));
  aggiungi(
      "O6N11F0G45V01",
      Elenco("1 2 3 4 5 7; 1 2 4 6 8 9; 1 3 4 8 9 10; 1 4 5 8 9 10; 1 4 6 7 10 11; 2 3 5 6 10 11; "
             "2 3 5 8 9 11; 2 7 8 9 10 11; 3 5 6 7 8 11; 3 5 6 7 9 11"));
  aggiungi(
      "O6N11F0G45V02",
      Elenco("1 2 3 5 8 10; 1 2 4 5 10 11; 1 2 6 7 8 11; 1 2 7 8 9 11; 1 3 4 6 7 8; 1 3 4 7 9 11; "
             "1 3 5 6 9 11; 1 4 6 8 9 10; 1 5 6 7 9 10; 2 3 4 5 7 8; 2 3 4 6 7 9; 2 3 4 7 10 11; "
             "2 3 6 8 9 10; 2 4 5 6 9 11; 3 4 5 8 10 11; 3 5 6 7 10 11; 4 5 7 8 9 10"));
  aggiungi(
      "O6N12F0G45V01",
      Elenco(
          "1 2 3 4 10 11; 1 2 3 5 6 9; 1 2 4 7 8 9; 1 3 5 8 11 12; 1 4 6 7 11 12; 1 4 6 8 9 10; "
          "1 5 7 9 10 12; 2 3 6 7 10 12; 2 4 5 8 10 12; 2 5 6 7 10 11; 2 6 8 9 11 12; 3 4 5 6 7 8; "
          "3 4 5 9 11 12; 3 7 8 9 10 11"));
  aggiungi(
      "O6N13F0G45V01",
      Elenco(
          "1 2 3 4 9 10; 1 2 4 8 11 13; 1 2 5 6 7 12; 1 2 5 8 9 12; 1 3 4 7 11 12; 1 3 5 6 8 13; "
          "1 3 5 7 9 13; 1 4 6 10 12 13; 1 5 6 9 10 11; 1 5 7 8 10 11; 2 3 4 5 6 11; 2 3 6 9 12 "
          "13; "
          "2 3 7 8 12 13; 2 4 5 7 10 13; 2 6 8 10 11 12; 2 7 9 10 11 12; 3 4 5 8 10 12; 3 4 6 7 8 "
          "9; "
          "3 6 7 10 11 13; 3 8 9 10 11 13; 4 5 9 11 12 13"));
  aggiungi("O6N13F0G45V02", Tredici02());
  aggiungi(
      "O6N14F0G45V01",
      Elenco(
          "1 2 3 6 7 12; 1 2 4 6 7 10; 1 2 5 9 11 13; 1 2 8 9 11 14; 1 3 4 7 8 13; 1 3 4 7 11 12; "
          "1 3 5 6 8 10; 1 3 5 7 10 14; 1 4 5 6 8 12; 1 4 7 9 10 12; 1 6 9 11 13 14; 1 7 8 10 12 "
          "13; "
          "2 3 4 5 6 14; 2 3 4 6 9 10; 2 3 6 10 11 12; 2 3 7 10 13 14; 2 4 6 8 12 13; "
          "2 4 7 12 13 14; 2 5 6 10 12 14; 2 5 7 8 9 11; 3 4 5 9 12 14; 3 4 8 10 11 13; "
          "3 4 9 10 11 12; 3 5 8 12 13 14; 3 8 9 10 12 13; 4 5 8 10 13 14; 4 5 10 11 12 14; "
          "5 6 7 9 11 13; 6 7 8 9 11 14"));
  aggiungi("O6N14F0G45V02", Quattordici02());
  // In the second base 14 lies above the modulus and stays put, while 13 acts as residue 0.
  aggiungi("O6N14F0G45V06", Affine(13, Elenco("1 2 3 5 6 9; 1 2 3 7 10 14")));
  aggiungi("O6N17F0G45V03", Affine(17, Elenco("1 2 3 4 6 16")));
  aggiungi("O6N18F0G45V01", Diciotto01());
  aggiungi("O6N22F0G45V01", Ventidue());
  aggiungi("O6N23F0G45V01", Ventitre());
  aggiungi("O6N24F0G45V01", Ventiquattro());
}

// Initialising this constant is what registers the generator, so nothing in this file has to call
// it.
const bool registrata = RegistraFamiglia("sei-4su5", &GeneraQuattroSuCinque);

}  // namespace
