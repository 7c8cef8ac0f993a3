/*
 * Links five main-window command keys to four dialogs: both share keys open one dialog, and each
 * handler runs its opener when the command fires.
 */
#include "gui/retailer/ComandiRicevitoria.h"

#include "gui/platform/FinestraPrincipale.h"
#include "gui/platform/RegistroComandi.h"
#include "gui/retailer/CedolinaConDisegno.h"
#include "gui/retailer/DatiClienti.h"
#include "gui/retailer/Montepremi.h"
#include "gui/retailer/Quote.h"

namespace zef::gui {

// The handlers keep w by reference, so the window must still exist whenever one runs.
void CollegaComandiQuotePiramidi(FinestraPrincipale& w) {
  RegistroComandi& c = w.Comandi();
  // The toolbar button and the "Utilità" entry open the one dialog.
  for (ChiaveComando k : {comando::Quote, comando::DividiInQuote})
    c.Collega(k, &w, [&w] { ApriQuote(w.stato(), &w); });
  c.Collega(comando::Partecipanti, &w, [&w] { ApriDatiClienti(w.stato(), &w); });
  c.Collega(comando::CedolinaConDis, &w, [&w] { ApriCedolinaConDisegno(w); });
  c.Collega(comando::Montepremi, &w, [&w] { ApriMontepremi(w.stato(), &w); });
}

}  // namespace zef::gui
