// Rows of tables found by scratch searches and kept as data, ascending. Each entry notes the method:
// "pairs in groups" anneals whole rows (one position exchanged at a time, half the moves aimed at a
// target that no row holds) on the pairs inside the stated groups of consecutive positions, with the
// seed, starting temperature and cooling per step.
#include <sstream>

#include "Comune.h"
#include "Famiglie.h"

namespace tabc {
namespace {

struct Trovata {
  const char* codice;
  const char* righe;  // rows, comma separated
};

const Trovata kTrovate[] = {
    // pairs in groups 12+11+11+11: seed 1, temperature 0.4, cooling 0.999995
    {"R5N45F0G25V01",
     "1 2 5 7 9,1 3 6 7 11,1 4 36 37 40,1 7 8 10 12,2 3 6 8 10,2 4 9 11 12,3 4 5 6 12,3 5 8 9 10,4 7 8 10 11,"
     "5 11 18 20 23,6 9 26 28 31,13 14 15 17 20,13 15 16 22 23,13 15 18 19 21,14 16 17 18 22,14 17 19 21 23,"
     "16 19 20 21 22,24 25 28 30 33,24 26 29 30 32,24 27 30 31 34,25 26 27 33 34,25 29 31 32 33,27 28 29 32 34,"
     "35 36 38 43 44,35 37 39 41 43,35 40 42 43 45,36 39 41 42 45,37 38 42 44 45,38 39 40 41 44"},
    // pairs in groups 13+11+11+11: seed 1, temperature 0.4, cooling 0.999995
    {"R5N46F0G25V01",
     "1 2 6 10 13,1 3 6 10 11,1 4 5 6 8,1 6 7 9 12,2 3 5 8 12,2 4 7 9 11,3 4 7 9 13,4 10 18 20 21,4 12 37 40 41,"
     "5 7 8 9 10,5 8 11 12 13,10 12 29 31 35,14 15 17 18 19,14 16 17 21 23,14 17 20 22 24,15 16 19 20 23,"
     "15 19 21 22 24,16 18 22 23 24,25 26 27 31 32,25 27 28 34 35,25 27 29 30 33,26 28 29 32 34,26 30 32 33 35,"
     "28 30 31 33 34,36 37 38 39 42,36 39 40 44 46,36 39 41 43 45,37 43 44 45 46,38 40 42 43 45,38 41 42 44 46"},
    // pairs in groups 14+12+11+11: seed 1, temperature 0.4, cooling 0.999995
    {"R5N48F0G25V01",
     "1 2 4 8 12,1 3 6 9 11,1 5 10 13 14,1 7 40 41 48,2 3 8 9 14,2 5 7 8 13,2 6 8 10 11,3 4 7 9 10,3 5 9 12 13,"
     "4 5 6 11 13,4 14 15 23 25,6 7 11 12 14,10 12 29 32 35,15 16 21 22 23,15 17 23 24 26,15 18 19 20 23,"
     "16 17 18 19 26,16 20 22 24 25,17 18 19 22 26,17 20 21 25 26,18 19 21 24 25,27 28 29 34 37,27 28 30 31 32,"
     "27 28 33 35 36,29 30 31 33 36,30 31 34 35 37,32 33 34 36 37,38 39 40 44 47,38 39 41 42 45,38 39 43 46 48,"
     "40 42 43 45 46,41 43 44 46 47,42 44 45 47 48"},
};

Righe Elenco(const char* testo) {
  Righe out;
  std::stringstream ss(testo);
  std::string riga;
  while (std::getline(ss, riga, ',')) {
    std::stringstream rs(riga);
    Riga r;
    for (int p; rs >> p;) r.push_back(p);
    out.push_back(r);
  }
  return out;
}

}  // namespace

Righe RigheTrovateNuove(const std::string& codice) {
  for (const Trovata& t : kTrovate)
    if (codice == t.codice) {
      Righe r = Elenco(t.righe);
      OrdinaAscendente(r);
      return r;
    }
  return {};
}

}  // namespace tabc
