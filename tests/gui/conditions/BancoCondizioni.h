#pragma once
// A state ready for a condition window's development: the integral tables, room for 2000
// columns and the numbers 1..numeri in play.
#include "core/TestStato.h"
#include "core/forecast/TabelleBinomiali.h"
#include "core/shell/Avvio.h"

namespace zef::test {

struct BancoCondizioni {
  StatoDiProva p;
  Stato& s = p.s;
  explicit BancoCondizioni(int numeri = 8) {
    PreparaStatoIniziale(s);
    TabellaColonneIntegrali(s);
    s.colonne.Dimensiona(2000);
    for (int n = 1; n <= numeri; ++n) s.pronostico.StatoNumeri[static_cast<size_t>(n)] = 1;
  }
};

}  // namespace zef::test
