#include "core/state/Stato.h"

#include <algorithm>

#include "core/base/FileTesto.h"

namespace zef {

int MostraAvviso(Stato& s, const Avviso& a) {
  // The windows behind the notice show the state it speaks of.
  s.notifiche.Consegna();
  s.esecuzione.CodiceAvviso = a.codice;
  if (s.avvisi) s.esecuzione.CodiceAvviso = s.avvisi->Mostra(a);
  return s.esecuzione.CodiceAvviso;
}

void ScegliGiocoExtra(Stato& s, bool conExtra) {
  s.esecuzione.GiocoExtra = conExtra ? 2 : 1;
  s.notifiche.Segnala(CambioPronostico);
}

void AvvisoErroreScrittura(Stato& s, int numero) {
  Avviso a;
  a.codice = 113;
  if (numero == 61) {
    a.titolo = "Disco pieno:";
    a.righe[2] = "Spazio sul disco esaurito elaborazione interrotta";
  } else {
    a.titolo = "Errore:";
    a.righe[0] = "Errore  imprevisto  N° = " + TestoNumeroSenzaCoda(numero);
  }
  MostraAvviso(s, a);
}

void AvvisoErroreImprevisto(Stato& s, const std::string& cosa, const std::string& motivo) {
  MostraAvviso(s, {113, "Errore:", {"Errore imprevisto:", cosa, motivo, ""}});
}

void FileNonLetto(Stato& s, const std::string& rel, int errore) {
  if (SalvabileSopra(s, rel)) s.esecuzione.FileNonLetti.push_back(rel);
  AvvisoErroreScrittura(s, NumeroErroreFile(errore));
}

bool SalvabileSopra(const Stato& s, const std::string& rel) {
  const auto& n = s.esecuzione.FileNonLetti;
  return std::find(n.begin(), n.end(), rel) == n.end();
}

void IgnoraProssimoClickTabellone(Stato& s) { s.esecuzione.ClickTabelloneDaIgnorare = true; }

bool LavoroInCorso(const Stato& s) {
  return s.esecuzione.SviluppoInCorso == 1 || s.sistemi.OperazioneColonneInCorso;
}

}  // namespace zef
