// Six-number tables with guarantee 2 if 5 ("O6NxxF0G25V01"): four groups of
// positions, every pair inside a group in some row.
#include "Comune.h"

namespace {

using namespace tabA;

void GeneraSeiDueSeCinque(std::vector<TabellaGenerata>& uscita) {
  const std::vector<TabellaGenerata> scritte = {
      {"O6N12F0G25V01", {"1 3 4 7 8 10", "2 3 4 5 6 9 "}},
      {"O6N13F0G25V01", {"1 4 7 8 1011", "2 3 4 5 6 9 "}},
      {"O6N14F0G25V01", {"1 7 8 101112", "2 3 4 5 6 9 "}},
      {"O6N24F0G25V01", {"1 4 9 101524", "2 3 5 131620", "6 7 11141819", "8 1217212223"}},
      {"O6N48F0G25V01",
       {"1 2 3 8 9 10", "1 4 5 8 1112", "1 6 7 8 1314", "2 4 6 9 1113", "2 5 7 9 1214", "3 4 7 101114",
        "3 5 6 101213", "152225304147", "152336374145", "162426313539", "163134384046", "171820284448",
        "171921283242", "172728293343", "181921294348", "182732334248", "192021273344", "202932424344",
        "222325303747", "222530364547", "242634353839", "242635394046"}},
  };
  uscita.insert(uscita.end(), scritte.begin(), scritte.end());
}

const bool registrata = RegistraFamiglia("sei-2se5", &GeneraSeiDueSeCinque);

}  // namespace
