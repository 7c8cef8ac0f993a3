#include "gui/analysis/FinestreUscita.h"

#include "gui/analysis/Comfronto.h"
#include "gui/analysis/Comfronto2.h"
#include "gui/analysis/Confrontiamo.h"
#include "gui/analysis/Tortaa.h"
#include "gui/analysis/spoglio.h"
#include "gui/platform/FinestraPrincipale.h"
#include "gui/printing/VociStampa.h"

namespace zef {

bool ApriFinestraUscita(FinestraPrincipale& principale, QWidget* genitore, const QString& k,
                        const std::optional<SistemaDaStampare>& sistema) {
  if (k == QLatin1String("StampaTabulato")) {
    gui::ApriTabulatoInMemoria(principale, genitore, sistema);
  } else if (k == QLatin1String("DistribuzioneSegni")) {
    ApriTortaa(principale, sistema);
  } else if (k == QLatin1String("ConfrontoSistema")) {
    // The comparison reads the columns only.
    ApriConfrontiamo(principale);
  } else if (k == QLatin1String("GraficoVincite")) {
    ApriComfronto(principale, sistema);
  } else if (k == QLatin1String("DistribuzioneVincite")) {
    ApriComfronto2(principale, sistema);
  } else if (k == QLatin1String("Spoglio")) {
    ApriSpoglio(principale, true, sistema);
  } else {
    return false;
  }
  return true;
}

}  // namespace zef
