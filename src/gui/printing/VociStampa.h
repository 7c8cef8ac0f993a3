#pragma once
// The commands of the main window's print menu.
#include "gui/printing/slips/ImpostaStampa.h"

namespace zef {
class FinestraPrincipale;
}

namespace zef::gui {

// "Stampa schedine" (F8), "Stampa tabulato" and "Imposta stampa" in "S&tampa".
void CollegaComandiStampa(FinestraPrincipale& principale);
// The slip printing window, modal, on the system in memory ("Stampa schedine", F8), printed as
// the one handed over (with its own shares) or else as the current one (its shares lent to the
// receipt for the while). True when it printed.
bool ApriStampaSchedine(FinestraPrincipale& principale,
                        OrigineSchedine origine = OrigineSchedine::Sistema,
                        const std::optional<SistemaDaStampare>& sistema = std::nullopt);
// The listing of a system that the caller has put in memory, modal over proprietario (the main
// window when none), with its fifth choice ticked: listed as the one handed over or else as the
// current one.
void ApriTabulatoInMemoria(FinestraPrincipale& principale, QWidget* proprietario,
                           const std::optional<SistemaDaStampare>& sistema = std::nullopt);
// The tabulation window, modal ("Stampa tabulato").
void ApriStampaTabulato(FinestraPrincipale& principale);

}  // namespace zef::gui
