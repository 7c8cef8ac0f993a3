/*
 * Fills the map from which the scheme's output windows are opened by key.
 */
#include "gui/cruciverba/UsciteCruciverba.h"

#include "core/state/Stato.h"
#include "gui/cruciverba/CruciverbaInformazioni.h"
#include "gui/cruciverba/CruciverbaSpoglio.h"
#include "gui/cruciverba/ProspettoCruciverba.h"

namespace zef::gui {

void RegistraUsciteCruciverba(UsciteCruciverba& uscite) {
  // The scheme window keeps its captions and its secondary-diagonal box in the state.
  uscite[QStringLiteral("AnteprimaProspetto")] = [](Stato& s, QWidget* w, const std::string& nome) {
    // Captions and diagonal choice are read at each opening, so they follow the current state.
    StampaProspettoCruciverba(s, w, nome, DidascalieSchema(s),
                              s.cruciverba.DiagonaleSecondaria == 1);
  };
  uscite[QStringLiteral("CruciverbaSpoglio")] = [](Stato& s, QWidget* w, const std::string&) {
    // A local object is enough: exec returns only after the dialog has closed.
    CruciverbaSpoglio f(s, w);
    f.exec();
  };
  uscite[QStringLiteral("Informazioni")] = [](Stato& s, QWidget* w, const std::string&) {
    CruciverbaInformazioni f(s, DidascalieSchema(s), w);
    f.exec();
  };
}

}  // namespace zef::gui
