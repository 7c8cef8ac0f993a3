// Six-number tables with guarantee 3 if 3 that no rule gives. The rows were
// found by a seeded weighted local search (the cost counts, with growing
// weights, the sets in no row or not served as often as asked; each step
// moves one position of a row so as to serve an unserved set) and kept only
// with the exact count and the profile of the table: every row needed in a
// plain table, none in a variant, whose every three stand in two rows. The
// seed is that of the search's xorshift generator; the rows are stored as
// found.
#include "Comune.h"
#include "TreSeTreVenti.h"

namespace {

using namespace tabA;

struct Trovata {
  const char* codice;
  const char* righe;
};

const Trovata trovate[] = {
    // seed 5, weighted local search for every three in two rows and every five with four in one row
    {"O6N11F0G33V02",
     "1 2 3 4 6 9; 1 2 3 4 7 10; 1 2 4 5 7 11; 1 2 4 6 8 10; 1 2 5 6 10 11; 1 2 6 7 8 9; 1 3 5 6 9 10; "
     "1 3 5 7 8 9; 1 3 6 7 10 11; 1 3 8 9 10 11; 1 4 5 8 9 11; 2 3 4 5 8 10; 2 3 5 7 8 11; 2 3 6 8 9 11; "
     "2 4 5 9 10 11; 2 5 6 7 9 10; 3 4 5 6 8 11; 3 4 6 7 9 11; 4 5 6 7 8 10; 4 7 8 9 10 11"
    },
    // seed 11, weighted local search
    {"O6N13F0G33V01",
     "1 2 3 4 6 13; 1 2 4 8 10 11; 1 2 5 6 9 11; 1 2 5 7 9 12; 1 2 6 7 10 12; 1 3 4 7 11 12; "
     "1 3 5 8 9 10; 1 3 6 7 8 13; 1 4 5 9 11 13; 1 7 8 10 12 13; 2 3 4 5 8 12; 2 3 6 7 8 11; "
     "2 3 6 9 10 13; 2 4 7 8 9 13; 2 5 10 11 12 13; 3 4 9 10 12 13; 3 5 6 11 12 13; 3 5 7 8 11 13; "
     "3 6 7 9 10 11; 4 5 6 7 8 10; 4 6 8 9 11 12"
    },
    // seed 5, weighted local search for every three in two rows and every five with four in one row
    {"O6N13F0G33V02",
     "1 2 3 4 10 12; 1 2 3 5 6 9; 1 2 4 5 8 12; 1 2 4 7 9 13; 1 2 6 8 11 12; 1 2 6 8 11 13; "
     "1 2 7 9 10 11; 1 3 4 9 11 12; 1 3 5 7 8 11; 1 3 5 8 10 12; 1 3 6 7 10 13; 1 3 7 8 12 13; "
     "1 4 5 6 7 12; 1 4 5 10 11 13; 1 4 6 8 9 10; 1 5 8 9 12 13; 2 3 4 6 7 11; 2 3 4 6 10 11; "
     "2 3 4 8 10 13; 2 3 5 11 12 13; 2 3 7 8 9 12; 2 4 5 8 9 11; 2 5 6 7 8 10; 2 5 7 10 12 13; "
     "2 6 9 10 12 13; 3 4 5 6 8 13; 3 4 5 7 9 10; 3 4 6 9 12 13; 3 6 7 8 9 12; 3 8 9 10 11 13; "
     "4 7 8 10 11 12; 4 7 8 11 12 13; 5 6 7 9 11 13; 5 6 9 10 11 12"
    },
    // seed 1, weighted local search
    {"O6N15F0G33V01",
     "1 2 3 4 8 13; 1 2 4 5 14 15; 1 2 4 6 7 12; 1 2 4 9 10 11; 1 3 5 6 9 14; 1 3 6 7 10 15; "
     "1 3 9 11 12 15; 1 5 7 11 13 14; 1 5 8 10 12 14; 1 6 7 8 9 11; 1 6 10 11 13 15; 1 8 9 12 13 15; "
     "2 3 5 7 13 15; 2 3 6 7 11 14; 2 3 6 9 10 13; 2 3 11 12 13 14; 2 5 6 8 11 15; 2 5 9 10 12 15; "
     "2 7 8 9 10 14; 2 7 8 9 12 15; 3 4 5 7 8 9; 3 4 6 8 11 12; 3 4 8 10 14 15; 3 5 7 10 11 12; "
     "4 5 6 10 12 13; 4 5 9 11 13 14; 4 6 9 12 14 15; 4 7 10 12 13 14; 4 7 11 13 14 15; 5 6 7 8 9 13; "
     "6 8 10 11 13 14"
    },
    // seed 1, weighted local search
    {"O6N16F0G33V01",
     "1 2 3 5 14 15; 1 2 4 6 9 10; 1 2 7 8 12 13; 1 2 9 10 11 16; 1 3 4 8 10 16; 1 3 6 7 9 11; "
     "1 3 9 11 12 13; 1 4 5 7 9 11; 1 4 12 13 14 15; 1 5 6 8 13 15; 1 5 10 12 13 16; 1 6 10 12 14 16; "
     "1 7 10 14 15 16; 1 8 9 11 14 15; 2 3 4 9 13 16; 2 3 5 6 13 14; 2 3 6 8 12 16; 2 3 7 10 11 12; "
     "2 4 5 7 12 15; 2 4 8 10 11 14; 2 5 8 9 15 16; 2 5 10 11 13 15; 2 6 7 11 14 15; 2 7 9 12 14 16; "
     "3 4 5 7 14 16; 3 4 6 10 12 15; 3 4 11 12 15 16; 3 5 8 11 12 14; 3 5 9 10 13 14; 3 7 8 9 13 15; "
     "4 5 6 11 13 16; 4 5 7 8 10 13; 4 6 7 8 9 14; 4 8 9 10 12 15; 5 6 7 9 10 12; 6 7 9 13 15 16; "
     "6 8 10 11 12 13; 7 8 11 13 14 16"
    },
    // seed 1, weighted local search
    {"O6N17F0G33V01",
     "1 2 3 5 7 16; 1 2 3 8 15 17; 1 2 4 6 8 11; 1 2 5 7 8 9; 1 2 6 7 10 14; 1 2 8 12 13 14; "
     "1 3 4 10 14 15; 1 3 6 10 12 17; 1 3 9 10 11 13; 1 4 5 7 10 12; 1 4 8 10 12 16; 1 4 9 13 16 17; "
     "1 5 6 7 13 15; 1 5 7 11 14 17; 1 6 9 14 16 17; 1 9 11 12 15 16; 2 3 4 5 9 12; 2 3 5 8 10 16; "
     "2 3 6 9 13 15; 2 3 9 11 14 17; 2 4 5 14 15 16; 2 4 7 10 13 17; 2 5 6 12 16 17; 2 5 9 10 15 17; "
     "2 5 9 11 13 16; 2 7 10 11 12 15; 3 4 5 8 13 17; 3 4 6 7 11 16; 3 5 6 8 13 14; 3 5 8 11 12 15; "
     "3 5 11 13 15 17; 3 6 7 15 16 17; 3 7 8 9 10 16; 3 7 12 13 14 16; 4 5 6 9 10 11; 4 6 11 12 13 17; "
     "4 6 11 12 14 15; 4 7 8 9 14 15; 4 12 13 14 15 17; 5 9 10 12 13 14; 6 7 8 9 12 17; 6 8 10 13 15 16; "
     "7 8 9 11 13 14; 8 10 11 14 16 17"
    },
    // seed 5, weighted local search
    {"O6N18F0G33V01",
     "1 2 3 13 14 15; 1 2 4 5 7 16; 1 2 6 8 10 17; 1 2 9 11 12 18; 1 3 4 5 11 17; 1 3 6 7 9 10; "
     "1 3 8 12 16 18; 1 4 5 8 9 15; 1 4 6 10 12 13; 1 4 6 13 14 18; 1 5 6 10 14 18; 1 5 10 12 13 14; "
     "1 6 10 11 15 16; 1 7 8 11 13 14; 1 7 12 15 17 18; 1 9 13 14 16 17; 2 3 4 10 12 15; 2 3 5 6 15 18; "
     "2 3 7 9 11 16; 2 3 8 11 16 17; 2 4 6 9 11 13; 2 4 8 14 17 18; 2 5 8 12 13 17; 2 5 9 10 11 14; "
     "2 6 7 12 14 16; 2 7 8 15 16 17; 2 7 10 13 16 18; 2 8 9 11 15 17; 3 4 6 8 13 16; 3 4 7 9 14 18; "
     "3 5 7 9 12 13; 3 5 8 10 14 16; 3 6 11 12 14 17; 3 7 8 9 15 16; 3 7 9 11 15 17; 3 10 11 13 17 18; "
     "4 5 6 12 13 18; 4 5 10 12 14 18; 4 6 7 13 15 17; 4 7 8 10 11 12; 4 9 10 12 16 17; 4 11 14 15 16 18; "
     "5 6 7 8 11 18; 5 6 9 16 17 18; 5 7 10 14 15 17; 5 11 12 13 15 16; 6 8 9 12 14 15; 8 9 10 13 15 18"
    },
};

// A row whose last position is below 10 drops its closing blank.
void GeneraSeiTreSeTreCercate(std::vector<TabellaGenerata>& uscita) {
  for (const Trovata& t : trovate) {
    Righe righe = Elenco(t.righe);
    OrdinaLessico(righe);
    uscita.push_back(Tabella(t.codice, Stringhe(righe, false)));
  }
  // 20 positions: the rows shared with the 42-position table.
  Righe venti = Elenco(RigheTreSeTreVenti());
  OrdinaLessico(venti);
  uscita.push_back(Tabella("O6N20F0G33V01", Stringhe(venti, false)));
}

const bool registrata = RegistraFamiglia("sei-3se3-cercate", &GeneraSeiTreSeTreCercate);

}  // namespace
