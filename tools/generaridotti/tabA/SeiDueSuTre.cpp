// Six-number tables with guarantee 2 out of 3 ("O6NxxF0G23V01"): two groups
// of indices, every pair inside a group in some row.
#include "Comune.h"

namespace {

using namespace tabA;

void GeneraSeiDueSuTre(std::vector<TabellaGenerata>& uscita) {
  const std::vector<TabellaGenerata> scritte = {
      {"O6N11F0G23V01", {"1 2 7 8 9 10", "2 3 4 5 6 11"}},
      {"O6N12F0G23V01", {"1 3 5 9 1012", "2 4 6 7 8 11"}},
      {"O6N13F0G23V01", {"1 2 4 5 7 12", "1 4 6 7 8 10", "1 6 7 8 1012", "2 3 5 9 1113"}},
      {"O6N14F0G23V01", {"1 3 7 9 1112", "1 4 5 6 7 11", "2 4 8 101314", "3 5 6 9 1112"}},
      {"O6N15F0G23V01", {"1 2 6 8 9 10", "1 3 6 7 9 15", "2 3 7 8 1015", "4 5 11121314"}},
      {"O6N16F0G23V01", {"1 2 3 6 7 9 ", "1 3 7 8 9 15", "1 3 7 9 1216", "2 6 8 121516", "4 5 10111314"}},
  };
  uscita.insert(uscita.end(), scritte.begin(), scritte.end());
  // Two rows that together hold all nine: of any three indices two share one.
  uscita.push_back(Tabella("O6N09F0G23V01", Stringhe(Elenco("1 2 3 4 5 6; 4 5 6 7 8 9"), true)));
}

const bool registrata = RegistraFamiglia("sei-2su3", &GeneraSeiDueSuTre);

}  // namespace
