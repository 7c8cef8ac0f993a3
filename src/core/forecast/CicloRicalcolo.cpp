#include "core/forecast/CicloRicalcolo.h"

#include "core/state/Stato.h"

namespace zef {

void CicloRicalcolo(Stato& s, Avanzamento& av, const FunzioneSviluppo& sviluppa) {
  auto& ese = s.esecuzione;
  // Stops a development that is running; with the option off nothing else happens.
  ese.CalcoloAnnullato = 1;
  // A development started some other way is still on the stack (we were reached through its
  // yield): it stops, and no second run may start inside it.
  if (ese.SviluppoInCorso == 1) return;
  while (s.opzioni.CalcoloImmediato == 1) {
    if (SviluppaDaComando(s, av, OrigineSviluppo::Ricalcolo, sviluppa) == EsitoSviluppo::Chiusura)
      break;
    if (ese.CalcoloAnnullato != 1) break;
    ese.CalcoloAnnullato = 0;
  }
}

}  // namespace zef
