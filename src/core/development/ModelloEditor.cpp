#include "core/development/ModelloEditor.h"

#include "core/conditions/core/SegnaCondizioniModificate.h"
#include "core/development/CicloRicalcolo.h"
#include "core/state/Stato.h"
#include "core/systems/SistemaCorrente.h"

namespace zef {

ModelloEditor::ModelloEditor(Stato& s, Opzioni opzioni)
    : s_(s), o_(std::move(opzioni)), iniziale_(s.condizioni) {
  if (o_.modo == Modo::CopiaDiLavoro) copia_ = s.condizioni;
}

void ModelloEditor::CopiaParte(const ImpostazioneCondizioni& da, ImpostazioneCondizioni& a) const {
  if (o_.parte)
    o_.parte(da, a);
  else
    a = da;
}

ImpostazioneCondizioni& ModelloEditor::Lavoro() {
  return o_.modo == Modo::CopiaDiLavoro ? copia_ : s_.condizioni;
}

bool ModelloEditor::Cambiato() const {
  const ImpostazioneCondizioni& ora = o_.modo == Modo::CopiaDiLavoro ? copia_ : s_.condizioni;
  if (o_.diverso) return o_.diverso(ora, iniziale_);
  if (!o_.parte) return !(ora == iniziale_);
  // Only the window's part counts: laid over the snapshot, it must leave it as it is.
  ImpostazioneCondizioni prova = iniziale_;
  o_.parte(ora, prova);
  return !(prova == iniziale_);
}

void ModelloEditor::Committa() {
  if (o_.modo == Modo::CopiaDiLavoro) CopiaParte(copia_, s_.condizioni);
}

void ModelloEditor::RicalcoloImmediato(Avanzamento& av, const std::function<void()>& primaDelGiro,
                                       const std::function<void()>& dopoIlGiro,
                                       const FunzioneSviluppo& sviluppa) {
  modificato_ = false;
  CicloRicalcolo(
      s_, av, sviluppa, o_.codiceFinestra,
      [&] {
        if (primaDelGiro) primaDelGiro();
        Committa();
        if (o_.dopoCommit) o_.dopoCommit(s_.condizioni);
        sviluppoEseguito_ = true;
      },
      dopoIlGiro);
}

void ModelloEditor::RicalcoloConAttivazione(Avanzamento& av, int n, std::uint8_t attivazione,
                                            const std::function<void()>& primaDelGiro,
                                            const std::function<void()>& dopoIlGiro,
                                            const FunzioneSviluppo& sviluppa) {
  if (n < 0 || static_cast<size_t>(n) >= iniziale_.CondizioneAttiva.size()) return;
  const auto c = static_cast<size_t>(n);
  const std::uint8_t prima = iniziale_.CondizioneAttiva[c];
  RicalcoloImmediato(
      av,
      [&] {
        if (primaDelGiro) primaDelGiro();
        Lavoro().CondizioneAttiva[c] = attivazione;
      },
      [&] {
        s_.condizioni.CondizioneAttiva[c] = prima;
        if (dopoIlGiro) dopoIlGiro();
      },
      sviluppa);
}

void ModelloEditor::Pulsante(bool ok) {
  auto& ese = s_.esecuzione;
  ese.ChiusuraRichiesta = 200;
  if (ese.CalcoloInCorso == 1) ese.CalcoloAnnullato = 1;
  confermato_ = ok;
}

bool ModelloEditor::RifiutaDuranteCalcolo() {
  auto& ese = s_.esecuzione;
  if (ese.CalcoloInCorso == 0) return false;
  ese.ChiusuraRichiesta = 200;
  ese.CalcoloAnnullato = 1;
  return true;
}

bool ModelloEditor::Chiudi(const std::function<bool()>& controlli) {
  if (confermato_) {
    if (controlli && !controlli()) return false;
    Committa();
    if (o_.segna == Segna::Sempre || (o_.segna == Segna::SeCambiato && Cambiato()))
      SegnaCondizioniModificate(s_);
    return true;
  }
  CopiaParte(iniziale_, s_.condizioni);
  if (o_.modo == Modo::CopiaDiLavoro) copia_ = s_.condizioni;
  if (sviluppoEseguito_) AzzeraSistema(s_);
  s_.notifiche.Segnala(CambioCondizioni);
  return true;
}

}  // namespace zef
