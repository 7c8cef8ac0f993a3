#include "gui/printing/VociStampa.h"

#include <QPageSetupDialog>

#include "core/state/Stato.h"
#include "gui/printing/Stampanti.h"
#include "gui/printing/slips/ImpostaStampa.h"
#include "gui/printing/tabulation/StampaTab.h"
#include "gui/shell/KVZZefiranto.h"
#include "gui/shell/RegistroComandi.h"

namespace zef::gui {

void ApriStampaSchedine(KVZZefiranto& principale) {
  Stato& s = principale.stato();
  const std::int32_t quote = s.esecuzione.NumeroQuote;
  s.esecuzione.NumeroQuote = s.stampa.QuoteSistema;
  {
    ImpostaStampa w(s, &principale);
    if (!w.Rifiutata()) w.exec();
  }
  s.esecuzione.NumeroQuote = quote;
}

void ApriStampaTabulato(KVZZefiranto& principale) {
  StampaTab w(principale.stato(), &principale);
  w.exec();
}

void CollegaComandiStampa(KVZZefiranto& principale) {
  KVZZefiranto* p = &principale;
  RegistroComandi& c = principale.Comandi();
  c.Collega(QStringLiteral("StampaSchedine"), p, [p] { ApriStampaSchedine(*p); });
  c.Collega(QStringLiteral("StampaTabulato"), p, [p] { ApriStampaTabulato(*p); });
  c.Collega(QStringLiteral("ImpostaStampa"), p, [p] {
    QPageSetupDialog d(&StampanteCorrente(), p);
    d.exec();
  });
}

}  // namespace zef::gui
