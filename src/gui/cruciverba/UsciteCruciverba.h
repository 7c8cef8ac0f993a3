#pragma once
// The windows of a scheme's output as the scheme window's toolbar opens them, by key:
// "AnteprimaProspetto" (the prospectus and its preview), "CruciverbaSpoglio" (the hit check) and
// "Informazioni" (the receipt). Each is handed the name of the scheme's system.
#include <QString>
#include <functional>
#include <map>
#include <string>

class QWidget;

namespace zef {
struct Stato;
}

namespace zef::gui {

using UsciteCruciverba =
    std::map<QString, std::function<void(Stato&, QWidget*, const std::string& nome)>>;
void RegistraUsciteCruciverba(UsciteCruciverba& uscite);

}  // namespace zef::gui
