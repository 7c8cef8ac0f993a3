// Six-number tables with 4 out of 4, 4 out of 5 or 3 if 3 whose rows were found by search and are
// kept with the other searches' rows, under their code: each is checked here for its guarantee, its
// count and that every row is needed before it is written.
#include <cstdio>

#include "Comune.h"
#include "Famiglie.h"

namespace tabc {
namespace {

struct Voluta {
  const char* codice;
  int n, g, h, righe;
};

constexpr Voluta kVolute[] = {
    {"O6N15F0G44V01", 15, 4, 4, 117}, {"O6N15F0G45V01", 15, 4, 5, 40},
    {"O6N16F0G45V01", 16, 4, 5, 52},  {"O6N17F0G45V01", 17, 4, 5, 66},
    {"O6N19F0G33V01", 19, 3, 3, 60},
};

void Genera(std::vector<TabellaGenerata>& uscita) {
  for (const Voluta& t : kVolute) {
    Righe r = RigheTrovateNuove(t.codice);
    if (r.empty()) continue;  // not found yet: the program enumerates instead
    Verifica v{t.n, {{t.n, t.g, t.h}}, t.righe};
    v.necessarie = true;
    Aggiungi(uscita, t.codice, r, v);
  }
}

const bool registrata = RegistraFamiglia("tabC-sei-4su4-4su5-trovate", &Genera);

}  // namespace
}  // namespace tabc
