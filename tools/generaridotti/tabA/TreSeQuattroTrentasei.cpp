// The 3 if 4 table for 36 positions: three groups of twelve in a cycle (1-12,
// 13-24, 25-36, the first following the third). Each group splits into the
// pairs 1 10, 2 9, 3 7, 4 12, 5 8, 6 11 (plus 12 and plus 24 in the second
// and third group); every row is a block of four positions of one group with
// one pair of the next. Adding 12 to every position (37-48 counting as 1-12)
// maps the table onto itself, so the 73 rows of the first group give the
// whole. With each pair of the second group but 14 21 stand twelve blocks
// holding every two positions of 1-12 together; with 14 21 stand thirteen
// holding every two but 1 and 10. The blocks also hold every three positions
// of 1-12 that contain no pair, which serves the sets of four with three in
// one group and one in the group before it.
//
// The 73 blocks were found by a seeded annealing over such blocks (xorshift
// seed 907; cost: pairs missing from a pair's blocks, three-sets without a
// pair in no block, sets of two pairs with no three in a block, blocks that
// would move the table's first four rows or its last row; those rows and the
// block 3 4 9 10 with 14 21 and with 18 23 kept fixed). Stored as found.
#include <stdexcept>

#include "Comune.h"

namespace {

using namespace tabA;

// Blocks of 1-12 with their pair of 13-24.
const char* const primoGruppo =
    "1 2 3 5 14 21; 1 2 4 8 18 23; 1 2 5 7 16 24; 1 2 5 9 13 22; 1 2 6 11 17 20; 1 2 10 12 15 19; "
    "1 3 4 12 13 22; 1 3 6 7 15 19; 1 3 7 11 14 21; 1 3 7 12 18 23; 1 3 8 9 17 20; 1 3 10 11 16 "
    "24; "
    "1 4 5 11 15 19; 1 4 6 9 16 24; 1 4 7 10 17 20; 1 4 9 12 14 21; 1 5 6 12 17 20; 1 5 8 10 13 "
    "22; "
    "1 5 9 11 18 23; 1 6 7 11 13 22; 1 6 8 9 14 21; 1 6 10 11 18 23; 1 7 8 9 15 19; 1 8 11 12 16 "
    "24; "
    "2 3 4 12 16 24; 2 3 5 8 15 19; 2 3 5 10 17 20; 2 3 6 12 14 21; 2 3 7 8 13 22; 2 3 8 11 18 23; "
    "2 4 5 9 17 20; 2 4 6 9 15 19; 2 4 7 8 14 21; 2 4 10 11 13 22; 2 5 6 11 16 24; 2 5 10 12 18 "
    "23; "
    "2 6 7 9 18 23; 2 6 7 10 14 21; 2 6 8 12 13 22; 2 7 8 12 17 20; 2 7 10 11 15 19; 2 8 9 10 16 "
    "24; "
    "2 9 11 12 14 21; 3 4 5 6 18 23; 3 4 8 10 15 19; 3 4 9 10 14 21; 3 4 9 10 18 23; "
    "3 4 11 12 17 20; 3 5 9 12 16 24; 3 5 11 12 13 22; 3 6 7 8 16 24; 3 6 7 9 17 20; 3 6 9 10 13 "
    "22; "
    "3 8 10 12 14 21; 3 9 11 12 15 19; 4 5 6 7 13 22; 4 5 6 11 14 21; 4 5 7 12 15 19; "
    "4 5 8 10 16 24; 4 6 8 10 17 20; 4 7 9 11 16 24; 4 7 11 12 18 23; 4 8 9 11 13 22; "
    "5 6 9 10 15 19; 5 7 8 10 18 23; 5 7 8 11 17 20; 5 7 9 12 14 21; 5 8 10 11 14 21; "
    "6 7 10 12 16 24; 6 8 9 12 18 23; 6 8 11 12 15 19; 7 9 10 12 13 22; 9 10 11 12 17 20";

void GeneraTreSeQuattroTrentasei(std::vector<TabellaGenerata>& uscita) {
  const Righe base = Elenco(primoGruppo);
  if (base.size() != 73) throw std::logic_error("3 se 4 per 36: righe del primo gruppo");
  Righe righe;
  for (int giro = 0; giro < 3; ++giro)
    for (const Riga& r : base) {
      Riga n;
      for (int x : r) n.push_back((x - 1 + 12 * giro) % 36 + 1);
      righe.push_back(Ordinata(n));
    }
  OrdinaLessico(righe);
  if (SenzaDoppioni(righe).size() != 219) throw std::logic_error("3 se 4 per 36: righe doppie");
  uscita.push_back(Tabella("O6N36F0G34V01", Stringhe(righe, true)));
}

const bool registrata = RegistraFamiglia("sei-3se4-trentasei", &GeneraTreSeQuattroTrentasei);

}  // namespace
