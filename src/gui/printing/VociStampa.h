#pragma once
// The commands of the main window's print menu.
namespace zef {
class KVZZefiranto;
}

namespace zef::gui {

// "Stampa schedine" (F8), "Stampa tabulato" and "Imposta stampa" in "S&tampa".
void CollegaComandiStampa(KVZZefiranto& principale);
// The slip printing window, modal, on the current system ("Stampa schedine", F8).
void ApriStampaSchedine(KVZZefiranto& principale);
// The tabulation window, modal ("Stampa tabulato").
void ApriStampaTabulato(KVZZefiranto& principale);

}  // namespace zef::gui
