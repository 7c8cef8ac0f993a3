/*
 * Settles which system a printout describes: the one a window hands over or, without it, the one
 * held in the state.
 */
#include "core/printing/SistemaDaStampare.h"

#include <algorithm>

#include "core/state/Stato.h"

namespace zef {

SistemaDaStampare SistemaDaStampare::Corrente(const Stato& s) {
  return {s.pronostico.StatoNumeri, s.esecuzione.NomeSistema, s.calcolo.DescrizioneSistema,
          s.stampa.QuoteSistema, s.sviluppo.DifferenzaColonne};
}

SistemaDaStampare DaStampare(const Stato& s, const std::optional<SistemaDaStampare>& dato) {
  return dato ? *dato : SistemaDaStampare::Corrente(s);
}

std::int32_t FisseDaStampare(const Stato& s, const std::optional<SistemaDaStampare>& dato) {
  if (!dato) return s.pronostico.NumeroFisse;
  std::int32_t fisse = 0;
  // Entry 0 stands for no number, and the cap at 90 keeps n inside the 91 entries.
  for (int n = 1; n <= std::min(s.gioco.NumeriGioco, 90); ++n)
    fisse += dato->pronostico[static_cast<std::size_t>(n)] == 2;
  return fisse;
}

}  // namespace zef
