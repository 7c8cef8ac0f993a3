#include "core/state/Stato.h"

namespace zef {

int MostraAvviso(Stato& s, const Avviso& a) {
  s.esecuzione.CodiceAvviso = a.codice;
  if (s.avvisi) s.esecuzione.CodiceAvviso = s.avvisi->Mostra(a);
  return s.esecuzione.CodiceAvviso;
}

bool LavoroInCorso(const Stato& s) {
  return s.esecuzione.SviluppoInCorso == 1 || s.sistemi.OperazioneColonneInCorso;
}

}  // namespace zef
