#include "core/conditions/analysis/diagnostics/column/DiagnosiCasi.h"
#include "core/conditions/core/CatalogoCondizioni.h"

namespace zef {

namespace {

void RitardoAmbata(Diagnosi& d) {
  const int64_t S = SommaRitardoAmbata(d.col, d.ctx.archivio->RitardoAmbata);
  // The row opens the ambata-delay editor; the condition's own code opens the levels window.
  d.Corrente().Codice = kCodiceRitardoAmbata;
  const DescrittoreCondizione& ambata = Condizione(kCondizioneRitardoAmbata);
  if (S > ambata.ValoreMax) {
    // Beyond the table: shown, but judged as the development judges it, passing and counted
    // nowhere.
    d.Corrente().Etichetta = ambata.EtichettaDiagnosi;
    d.Corrente().Valore = TestoDiagnosi(S);
    return;
  }
  d.Protocollo(kCondizioneRitardoAmbata, S);
}

}  // namespace

bool DiagnosiSomme(Diagnosi& d, int& c) {
  switch (Condizione(c).Famiglia) {
    case FamigliaCondizione::DifferenzaSomme:
    case FamigliaCondizione::NumeroCifre:
    case FamigliaCondizione::Somma:
    case FamigliaCondizione::Distanza:
    case FamigliaCondizione::Casella:
    case FamigliaCondizione::Baricentro:
    case FamigliaCondizione::SommaCifre:
    case FamigliaCondizione::DistanzaTraNumeri:
      // The delay sum can pass the table's last value: no mark there, so the row fails as the
      // column does in the development.
      d.Protocollo(c, *ValoreCondizione(c, d.col, d.ctx));
      return true;
    default:
      break;
  }
  if (c == kCondizioneRitardoAmbata) {
    RitardoAmbata(d);
    return true;
  }
  if (c == kCondizioneRitardoAmbi) {
    DiagnosiRitardoAmbi(d);
    return true;
  }
  if (c == kCondizioneSommaPicchetto) {
    DiagnosiSommaPicchetto(d);
    return true;
  }
  return false;
}

}  // namespace zef
