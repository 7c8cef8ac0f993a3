// Six-number tables with guarantee 3 if 4 that no rule gives, for 15 to 38
// positions. The rows were found by a seeded weighted local search (the cost
// counts, with growing weights, the sets of four that no row holds three of
// and the pairs in no row; each step moves one position of a row so as to
// serve an unserved set) and kept only with the exact count, every row needed
// and the profile 1 2 2 3 3 3, and with no row shared with the table for one
// position fewer or more (a seeded relabelling where one was). The seed is
// that of the search's xorshift generator. They are stored as found: the
// searches together take minutes, too long for every run.
#include "Comune.h"

namespace {

using namespace tabA;

struct Trovata {
  const char* codice;
  const char* righe;
};

const Trovata trovate[] = {
    // seed 1, weighted local search
    {"O6N15F0G34V01",
     "1 2 3 9 11 13; 1 2 4 10 11 13; 1 2 5 6 14 15; 1 2 5 7 8 14; 1 2 6 8 12 15; 1 3 4 7 11 12; "
     "2 3 4 7 12 13; 3 4 5 8 9 10; 3 5 6 10 14 15; 4 5 6 9 14 15; 5 6 7 9 10 12; 5 8 11 12 13 14; "
     "6 7 8 11 13 15; 7 9 10 12 14 15"},
    // seed 1, annealing over single-position moves
    {"O6N16F0G34V01",
     "1 2 3 6 15 16; 1 2 10 12 13 14; 1 3 4 7 9 12; 1 4 5 8 10 15; 1 5 7 9 14 16; 1 6 7 8 11 13; "
     "2 3 5 8 11 12; 2 4 5 7 13 15; 2 4 9 10 11 16; 2 6 8 9 14 15; 3 4 8 13 14 16; 3 5 6 9 10 13; "
     "3 7 10 11 14 15; 4 5 6 11 12 14; 6 7 8 10 12 16; 9 11 12 13 15 16"},
    // seed 1, weighted local search
    {"O6N17F0G34V01",
     "1 2 3 9 10 14; 1 2 6 8 12 16; 1 3 4 8 15 17; 1 4 6 7 10 15; 1 4 11 13 14 15; 1 5 6 9 11 12; "
     "1 5 7 13 16 17; 2 3 4 5 6 13; 2 4 9 11 16 17; 2 5 7 8 11 15; 2 6 7 12 14 17; 2 10 12 13 15 "
     "16; "
     "3 5 9 11 14 17; 3 6 9 14 15 16; 3 7 8 12 13 14; 3 7 10 11 12 16; 4 5 8 10 14 16; 4 7 8 9 12 "
     "13; "
     "5 9 10 12 15 17; 6 8 10 11 13 17"},
    // seed 1, weighted local search over the orbits of a permutation with three cycles of six
    // positions (four orbits of six rows)
    {"O6N18F0G34V01",
     "1 2 5 8 13 15; 1 2 7 11 15 17; 1 3 4 10 15 17; 1 3 8 9 11 14; 1 4 6 7 14 18; 1 5 7 9 12 18; "
     "1 6 10 12 14 16; 1 8 9 13 16 17; 2 3 6 9 14 16; 2 3 8 12 16 18; 2 4 5 11 16 18; 2 4 9 10 12 "
     "15; "
     "2 6 7 8 10 13; 2 9 10 14 17 18; 3 4 7 9 13 17; 3 5 6 12 13 17; 3 5 7 10 11 16; 3 10 11 13 15 "
     "18; "
     "4 5 8 10 14 18; 4 6 8 11 12 17; 4 11 12 13 14 16; 5 6 9 11 13 15; 5 7 12 14 15 17; 6 7 8 15 "
     "16 18"},
    // seed 1, weighted local search over the orbits of a permutation with three cycles of six
    // positions and one fixed (five orbits of six rows)
    {"O6N19F0G34V01",
     "1 2 4 9 10 14; 1 2 12 13 16 18; 1 3 6 8 9 13; 1 3 10 12 18 19; 1 4 5 7 12 17; 1 5 8 10 16 "
     "19; "
     "1 6 11 15 17 18; 1 7 8 11 14 16; 1 7 14 15 16 19; 2 3 5 10 11 15; 2 3 7 13 14 17; 2 4 7 11 "
     "13 19; "
     "2 5 6 7 8 18; 2 6 9 11 17 19; 2 8 9 12 15 17; 2 8 15 16 17 19; 3 4 6 11 12 16; 3 4 8 14 15 "
     "18; "
     "3 5 8 12 14 19; 3 7 9 10 16 18; 3 9 16 17 18 19; 4 5 9 13 15 16; 4 6 7 9 15 19; 4 8 10 11 13 "
     "17; "
     "4 10 13 17 18 19; 5 6 10 14 16 17; 5 9 11 12 14 18; 5 11 13 14 18 19; 6 7 10 12 13 15; "
     "6 12 13 14 15 19"},
};

void GeneraSeiTreSeQuattroCercate(std::vector<TabellaGenerata>& uscita) {
  for (const Trovata& t : trovate) {
    Righe righe = Elenco(t.righe);
    OrdinaLessico(righe);
    uscita.push_back(Tabella(t.codice, Stringhe(righe, true)));
  }
}

const bool registrata = RegistraFamiglia("sei-3se4-cercate", &GeneraSeiTreSeQuattroCercate);

}  // namespace
