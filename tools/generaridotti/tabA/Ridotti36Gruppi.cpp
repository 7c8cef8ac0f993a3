// Six-number tables with guarantee 3 out of 5 split into two groups whose
// rows cover every three of their group: the 42-position table carries the
// 22-position base design through its map and the 3 if 3 rows for 20 on the
// positions of its other group; the 34-position table the 3 if 3 rows for 16
// on 1 to 16, relabelled so that they open with the given rows, then the
// 18-number design from 16; the 31-position table two groups whose rows
// miss one three each, both held by the one row across the groups.
#include "Comune.h"
#include "TreSeTreVenti.h"

namespace {

using namespace tabA;

void GeneraRidotti36Gruppi(std::vector<TabellaGenerata>& uscita) {
  // Base design: the greedy packing of 6-sets of 1..22 meeting in at most two.
  const Righe base = ImpaccamentoGoloso(1, 22, 6, 2);
  Righe righe = Immagine(
      base, Elenco("1 2 8 9 23 31 10 33 36 39 21 15 19 34 11 35 38 25 28 40 37 18").front());
  // The 20-position group, in ascending order of its positions.
  const Riga gruppo = Elenco("3 4 5 6 7 12 13 14 16 17 20 22 24 26 27 29 30 32 41 42").front();
  Accoda(righe, Immagine(Elenco(RigheTreSeTreVenti()), gruppo));
  OrdinaLessico(righe);
  uscita.push_back(Tabella("O6N42F0G35V01", Stringhe(righe, true)));

  // The 38 rows of the 3 if 3 table for 16 through a relabelling of 1..16.
  Righe trentaquattro = Elenco(
      "1 2 3 4 5 6; 1 2 6 9 13 14; 1 2 7 8 9 10; 1 2 11 12 15 16; 1 3 7 10 15 16; 1 3 7 11 13 15; "
      "1 3 8 9 12 14; 1 4 7 10 11 14; 1 4 8 9 15 16; 1 4 12 13 15 16; 1 5 6 7 10 12; 1 5 6 8 9 11; "
      "1 5 6 14 15 16; 1 5 7 8 10 13; 2 3 4 5 9 13; 2 3 6 7 9 16; 2 3 6 8 11 12; 2 3 6 10 14 15; "
      "2 4 5 7 9 15; 2 4 5 8 14 16; 2 4 5 10 11 12; 2 7 8 12 13 15; 2 7 9 11 12 14; 2 9 10 11 13 "
      "16; "
      "3 4 7 8 12 16; 3 4 8 10 13 14; 3 4 9 10 11 15; 3 5 6 12 13 16; 3 5 7 11 14 16; 3 5 8 10 12 "
      "15; "
      "4 6 7 8 11 13; 4 6 8 10 11 16; 4 6 9 12 14 15; 5 9 10 12 14 16; 5 11 12 13 14 15; 6 7 8 11 "
      "14 15; "
      "6 9 10 12 13 15; 7 8 9 13 14 16");
  OrdinaLessico(trentaquattro);
  Accoda(trentaquattro, DisegnoDiciottoDa(16));
  uscita.push_back(Tabella("O6N34F0G35V01", Stringhe(trentaquattro, true)));

  // 31: group 1..17, every three in a row but 4 5 9, which no row holds
  // (seeded weighted local search, seed 1, with its given first rows);
  // group 18..31, the 3 if 3 rows for 14 without the row that alone held one
  // three, relabelled so that this three is 20 21 23 and the last row
  // 22 27 28 29 30 31; and the row across the groups.
  Righe trentuno = Elenco(
      "1 2 3 4 5 7; 1 2 3 6 8 9; 1 2 3 10 11 12; 1 2 3 13 15 17; 1 2 3 14 16 17; 1 3 7 8 10 17; "
      "1 4 6 10 13 16; 1 4 8 11 14 17; 1 4 9 12 15 16; 1 5 6 11 15 16; 1 5 7 8 15 16; 1 5 8 10 12 "
      "13; "
      "1 5 9 13 14 17; 1 6 7 12 14 17; 1 7 9 10 11 13; 1 10 11 12 14 15; 2 4 6 7 15 17; 2 4 8 10 "
      "11 16; "
      "2 4 9 12 13 14; 2 5 6 11 13 14; 2 5 8 12 15 17; 2 5 9 10 13 16; 2 6 7 8 13 14; 2 6 7 10 12 "
      "16; "
      "2 7 9 11 15 17; 2 10 14 15 16 17; 3 4 6 9 14 16; 3 4 8 11 13 15; 3 4 9 10 12 17; 3 5 6 10 "
      "11 17; "
      "3 5 8 9 13 15; 3 5 8 12 14 16; 3 6 7 12 13 15; 3 7 9 11 14 16; 3 10 13 14 15 16; 4 5 6 8 11 "
      "12; "
      "4 5 7 10 14 15; 4 5 7 13 16 17; 4 7 8 9 11 12; 5 6 7 9 11 12; 6 8 9 10 14 15; 6 8 9 13 16 "
      "17; "
      "10 11 12 13 16 17");
  Accoda(trentuno,
         Elenco("18 19 20 22 24 29; 18 19 21 25 29 30; 18 19 23 26 29 31; 18 19 26 27 28 29; 18 20 "
                "21 26 27 30; "
                "18 20 23 25 28 31; 18 21 22 25 28 30; 18 21 23 24 30 31; 18 22 23 26 27 31; 18 24 "
                "25 26 27 28; "
                "19 20 21 22 26 28; 19 20 22 23 27 31; 19 20 22 25 28 30; 19 20 25 26 30 31; 19 21 "
                "23 27 28 29; "
                "19 21 24 26 28 31; 19 23 24 25 27 30; 20 21 24 25 29 31; 20 23 24 26 29 30; 20 24 "
                "25 27 28 29; "
                "21 22 23 25 26 29; 21 22 24 25 27 31; 22 23 24 26 28 30; 22 27 28 29 30 31"));
  trentuno.push_back({4, 5, 9, 20, 21, 23});
  OrdinaLessico(trentuno);
  uscita.push_back(Tabella("O6N31F0G35V01", Stringhe(trentuno, true)));
}

const bool registrata = RegistraFamiglia("sei-3su5-gruppi", &GeneraRidotti36Gruppi);

}  // namespace
