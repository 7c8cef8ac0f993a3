#include "gui/retailer/ComandiRicevitoria.h"

#include "gui/retailer/CedolinaConDisegno.h"
#include "gui/retailer/DatiClienti.h"
#include "gui/retailer/Montepremi.h"
#include "gui/retailer/Quote.h"
#include "gui/shell/KVZZefiranto.h"
#include "gui/shell/RegistroComandi.h"

namespace zef::gui {

void CollegaComandiQuotePiramidi(KVZZefiranto& w) {
  RegistroComandi& c = w.Comandi();
  // The toolbar button and the "Utilità" entry open the one dialog.
  for (const char* k : {"Quote", "DividiInQuote"})
    c.Collega(QString::fromLatin1(k), &w, [&w] { ApriQuote(w.stato(), &w); });
  c.Collega(QStringLiteral("Partecipanti"), &w, [&w] { ApriDatiClienti(w.stato(), &w); });
  c.Collega(QStringLiteral("CedolinaConDis"), &w, [&w] { ApriCedolinaConDisegno(w); });
  c.Collega(QStringLiteral("Montepremi"), &w, [&w] { ApriMontepremi(w.stato(), &w); });
}

}  // namespace zef::gui
