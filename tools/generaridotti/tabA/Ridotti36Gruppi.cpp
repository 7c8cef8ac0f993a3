// Six-number tables with guarantee 3 out of 5 split into two groups whose
// rows cover every three of their group: the 42-position table carries the
// 22-position base design through its map and the 3 if 3 rows for 20 on the
// positions of its other group.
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
}

const bool registrata = RegistraFamiglia("sei-3su5-gruppi", &GeneraRidotti36Gruppi);

}  // namespace
