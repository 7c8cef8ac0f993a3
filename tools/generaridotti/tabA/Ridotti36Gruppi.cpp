// Six-number tables with guarantee 3 out of 5 split into two groups whose
// rows cover every three of their group: the 42-position table carries the
// 22-position base design through its map and the 3 if 3 rows for 20 on the
// positions of its other group; the 34-position table the 3 if 3 rows for 16
// on 1 to 16, relabelled so that they open with the given rows, then the
// 18-number design from 16.
#include "Comune.h"
#include "TreSeTreVenti.h"

namespace {

using namespace tabA;

void GeneraRidotti36Gruppi(std::vector<TabellaGenerata>& uscita) {
  // Base design: the greedy packing of 6-sets of 1..22 meeting in at most two.
  const Righe base = ImpaccamentoGoloso(1, 22, 6, 2);
  Righe righe = Immagine(base, Elenco("1 2 8 9 23 31 10 33 36 39 21 15 19 34 11 35 38 25 28 40 37 18").front());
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
      "2 4 5 7 9 15; 2 4 5 8 14 16; 2 4 5 10 11 12; 2 7 8 12 13 15; 2 7 9 11 12 14; 2 9 10 11 13 16; "
      "3 4 7 8 12 16; 3 4 8 10 13 14; 3 4 9 10 11 15; 3 5 6 12 13 16; 3 5 7 11 14 16; 3 5 8 10 12 15; "
      "4 6 7 8 11 13; 4 6 8 10 11 16; 4 6 9 12 14 15; 5 9 10 12 14 16; 5 11 12 13 14 15; 6 7 8 11 14 15; "
      "6 9 10 12 13 15; 7 8 9 13 14 16");
  OrdinaLessico(trentaquattro);
  Accoda(trentaquattro, DisegnoDiciottoDa(16));
  uscita.push_back(Tabella("O6N34F0G35V01", Stringhe(trentaquattro, true)));
}

const bool registrata = RegistraFamiglia("sei-3su5-gruppi", &GeneraRidotti36Gruppi);

}  // namespace
