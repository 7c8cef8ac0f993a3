// Pair tables of five developed from base rows under a cyclic group, for the members whose rows
// are ours to choose. Positions a*m + x + 1 (x in Z_m, copy a = 0..c-1) move to a*m + (x+g mod m) + 1
// for every g of Z_m; the f positions above c*m stay where they are. A table is every distinct
// translate of its base rows, then its extra rows (a row of the fixed positions, spare rows of
// the most used positions up to the count). The base rows were found by annealing over the base
// rows only (one position exchanged at a time, cost: orbits of pairs that no row holds), with the
// seed and temperature noted at each member.
#include <set>
#include <sstream>

#include "Comune.h"
#include "Famiglie.h"

namespace tabc {
namespace {

struct Sviluppo {
  int n, m, c, f, righe;
  const char* basi;      // base rows, comma separated
  const char* aggiunte;  // extra rows, comma separated
};

const Sviluppo kSviluppi[] = {
    // whole rows annealed, seed 1 T 0.2
    {28, 1, 28, 0, 40,
     "5 8 10 16 20,3 11 20 21 26,1 3 8 15 23,1 13 17 20 28,7 10 21 25 28,9 13 15 21 27,9 11 23 24 28,"
     "3 5 9 12 17,6 10 14 15 17,12 15 18 25 26,11 17 19 25 27,4 5 14 24 26,16 17 18 21 24,7 8 9 14 16,"
     "3 16 22 23 25,1 2 14 21 22,4 8 17 22 27,7 10 11 12 22,2 3 10 24 27,1 9 10 19 26,5 11 13 14 25,"
     "6 16 26 27 28,1 5 7 18 27,2 5 15 22 28,4 8 19 22 25,5 6 19 21 23,8 13 22 24 26,2 6 8 11 18,"
     "3 14 18 19 28,2 12 13 16 19,2 4 9 20 25,2 7 17 23 26,3 4 6 7 13,4 8 12 21 28,12 14 20 23 27,"
     "1 4 11 15 16,6 9 18 20 22,1 6 12 24 25,4 10 13 18 23,7 15 19 20 24",
     ""},
    // whole rows annealed, seed 1 T 0.2
    {29, 1, 29, 0, 43,
     "3 12 21 22 26,20 22 23 26 27,8 15 18 19 26,7 13 17 18 22,3 11 13 19 27,5 8 9 13 16,"
     "14 18 21 23 29,7 10 12 16 20,3 9 15 23 28,1 7 9 27 29,1 6 10 13 23,16 18 24 27 28,9 10 11 21 24,"
     "10 15 17 26 29,4 7 11 15 26,4 5 17 21 27,4 8 12 23 24,5 11 14 20 28,1 3 8 17 20,3 6 7 14 24,"
     "2 19 20 24 29,1 2 4 13 14,8 10 14 25 27,9 12 14 17 19,5 6 13 24 26,1 13 26 28 29,2 7 8 21 28,"
     "2 9 22 25 26,1 5 15 22 24,14 15 16 22 26,5 12 13 28 29,4 6 9 18 20,6 17 24 25 28,6 8 11 22 29,"
     "2 6 12 15 27,2 11 16 17 23,1 6 16 19 21,13 15 20 21 25,5 7 19 23 25,4 10 19 22 28,2 3 5 10 18,"
     "1 11 12 18 25,3 4 16 25 29",
     ""},
    // seed 1 T 0.3
    {30, 15, 2, 0, 48,
     "4 26 12 16 6,28 26 11 15 10,1 18 24 22 25,1 4 7 10 13",
     ""},
    // seed 1 T 0.3
    {31, 5, 6, 1, 50,
     "5 15 21 2 25,26 31 12 20 1,9 16 14 22 19,10 12 13 5 16,1 2 30 8 10,3 20 16 29 25,26 11 14 10 23,"
     "24 30 26 7 21,18 3 28 12 30,8 23 7 16 31",
     ""},
    // seed 2 T 0.2
    {35, 7, 5, 0, 63,
     "1 30 3 22 20,9 17 1 19 12,31 29 5 6 11,17 6 21 8 30,22 33 18 5 19,29 18 23 30 26,11 10 21 27 28,"
     "10 25 23 7 3,10 22 31 8 34",
     ""},
    // seed 1 T 0.3
    {50, 25, 2, 0, 130,
     "26 44 21 28 9,34 19 39 47 5,32 50 35 24 36,7 11 32 38 14,23 6 4 45 7,1 6 11 16 21",
     ""},
    // seed 1 T 0.3
    {51, 25, 2, 1, 135,
     "3 32 17 29 31,24 48 23 7 41,51 35 44 48 13,39 50 20 18 31,10 25 6 13 33,1 6 11 16 21,"
     "26 31 36 41 46",
     ""},
};

Righe Elenco(const char* testo) {
  Righe out;
  std::stringstream s(testo);
  std::string riga;
  while (std::getline(s, riga, ',')) {
    std::stringstream r(riga);
    Riga x;
    int p;
    while (r >> p) x.push_back(p);
    if (!x.empty()) out.push_back(x);
  }
  return out;
}

Righe Sviluppa(const Sviluppo& d) {
  std::set<Riga> viste;
  Righe out;
  auto metti = [&](const Riga& r) {
    Riga o = Ordinata(r);
    if (viste.insert(o).second) out.push_back(o);
  };
  const int finite = d.m * d.c;
  for (const Riga& base : Elenco(d.basi))
    for (int g = 0; g < d.m; ++g) {
      Riga r;
      for (int p : base) r.push_back(p > finite ? p : (p - 1) / d.m * d.m + ((p - 1) % d.m + g) % d.m + 1);
      metti(r);
    }
  for (const Riga& r : Elenco(d.aggiunte)) metti(r);
  OrdinaAscendente(out);
  return out;
}

// Rows of other families found by annealing, kept as they came out: code, method, rows.
struct Trovata {
  const char* codice;
  const char* righe;
};

const Trovata kTrovate[] = {
    // halves 1-14 and the rest, rows of fixed make-up annealed: pc2 25 14 1 0.2 30000000 5x11,0x6,2x1
    {"O5N25F0G23V01",
     "2 9 10 12 14,3 6 7 8 14,3 5 6 10 12,4 8 10 11 12,1 4 6 9 13,4 5 8 9 14,1 2 3 8 13,3 4 7 9 11,"
     "1 5 11 13 14,1 7 10 12 13,2 5 6 7 11,15 16 17 19 25,15 18 19 22 24,17 18 21 24 25,"
     "17 20 22 23 25,15 19 20 21 23,16 18 20 23 24,2 4 16 21 22"},
    // halves 1-12 and the rest, rows of fixed make-up annealed: pc2 26 12 1 0.2 30000000 5x8,0x10,1x1,3x1
    {"O5N26F0G23V01",
     "2 3 5 7 9,4 6 7 8 10,1 5 6 10 11,1 2 4 9 11,1 3 6 10 11,3 4 5 8 12,2 6 9 10 12,1 7 8 11 12,"
     "13 15 16 17 20,13 16 18 19 22,17 18 24 25 26,21 22 23 25 26,14 17 19 21 23,14 15 20 22 24,"
     "13 14 16 25 26,13 16 21 23 24,15 19 20 25 26,15 18 20 21 23,4 14 18 19 24,2 8 9 17 22"},
    // halves 1-13 and the rest, rows of fixed make-up annealed: pc2 27 13 1 0.2 30000000 5x9,0x10,1x1,3x1
    {"O5N27F0G23V01",
     "1 2 8 10 11,3 4 7 8 12,1 3 6 9 10,6 7 9 11 13,5 6 8 9 13,3 4 5 11 12,1 2 5 7 10,2 4 6 9 12,"
     "1 4 10 12 13,14 18 19 24 25,16 19 20 26 27,15 18 21 25 27,17 18 20 23 25,15 19 21 22 23,"
     "14 15 20 21 24,14 16 23 24 26,16 18 22 25 26,14 17 22 24 27,15 16 17 21 26,11 17 19 23 27,"
     "2 3 13 20 22"},
    // halves 1-14 and the rest, rows of fixed make-up annealed: pc2 28 14 1 0.2 30000000 5x10,0x10,1x1,2x1,4x1
    {"O5N28F0G23V01",
     "2 6 7 8 10,2 3 9 10 14,3 8 9 11 13,3 6 7 9 12,2 4 5 10 13,1 6 7 13 14,1 2 10 11 12,4 5 8 12 14,"
     "1 3 4 5 9,4 5 6 7 11,15 22 23 25 28,17 18 20 25 27,15 21 23 26 27,16 20 26 27 28,16 17 18 21 22,"
     "20 21 22 24 28,16 22 24 25 26,17 18 19 26 28,15 16 19 20 23,15 17 18 23 24,1 19 22 24 27,"
     "11 14 19 21 25,1 8 12 13 28"},
    // halves 1-14 and the rest, rows of fixed make-up annealed: pc2 29 14 1 0.2 30000000 5x10,0x11,2x1,2x1,2x1
    {"O5N29F0G23V01",
     "2 7 8 10 14,4 5 7 10 12,1 8 11 13 14,4 6 8 12 14,2 3 4 12 13,6 7 9 10 13,1 2 5 6 11,3 5 8 9 14,"
     "1 3 7 10 11,1 4 9 11 12,15 17 18 24 26,18 19 21 22 28,22 23 24 26 29,15 16 21 23 29,"
     "18 20 23 25 29,21 24 25 26 27,16 17 19 22 25,15 19 20 22 27,16 20 24 26 28,19 23 24 26 29,"
     "17 23 27 28 29,2 9 15 25 28,5 13 16 18 27,3 6 17 20 21"},
    // halves 1-14 and the rest, rows of fixed make-up annealed: pc2 30 14 1 0.2 30000000 5x11,0x12,1x1,1x1,2x1
    {"O5N30F0G23V01",
     "3 4 9 12 14,4 6 9 10 11,4 5 7 8 13,2 3 5 6 8,1 2 7 9 13,1 2 4 6 14,5 8 10 11 14,6 7 12 13 14,"
     "1 3 7 10 11,1 5 8 9 12,2 10 11 12 13,16 17 19 22 24,15 17 21 25 30,18 19 21 26 29,"
     "15 16 17 18 30,16 17 23 26 27,15 23 24 29 30,18 20 21 22 23,16 17 20 28 29,18 21 24 27 28,"
     "15 19 20 27 30,15 22 26 28 30,18 19 23 25 28,2 22 25 27 29,6 20 24 25 26,3 13 16 21 25"},
    // halves 1-14 and the rest, rows of fixed make-up annealed: pc2 31 14 1 0.2 30000000 5x11,0x15,2x1
    {"O5N31F0G23V01",
     "6 8 11 12 13,1 5 9 10 11,3 4 6 9 12,4 5 6 10 14,3 5 7 10 12,1 3 4 8 13,2 3 7 11 14,7 8 9 13 14,"
     "1 2 4 6 7,1 2 9 12 14,2 5 8 10 13,16 18 19 20 31,15 20 25 26 31,15 18 24 27 30,20 24 28 29 31,"
     "19 22 25 28 30,17 18 23 26 28,20 21 23 30 31,17 19 21 24 26,15 16 21 27 28,16 17 26 29 30,"
     "20 22 26 27 31,15 17 20 22 31,15 19 23 27 29,16 22 23 24 25,18 21 22 25 29,4 11 17 25 27"},
    // halves 1-16 and the rest, rows of fixed make-up annealed: pc2 33 16 1 0.2 30000000 5x13,0x15,2x1,4x1
    {"O5N33F0G23V01",
     "4 6 8 12 13,5 6 7 8 15,2 5 10 11 13,1 6 8 9 11,1 3 5 13 14,5 11 12 14 16,6 7 10 14 15,"
     "1 4 8 10 16,2 4 5 9 14,7 9 13 15 16,3 4 7 11 15,2 3 6 8 16,1 2 7 12 15,18 23 25 27 31,"
     "17 19 23 25 28,18 19 24 31 32,17 26 27 30 32,21 22 28 32 33,19 21 29 30 33,17 20 21 24 33,"
     "19 20 22 26 27,21 25 27 31 33,18 21 23 26 33,18 20 28 30 31,17 18 22 29 31,24 26 27 28 29,"
     "22 23 24 25 30,20 23 25 29 32,8 14 25 26 31,3 9 10 12 29"},
};

}  // namespace

Righe RigheTrovate(const std::string& codice) {
  for (const Trovata& t : kTrovate)
    if (codice == t.codice) {
      Righe r = Elenco(t.righe);
      OrdinaAscendente(r);
      return r;
    }
  return {};
}

Righe CoppieSviluppate(int n) {
  for (const Sviluppo& d : kSviluppi)
    if (d.n == n) return Sviluppa(d);
  return {};
}

}  // namespace tabc
