#pragma once
// The files of the filter-column window: the matrices "andor/<name>.cac", which keep the rows of
// the list as the list shows them, and the backup "andor/Salv.txt" of the filter-column setting,
// written when the window opens.
#include <string>

#include "core/conditions/editors/ElencoColonneFiltro.h"

namespace zef {

struct Stato;

inline constexpr const char* kFileRiservaColonneFiltro = "andor/Salv.txt";
// More filter columns than the list holds: the loaded count goes on the notice.
Avviso AvvisoTroppeColonneFiltro(int conta);
// A matrix that cannot be read as one.
Avviso AvvisoMatriceManomessa(const std::string& nome);

// The text of a ".cac" file for rows 1..n of the list (numbers lines, then condition lines).
std::string TestoFileColonneFiltro(const ElencoColonneFiltro& e, int n);

// Appends the filter columns of "andor/<nome>" (nome with its extension) after the filled rows.
// Every line is checked: numbers 1..NumeriGioco each once, value digits 0..6, level codes. A file
// that is damaged or would overflow the list gives its notice and leaves the list as it was.
// Answers the number of rows loaded (0 for nothing).
int CaricaFileColonneFiltro(Stato& s, ElencoColonneFiltro& e, const std::string& nome);

// True when "andor/<nome>.cac" exists and the user does not want it replaced.
bool ChiediSovrascritturaFiltro(Stato& s, const std::string& nome);
// Writes the filled rows (up to the first empty one) to "andor/<nome>.cac"; nothing when the
// list is empty. False when the name is not a plain file name or the write failed.
bool SalvaFileColonneFiltro(Stato& s, const ElencoColonneFiltro& e, const std::string& nome);

// The backup of the filter-column setting (with the activation of condition 0).
bool SalvaRiservaColonneFiltro(const Stato& s);
// Reads the backup into the setting; a missing or damaged backup changes nothing (false), one
// the disk will not give is told.
bool RipristinaRiservaColonneFiltro(Stato& s);

}  // namespace zef
