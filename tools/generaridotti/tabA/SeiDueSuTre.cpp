// Six-number tables with guarantee 2 out of 3 ("O6NxxF0G23V01"): two groups
// of indices, every pair inside a group in some row.
#include <cstdio>
#include <stdexcept>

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
      {"O6N16F0G23V01",
       {"1 2 3 6 7 9 ", "1 3 7 8 9 15", "1 3 7 9 1216", "2 6 8 121516", "4 5 10111314"}},
  };
  uscita.insert(uscita.end(), scritte.begin(), scritte.end());
  // Two groups, each with the 2 out of 2 table of its size; a group of eight
  // takes three rows that cover its pairs.
  const std::vector<std::pair<int, int>> gruppi = {
      {9, 8},   {9, 9},   {10, 9},  {10, 10}, {12, 9},  {13, 9},  {14, 9},  {14, 10},
      {14, 11}, {14, 12}, {14, 13}, {14, 14}, {15, 14}, {16, 14}, {17, 14}, {18, 14},
      {19, 14}, {18, 16}, {21, 14}, {18, 18}, {19, 18}, {20, 18}, {21, 18}, {22, 18},
      {23, 18}, {24, 18}, {25, 18}, {26, 18}, {31, 14}, {26, 20}, {26, 21}};
  for (const auto& [a, b] : gruppi) {
    Righe righe = DueSuDue(a);
    if (b == 8)
      Accoda(righe, Aggiungi(Elenco("1 2 3 4 5 6; 1 2 3 4 7 8; 5 6 7 8 1 2"), a));
    else
      Accoda(righe, Aggiungi(DueSuDue(b), a));
    for (Riga& r : righe) r = Ordinata(r);
    OrdinaLessico(righe);
    if (SenzaDoppioni(righe).size() != righe.size()) throw std::logic_error("2 su 3: righe doppie");
    char codice[16];
    std::snprintf(codice, sizeof codice, "O6N%02dF0G23V01", a + b);
    uscita.push_back(Tabella(codice, Stringhe(righe, true)));
  }
  // Two rows that together hold all nine: of any three indices two share one.
  uscita.push_back(Tabella("O6N09F0G23V01", Stringhe(Elenco("1 2 3 4 5 6; 4 5 6 7 8 9"), true)));
}

const bool registrata = RegistraFamiglia("sei-2su3", &GeneraSeiDueSuTre);

}  // namespace
