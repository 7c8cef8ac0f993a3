#include "core/development/CicloRicalcolo.h"

#include "core/base/Avanzamento.h"
#include "core/development/AvviaSviluppo.h"
#include "core/state/Stato.h"

namespace zef {

void CicloRicalcolo(Stato& s, Avanzamento& av, const FunzioneSviluppo& sviluppa) {
  auto& ese = s.esecuzione;
  auto& op = s.opzioni;
  // Stops a development that is running; with the option off nothing else happens.
  ese.CalcoloAnnullato = 1;
  // A development started some other way is still on the stack (we were reached through its
  // yield): it stops, and no second run may start inside it.
  if (ese.SviluppoInCorso == 1) return;
  while (op.CalcoloImmediato == 1) {
    s.comandi.CondizioniInGiocoAbilitata = false;
    s.calcolo.LarghezzaBarra = 30;
    ese.FinestraChiamante = 0;
    ese.CalcoloInCorso = 1;
    op.CalcoloImmediato = 0;
    ese.TestoRisposta = "Blocca";
    if (sviluppa)
      sviluppa(s, av);
    else
      AvviaSviluppo(s, av);
    ese.TestoRisposta.clear();
    op.CalcoloImmediato = 1;
    ese.CalcoloInCorso = 0;
    s.comandi.CondizioniInGiocoAbilitata = true;
    if (ese.ChiusuraRichiesta == 200) {
      ese.ChiusuraRichiesta = 0;
      break;
    }
    if (ese.CalcoloAnnullato != 1) break;
    ese.CalcoloAnnullato = 0;
  }
}

}  // namespace zef
