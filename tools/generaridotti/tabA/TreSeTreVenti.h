// The 3 if 3 rows for 20 positions: a covering found by search, stored as
// data because the 42-position 3 out of 5 table carries it on one of its
// groups. Seeded weighted local search (seed 1: every three of 1..20 in some
// row, weights grow on the sets left out), then relabelled so that the
// 42-position table's group opens and closes with its stated rows; every row
// is needed.
#pragma once

namespace tabA {

inline const char* RigheTreSeTreVenti() {
  return "1 2 3 4 7 10; 1 2 5 7 13 20; 1 2 5 9 12 14; 1 2 6 12 13 15; 1 2 7 8 16 19; 1 2 7 11 17 18; "
         "1 3 5 6 16 18; 1 3 8 9 18 20; 1 3 11 12 15 19; 1 3 13 14 16 17; 1 4 5 6 8 17; 1 4 8 11 13 14; "
         "1 4 9 17 19 20; 1 4 12 15 16 18; 1 5 6 9 15 20; 1 5 6 10 11 19; 1 6 7 12 14 20; 1 7 9 13 14 15; "
         "1 8 10 12 15 17; 1 9 10 11 16 20; 1 10 13 14 18 19; 2 3 5 6 8 11; 2 3 8 13 15 18; 2 3 9 12 16 17; "
         "2 3 11 14 19 20; 2 4 5 6 18 19; 2 4 8 9 11 12; 2 4 13 15 17 19; 2 4 14 16 18 20; 2 5 6 7 14 15; "
         "2 5 6 10 16 17; 2 6 9 13 14 20; 2 7 9 12 15 20; 2 8 10 14 17 20; 2 9 10 12 18 19; 2 10 11 13 15 16; "
         "3 4 5 10 14 15; 3 4 6 9 10 14; 3 4 8 10 16 19; 3 4 10 11 17 18; 3 4 10 12 13 20; 3 5 6 12 17 19; "
         "3 5 7 11 16 20; 3 5 9 11 13 19; 3 6 7 8 13 17; 3 6 15 16 17 20; 3 7 8 12 14 18; 3 7 9 15 18 19; "
         "4 5 6 11 12 16; 4 5 7 8 18 20; 4 5 9 13 16 18; 4 6 7 11 13 19; 4 6 8 11 15 20; 4 7 9 15 16 17; "
         "4 7 12 14 17 19; 5 6 7 9 12 13; 5 6 8 10 12 18; 5 7 10 17 19 20; 5 8 9 10 13 17; 5 8 14 15 16 19; "
         "5 11 14 15 17 18; 5 12 13 14 15 20; 6 7 10 13 16 18; 6 8 9 14 16 19; 6 9 11 14 17 18; 6 10 15 18 19 20; "
         "7 8 9 10 11 15; 7 10 11 12 14 16; 8 11 16 17 18 19; 8 12 13 16 19 20; 11 12 13 17 18 20";
}

}  // namespace tabA
