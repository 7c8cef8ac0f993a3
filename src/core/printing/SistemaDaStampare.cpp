#include "core/printing/SistemaDaStampare.h"

#include "core/state/Stato.h"

namespace zef {

SistemaDaStampare SistemaDaStampare::Corrente(const Stato& s) {
  return {s.pronostico.StatoNumeri, s.esecuzione.NomeSistema, s.calcolo.DescrizioneSistema,
          s.stampa.QuoteSistema, s.sviluppo.DifferenzaColonne};
}

SistemaDaStampare DaStampare(const Stato& s, const std::optional<SistemaDaStampare>& dato) {
  return dato ? *dato : SistemaDaStampare::Corrente(s);
}

}  // namespace zef
