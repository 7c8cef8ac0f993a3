#pragma once
// The notices of printing failures. A failed print job is reported as the printer error 482.
#include <string>

namespace zef {

struct Stato;

inline constexpr int kErroreStampante = 482;
// A folder of the path does not exist.
inline constexpr int kErroreCartellaMancante = 76;
// The disk refused a write.
inline constexpr int kErroreScritturaFile = 61;

// The platform's description of a run-time error number ("Overflow", "Errore della stampante").
std::string DescrizioneErrore(int numero);

// "Esiste qualche problema ..." with its causes and remedies: the printer could not be used.
std::string TestoProblemaStampante();
// Shows it in the message box "Errore Stampante:" and marks the request failed (StampaAnnullata).
void AvvisoProblemaStampante(Stato& s);

// The slip print run's notice for an error number; a missing "giocate" folder (76) is made again.
void AvvisoErroreStampa(Stato& s, int numero);

}  // namespace zef
