#include "core/development/CicloRicalcolo.h"

#include "core/state/Stato.h"

namespace zef {

void CicloRicalcolo(Stato& s, Avanzamento& av, const FunzioneSviluppo& sviluppa, int finestra,
                    const std::function<void()>& primaDelGiro,
                    const std::function<void()>& dopoIlGiro) {
  auto& ese = s.esecuzione;
  // Reached from a columns load's or save's yield: nothing to stop, nothing may develop.
  if (s.sistemi.OperazioneColonneInCorso) return;
  // Stops a development that is running; with the option off nothing else happens.
  ese.CalcoloAnnullato = 1;
  // A development started some other way is still on the stack (we were reached through its
  // yield): it stops, and no second run may start inside it.
  if (ese.SviluppoInCorso == 1) return;
  while (s.opzioni.CalcoloImmediato == 1) {
    if (primaDelGiro) primaDelGiro();
    const EsitoSviluppo esito =
        SviluppaDaComando(s, av, OrigineSviluppo::Ricalcolo, sviluppa, finestra);
    if (dopoIlGiro) dopoIlGiro();
    if (esito == EsitoSviluppo::Chiusura) break;
    if (ese.CalcoloAnnullato != 1) break;
    ese.CalcoloAnnullato = 0;
  }
}

void ScartaRichiestaChiusura(Stato& s) {
  auto& c = s.esecuzione.ChiusuraRichiesta;
  if (c == 200) c = 0;
}

}  // namespace zef
