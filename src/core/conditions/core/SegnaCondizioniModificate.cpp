/*
 * Raises the flags that tell an edited setting from the system developed from it, and signals the
 * windows through s.notifiche. Everything works on the shared Stato, and the two notices return
 * whatever MostraAvviso gives back.
 */
#include "core/conditions/core/SegnaCondizioniModificate.h"

#include "core/state/Stato.h"

namespace zef {

void SegnaCondizioniModificate(Stato& s) {
  auto& ese = s.esecuzione;
  ese.ModificheNonSalvate = 1;
  // With both options at 1 neither the mark nor its label is touched here, so a mark raised
  // earlier stays as it was.
  if (!(s.opzioni.ModoRicalcolo == 1 && s.opzioni.CalcoloImmediato == 1)) {
    if (ese.SistemaSviluppato) ese.CondizioniModificate = 1;
    // The label follows the stored flag, not this change: with no developed system, a flag already
    // at 1 still shows it.
    s.calcolo.EtichettaModificheVisibile = ese.CondizioniModificate == 1;
  }
  s.notifiche.Segnala(CambioCondizioni | CambioTesti);
}

void SegnaSistemaSuperato(Stato& s) {
  if (!s.esecuzione.SistemaSviluppato) return;
  s.esecuzione.CondizioniModificate = 1;
  s.notifiche.Segnala(CambioCondizioni | CambioTesti);
}

std::string TestoDistribuzione() { return "Distribuzione del sistema in corso:"; }

int AvvisoRecuperoSenzaLivello(Stato& s) {
  Avviso a;
  a.codice = 102;
  a.titolo = "Recupero Senza Livello:";
  a.righe = {"Si e inserito un recupero (Casella Rossa), ma si e",
             "dimenticato di inserire un livello, se non si inserisce un",
             "livello la condizione verra processata come se fosse stata",
             "inserita normalmente (di Colore blu). Inserire il Livello?"};
  return MostraAvviso(s, a);
}

int AvvisoSistemaNonSviluppato(Stato& s) {
  Avviso a;
  a.codice = 113;
  a.titolo = "Il sistema può essere non Sviluppato:";
  a.righe = {"Per poter avere queste statistiche, Bisogna selezionare",
             "la caselle (Visualizza finestra condizioni sul sistema.)",
             "o Spuntare la casella (Calcolo immediato) Che si trovano nella",
             "finestra (Imposta sistema) e mandare poi il programma allo sviluppo."};
  return MostraAvviso(s, a);
}

}  // namespace zef
