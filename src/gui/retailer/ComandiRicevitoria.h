#pragma once
// The main window's commands of the shares dialog, the participants window, the prize table and
// the pyramid window.
namespace zef {
class FinestraPrincipale;
}

namespace zef::gui {

void CollegaComandiQuotePiramidi(FinestraPrincipale& principale);

}  // namespace zef::gui
