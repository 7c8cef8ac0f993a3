#include "gui/printing/VociStampa.h"

#include <QCheckBox>
#include <QDateTime>
#include <QPageSetupDialog>

#include "core/printing/FileDatiCedolina.h"
#include "core/state/Stato.h"
#include "gui/platform/DataBreve.h"
#include "gui/platform/FinestraPrincipale.h"
#include "gui/platform/RegistroComandi.h"
#include "gui/printing/Stampanti.h"
#include "gui/printing/calibration/PannelloCreazone.h"
#include "gui/printing/slips/ImpostaStampa.h"
#include "gui/printing/tabulation/StampaTab.h"

namespace zef::gui {

bool ApriStampaSchedine(FinestraPrincipale& principale, OrigineSchedine origine,
                        const std::optional<SistemaDaStampare>& sistema) {
  ImpostaStampa w(principale.stato(), &principale, origine, sistema);
  if (w.Rifiutata()) return false;
  w.exec();
  return w.Stampato();
}

void ApriTabulatoInMemoria(FinestraPrincipale& principale, QWidget* proprietario,
                           const std::optional<SistemaDaStampare>& sistema) {
  StampaTab w(principale.stato(), proprietario ? proprietario : &principale,
              ModoTabulato::ElencoMemoria);
  w.Tab().sistema = sistema;
  if (w.ChStampa[4]) w.ChStampa[4]->setChecked(true);
  w.exec();
}

void ApriStampaTabulato(FinestraPrincipale& principale) {
  StampaTab w(principale.stato(), &principale);
  w.exec();
}

void CollegaComandiStampa(FinestraPrincipale& principale) {
  FinestraPrincipale* p = &principale;
  RegistroComandi& c = principale.Comandi();
  c.Collega(comando::StampaSchedine, p, [p] {
    // From the menu the receipt shows the current system; other callers hand over their own.
    Stato& s = p->stato();
    const QDateTime ora = QDateTime::currentDateTime();
    int numero = 0;
    // The window would print the receipt of whatever was handed off before.
    if (!ScriviDatiCedolina(
            s,
            DatiCedolinaSistema(s, DataBreve(ora.date()),
                                ora.toString(QStringLiteral("HH:mm:ss")).toStdString()),
            &numero)) {
      AvvisoErroreScrittura(s, numero ? NumeroErroreFile(numero) : 75);
      return;
    }
    ApriStampaSchedine(*p);
  });
  // The windows that print a system of their own open the window without the receipt above.
  c.CollegaFinestra(comando::StampaSchedine, p, [p](QWidget*) { ApriStampaSchedine(*p); });
  // The listing of a system that the caller has put in memory, with its fifth choice ticked.
  c.CollegaFinestra(comando::StampaTabulato, p,
                    [p](QWidget* proprietario) { ApriTabulatoInMemoria(*p, proprietario); });
  c.Collega(comando::StampaTabulato, p, [p] { ApriStampaTabulato(*p); });
  c.CollegaFinestra(comando::TaraturaStampante, p, [p](QWidget* proprietario) {
    PannelloCreazone w(p->stato(), proprietario ? proprietario : p);
    w.exec();
  });
  c.Collega(comando::TaraturaStampante, p,
            [p] { p->Comandi().ApriFinestra(comando::TaraturaStampante); });
  c.Collega(comando::ImpostaStampa, p, [p] {
    QPageSetupDialog d(&StampanteCorrente(), p);
    d.exec();
  });
}

}  // namespace zef::gui
