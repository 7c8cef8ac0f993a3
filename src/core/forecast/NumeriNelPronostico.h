#pragma once
// Numbers chosen in another window become played numbers of the forecast, or numbers of a
// filter column.
#include <vector>

namespace zef {

struct Stato;

// The numbers (those outside 1..NumeriGioco are passed over) get the state 1; with sostituisci
// every other number 1..48 first loses its state, fixed ones included. The forecast window goes
// back to the ordinary forecast and shows the new board; a developed system stays.
void InserisciNelPronostico(Stato& s, const std::vector<int>& numeri, bool sostituisci);

// The numbers 1..48 join the last AND filter column (the first one when there is none), whatever
// it holds already, and the filter-column condition is switched on.
void AggiungiAColonnaFiltro(Stato& s, const std::vector<int>& numeri);

}  // namespace zef
