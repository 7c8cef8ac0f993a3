#pragma once
// The printouts of the condition diagnostics: the snapshot page of the distribution window and
// the one-page debug sheet of a winning column, both drawn through the page recorder.
#include <string>
#include <vector>

#include "core/printing/RegistratorePagine.h"

namespace zef {

struct RigaDiagnosi;

// One page in millimetres: "Nome Sistema = " and the system name, the date, and under them the
// window's snapshot at its size on the screen. The document must be open.
void PaginaDistribuzione(RegistratorePagine& d, const std::string& nomeSistema,
                         const std::string& data, const ImmagineSorgente& istantanea);

// The lines in "Courier New" of that size, one under the other from the top left of the page,
// on a new page when one is full.
void PaginaFoglioDebug(RegistratorePagine& d, const std::vector<std::string>& righe,
                       std::int32_t punti = 10);

// The listing of the failed-conditions grid: per row the label cut or padded to 36 characters,
// "   \   ", the value cut or padded to 8. Every row whose label is not blank, or only the
// failed rows.
std::vector<std::string> RigheStampaDebug(const std::vector<RigaDiagnosi>& righe, bool soloErrori);

}  // namespace zef
