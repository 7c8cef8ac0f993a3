// The 2 out of 3 table for 48 ("O6N48F0G23V01"): two groups of 22 and 26.
// Its first five rows are given and all hold index 1; their other indices
// make up the 22-group, so that group needs a 19-row pair cover that keeps
// those five rows. The 26-group takes the 2 out of 2 table for 26.
#include <stdexcept>

#include "Comune.h"

namespace {

using namespace tabA;

// Found by a tabu search on the uncovered pairs with the five given rows held
// fixed (seed 1), written in the table's own indices.
const char* const kGruppoVentidue =
    "1 2 10 14 39 42; 1 3 7 13 18 47; 1 3 15 22 44 48; 1 7 9 11 15 42; 1 32 36 38 40 46; 2 3 9 10 "
    "44 47;"
    "2 7 10 22 38 48; 2 10 11 15 36 46; 2 10 13 18 32 40; 3 7 14 36 44 46; 3 7 15 38 39 44; 3 11 "
    "32 40 42 44;"
    "7 14 15 32 40 47; 9 11 14 38 39 47; 9 13 18 36 39 46; 9 22 32 39 40 48; 11 13 14 18 22 48;"
    "13 15 18 38 42 44; 22 36 42 46 47 48";

void GeneraDueSuTreQuarantotto(std::vector<TabellaGenerata>& uscita) {
  Righe righe = Elenco(kGruppoVentidue);
  std::vector<bool> nelPrimo(49, false);
  for (const Riga& r : righe)
    for (int x : r) nelPrimo[static_cast<size_t>(x)] = true;
  Riga altro;
  for (int x = 1; x <= 48; ++x)
    if (!nelPrimo[static_cast<size_t>(x)]) altro.push_back(x);
  if (altro.size() != 26 || righe.size() != 19)
    throw std::logic_error("2 su 3 per 48: gruppi sbagliati");
  Accoda(righe, Immagine(DueSuDue(26), altro));
  for (Riga& r : righe) r = Ordinata(r);
  OrdinaLessico(righe);
  if (SenzaDoppioni(righe).size() != righe.size())
    throw std::logic_error("2 su 3 per 48: righe doppie");
  uscita.push_back(Tabella("O6N48F0G23V01", Stringhe(righe, true)));
}

const bool registrata = RegistraFamiglia("sei-2su3-48", &GeneraDueSuTreQuarantotto);

}  // namespace
