// Six-number tables with guarantee 4 out of 4 ("O6NxxF0G44Vyy"), and the
// third 11-number variant that code "O6N11F0G33V08" names: the small tables
// as written and the tables built from residues, pairs and permutation groups.
#include <map>
#include <set>
#include <stdexcept>

#include "Comune.h"

namespace {

using namespace tabA;

using Permutazione = std::vector<int>;  // p[x] for x in 0..n, p[0] unused

// Images of residue sets under y -> a y + b (mod 11), a a nonzero square.
Righe ImmaginiQuadrati11(const Riga& base) {
  // The multipliers are the nonzero squares modulo 11, so there are 55 maps. A base that some of
  // them send onto itself gives fewer sets, hence the removal of duplicates. For 0 1 2 3 4 9 with
  // a = 3 and b = 1 the image is 1 2 4 6 7 10.
  Righe out;
  for (int a : {1, 3, 4, 5, 9})
    for (int b = 0; b < 11; ++b) {
      Riga r;
      for (int y : base) r.push_back((a * y + b) % 11);
      out.push_back(Ordinata(r));
    }
  return SenzaDoppioni(out);
}

// Residue sets -> rows through numero[residue] (0 drops the set).
Righe DaResidui(const Righe& insiemi, const std::vector<int>& numero) {
  // The table needs an entry for every residue in the sets, since at() throws beyond its end. A
  // set with a dropped residue vanishes whole; it is not shortened, so the rows keep their length.
  Righe out;
  for (const Riga& s : insiemi) {
    Riga r;
    bool ok = true;
    for (int y : s) {
      int x = numero.at(static_cast<size_t>(y));
      if (x == 0) ok = false;
      r.push_back(x);
    }
    if (ok) out.push_back(Ordinata(r));
  }
  OrdinaLessico(out);
  return out;
}

// No map other than the identity keeps this base, so all 55 images are different rows. Number x is
// residue x - 1.
Righe Undici02() {
  return DaResidui(ImmaginiQuadrati11({0, 1, 2, 3, 5, 9}), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
}

// The first base gives 55 sets. The second gives only 11, because the residues it leaves out, 3 6
// 8 9 10, are the squares shifted by 5, and multiplying merely turns them into another shift. The
// total of 66 is checked since two tables are read from these sets.
Righe InsiemeH() {
  Righe h = ImmaginiQuadrati11({0, 1, 2, 3, 4, 9});
  Accoda(h, ImmaginiQuadrati11({0, 1, 2, 4, 5, 7}));
  if (h.size() != 66) throw std::logic_error("H: 66 insiemi");
  return h;
}

// Numbers 1..11 read as residues 0 3 2 1 4 7 6 5 8 9 10.
Righe Undici03() { return DaResidui(InsiemeH(), {1, 4, 3, 2, 5, 8, 7, 6, 9, 10, 11}); }

// Numbers 1..10 read as residues 10 1 0 3 4 5 6 7 8 2; residue 9 is no number.
Righe Dieci02() { return DaResidui(InsiemeH(), {3, 2, 10, 4, 5, 6, 7, 8, 9, 0, 1}); }

// The numbers form six pairs, 1 2 to 11 12. Four numbers that touch at most three pairs fit in one
// of the 20 rows made of whole pairs; four from different pairs need the 21 written rows, which
// take one number from each pair.
Righe Dodici01() {
  Righe righe;
  for (int a = 0; a < 6; ++a)
    for (int b = a + 1; b < 6; ++b)
      for (int c = b + 1; c < 6; ++c)
        righe.push_back({2 * a + 1, 2 * a + 2, 2 * b + 1, 2 * b + 2, 2 * c + 1, 2 * c + 2});
  Accoda(
      righe,
      Elenco(
          "1 3 5 7 9 12; 1 3 5 8 10 11; 1 3 6 7 10 11; 1 3 6 8 9 11; 1 3 6 8 10 12; 1 4 5 7 10 11;"
          "1 4 5 8 9 11; 1 4 5 8 10 12; 1 4 6 7 9 11; 1 4 6 7 10 12; 1 4 6 8 9 12; 2 3 5 7 9 11;"
          "2 3 5 7 10 12; 2 3 5 8 9 12; 2 3 6 7 9 12; 2 3 6 8 10 11; 2 4 5 7 9 12; 2 4 5 8 10 11;"
          "2 4 6 7 10 11; 2 4 6 8 9 11; 2 4 6 8 10 12"));
  OrdinaLessico(righe);
  return righe;
}

// Starts from the identity, so numbers in no cycle stay fixed. The cycles must not share a number,
// or the later one overwrites the earlier. The cycle 11 12 sets p[11] = 12 and p[12] = 11.
Permutazione DaCicli(int n, const Righe& cicli) {
  Permutazione p(static_cast<size_t>(n) + 1);
  for (int x = 0; x <= n; ++x) p[static_cast<size_t>(x)] = x;
  for (const Riga& c : cicli)
    for (size_t i = 0; i < c.size(); ++i) p[static_cast<size_t>(c[i])] = c[(i + 1) % c.size()];
  return p;
}

// Collects everything the generators produce by composing each element found with each generator
// until nothing new appears. Inverses need no special care, since in a finite group they are
// powers. The list of generators must not be empty.
std::vector<Permutazione> Gruppo(const std::vector<Permutazione>& generatori) {
  const size_t n = generatori.front().size();
  Permutazione id(n);
  for (size_t x = 0; x < n; ++x) id[x] = static_cast<int>(x);
  std::set<Permutazione> visti{id};
  std::vector<Permutazione> coda{id};
  // The list grows during the loop, so it is walked by index: push_back may move the elements and
  // would invalidate an iterator.
  for (size_t i = 0; i < coda.size(); ++i)
    for (const Permutazione& g : generatori) {
      Permutazione q(n);
      for (size_t x = 0; x < n; ++x) q[x] = g[static_cast<size_t>(coda[i][x])];
      if (visti.insert(q).second) coda.push_back(q);
    }
  return coda;
}

// Several permutations can give the same set of numbers; sorting each image before inserting it
// makes those equal, so they count once.
Righe Orbita(const std::vector<Permutazione>& gruppo, const Riga& base) {
  std::set<Riga> righe;
  for (const Permutazione& p : gruppo) {
    Riga r;
    for (int x : base) r.push_back(p[static_cast<size_t>(x)]);
    righe.insert(Ordinata(r));
  }
  return Righe(righe.begin(), righe.end());
}

Righe Quattordici01() {
  auto gruppo = Gruppo({DaCicli(14, Elenco("1 3 7 9 5; 2 4 8 10 6")),
                        DaCicli(14, Elenco("1 4 5 10; 2 3 6 9; 7 8")),
                        DaCicli(14, Elenco("11 12; 13 14")), DaCicli(14, Elenco("11 13; 12 14"))});
  // The first two generators move only 1 to 10 and the last two only 11 to 14. A mistyped cycle
  // would most likely change the group's size, and this stops the run before wrong rows are built.
  if (gruppo.size() != 80) throw std::logic_error("O6N14F0G44: gruppo");
  std::set<Riga> tutte;
  for (const Riga& base :
       Elenco("1 2 3 4 6 8; 1 2 3 5 11 13; 1 2 4 6 7 9; 1 2 4 6 11 14; 1 2 11 12 13 14;"
              "1 3 6 8 11 12; 1 4 8 9 11 12"))
    for (const Riga& r : Orbita(gruppo, base)) tutte.insert(r);
  return Righe(tutte.begin(), tutte.end());
}

Righe Sedici01() {
  std::set<Riga> tutte;
  for (const Riga& base :
       Elenco("1 2 3 4 9 11; 1 2 3 5 14 15; 1 2 3 6 7 13; 1 2 3 9 11 12; 1 2 4 7 10 12;"
              "1 2 4 10 12 15; 1 2 5 7 11 14; 1 2 5 9 10 13; 1 2 6 9 10 14; 1 2 6 11 13 15;"
              "1 3 5 9 11 13"))
    for (int b = 0; b < 16; ++b) {
      // Shifts modulo 16 on the numbers 1 to 16. The base 1 3 5 9 11 13 returns to itself after a
      // shift of 8, so it adds 8 rows instead of 16.
      Riga r;
      for (int x : base) r.push_back((x + b - 1) % 16 + 1);
      tutte.insert(Ordinata(r));
    }
  return Righe(tutte.begin(), tutte.end());
}

// Both permutations fix 17 and 18, so the group moves only 1 to 16 and each orbit keeps its base's
// use of 17 and 18. The rows with 17 alone are then repeated with 18 in its place.
Righe Diciotto01() {
  Permutazione prima(19), seconda(19);
  const Riga immPrima = {2, 3, 6, 9, 15, 10, 14, 5, 11, 7, 12, 1, 8, 13, 4, 16, 17, 18};
  const Riga immSeconda = {1, 2, 4, 15, 7, 13, 10, 16, 12, 14, 3, 8, 6, 5, 11, 9, 17, 18};
  prima[0] = seconda[0] = 0;
  for (size_t x = 1; x <= 18; ++x) {
    prima[x] = immPrima[x - 1];
    seconda[x] = immSeconda[x - 1];
  }
  auto gruppo = Gruppo({prima, seconda});
  if (gruppo.size() != 960) throw std::logic_error("O6N18F0G44: gruppo");
  Righe righe;
  for (const Riga& base : Elenco("1 2 3 4 11 15; 1 2 3 7 9 17; 1 2 6 13 17 18"))
    Accoda(righe, Orbita(gruppo, base));
  Righe copie;
  // Rows are sorted, so a last number of 17 means that 18 is absent; rows holding both end in 18
  // and are not copied. The copies go to their own list because appending to righe inside this
  // loop would invalidate it.
  for (const Riga& r : righe)
    if (r.back() == 17) {
      Riga c = r;
      c.back() = 18;
      copie.push_back(c);
    }
  Accoda(righe, copie);
  OrdinaLessico(righe);
  MettiPrima(righe, {2, 5, 6, 8, 12, 18}, {2, 5, 6, 8, 12, 17});
  return righe;
}

// Starts from the table for 18 and keeps the rows without 18, which are those whose last number is
// not 18. That also drops the rows holding 17 and 18 together, and the twenty rows added below all
// contain 17. A change to the table for 18 therefore changes this one too.
Righe Diciassette01() {
  Righe righe;
  for (const Riga& r : Diciotto01())
    if (r.back() != 18) righe.push_back(r);
  Accoda(
      righe,
      Elenco("1 2 5 6 13 17; 1 2 9 10 11 17; 1 3 7 12 14 17; 1 4 5 8 14 17; 1 4 7 15 16 17;"
             "2 3 8 10 16 17; 2 4 9 14 16 17; 2 5 7 11 12 17; 2 5 9 14 15 17; 2 6 10 14 15 17;"
             "2 8 12 13 15 17; 3 4 8 11 15 17; 3 5 6 7 13 17; 3 9 10 13 16 17; 4 6 8 11 16 17;"
             "4 6 9 11 12 17; 4 7 10 13 16 17; 5 6 10 12 16 17; 5 7 8 9 14 17; 5 8 11 13 14 17"));
  OrdinaLessico(righe);
  MettiPrima(righe, {1, 2, 9, 10, 11, 17}, {1, 2, 9, 10, 11, 14});
  MettiPrima(righe, {4, 6, 9, 11, 12, 17}, {4, 6, 9, 11, 12, 14});
  return righe;
}

void GeneraQuattroSuQuattro(std::vector<TabellaGenerata>& uscita) {
  auto aggiungi = [&](const char* codice, const Righe& righe) {
    uscita.push_back(Tabella(codice, Stringhe(righe, true)));
  };
  aggiungi("O6N07F0G44V01",
           Elenco("1 2 3 4 5 7; 1 2 3 4 5 6; 1 2 3 4 6 7; 1 2 3 5 6 7; 1 2 4 5 6 7"));
  aggiungi("O6N08F0G44V01", Elenco("1 2 3 4 5 6; 1 2 3 4 5 7; 1 2 3 4 5 8; 1 2 3 6 7 8; 1 4 5 6 7 "
                                   "8; 2 4 5 6 7 8; 3 4 5 6 7 8"));
  aggiungi("O6N09F0G44V01",
           Elenco("1 2 3 4 5 9; 1 2 3 5 6 8; 1 2 3 7 8 9; 1 2 4 5 7 8; 1 2 4 6 7 9; 1 3 4 5 6 7;"
                  "1 3 4 6 8 9; 1 5 6 7 8 9; 2 3 4 6 7 8; 2 3 5 6 7 9; 2 4 5 6 8 9; 3 4 5 7 8 9"));
  aggiungi(
      "O6N10F0G44V01",
      Elenco("1 2 3 4 5 10; 1 2 3 6 7 9; 1 2 3 6 8 10; 1 2 4 6 8 9; 1 2 4 7 9 10; 1 2 5 6 9 10; 1 "
             "2 5 7 8 10;"
             "1 3 4 5 6 8; 1 3 4 5 7 9; 1 3 7 8 9 10; 1 4 6 7 8 10; 1 5 6 7 8 9; 2 3 4 5 6 9; 2 3 "
             "4 6 7 10;"
             "2 3 4 8 9 10; 2 3 5 6 7 8; 2 4 5 7 8 9; 3 4 5 7 8 10; 3 5 6 8 9 10; 4 5 6 7 9 10"));
  aggiungi("O6N10F0G44V02", Dieci02());
  aggiungi("O6N11F0G44V01", Elenco("1 2 3 4 6 11; 1 2 3 5 6 8; 1 2 3 6 7 10; 1 2 3 7 9 11; 1 2 4 5 "
                                   "9 10; 1 2 4 7 8 11; 1 2 5 6 10 11;"
                                   "1 2 5 7 8 10; 1 2 6 7 8 9; 1 3 4 5 9 11; 1 3 4 6 9 11; 1 3 4 7 "
                                   "8 10; 1 3 5 7 10 11; 1 3 8 9 10 11;"
                                   "1 4 5 6 7 9; 1 4 5 8 9 11; 1 4 6 8 10 11; 1 6 7 9 10 11; 2 3 4 "
                                   "5 7 8; 2 3 4 7 8 9; 2 3 4 7 9 10;"
                                   "2 3 5 6 7 9; 2 3 5 8 10 11; 2 4 5 6 7 11; 2 4 6 8 9 10; 2 4 7 "
                                   "9 10 11; 2 5 6 8 9 11; 3 4 5 6 10 11;"
                                   "3 4 6 7 8 11; 3 5 6 8 9 10; 4 5 6 7 8 10; 5 7 8 9 10 11"));
  aggiungi("O6N11F0G44V02", Undici02());
  aggiungi("O6N11F0G33V08", Undici03());
  aggiungi("O6N12F0G44V01", Dodici01());
  aggiungi("O6N14F0G44V01", Quattordici01());
  aggiungi("O6N16F0G44V01", Sedici01());
  aggiungi("O6N17F0G44V01", Diciassette01());
  aggiungi("O6N18F0G44V01", Diciotto01());
}

// The call runs while the program's static objects are initialised; the stored result is only
// there to give it a place at namespace scope.
const bool registrata = RegistraFamiglia("sei-4su4", &GeneraQuattroSuQuattro);

}  // namespace
