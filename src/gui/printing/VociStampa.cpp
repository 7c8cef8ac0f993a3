#include "gui/printing/VociStampa.h"

#include <QDateTime>
#include <QPageSetupDialog>

#include "core/printing/FileDatiCedolina.h"

#include "core/state/Stato.h"
#include "gui/printing/Stampanti.h"
#include "gui/printing/calibration/PannelloCreazone.h"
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
  c.Collega(QStringLiteral("StampaSchedine"), p, [p] {
    // From the menu the receipt shows the current system; other callers hand over their own.
    Stato& s = p->stato();
    const QDateTime ora = QDateTime::currentDateTime();
    ScriviDatiCedolina(
        s, DatiCedolinaSistema(s, ora.toString(QStringLiteral("dd/MM/yyyy")).toStdString(),
                               ora.toString(QStringLiteral("HH:mm:ss")).toStdString()));
    ApriStampaSchedine(*p);
  });
  c.Collega(QStringLiteral("StampaTabulato"), p, [p] { ApriStampaTabulato(*p); });
  c.Collega(QStringLiteral("TaraturaStampante"), p, [p] {
    PannelloCreazone w(p->stato(), p);
    w.exec();
  });
  c.Collega(QStringLiteral("ImpostaStampa"), p, [p] {
    QPageSetupDialog d(&StampanteCorrente(), p);
    d.exec();
  });
}

}  // namespace zef::gui
