#pragma once
// The printouts of the condition diagnostics: the snapshot page of the distribution window and
// the one-page debug sheet of a winning column, both drawn through the page recorder.
#include <string>
#include <vector>

#include "core/printing/RegistratorePagine.h"

namespace zef {

// One page in millimetres: "Nome Sistema = " and the system name, the date, and under them the
// window's snapshot at its size on the screen. The document must be open.
void PaginaDistribuzione(RegistratorePagine& d, const std::string& nomeSistema,
                         const std::string& data, const ImmagineSorgente& istantanea);

// The sheet's lines in "Courier New" 10, one under the other from the top left of the page.
void PaginaFoglioDebug(RegistratorePagine& d, const std::vector<std::string>& righe);

}  // namespace zef
