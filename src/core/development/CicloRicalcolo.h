#pragma once
// Immediate recalculation: a change of the forecast or of the settings develops the system again
// at once while "Calcolo Immediato:" is on. A change made while such a pass yields to the event
// loop stops the pass, and the loop starts a fresh one with the new forecast.
#include "core/development/SviluppoDaComando.h"

namespace zef {

struct Stato;
class Avanzamento;

// finestra: the code of the window whose change asked for the passes (0 the forecast window);
// primaDelGiro and dopoIlGiro run around each pass (a condition window commits its working copy
// before, and takes its activations back from its boxes after).
void CicloRicalcolo(Stato& s, Avanzamento& av, const FunzioneSviluppo& sviluppa = {},
                    int finestra = 0, const std::function<void()>& primaDelGiro = {},
                    const std::function<void()>& dopoIlGiro = {});

// A condition window opens, or the grid switches a condition: a close request (200) that an
// earlier window's "OK", "Annulla" or stop left pending is not for the loops started from here.
// The shutdown mark (100) stays.
void ScartaRichiestaChiusura(Stato& s);

}  // namespace zef
