#include "core/state/Stato.h"

namespace zef {

int MostraAvviso(Stato& s, const Avviso& a) {
  s.esecuzione.CodiceAvviso = a.codice;
  if (s.avvisi) s.esecuzione.CodiceAvviso = s.avvisi->Mostra(a);
  return s.esecuzione.CodiceAvviso;
}

void ScegliGiocoExtra(Stato& s, bool conExtra) {
  s.esecuzione.GiocoExtra = conExtra ? 2 : 1;
  s.notifiche.Segnala(CambioPronostico);
}

bool LavoroInCorso(const Stato& s) {
  return s.esecuzione.SviluppoInCorso == 1 || s.sistemi.OperazioneColonneInCorso;
}

}  // namespace zef
