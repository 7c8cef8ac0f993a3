// Six-number tables with guarantee 2 out of 2 ("O6NxxF0G22V01"): the small
// tables as written, the doubled triples, the cyclic tables, the two derived
// from N = 31 and the transversal-design tables.
#include <cstdio>
#include <stdexcept>

#include "../tabC/Famiglie.h"
#include "Comune.h"

namespace {

using namespace tabA;

struct Scritta {
  const char* codice;
  std::vector<std::string> righe;
};

const std::vector<Scritta>& TabelleScritte() {
  static const std::vector<Scritta> t = {
      {"O6N07F0G22V01", {"1 2 3 4 5 6", "1 2 3 4 5 7", "1 2 3 4 6 7"}},
      {"O6N09F0G22V01", {"1 2 3 4 5 6", "1 2 3 7 8 9", "4 5 6 7 8 9"}},
      {"O6N10F0G22V01", {"1 2 3 4 5 6", "1 2 7 8 9 10", "3 4 5 6 7 8", "3 4 5 6 9 10"}},
      {"O6N11F0G22V01",
       {"1 2 3 4 5 6", "1 7 8 9 1011", "2 3 4 7 8 9", "2 3 4 5 1011", "5 6 7 8 9 10",
        "1 2 3 4 6 11"}},
      {"O6N12F0G22V01",
       {"1 2 3 4 5 6", "1 7 8 9 1011", "2 3 4 7 8 12", "5 6 9 101112", "2 3 4 9 1011",
        "1 5 6 7 8 12"}},
      {"O6N13F0G22V01",
       {"1 2 3 4 5 6", "1 7 8 9 1011", "2 3 7 8 1213", "4 5 9 101213", "2 3 6 9 1011",
        "4 5 6 7 8 11", "1 2 6 111213"}},
      {"O6N15F0G22V01",
       {"1 2 3 4 5 6", "1 7 8 9 1011", "2 7 12131415", "3 4 8 9 1213", "3 4 10111415",
        "5 6 8 9 1415", "5 6 10111213", "1 2 8 9 1011", "1 2 12131415", "1 3 4 5 6 7"}},
      {"O6N16F0G22V01",
       {"1 2 3 4 5 6", "1 7 8 9 1011", "1 1213141516", "2 3 7 8 1213", "2 3 9 101415",
        "4 5 7 8 1415", "4 5 9 101213", "2 3 4 5 1116", "6 7 8 9 1016", "6 1112131415"}},
      {"O6N17F0G22V01",
       {"1 2 3 4 5 6", "1 7 8 9 1011", "1 1213141516", "2 3 7 8 1217", "4 5 9 101317",
        "2 3 9 101415", "4 5 7 8 1415", "6 1114151617", "2 3 4 111316", "5 6 9 101216",
        "1 6 7 8 1316", "1 4 5 111217"}},
  };
  return t;
}

// Each point p stands for p and p + m; a triple gives the row of both copies.
Righe TripleRaddoppiate(int m, const Righe& triple) {
  Righe out;
  for (const Riga& t : triple) out.push_back({t[0], t[1], t[2], t[0] + m, t[1] + m, t[2] + m});
  return out;
}

Righe Ciclica(int n, const Riga& base) {
  Righe out;
  for (int k = 0; k < n; ++k) {
    Riga r;
    for (int x : base) r.push_back((x - 1 + k) % n + 1);
    out.push_back(Ordinata(r));
  }
  return out;
}

const Riga kBase31 = {2, 3, 5, 10, 14, 20};

// N = 30: the six rows of N = 31 that hold 31 take the written replacements.
Righe DaTrentuno30() {
  Righe righe = Ciclica(31, kBase31);
  const std::vector<std::pair<int, Riga>> sostituite = {
      {12, {13, 14, 16, 21, 25, 28}}, {18, {5, 6, 19, 20, 22, 27}}, {22, {4, 6, 10, 23, 24, 26}},
      {27, {5, 9, 15, 27, 28, 29}},   {29, {2, 7, 9, 11, 17, 30}},  {30, {1, 3, 5, 8, 12, 18}}};
  size_t usate = 0;
  for (size_t k = 0; k < righe.size(); ++k) {
    Riga& r = righe[k];
    if (std::find(r.begin(), r.end(), 31) == r.end()) continue;
    const Riga* nuova = nullptr;
    for (const auto& [numero, s] : sostituite)
      if (numero == static_cast<int>(k) + 1) nuova = &s;
    // The replacement keeps the row's other five indices.
    if (nuova == nullptr || Comuni(r, *nuova) != 5) throw std::logic_error("O6N30: sostituzione");
    r = *nuova;
    ++usate;
  }
  if (usate != sostituite.size()) throw std::logic_error("O6N30: righe con 31");
  return righe;
}

Righe DaTrentuno32() {
  Righe righe = Ciclica(31, kBase31);
  Accoda(righe, Elenco("1 2 3 4 5 32; 6 7 8 9 10 32; 11 12 13 14 15 32; 16 17 18 19 20 32;"
                       "21 22 23 24 25 32; 26 27 28 29 30 32; 7 11 26 27 31 32"));
  return righe;
}

// GF(8): addition is xor, multiplication modulo x^3 + x^2 + 1.
int PerGF8(int a, int b) {
  int p = 0;
  for (int i = 0; i < 3; ++i)
    if (b & (1 << i)) p ^= a << i;
  for (int i = 4; i >= 3; --i)
    if (p & (1 << i)) p ^= 0b1101 << (i - 3);
  return p;
}

Righe Trasversale48() {
  Righe r;
  for (int a = 0; a < 8; ++a)
    for (int i = 0; i < 8; ++i)
      r.push_back({1 + a, 9 + i, 17 + (i ^ a), 25 + (i ^ PerGF8(2, a)), 33 + (i ^ PerGF8(3, a)),
                   41 + (i ^ PerGF8(4, a))});
  return r;
}

Righe Trasversale42() {
  Righe r;
  for (int a = 0; a < 7; ++a)
    for (int m = 0; m < 7; ++m) {
      Riga riga;
      for (int g = 0; g < 6; ++g) riga.push_back(1 + 7 * g + (a + m * g) % 7);
      r.push_back(riga);
    }
  return r;
}

Righe Trasversale4344() {
  Righe r;
  for (int a = 0; a < 7; ++a)
    for (int m = 0; m < 7; ++m) {
      Riga riga{1 + a};
      for (int g = 1; g <= 5; ++g) riga.push_back(1 + 7 * g + (((m - (g - 1) * a) % 7) + 7) % 7);
      r.push_back(riga);
    }
  return r;
}

Righe TabellaTrasversale(int n) {
  Righe righe;
  switch (n) {
    case 48:
      righe = Trasversale48();
      Accoda(righe,
             Elenco("1 2 3 8 44 45; 1 3 4 5 6 7; 2 4 5 6 7 8; 9 10 11 12 13 14; 9 11 15 16 45 48;"
                    "10 12 13 14 15 16; 17 18 20 21 22 24; 17 19 21 22 23 24; 18 19 20 23 42 44;"
                    "25 26 27 28 31 32; 25 26 28 29 30 31; 27 29 30 32 33 37; 33 34 35 36 39 40;"
                    "33 36 37 38 42 48; 34 35 37 38 39 40; 41 42 43 45 46 47; 41 43 44 46 47 48"));
      break;
    case 47:
      for (const Riga& d : Trasversale48())
        if (d.back() != 48) righe.push_back(d);
      Accoda(righe,
             Elenco("1 2 3 4 41 47; 1 3 5 6 7 8; 1 16 24 28 32 40; 2 4 5 6 7 8; 2 8 12 19 26 33;"
                    "3 11 17 31 35 37; 4 15 22 25 27 36; 5 9 21 30 34 36; 6 13 18 25 28 39;"
                    "7 14 20 29 35 36; 8 10 23 27 32 38; 9 10 11 12 13 16; 9 10 11 12 14 15;"
                    "9 19 20 21 22 28; 13 14 15 16 34 37; 17 18 19 20 23 24; 17 18 21 22 23 24;"
                    "25 26 29 30 31 32; 26 27 28 29 30 31; 33 34 35 38 39 40; 33 36 37 38 39 40;"
                    "41 42 43 44 45 46; 42 43 44 45 46 47"));
      break;
    case 42:
      righe = Trasversale42();
      Accoda(righe,
             Elenco("1 2 8 9 15 16; 1 3 4 5 6 7; 2 3 4 5 6 7; 8 10 11 12 13 14; 9 10 11 12 13 14;"
                    "15 17 18 19 20 21; 16 17 18 19 20 21; 22 23 29 30 36 37; 22 24 25 26 27 28;"
                    "23 24 25 26 27 28; 29 31 32 33 34 35; 30 31 32 33 34 35; 36 38 39 40 41 42;"
                    "37 38 39 40 41 42"));
      break;
    case 43:
      righe = Trasversale4344();
      Accoda(righe,
             Elenco("1 2 3 5 6 7; 1 2 4 5 6 43; 3 4 7 10 14 43; 8 9 10 11 12 13; 8 14 37 39 41 43;"
                    "9 11 12 13 14 43; 15 16 17 18 21 43; 15 19 20 22 26 43; 16 17 18 19 20 21;"
                    "22 23 24 25 27 43; 22 28 29 33 35 43; 23 24 25 26 27 28; 29 30 31 32 34 35;"
                    "30 31 32 33 34 43; 36 37 38 39 40 42; 36 38 40 41 42 43"));
      break;
    case 44:
      righe = Trasversale4344();
      for (int s = 1; s <= 36; s += 7) {
        righe.push_back({s, s + 1, s + 2, s + 3, 43, 44});
        righe.push_back({s, s + 1, s + 2, s + 4, s + 5, s + 6});
        righe.push_back({s + 3, s + 4, s + 5, s + 6, 43, 44});
      }
      break;
    default:
      throw std::logic_error("trasversale");
  }
  OrdinaLessico(righe);
  return righe;
}

// Tables developed under x -> x + 1 (mod m) inside each run of m positions, the positions above the
// runs staying put. The base rows come from counting the orbits of pairs, or from the annealing of
// tools/cercaridotti under the same group, as noted at each.
struct Sviluppata {
  const char* codice;
  int m, corse;
  const char* basi;
  const char* aggiunte = "";  // rows of their own, outside the orbits
};

const Sviluppata kSviluppate[] = {
    // Two runs of 16 and two fixed positions, 40 rows (the counting bound). Each fixed position
    // meets a run in the four rows "fixed pair + a coset of 4 in Z16", which also hold the run's
    // differences 4 and 8; two base rows whose triples in a run have differences {1,6,7} and
    // {2,3,5} hold the other differences of both runs, and their 18 differences between the runs
    // take all 16 values.
    {"O6N34F0G22V01", 16, 2, "1 2 8 17 19 30,1 3 6 20 26 27,1 5 9 13 33 34,17 21 25 29 33 34"},
    // Thirteen runs of 3, 54 rows (the count): every pair held at step 82422505 of
    // cercaridotti 39 6 2 2 54 2 400000000 0.3 --corse 3 13; each orbit's least row.
    {"O6N39F0G22V01", 3, 13,
     "1 2 7 13 25 34,1 4 6 12 22 35,1 5 14 23 28 39,1 6 20 21 26 33,1 8 17 18 24 31,"
     "1 10 11 29 32 38,1 16 19 30 35 37,4 5 8 9 29 33,4 7 11 18 20 37,4 10 16 24 25 26,"
     "4 14 17 25 29 30,4 15 16 20 34 39,4 15 25 31 33 38,7 10 14 15 21 22,7 12 19 26 29 36,"
     "7 24 27 35 38 39,10 13 18 33 35 36,19 22 24 28 33 34"},
    // Thirteen runs of 3 and one fixed position, 55 rows (the count): 18 orbits and a row of its
    // own, every pair held at step 1171329 of cercaridotti 40 6 2 2 55 4 2000000 0.3 --corse 3 13
    // --libere 1; each orbit's least row.
    {"O6N40F0G22V01", 3, 13,
     "1 2 7 18 25 28,1 4 16 22 32 40,1 5 8 34 36 39,1 6 15 20 21 27,1 10 24 26 33 35,"
     "1 11 12 19 29 38,1 13 14 23 31 37,4 5 12 24 27 37,4 8 10 14 17 18,4 9 20 29 31 33,"
     "4 15 26 28 30 34,7 8 20 22 26 37,7 10 15 23 29 40,7 11 14 27 33 34,10 16 19 27 31 34,"
     "13 18 20 34 38 40,16 20 23 24 28 36,16 25 30 33 37 38",
     "11 12 25 26 27 40"},
    // Three runs of 14 and three fixed positions, 70 rows (the count): cercaridotti 45 6 2 2 70 1
    // 40000000 0.3 --corse 14 3 (every pair held at step 4025), each orbit's least row.
    {"O6N45F0G22V01", 14, 3,
     "1 2 4 8 19 32,1 6 22 25 41 42,1 15 30 33 38 40,1 21 23 27 28 35,1 24 34 43 44 45"},
};

void GeneraSeiDueSuDue(std::vector<TabellaGenerata>& uscita) {
  for (const Scritta& s : TabelleScritte()) uscita.push_back(Tabella(s.codice, s.righe));

  // Rows ending in a one-digit index are stored without the closing blank here.
  auto aggiungi = [&](const char* codice, const Righe& righe) {
    uscita.push_back(Tabella(codice, Stringhe(righe, false)));
  };
  aggiungi("O6N14F0G22V01",
           TripleRaddoppiate(7, Elenco("1 2 3; 1 4 5; 1 6 7; 2 4 6; 2 5 7; 3 4 7; 3 5 6")));
  aggiungi("O6N18F0G22V01",
           TripleRaddoppiate(9, Elenco("2 3 4; 3 5 6; 1 3 9; 4 5 7; 1 4 8; 1 6 7; 2 6 8;"
                                       "1 2 5; 3 7 8; 5 8 9; 2 7 9; 4 6 9")));
  aggiungi(
      "O6N22F0G22V01",
      TripleRaddoppiate(11, Elenco("3 4 5; 2 3 6; 2 5 7; 4 6 7; 1 3 8; 5 6 8; 2 4 9; 1 6 9; 7 8 9;"
                                   "1 2 10; 3 7 10; 4 8 10; 5 9 10; 1 4 11; 1 5 11; 1 7 11; 2 8 11;"
                                   "3 9 11; 6 10 11")));
  aggiungi("O6N27F0G22V01", Ciclica(27, {1, 2, 3, 6, 14, 23}));
  aggiungi("O6N28F0G22V01", Ciclica(28, {1, 2, 5, 16, 21, 23}));
  aggiungi("O6N31F0G22V01", Ciclica(31, kBase31));
  aggiungi("O6N30F0G22V01", DaTrentuno30());
  aggiungi("O6N32F0G22V01", DaTrentuno32());
  for (const Sviluppata& s : kSviluppate)
    aggiungi(s.codice, tabc::SviluppaBasi(s.m, s.corse, s.basi, s.aggiunte));
  // In the transversal-design tables the rows ending in a one-digit index keep
  // their closing blank.
  for (int n : {42, 43, 44, 47, 48}) {
    std::string codice = "O6N" + std::to_string(n) + "F0G22V01";
    uscita.push_back(Tabella(codice, Stringhe(TabellaTrasversale(n), true)));
  }
}

const bool registrata = RegistraFamiglia("sei-2su2", &GeneraSeiDueSuDue);

}  // namespace

namespace tabA {

Righe DueSuDue(int v) {
  Righe cercata;
  if (DueSuDueCercata(v, cercata)) return cercata;
  std::vector<TabellaGenerata> tutte;
  GeneraSeiDueSuDue(tutte);
  char codice[16];
  std::snprintf(codice, sizeof codice, "O6N%02dF0G22V01", v);
  return RigheScritte(tutte, codice);
}

}  // namespace tabA
