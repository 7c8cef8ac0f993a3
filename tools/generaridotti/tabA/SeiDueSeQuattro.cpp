// Six-number tables with guarantee 2 if 4 ("O6NxxF0G24V01"): three groups of
// positions, every pair inside a group in some row.
#include "Comune.h"

namespace {

using namespace tabA;

void GeneraSeiDueSeQuattro(std::vector<TabellaGenerata>& uscita) {
  const std::vector<TabellaGenerata> scritte = {
      {"O6N09F0G24V01", {"1 2 4 5 7 8 ", "1 3 4 5 6 7 "}},
      {"O6N10F0G24V01", {"1 2 3 7 8 9 ", "3 4 5 6 7 8 "}},
      {"O6N11F0G24V01", {"1 2 5 9 1011", "1 3 4 7 8 11"}},
      {"O6N12F0G24V01", {"2 3 6 7 1112", "4 5 6 8 9 10"}},
      {"O6N13F0G24V01", {"1 5 7 9 1112", "2 3 6 8 1013"}},
  };
  uscita.insert(uscita.end(), scritte.begin(), scritte.end());
}

const bool registrata = RegistraFamiglia("sei-2se4", &GeneraSeiDueSeQuattro);

}  // namespace
