// Six-number tables with guarantees 4 and 5 whose rows no rule gives. The
// rows were found by a seeded weighted local search (the sets left out, or
// held fewer times than asked, weigh more the longer they stay so; each step
// moves one position of a row so as to take in such a set) with the table's
// given rows fixed. They are kept only with the exact count, the guarantee
// and the profile of the table, and, in a first variant, every row needed.
// The given first rows stay in their places, then the other rows follow in
// lexicographic order, then the given last row when it is not the largest.
#include "Comune.h"

namespace {

using namespace tabA;

struct Trovata {
  const char* codice;
  const char* testa;
  const char* corpo;
  const char* coda;
};

const Trovata trovate[] = {
    // 5 out of 5 for 11, lexicographic. Seed 1.
    {"O6N11F0G55V01", "1 2 3 4 5 9; 1 2 3 4 5 11; 1 2 3 4 6 10",
     "1 2 3 4 7 9; 1 2 3 4 7 10; 1 2 3 4 8 9; 1 2 3 5 6 7; 1 2 3 5 6 11; 1 2 3 5 8 10; 1 2 3 6 7 9; "
     "1 2 3 6 8 9; 1 2 3 7 8 11; 1 2 3 9 10 11; 1 2 4 5 6 7; 1 2 4 5 7 11; 1 2 4 5 8 11; 1 2 4 5 10 11; "
     "1 2 4 6 7 8; 1 2 4 6 9 11; 1 2 4 8 9 10; 1 2 5 6 8 11; 1 2 5 6 9 10; 1 2 5 7 8 10; 1 2 5 7 9 11; "
     "1 2 5 8 9 11; 1 2 6 7 10 11; 1 2 6 8 10 11; 1 2 7 8 9 10; 1 3 4 5 6 7; 1 3 4 5 6 8; 1 3 4 5 9 10; "
     "1 3 4 6 7 10; 1 3 4 6 9 11; 1 3 4 7 8 11; 1 3 4 8 10 11; 1 3 5 6 9 10; 1 3 5 7 8 11; 1 3 5 7 9 10; "
     "1 3 5 8 9 10; 1 3 5 9 10 11; 1 3 6 7 8 11; 1 3 6 8 10 11; 1 3 7 8 9 11; 1 3 7 8 10 11; 1 4 5 6 8 10; "
     "1 4 5 6 9 11; 1 4 5 7 8 9; 1 4 5 7 8 10; 1 4 6 7 9 11; 1 4 6 8 9 11; 1 4 6 9 10 11; 1 4 7 9 10 11; "
     "1 5 6 7 8 9; 1 5 6 7 10 11; 1 5 8 9 10 11; 1 6 7 8 9 10; 2 3 4 5 6 9; 2 3 4 5 7 8; 2 3 4 5 8 10; "
     "2 3 4 6 7 11; 2 3 4 6 8 11; 2 3 4 9 10 11; 2 3 5 6 8 10; 2 3 5 7 8 9; 2 3 5 7 10 11; 2 3 5 8 10 11; "
     "2 3 5 9 10 11; 2 3 6 7 8 10; 2 3 6 9 10 11; 2 3 7 9 10 11; 2 3 8 9 10 11; 2 4 5 6 8 9; 2 4 5 6 9 11; "
     "2 4 5 6 10 11; 2 4 5 7 9 10; 2 4 6 7 9 10; 2 4 6 8 9 10; 2 4 7 8 9 11; 2 4 7 8 10 11; 2 5 6 7 8 11; "
     "2 5 6 7 9 10; 2 5 8 9 10 11; 2 6 7 8 9 11; 3 4 5 6 10 11; 3 4 5 7 9 11; 3 4 5 7 10 11; 3 4 5 8 9 11; "
     "3 4 6 7 8 9; 3 4 6 8 9 10; 3 4 7 8 9 10; 3 5 6 7 8 10; 3 5 6 7 9 11; 3 5 6 8 9 11; 3 6 7 9 10 11; "
     "4 5 6 7 8 11; 4 5 6 7 9 10; 4 5 8 9 10 11; 4 6 7 8 10 11; 5 6 8 9 10 11; 5 7 8 9 10 11",
     ""},
    // 4 out of 4 for 12, second variant: every four in at least two rows; the
    // rows after the first three form one lexicographic run. Seed 1.
    {"O6N12F0G44V02", "1 2 3 4 5 7; 1 2 3 4 9 12; 1 2 3 5 6 9",
     "1 2 3 4 6 7; 1 2 3 4 6 10; 1 2 3 4 8 11; 1 2 3 6 8 11; 1 2 3 6 10 12; 1 2 4 5 11 12; 1 2 4 8 9 10; "
     "1 2 5 6 8 12; 1 2 5 7 8 10; 1 2 5 9 10 11; 1 2 6 7 9 11; 1 2 7 8 9 12; 1 2 7 10 11 12; 1 3 4 5 7 9; "
     "1 3 4 7 8 11; 1 3 4 7 10 12; 1 3 5 6 7 10; 1 3 5 7 8 11; 1 3 5 7 9 12; 1 3 5 8 9 11; 1 3 5 9 10 12; "
     "1 3 6 8 10 11; 1 3 6 9 10 12; 1 3 8 9 11 12; 1 3 8 10 11 12; 1 4 5 6 8 9; 1 4 5 6 10 11; "
     "1 4 5 8 10 12; 1 4 6 7 8 12; 1 4 6 9 11 12; 1 4 7 9 10 11; 1 5 6 7 11 12; 1 6 7 8 9 10; 2 3 4 5 8 12; "
     "2 3 4 9 10 11; 2 3 5 6 11 12; 2 3 5 7 10 11; 2 3 5 8 9 10; 2 3 6 7 8 9; 2 3 7 8 10 12; 2 3 7 9 11 12; "
     "2 4 5 6 7 9; 2 4 5 6 7 12; 2 4 5 6 10 12; 2 4 5 7 8 11; 2 4 5 7 9 10; 2 4 5 7 10 12; 2 4 6 7 8 11; "
     "2 4 6 7 9 10; 2 4 6 8 10 11; 2 4 8 9 11 12; 2 5 6 7 9 12; 2 5 6 8 9 11; 2 5 6 9 10 12; 2 6 7 9 10 12; "
     "2 6 8 10 11 12; 3 4 5 6 8 10; 3 4 5 6 9 11; 3 4 5 10 11 12; 3 4 6 7 11 12; 3 4 6 8 9 12; "
     "3 4 7 8 9 10; 3 5 6 7 8 12; 3 6 7 9 10 11; 4 5 6 9 10 12; 4 5 7 8 9 11; 4 5 7 9 10 12; 4 6 7 9 10 12; "
     "4 7 8 10 11 12; 5 6 7 8 10 11; 5 7 8 9 11 12; 5 8 9 10 11 12; 6 8 9 10 11 12",
     ""},
    // 4 out of 4 for 13, two runs: rows 1 to 3 and 4 to 66. Seed 1.
    {"O6N13F0G44V01", "1 2 3 4 5 8; 1 2 3 5 6 8; 1 2 3 7 9 12",
     "1 2 3 4 5 6; 1 2 3 4 6 8; 1 2 3 7 10 11; 1 2 3 9 10 13; 1 2 3 11 12 13; 1 2 4 6 7 13; 1 2 4 6 9 11; "
     "1 2 4 6 10 12; 1 2 5 7 8 13; 1 2 5 8 9 11; 1 2 5 8 10 12; 1 3 4 7 8 13; 1 3 4 8 9 11; 1 3 4 8 10 12; "
     "1 3 5 6 7 10; 1 3 5 6 9 11; 1 3 5 6 12 13; 1 4 5 7 9 12; 1 4 5 7 10 11; 1 4 5 9 10 13; "
     "1 4 5 11 12 13; 1 6 7 8 9 12; 1 6 7 8 10 11; 1 6 8 9 10 13; 1 6 8 11 12 13; 1 7 9 10 11 12; "
     "1 7 9 10 11 13; 1 7 9 11 12 13; 1 9 10 11 12 13; 2 3 4 5 7 13; 2 3 4 5 9 11; 2 3 4 5 10 12; "
     "2 3 6 7 8 11; 2 3 6 8 9 12; 2 3 6 8 10 13; 2 4 6 9 12 13; 2 4 7 8 9 10; 2 4 7 8 11 12; "
     "2 4 7 10 12 13; 2 4 8 10 11 13; 2 5 6 7 9 10; 2 5 6 7 11 12; 2 5 6 10 11 13; 2 5 7 9 11 13; "
     "2 5 8 9 12 13; 2 6 9 10 11 12; 3 4 6 7 9 10; 3 4 6 7 11 12; 3 4 6 10 11 13; 3 4 7 9 11 13; "
     "3 4 8 9 12 13; 3 5 6 9 12 13; 3 5 7 8 9 10; 3 5 7 8 11 12; 3 5 8 10 11 13; 3 6 7 10 12 13; "
     "3 8 9 10 11 12; 4 5 6 7 8 13; 4 5 6 8 9 11; 4 5 6 8 10 12; 4 5 9 10 11 12; 5 7 8 10 12 13; "
     "6 7 8 9 11 13",
     ""},
};

void GeneraRidotti35Cercate(std::vector<TabellaGenerata>& uscita) {
  for (const Trovata& t : trovate) {
    Righe righe = Elenco(t.testa);
    Righe corpo = Elenco(t.corpo);
    OrdinaLessico(corpo);
    Accoda(righe, corpo);
    Accoda(righe, Elenco(t.coda));
    uscita.push_back(Tabella(t.codice, Stringhe(righe, true)));
  }
}

const bool registrata = RegistraFamiglia("sei-4e5-cercate", &GeneraRidotti35Cercate);

}  // namespace
