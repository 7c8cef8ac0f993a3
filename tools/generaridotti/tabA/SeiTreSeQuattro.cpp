// Six-number tables with guarantee 3 if 4 ("O6NxxF0G34V01"): the small tables
// as written and the table for 39 positions built on three groups of
// thirteen with projective planes of order 3.
#include "Comune.h"

namespace tabA {

// The tables sit in a function-local static built on the first call, so they do not depend on the
// order in which the globals of different files are set up. DueGruppi in SeiSuSei.cpp looks up its
// quadruple groups here by code: a change to the rows for 9, 11, 12, 13 or 14 also changes 3 out
// of 6 tables.
const std::vector<TabellaGenerata>& TreSeQuattroScritte() {
  // Each number fills two columns, so "4 5 6 8 1011" reads 4 5 6 8 10 11.
  static const std::vector<TabellaGenerata> scritte = {
      {"O6N09F0G34V01", {"1 2 3 4 6 9 ", "2 3 4 5 7 8 ", "1 2 5 7 8 9 "}},
      {"O6N10F0G34V01", {"1 3 4 5 7 10", "2 6 7 8 9 10", "2 4 5 6 8 9 ", "1 2 4 6 8 9 "}},
      {"O6N11F0G34V01",
       {"1 2 4 5 6 7 ", "4 5 6 8 1011", "2 3 7 8 9 10", "1 3 4 5 6 9 ", "1 2 3 7 9 11"}},
      {"O6N12F0G34V01",
       {"4 6 7 9 1011", "2 3 8 9 1112", "2 3 4 8 1012", "1 3 5 6 7 12", "1 2 5 6 7 8 ",
        "1 4 5 9 1011"}},
      {"O6N13F0G34V01",
       {"2 5 6 7 1012", "2 3 6 7 1113", "3 4 5 8 1112", "1 3 5 6 7 9 ", "1 5 9 101213",
        "1 2 4 8 9 13", "1 2 3 9 1011", "1 4 8 9 1112", "4 6 7 8 1013"}},
      {"O6N14F0G34V01",
       {"1 2 4 5 7 8 ", "1 3 4 6 7 8 ", "2 3 5 6 7 8 ", "1 2 5 6 9 10", "1 3 4 5 9 10",
        "2 3 4 6 9 10", "1 2 11121314", "3 4 11121314", "5 6 11121314", "7 8 9 101112",
        "7 8 9 101314"}},
  };
  return scritte;
}

}  // namespace tabA

namespace {

using namespace tabA;

Righe Tabella39() {
  // Label l of group g (1 to 3) is position 13 (g - 1) + l + 1.
  auto posizione = [](int gruppo, int etichetta) { return 13 * (gruppo - 1) + etichetta + 1; };
  auto successivo = [](int gruppo) { return gruppo % 3 + 1; };
  std::vector<Righe> piani;
  // The differences inside each base take every value from 1 to 12 once modulo 13, so its thirteen
  // translates hold each pair of labels exactly once.
  for (const Riga& base : Elenco("0 1 3 9; 0 1 4 6; 0 1 5 11; 0 1 8 10")) {
    Righe piano;
    for (int t = 0; t < 13; ++t) {
      Riga b;
      for (int x : base) b.push_back((x + t) % 13);
      piano.push_back(Ordinata(b));
    }
    piani.push_back(piano);
  }
  piani.push_back(
      Elenco("0 1 7 12; 0 2 6 11; 0 3 4 10; 0 5 8 9; 1 2 4 9; 1 3 8 11; 1 5 6 10; 2 3 5 7;"
             "2 8 10 12; 3 6 9 12; 4 5 11 12; 4 6 7 8; 7 9 10 11"));
  piani.push_back(
      Elenco("0 1 2 3; 0 4 9 11; 0 5 7 10; 0 6 8 12; 1 4 7 8; 1 5 6 9; 1 10 11 12; 2 4 6 10;"
             "2 5 8 11; 2 7 9 12; 3 4 5 12; 3 6 7 11; 3 8 9 10"));
  Righe righe;
  for (int g = 1; g <= 3; ++g)
    for (int l = 0; l < 6; ++l)
      for (const Riga& blocco : piani[static_cast<size_t>(l)]) {
        Riga r;
        for (int x : blocco) r.push_back(posizione(g, x));
        r.push_back(posizione(successivo(g), l));
        r.push_back(posizione(successivo(g), l + 6));
        righe.push_back(Ordinata(r));
      }
  // Label 12 is in no plane's pair, so these fives carry it. The pairs they lack have the form l,
  // l + 6, which the previous group's plane rows hold.
  const char* cinquine13 =
      "0 1 5 9 10; 0 2 3 4 8; 0 3 7 11 12; 1 2 4 6 11; 1 3 5 8 12; 2 5 6 10 12; 2 7 9 10 11; 3 6 8 "
      "10 11;"
      "4 5 6 7 9; 4 7 8 9 12";
  const char* cinquine2 =
      "0 1 2 9 10; 0 2 3 4 8; 0 3 7 11 12; 0 5 6 7 9; 1 3 5 8 12; 2 5 6 10 12; 2 7 9 10 11; 3 6 8 "
      "10 11;"
      "1 4 5 6 11; 4 7 8 9 12";
  for (int g = 1; g <= 3; ++g)
    for (const Riga& blocco : Elenco(g == 2 ? cinquine2 : cinquine13)) {
      Riga r;
      for (int x : blocco) r.push_back(posizione(g, x));
      r.push_back(posizione(successivo(g), 12));
      righe.push_back(Ordinata(r));
    }
  OrdinaLessico(righe);
  return righe;
}

void GeneraSeiTreSeQuattro(std::vector<TabellaGenerata>& uscita) {
  const auto& scritte = TreSeQuattroScritte();
  uscita.insert(uscita.end(), scritte.begin(), scritte.end());
  uscita.push_back(Tabella("O6N39F0G34V01", Stringhe(Tabella39(), true)));
}

const bool registrata = RegistraFamiglia("sei-3se4", &GeneraSeiTreSeQuattro);

}  // namespace
