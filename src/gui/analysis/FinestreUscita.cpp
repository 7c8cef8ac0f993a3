#include "gui/analysis/FinestreUscita.h"

#include "gui/analysis/Comfronto.h"
#include "gui/analysis/Comfronto2.h"
#include "gui/analysis/Confrontiamo.h"
#include "gui/analysis/Tortaa.h"
#include "gui/analysis/spoglio.h"
#include "gui/platform/FinestraPrincipale.h"
#include "gui/platform/RegistroComandi.h"

namespace zef {

bool ApriFinestraUscita(FinestraPrincipale& principale, QWidget* genitore, const QString& k) {
  if (k == QLatin1String("StampaTabulato")) {
    principale.Comandi().ApriFinestra(comando::StampaTabulato, genitore);
  } else if (k == QLatin1String("DistribuzioneSegni")) {
    ApriTortaa(principale);
  } else if (k == QLatin1String("ConfrontoSistema")) {
    ApriConfrontiamo(principale);
  } else if (k == QLatin1String("GraficoVincite")) {
    ApriComfronto(principale);
  } else if (k == QLatin1String("DistribuzioneVincite")) {
    ApriComfronto2(principale);
  } else if (k == QLatin1String("Spoglio")) {
    ApriSpoglio(principale, true);
  } else {
    return false;
  }
  return true;
}

}  // namespace zef
