/*
 * Turns a printing error number into what the user is shown, either one message text or an Avviso
 * made of rows. AvvisoErroreStampa chooses by number and does not itself mark the run as
 * cancelled; AvvisoProblemaStampante takes no number and does, through StampaAnnullata.
 * DescrizioneErrore only returns a text and shows nothing.
 */
#include "core/printing/ErroriStampa.h"

#include <filesystem>
#include <system_error>

#include "core/base/FileTesto.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

constexpr int kStileEsclamazione = 48;
constexpr int kStileInformazione = 64;

// Shown for 482 and 484 only. TestoProblemaStampante holds a similar text of its own, so a change
// of wording here does not reach it. The leading blanks make the indentation.
std::string TestoErrore482() {
  return "     Esiste qualche problema che impedisce di eseguire la stampa.\n"
         "     Causa e soluzione dell'errore:\n\n"
         "°  Non e stata istallata nessuna stampante nel pannello di controllo di Windows.\n"
         "            Aprire il pannello di controllo, fare doppio clic sull'icona stampanti\n"
         "            e scegliere il pulsante aggiungi per installare una stampante.\n\n"
         "°  La stampante non e in linea.\n"
         "            Accendere la stampante.\n\n"
         "°  La stampante è inceppata oppure la carta e esaurita.\n"
         "            Sbloccare la stampante o aggiungere la carta.";
}

// Without an avvisi object the text is dropped, yet the answer is still set to 1, so code reading
// CodiceRisposta afterwards does not find an older answer.
void Messaggio(Stato& s, const std::string& titolo, const std::string& testo, int stile) {
  if (s.avvisi) s.avvisi->Messaggio(titolo, testo, stile);
  s.stampa.CodiceRisposta = 1;
}

// The number goes straight after prima, which must therefore bring its own spacing.
void Imprevisto(Stato& s, const std::string& prima, int numero) {
  Avviso a;
  a.titolo = "Errore:";
  a.righe = {prima + TestoNumeroSenzaCoda(numero),
             "Inviare una e-mail all'assistenza del programma",
             "con il numero dell'errore e il nome", "della finestra dove si e verificato grazie."};
  MostraAvviso(s, a);
}

void Driver(Stato& s) {
  Avviso a;
  a.titolo = "Errore dalla stampante:";
  // Rows start at index 1, so the text sits one row lower than in Imprevisto.
  a.righe[1] = "Il driver della stampante in uso non supportato dal programma.";
  a.righe[2] = "Stampante dos non supportata.";
  a.righe[3] = "Usare una stampante che usa la memoria di Windows";
  MostraAvviso(s, a);
}

}  // namespace

std::string DescrizioneErrore(int numero) {
  // Numbers not listed share the default text, among them 53, 62, 483, 484 and 486, which
  // AvvisoErroreStampa does tell apart.
  switch (numero) {
    case 6:
      return "Overflow";
    case 9:
      return "Indice non compreso nell'intervallo";
    case 13:
      return "Tipo non corrispondente";
    case 91:
      return "Variabile oggetto o variabile del blocco With non impostata";
    case 380:
      return "Valore della proprietà non valido";
    case 482:
      return "Errore della stampante";
    default:
      return "Errore definito dall'applicazione o dall'oggetto";
  }
}

std::string TestoProblemaStampante() {
  return "Esiste qualche problema che impedisce di eseguire la stampa. Cause e soluzioni "
         "dell'errore:\n\n"
         "Non è stata installata alcuna stampante nel Pannello di controllo di Windows.\n\n"
         "Aprire il Pannello di controllo, fare doppio clic sull'icona Stampanti e scegliere il "
         "pulsante Aggiungi "
         "per installare una stampante.\n\n"
         "La stampante non è in linea.\n"
         "Accendere la stampante.\n\n"
         "La stampante è inceppata oppure la carta è esaurita.\n"
         "Sbloccare la stampante o aggiungere carta.\n"
         "Si è cercato di stampare un form su una stampante che accetta solo testo.\n"
         "Attivare una stampante installata in cui sia possibile stampare grafica";
}

void AvvisoProblemaStampante(Stato& s) {
  Messaggio(s, "Errore Stampante:", TestoProblemaStampante(), kStileEsclamazione);
  // Set once the message call has returned, and also when there was no avvisi object to show it.
  s.stampa.corsa.StampaAnnullata = 1;
}

void AvvisoErroreStampa(Stato& s, int numero) {
  switch (numero) {
    case kErroreCartellaMancante: {
      // The one failure it can mend, without a word: the next attempt finds the folder.
      std::error_code e;
      // A folder that already exists is no error. A failure to create it stays in e and does not
      // throw, so the next attempt would meet the same missing folder.
      std::filesystem::create_directories(s.dati.Percorso("giocate"), e);
      return;
    }
    case 482:
    case 484:
      Messaggio(s, " Errore dalla stampante:", TestoErrore482(), kStileInformazione);
      return;
    case 486:
      Messaggio(s, " Errore dalla stampante:",
                "Impossibile stampare le schedine su questo tipo di stampante,\n"
                "Per stampare le schedine è necessario che la stampante\n"
                "in uso sia in grado di stampare elementi di grafica.",
                kStileInformazione);
      return;
    case 483:
      Driver(s);
      return;
    // Both numbers are reported as a problem with the system's file, not with the printer.
    case 53:
    case 62: {
      Avviso a;
      a.titolo = "File manomesso o inesistente:";
      a.righe[2] = "Sistema inesistente o manomesso.";
      MostraAvviso(s, a);
      return;
    }
    default:
      // The number is kept in the text because the notice asks the user to quote it to the support
      // service.
      Imprevisto(s, "Errore imprevisto  N° = ", numero);
  }
}

}  // namespace zef
