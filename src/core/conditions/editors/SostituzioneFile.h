#pragma once
// The question before a condition window's save replaces a file of the same name.
#include <string>

namespace zef {

struct Stato;

// True when the file rel can be written: it does not exist, or the user answered Yes to "File
// gia esistente  = <nomeFile>" / "Sostituire il file?" (title "Nome sistema = <nomeFile>").
bool SostituzioneConsentita(Stato& s, const std::string& rel, const std::string& nomeFile);

}  // namespace zef
