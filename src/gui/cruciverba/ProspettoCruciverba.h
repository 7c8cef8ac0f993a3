#pragma once
// The prospectus of the current Cruciverba scheme, drawn on the page recorder and shown in its
// preview, from which the user prints it.
#include <functional>

#include "core/cruciverba/ProspettoCruciverba.h"

class QWidget;

namespace zef {
struct Stato;
}

namespace zef::gui {

class frm_PrinterPreview;

// Makes the listings printer current, draws the prospectus and shows the preview modally, the
// print job named nome (the scheme's system); a prospectus that cannot be drawn whole is not
// shown. mostra stands in for the preview (tests).
void StampaProspettoCruciverba(Stato& s, QWidget* genitore, const std::string& nome,
                               const DidascalieCruciverba& e, bool diagonaliSecondarie,
                               const std::function<void(frm_PrinterPreview&)>& mostra = {});

}  // namespace zef::gui
