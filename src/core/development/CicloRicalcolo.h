#pragma once
// Immediate recalculation: a change of the forecast or of the settings develops the system again
// at once while "Calcolo Immediato:" is on. A change made while such a pass yields to the event
// loop stops the pass, and the loop starts a fresh one with the new forecast.
#include <functional>

namespace zef {

struct Stato;
class Avanzamento;

// The development a pass runs; AvviaSviluppo unless a test gives its own.
using FunzioneSviluppo = std::function<void(Stato&, Avanzamento&)>;

void CicloRicalcolo(Stato& s, Avanzamento& av, const FunzioneSviluppo& sviluppa = {});

}  // namespace zef
