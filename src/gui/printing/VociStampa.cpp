#include "gui/printing/VociStampa.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPageSetupDialog>

#include "core/state/Stato.h"
#include "gui/forecast/Pronostico.h"
#include "gui/printing/Stampanti.h"
#include "gui/printing/slips/ImpostaStampa.h"
#include "gui/printing/tabulation/StampaTab.h"
#include "gui/shell/KVZZefiranto.h"

namespace zef::gui {

void ApriStampaSchedine(KVZZefiranto& principale) {
  Stato& s = principale.stato();
  const std::int32_t quote = s.esecuzione.NumeroQuote;
  s.esecuzione.NumeroQuote = s.stampa.QuoteSistema;
  {
    ImpostaStampa w(s, &principale);
    // "Gioca SuperStar" here ticks the forecast window's own box, whose handler then runs.
    if (Pronostico* f = principale.Finestre().Trova<Pronostico>())
      QObject::connect(w.CheckItaEst, &QCheckBox::clicked, f, [f](bool si) {
        f->CheckItaEst()->setChecked(si);
        f->CheckItaEst_Click(si);
      });
    if (!w.Rifiutata()) w.exec();
  }
  s.esecuzione.NumeroQuote = quote;
}

void ApriStampaTabulato(KVZZefiranto& principale) {
  StampaTab w(principale.stato(), &principale);
  w.exec();
}

void AggiungiVociStampa(KVZZefiranto& principale) {
  KVZZefiranto* p = &principale;
  const auto m = KVZZefiranto::MenuStampa;
  QAction* schedine = principale.AggiungiVoce(m, QStringLiteral("Stampa schedine"), Qt::Key_F8);
  QAction* tabulato = principale.AggiungiVoce(m, QStringLiteral("Stampa tabulato"));
  QAction* imposta = principale.AggiungiVoce(m, QStringLiteral("Imposta stampa"));
  schedine->setObjectName(QStringLiteral("VoceStampaSchedine"));
  tabulato->setObjectName(QStringLiteral("VoceStampaTabulato"));
  // Both need a developed system; the shortcut stays live and the handler checks again.
  QMenu* menu = principale.MenuPrincipale(m);
  QObject::connect(menu, &QMenu::aboutToShow, p, [p, schedine, tabulato] {
    const bool si = p->stato().calcolo.MenuSistemaAbilitati;
    schedine->setEnabled(si);
    tabulato->setEnabled(si);
  });
  QObject::connect(menu, &QMenu::aboutToHide, p, [schedine, tabulato] {
    schedine->setEnabled(true);
    tabulato->setEnabled(true);
  });
  QObject::connect(schedine, &QAction::triggered, p, [p] {
    if (p->stato().calcolo.MenuSistemaAbilitati) ApriStampaSchedine(*p);
  });
  QObject::connect(tabulato, &QAction::triggered, p, [p] {
    if (p->stato().calcolo.MenuSistemaAbilitati) ApriStampaTabulato(*p);
  });
  QObject::connect(imposta, &QAction::triggered, p, [p] {
    QPageSetupDialog d(&StampanteCorrente(), p);
    d.exec();
  });
}

}  // namespace zef::gui
