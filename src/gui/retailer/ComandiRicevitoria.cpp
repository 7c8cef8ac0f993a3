#include "gui/retailer/ComandiRicevitoria.h"

#include "gui/platform/FinestraPrincipale.h"
#include "gui/platform/RegistroComandi.h"
#include "gui/retailer/CedolinaConDisegno.h"
#include "gui/retailer/DatiClienti.h"
#include "gui/retailer/Montepremi.h"
#include "gui/retailer/Quote.h"

namespace zef::gui {

void CollegaComandiQuotePiramidi(FinestraPrincipale& w) {
  RegistroComandi& c = w.Comandi();
  // The toolbar button and the "Utilità" entry open the one dialog.
  for (const char* k : {"Quote", "DividiInQuote"})
    c.Collega(QString::fromLatin1(k), &w, [&w] { ApriQuote(w.stato(), &w); });
  c.CollegaFinestra(QStringLiteral("Quote"), &w, [&w](QWidget* proprietario) {
    ApriQuote(w.stato(), proprietario ? proprietario : &w);
  });
  c.Collega(QStringLiteral("Partecipanti"), &w, [&w] { ApriDatiClienti(w.stato(), &w); });
  c.Collega(QStringLiteral("CedolinaConDis"), &w, [&w] { ApriCedolinaConDisegno(w); });
  c.Collega(QStringLiteral("Montepremi"), &w, [&w] { ApriMontepremi(w.stato(), &w); });
}

}  // namespace zef::gui
