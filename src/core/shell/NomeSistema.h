#pragma once
#include <string>

namespace zef {

struct Stato;

// NomeSistema = the first default name "kvz<n>" whose settings file does not exist.
void CeilFileSi(Stato& s);
// The captions of the main window and of the forecast window, from NomeSistema.
void CapitoloNome(Stato& s);
// The current system takes the name (no check of it here) and the captions show it.
void ImpostaNomeSistema(Stato& s, const std::string& nome);

// A name longer than its files allow (kLunghezzaMassimaNome) gets the notice of a name that
// cannot be saved, in the form of the "archivio" refusal, and true; any other name false.
bool RifiutaNomeLungo(Stato& s, const std::string& nome);

// Deletes the overflow file "kvz/kvz.kvz"; a missing file is not an error.
void EliminaFileEccedenti(const Stato& s);

}  // namespace zef
