#pragma once
// The windows of a scheme's output as the scheme window's toolbar opens them, by key:
// "AnteprimaProspetto" (the prospectus and its preview), "CruciverbaSpoglio" (the hit check) and
// "Informazioni" (the receipt).
#include <QString>
#include <functional>
#include <map>

class QWidget;

namespace zef {
struct Stato;
}

namespace zef::gui {

using UsciteCruciverba = std::map<QString, std::function<void(Stato&, QWidget*)>>;
void RegistraUsciteCruciverba(UsciteCruciverba& uscite);

}  // namespace zef::gui
