/*
 * Puts the shared run flags and interface locks back from a destructor, so a plain return and a
 * throw take the same path.
 */
#include "core/state/FineSviluppo.h"

#include <exception>

#include "core/state/Stato.h"

namespace zef {

FineSviluppo::FineSviluppo(Stato& s) : s_(s), eccezioni_(std::uncaught_exceptions()) {}

FineSviluppo::~FineSviluppo() {
  auto& ese = s_.esecuzione;
  auto& ca = s_.calcolo;
  // A count above the one saved at construction means this scope is being unwound. It comes before
  // the menu line, which reads CalcoloAnnullato.
  if (std::uncaught_exceptions() > eccezioni_) ese.CalcoloAnnullato = 1;
  ese.SviluppoInCorso = 0;
  ese.FinestraChiamante = 0;
  ca.MenuSistemaAbilitati = ese.ComandoInCorso == 0 && ese.CalcoloAnnullato == 0;
  ca.MenuBloccati = false;
  ca.PulsantiPronosticoBloccati = false;
  ca.PulsanteStopVisibile = false;
  ca.PulsanteSequeleVisibile = false;
  ca.BarraStrumentiBloccata = false;
  if (s_.sviluppo.ModoRielaborazione == 0 && !ca.PronosticoBloccato) ca.Frame1Abilitato = true;
  s_.notifiche.Segnala(CambioCalcolo | CambioColonne | CambioComandi | CambioTesti);
}

}  // namespace zef
