#include "gui/cruciverba/UsciteCruciverba.h"

#include "core/state/Stato.h"
#include "gui/cruciverba/CruciverbaInformazioni.h"
#include "gui/cruciverba/CruciverbaSpoglio.h"
#include "gui/cruciverba/ProspettoCruciverba.h"

namespace zef::gui {

void RegistraUsciteCruciverba(UsciteCruciverba& uscite) {
  // The scheme window keeps its captions and its secondary-diagonal box in the state.
  uscite[QStringLiteral("AnteprimaProspetto")] = [](Stato& s, QWidget* w) {
    StampaProspettoCruciverba(s, w, DidascalieSchema(s), s.cruciverba.DiagonaleSecondaria == 1);
  };
  uscite[QStringLiteral("CruciverbaSpoglio")] = [](Stato& s, QWidget* w) {
    CruciverbaSpoglio f(s, w);
    f.exec();
  };
  uscite[QStringLiteral("Informazioni")] = [](Stato& s, QWidget* w) {
    CruciverbaInformazioni f(s, DidascalieSchema(s), w);
    f.exec();
  };
}

}  // namespace zef::gui
