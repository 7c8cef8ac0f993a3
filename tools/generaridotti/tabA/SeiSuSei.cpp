// Six-number tables with guarantees out of 6 ("R6NxxF0Gg6V01", and the two
// 2 out of 5 codes that share the first 2 out of 6 tables): the tables as
// written, and tables put together from groups of labels - a triple group
// with every three labels in a row beside a quadruple group with three of
// every four in a row (3 out of 6), or up to five groups with every pair in a
// row (2 out of 6).
#include <cstdio>
#include <map>
#include <set>
#include <stdexcept>

#include "Comune.h"

namespace {

using namespace tabA;

// Three out of six: the 3 if 3 table of the triple group on 1..t, the 3 if 4
// table of the quadruple group on t+1..N.
Righe DueGruppi(int t, int q) {
  auto daTre = [](int v) -> Righe {
    if (v == 6) return Elenco("1 2 3 4 5 6");
    char codice[16];
    std::snprintf(codice, sizeof codice, "O6N%02dF0G33V01", v);
    return RigheScritte(TreSeTreScritte(), codice);
  };
  char codice[16];
  std::snprintf(codice, sizeof codice, "O6N%02dF0G34V01", q);
  Righe righe = daTre(t);
  Accoda(righe, Aggiungi(RigheScritte(TreSeQuattroScritte(), codice), t));
  for (Riga& r : righe) r = Ordinata(r);
  OrdinaLessico(righe);
  return righe;
}

// Two out of six: every pair inside a group in some row. `gruppi` lists the
// labels of each group; a row short of six labels takes the smallest labels
// of the other groups that stand in some row.
Righe GruppiDiCoppie(const Righe& gruppi) {
  std::set<int> inRiga;
  for (const Riga& g : gruppi)
    if (g.size() > 1) inRiga.insert(g.begin(), g.end());
  auto riempi = [&](Riga r, const Riga& gruppo) {
    for (int x : inRiga) {
      if (r.size() >= 6) break;
      if (std::find(gruppo.begin(), gruppo.end(), x) == gruppo.end()) r.push_back(x);
    }
    return Ordinata(r);
  };
  Righe righe;
  for (const Riga& g : gruppi) {
    const size_t v = g.size();
    auto unisci = [&](std::initializer_list<size_t> indici) {
      Riga r;
      for (size_t i : indici) r.push_back(g[i]);
      return r;
    };
    if (v == 1) continue;
    if (v <= 6) {
      righe.push_back(riempi(g, g));
    } else if (v == 7) {
      // Q and p, q, r: Q with p and q, Q with p and r, and p q r filled.
      righe.push_back(Ordinata(unisci({0, 1, 2, 3, 4, 5})));
      righe.push_back(Ordinata(unisci({0, 1, 2, 3, 4, 6})));
      righe.push_back(riempi(unisci({4, 5, 6}), g));
    } else if (v == 8) {
      righe.push_back(Ordinata(unisci({0, 1, 2, 3, 4, 5})));
      righe.push_back(Ordinata(unisci({0, 1, 2, 3, 6, 7})));
      righe.push_back(riempi(unisci({4, 5, 6, 7}), g));
    } else if (v == 9) {
      righe.push_back(Ordinata(unisci({0, 1, 2, 3, 4, 5})));
      righe.push_back(Ordinata(unisci({0, 1, 2, 6, 7, 8})));
      righe.push_back(Ordinata(unisci({3, 4, 5, 6, 7, 8})));
    } else if (v == 10) {
      righe.push_back(Ordinata(unisci({0, 1, 2, 3, 4, 5})));
      righe.push_back(Ordinata(unisci({0, 1, 2, 3, 6, 7})));
      righe.push_back(Ordinata(unisci({0, 1, 2, 3, 8, 9})));
      righe.push_back(Ordinata(unisci({4, 5, 6, 7, 8, 9})));
    } else if (v == 12) {
      Riga mappa(g.begin(), g.end());
      Accoda(
          righe,
          Immagine(Elenco("1 2 3 4 5 6; 1 7 8 9 10 11; 2 3 4 7 8 12; 5 6 9 10 11 12; 2 3 4 9 10 11;"
                          "1 5 6 7 8 12"),
                   mappa));
    } else {
      throw std::logic_error("gruppo di coppie");
    }
  }
  OrdinaLessico(righe);
  if (SenzaDoppioni(righe).size() != righe.size())
    throw std::logic_error("gruppi di coppie: righe doppie");
  return righe;
}

// Groups of the given sizes on the labels in order, after the lone labels.
Righe GruppiConsecutivi(int n, const std::vector<int>& dimensioni, const Riga& soli) {
  Righe gruppi;
  for (int s : soli) gruppi.push_back({s});
  std::vector<int> resto;
  for (int x = 1; x <= n; ++x)
    if (std::find(soli.begin(), soli.end(), x) == soli.end()) resto.push_back(x);
  size_t k = 0;
  for (int d : dimensioni) {
    if (d == 1) continue;
    gruppi.push_back(Riga(resto.begin() + static_cast<long>(k),
                          resto.begin() + static_cast<long>(k + static_cast<size_t>(d))));
    k += static_cast<size_t>(d);
  }
  if (k != resto.size()) throw std::logic_error("gruppi consecutivi");
  return GruppiDiCoppie(gruppi);
}

void GeneraSeiSuSei(std::vector<TabellaGenerata>& uscita) {
  const std::vector<TabellaGenerata> scritte = {
      {"R6N10F0G46V01", {"1 2 3 4 5 6 ", "1 3 4 5 7 8 ", "2 6 7 8 9 10"}},
      {"R6N11F0G46V01",
       {"1 2 7 8 1011", "1 3 4 5 6 9", "2 3 5 6 1011", "2 7 8 9 1011", "3 4 5 6 7 8"}},
      {"R6N10F0G36V01", {"1 2 3 4 6 10", "1 2 5 8 9 10"}},
      {"R6N13F0G36V01", {"1 3 4 6 1113", "2 5 8 9 1012"}},
      {"R6N14F0G36V01", {"1 2 3 6 7 8 ", "1 4 7 8 1114", "2 3 5 6 8 11", "4 9 10121314"}},
      {"O6N10F0G25V01", {"1 2 3 4 5 6 ", "1 2 3 4 7 8 "}},
      {"O6N11F0G25V01", {"1 2 3 4 7 8 ", "2 3 4 5 6 9 "}},
      {"R6N13F0G26V01", {"1 2 3 7 1113", "3 5 6 9 1013"}},
      {"R6N14F0G26V01", {"1 2 4 7 1113", "3 5 6 9 1013"}},
      {"R6N15F0G26V01", {"1 2 4 7 8 11", "3 5 6 9 1013"}},
      {"R6N30F0G26V01",
       {"1 3 4 102127", "2 9 19202425", "5 7 18222829", "6 1316232630", "8 1112141517"}},
      {"R6N31F0G26V01",
       {"1 2 3 4 2731", "1 3 4 102127", "1 3 4 102131", "2 9 19202425", "5 7 18222829",
        "6 1316232630", "8 1112141517"}},
      {"R6N47F0G26V01",
       {"1 2 3 4 5 6 ", "1 2 3 7 8 9 ", "4 5 6 7 8 9 ", "101112131415", "161718192021",
        "162022252729", "162023242628", "171822242526", "171823272829", "192122232528",
        "192124262729", "303132333435", "303132363738", "333435363738", "394041424344",
        "394041454647", "424344454647"}},
      {"R6N08F0G56V01", {"1 2 3 4 5 7 ", "1 2 3 6 7 8 ", "1 2 4 5 6 8 ", "2 3 5 6 7 8 "}},
      {"R6N09F0G56V01",
       {"1 2 3 5 6 8 ", "1 2 4 5 6 9 ", "1 2 5 6 7 9 ", "1 3 4 5 6 7 ", "1 3 5 6 8 9 ",
        "1 4 5 6 7 8 ", "2 3 4 7 8 9 "}},
      {"R6N10F0G56V01",
       {"1 2 3 4 6 8 ", "1 2 3 6 7 9 ", "1 2 4 7 8 10", "1 2 5 8 9 10", "1 3 4 5 7 9 ",
        "1 3 5 6 7 10", "1 4 5 6 8 10", "1 6 7 8 9 10", "2 3 4 5 9 10", "2 3 4 6 9 10",
        "2 3 5 6 7 8 ", "2 4 5 6 7 9 ", "3 4 7 8 9 10", "3 5 6 8 9 10"}},
  };
  uscita.insert(uscita.end(), scritte.begin(), scritte.end());
  auto aggiungi = [&](const char* formato, int n, const Righe& righe) {
    char codice[16];
    std::snprintf(codice, sizeof codice, formato, n);
    uscita.push_back(Tabella(codice, Stringhe(righe, true)));
  };

  // 5 out of 6 for 11: the translates modulo 11 of the two difference sets
  // {0} with the squares and {0} with the other residues; residue r is label
  // r + 1. Every pair then stands in six rows, every label in twelve.
  {
    Righe righe;
    for (const Riga& base : Elenco("0 1 3 4 5 9; 0 2 6 7 8 10"))
      for (int t = 0; t < 11; ++t) {
        Riga r;
        for (int x : base) r.push_back((x + t) % 11 + 1);
        righe.push_back(Ordinata(r));
      }
    OrdinaLessico(righe);
    aggiungi("R6N%02dF0G56V01", 11, righe);
  }
  // 3 out of 6 for 11 and 12: two rows holding every label but 7.
  aggiungi("R6N%02dF0G36V01", 11, Elenco("1 2 3 4 5 6; 1 2 8 9 10 11"));
  aggiungi("R6N%02dF0G36V01", 12, Elenco("1 2 3 4 5 6; 1 8 9 10 11 12"));
  // Triple group + quadruple group, sizes as the member tables give them.
  for (const auto& [t, q] : std::vector<std::pair<int, int>>{
           {6, 9}, {6, 11}, {6, 12}, {8, 11}, {8, 12}, {8, 13}, {8, 14}, {11, 12}, {11, 14}})
    aggiungi("R6N%02dF0G36V01", t + q, DueGruppi(t, q));

  // 2 out of 6: group sizes largest first, and the labels in no row.
  struct Divisione {
    int n;
    std::vector<int> dimensioni;
    Riga soli;
  };
  const std::vector<Divisione> divisioni = {
      {16, {6, 6, 2}, {5, 13}},  {17, {6, 5, 4}, {4, 17}},   {18, {6, 6, 4}, {3, 14}},
      {19, {6, 6, 5}, {4, 7}},   {20, {6, 6, 6}, {5, 15}},   {21, {6, 5, 5, 4}, {4}},
      {22, {6, 6, 5, 4}, {20}},  {23, {6, 6, 6, 4}, {18}},   {24, {6, 6, 6, 5}, {5}},
      {25, {6, 6, 6, 6}, {6}},   {26, {6, 6, 6, 5, 3}, {}},  {27, {6, 6, 6, 6, 3}, {}},
      {28, {6, 6, 6, 6, 4}, {}}, {29, {6, 6, 6, 6, 5}, {}},  {32, {8, 6, 6, 6, 6}, {}},
      {33, {9, 6, 6, 6, 6}, {}}, {34, {10, 6, 6, 6, 6}, {}}, {35, {9, 8, 6, 6, 6}, {}},
      {36, {9, 9, 6, 6, 6}, {}}, {37, {10, 9, 6, 6, 6}, {}}, {38, {9, 9, 8, 6, 6}, {}},
      {39, {9, 9, 9, 6, 6}, {}}, {40, {10, 9, 9, 6, 6}, {}}, {41, {9, 9, 9, 8, 6}, {}},
      {42, {9, 9, 9, 9, 6}, {}}, {43, {10, 9, 9, 9, 6}, {}}, {44, {9, 9, 9, 9, 8}, {}},
      {45, {9, 9, 9, 9, 9}, {}}, {46, {10, 9, 9, 9, 9}, {}}, {48, {12, 9, 9, 9, 9}, {}},
  };
  for (const Divisione& d : divisioni)
    aggiungi("R6N%02dF0G26V01", d.n, GruppiConsecutivi(d.n, d.dimensioni, d.soli));
}

const bool registrata = RegistraFamiglia("sei-su6", &GeneraSeiSuSei);

}  // namespace
