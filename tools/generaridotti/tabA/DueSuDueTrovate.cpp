// 2 out of 2 tables for the larger counts whose rows no rule gives: found by
// searches under a cyclic group (the rows are the images of a few base rows
// under a shift of the point orbits, plus a few single rows), kept here as
// data. Each table is checked again while generating: stated count, six
// different indices per row, no row twice, every pair covered.
#include <cstdio>
#include <map>
#include <set>
#include <stdexcept>

#include "../tabC/Famiglie.h"
#include "Comune.h"

namespace {

using namespace tabA;

struct Trovata {
  int righe;
  const char* dati;
};

// N -> stated row count and the rows found. Points are i + n*j (i in Z_n, j
// an orbit) plus fixed points after them; the search was simulated annealing
// on the uncovered pairs, moving one point of a base row at a time.
const std::map<int, Trovata>& Trovate() {
  static const std::map<int, Trovata> t = {
      // Z_5 on seven orbits plus one fixed point: nine base rows, two single rows (seed 1).
      {36,
       {47,
        "1 2 8 10 11 32; 1 3 16 24 25 26; 1 4 17 21 23 24; 1 4 19 22 23 29; 1 5 7 9 15 31; 1 6 13 "
        "30 34 36;"
        "1 12 14 17 18 34; 1 20 27 28 33 35; 2 3 5 22 23 25; 2 3 6 9 12 33; 2 4 17 21 25 27; 2 5 "
        "20 23 24 30;"
        "2 7 14 26 35 36; 2 13 15 18 19 35; 2 16 28 29 31 34; 3 4 7 10 13 34; 3 5 18 21 22 28; 3 8 "
        "15 27 31 36;"
        "3 11 14 19 20 31; 3 17 29 30 32 35; 4 5 6 8 14 35; 4 9 11 28 32 36; 4 12 15 16 20 32; 4 "
        "18 26 30 31 33;"
        "5 10 12 29 33 36; 5 11 13 16 17 33; 5 19 26 27 32 34; 6 7 17 19 24 28; 6 10 16 18 23 27;"
        "6 11 15 21 26 29; 6 13 20 21 34 36; 6 13 22 25 31 32; 7 8 18 20 25 29; 7 11 12 22 27 30;"
        "7 14 16 22 35 36; 7 14 21 23 32 33; 8 9 16 19 21 30; 8 12 13 23 26 28; 8 15 17 23 31 36;"
        "8 15 22 24 33 34; 9 10 17 20 22 26; 9 11 18 24 32 36; 9 11 23 25 34 35; 9 13 14 24 27 29;"
        "10 12 19 25 33 36; 10 12 21 24 31 35; 10 14 15 25 28 30"}},
      // Z_37 on all points: the shifts of 1 35 25 29 17 24 (its 30 differences all different), then
      // thirteen rows for the pairs of the six missing differences (annealing, seed 1004).
      {37,
       {50,
        "1 2 6 12 15 31; 1 3 5 18 20 22; 1 4 20 27 28 32; 1 5 11 14 30 37; 1 7 10 26 33 34; 1 8 9 "
        "13 19 22;"
        "1 14 16 21 23 36; 1 17 24 25 29 35; 2 3 7 13 16 32; 2 4 7 22 24 37; 2 4 17 19 34 36; 2 5 "
        "21 28 29 33;"
        "2 8 11 27 34 35; 2 9 10 14 20 23; 2 18 25 26 30 36; 3 4 8 14 17 33; 3 6 8 10 23 25; 3 6 "
        "22 29 30 34;"
        "3 9 12 28 35 36; 3 10 11 15 21 24; 3 19 26 27 31 37; 4 5 9 15 18 34; 4 6 19 21 26 28; 4 7 "
        "23 30 31 35;"
        "4 10 13 29 36 37; 4 11 12 16 22 25; 5 6 10 16 19 35; 5 7 9 25 27 29; 5 8 24 31 32 36; 5 "
        "12 13 17 23 26;"
        "6 7 11 17 20 36; 6 9 25 32 33 37; 6 13 14 18 24 27; 7 8 12 18 21 37; 7 14 15 19 25 28;"
        "8 11 13 28 30 33; 8 15 16 20 26 29; 9 11 24 26 29 31; 9 16 17 21 27 30; 10 12 15 27 30 32;"
        "10 17 18 22 28 31; 11 18 19 23 29 32; 12 14 17 29 32 34; 12 19 20 24 30 33; 13 15 17 20 "
        "35 37;"
        "13 20 21 25 31 34; 14 16 18 31 33 35; 14 21 22 26 32 35; 15 22 23 27 33 36; 16 23 24 28 "
        "34 37"}},
  };
  return t;
}

void Controlla(int v, const Righe& righe, int quante) {
  if (static_cast<int>(righe.size()) != quante) throw std::logic_error("2 su 2 trovata: conteggio");
  std::set<std::pair<int, int>> coppie;
  for (const Riga& r : righe) {
    if (r.size() != 6 || std::set<int>(r.begin(), r.end()).size() != 6)
      throw std::logic_error("2 su 2 trovata: riga");
    for (int x : r)
      if (x < 1 || x > v) throw std::logic_error("2 su 2 trovata: indice");
    for (int a : r)
      for (int b : r)
        if (a < b) coppie.insert({a, b});
  }
  if (static_cast<int>(coppie.size()) != v * (v - 1) / 2)
    throw std::logic_error("2 su 2 trovata: coppia scoperta");
  if (SenzaDoppioni(righe).size() != righe.size())
    throw std::logic_error("2 su 2 trovata: righe doppie");
}

void GeneraDueSuDueTrovate(std::vector<TabellaGenerata>& uscita) {
  for (const auto& [v, t] : Trovate()) {
    Righe righe = Elenco(t.dati);
    for (Riga& r : righe) r = Ordinata(r);
    OrdinaLessico(righe);
    Controlla(v, righe, t.righe);
    char codice[16];
    std::snprintf(codice, sizeof codice, "O6N%02dF0G22V01", v);
    std::vector<std::string> stringhe = Stringhe(righe, false);
    // The first row of 45 keeps its closing blank, as the other tables' few such rows do.
    if (v == 45 && stringhe.front().size() == 11) stringhe.front() += ' ';
    uscita.push_back(Tabella(codice, stringhe));
  }
  // Later finds sit with the other searches' rows, under their code; the same checks apply.
  for (int v = 35; v <= 46; ++v) {
    char codice[16];
    std::snprintf(codice, sizeof codice, "O6N%02dF0G22V01", v);
    Righe righe = tabc::RigheTrovateNuove(codice);
    if (righe.empty()) righe = tabc::SeiRisolubili(v);
    if (righe.empty() || Trovate().count(v)) continue;
    for (Riga& r : righe) r = Ordinata(r);
    OrdinaLessico(righe);
    Controlla(v, righe, static_cast<int>(righe.size()));
    uscita.push_back(Tabella(codice, Stringhe(righe, false)));
  }
}

const bool registrata = RegistraFamiglia("sei-2su2-trovate", &GeneraDueSuDueTrovate);

}  // namespace
