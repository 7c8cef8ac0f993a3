#pragma once
// The columns of a saved system handed to the re-elaboration.
#include <vector>

#include "core/state/DepositoColonne.h"

namespace zef {

struct Stato;

// Reads the columns file of NomeSistema whole and checks it: six numbers 1..NumeriGioco in
// ascending order per column, and at least ColonneDaRielaborare columns (the count its settings
// file gave). A missing, damaged or short file shows the damaged-system notice and answers false;
// nothing else changes, so the current system stays as it was.
bool LeggiColonneDaRielaborare(Stato& s, std::vector<Colonna6>& colonne);

}  // namespace zef
