#include "core/conditions/editors/SostituzioneFile.h"

#include <filesystem>

#include "core/state/Stato.h"

namespace zef {

bool SostituzioneConsentita(Stato& s, const std::string& rel, const std::string& nomeFile) {
  std::error_code ec;
  if (!std::filesystem::exists(s.dati.Percorso(rel), ec)) return true;
  return s.avvisi &&
         s.avvisi->ChiediSiNo("Nome sistema = " + nomeFile,
                              "File gia esistente  = " + nomeFile + "\nSostituire il file?");
}

}  // namespace zef
