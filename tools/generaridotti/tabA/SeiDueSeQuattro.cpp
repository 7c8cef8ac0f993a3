// Six-number tables with guarantee 2 if 4 ("O6NxxF0G24V01"): three groups of
// positions, every pair inside a group in some row.
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <stdexcept>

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
  // Group sizes of the tables for 14 to 48 positions.
  const std::map<int, std::vector<int>> dimensioni = {
      {14, {6, 6, 2}},    {15, {6, 6, 3}},    {16, {6, 6, 4}},    {17, {6, 6, 5}},
      {18, {6, 6, 6}},    {19, {7, 6, 6}},    {20, {8, 6, 6}},    {21, {9, 6, 6}},
      {22, {10, 6, 6}},   {23, {9, 9, 5}},    {24, {9, 9, 6}},    {25, {10, 9, 6}},
      {26, {9, 9, 8}},    {27, {9, 9, 9}},    {28, {10, 9, 9}},   {29, {10, 10, 9}},
      {30, {12, 9, 9}},   {31, {12, 10, 9}},  {32, {14, 9, 9}},   {33, {14, 10, 9}},
      {34, {14, 10, 10}}, {35, {14, 12, 9}},  {36, {14, 12, 10}}, {37, {14, 14, 9}},
      {38, {14, 14, 10}}, {39, {14, 14, 11}}, {40, {14, 14, 12}}, {41, {14, 14, 13}},
      {42, {14, 14, 14}}, {43, {15, 14, 14}}, {44, {16, 14, 14}}, {45, {17, 14, 14}},
      {46, {18, 14, 14}}, {47, {18, 15, 14}}, {48, {18, 16, 14}}};
  // No row stands in two tables of the family: a seed that repeats a row is skipped.
  std::set<Riga> viste;
  for (const TabellaGenerata& t : scritte)
    for (const Riga& r : DaStringhe(t.righe)) viste.insert(r);
  for (const auto& [n, d] : dimensioni) {
    const std::vector<char> seconda = {0, 0, static_cast<char>(n == 26)};
    Righe righe;
    for (uint64_t seme = static_cast<uint64_t>(n) * 100;; ++seme) {
      righe = TabellaAGruppi(n, d, seconda, seme);
      bool nuove = SenzaDoppioni(righe).size() == righe.size();
      for (const Riga& r : righe) nuove = nuove && !viste.count(r);
      if (nuove) break;
    }
    viste.insert(righe.begin(), righe.end());
    char codice[16];
    std::snprintf(codice, sizeof codice, "O6N%02dF0G24V01", n);
    uscita.push_back(Tabella(codice, Stringhe(righe, true)));
  }
}

const bool registrata = RegistraFamiglia("sei-2se4", &GeneraSeiDueSeQuattro);

}  // namespace
