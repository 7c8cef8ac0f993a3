// Six-number tables with guarantee 2 if 5 ("O6NxxF0G25V01"): four groups of
// positions, every pair inside a group in some row.
#include <cstdio>
#include <map>
#include <stdexcept>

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
       {"1 2 3 8 9 10", "1 4 5 8 1112", "1 6 7 8 1314", "2 4 6 9 1113", "2 5 7 9 1214",
        "3 4 7 101114", "3 5 6 101213", "152225304147", "152336374145", "162426313539",
        "163134384046", "171820284448", "171921283242", "172728293343", "181921294348",
        "182732334248", "192021273344", "202932424344", "222325303747", "222530364547",
        "242634353839", "242635394046"}},
  };
  uscita.insert(uscita.end(), scritte.begin(), scritte.end());
  struct Linea {
    std::vector<int> dimensioni;  // largest first, groups of one last
    Riga soli;                    // positions in no row
    bool secondaForma;            // a group of eight as T with U and D with each
  };
  const std::map<int, Linea> linee = {
      {15, {{6, 6, 2, 1}, {15}, false}}, {16, {{6, 6, 3, 1}, {16}, false}},
      {17, {{6, 6, 4, 1}, {16}, false}}, {18, {{6, 6, 5, 1}, {17}, false}},
      {19, {{6, 6, 6, 1}, {19}, false}}, {20, {{6, 6, 6, 2}, {}, false}},
      {21, {{6, 6, 6, 3}, {}, false}},   {22, {{6, 6, 6, 4}, {}, false}},
      {23, {{6, 6, 6, 5}, {}, false}},   {25, {{7, 6, 6, 6}, {}, false}},
      {26, {{8, 6, 6, 6}, {}, false}},   {27, {{9, 6, 6, 6}, {}, false}},
      {28, {{10, 6, 6, 6}, {}, false}},  {29, {{9, 8, 6, 6}, {}, true}},
      {30, {{9, 9, 6, 6}, {}, false}},   {31, {{10, 9, 6, 6}, {}, false}},
      {32, {{9, 9, 8, 6}, {}, true}},    {33, {{9, 9, 9, 6}, {}, false}},
      {34, {{10, 9, 9, 6}, {}, false}},  {35, {{9, 9, 9, 8}, {}, true}},
      {36, {{9, 9, 9, 9}, {}, false}},   {37, {{10, 9, 9, 9}, {}, false}},
      {38, {{10, 10, 9, 9}, {}, false}}, {39, {{12, 9, 9, 9}, {}, false}},
      {40, {{13, 9, 9, 9}, {}, false}},  {41, {{14, 9, 9, 9}, {}, false}},
      {42, {{14, 10, 9, 9}, {}, false}}, {43, {{14, 14, 9, 6}, {}, false}},
      {44, {{14, 12, 9, 9}, {}, false}}, {45, {{14, 14, 9, 8}, {}, true}},
      {46, {{14, 14, 9, 9}, {}, false}}, {47, {{14, 14, 10, 9}, {}, false}}};
  for (const auto& [n, l] : linee) {
    std::vector<char> seconda;
    for (int d : l.dimensioni) seconda.push_back(l.secondaForma && d == 8);
    Righe righe =
        TabellaAGruppi(n, l.dimensioni, seconda, static_cast<uint64_t>(n) * 100 + 5, l.soli);
    if (SenzaDoppioni(righe).size() != righe.size()) throw std::logic_error("2 se 5: righe doppie");
    char codice[16];
    std::snprintf(codice, sizeof codice, "O6N%02dF0G25V01", n);
    uscita.push_back(Tabella(codice, Stringhe(righe, true)));
  }
}

const bool registrata = RegistraFamiglia("sei-2se5", &GeneraSeiDueSeCinque);

}  // namespace
