#pragma once
// One running program per data folder: a second copy's start-up repair would take the first
// copy's save in progress for one a kill cut short. The lock is an flock on the folder itself, so
// that no rename or removal of a file can dodge it, and on a file of the root that says who holds
// it (and that older copies lock); the system releases both when the process ends.
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

#include "core/base/ScritturaSicura.h"

namespace zef {

class CartellaDati;

class BloccoCartella {
 public:
  BloccoCartella();
  ~BloccoCartella();
  BloccoCartella(const BloccoCartella&) = delete;
  BloccoCartella& operator=(const BloccoCartella&) = delete;

  enum class Esito { Preso, Occupato, Errore };
  // Takes the lock of the folder `radice` (created when missing), before anything in it is
  // touched. Occupato: another running program holds it, `chi` says which ("pid 123 su host");
  // Errore: `chi` names the folder or the lock file and says what to do. Without `conFile` (a
  // removable medium) no lock file is made.
  Esito Prendi(const std::filesystem::path& radice, std::string* chi = nullptr,
               bool conFile = true);
  // Whether the folder at the lock's path is still the one locked (a folder restored from a
  // backup is another): a new one is locked in turn, and a removed or renamed lock file is made
  // again. False once another copy holds what is at the path.
  bool Verifica() const;
  // The disk, through which a save starts or a repair runs only while Verifica holds.
  const StratoFile& Strato() const;

 private:
  class StratoBloccato;
  std::filesystem::path radice_;
  bool conFile_ = true;
  // Saves of several threads may check at once.
  mutable std::mutex verifica_;
  mutable int cartella_ = -1;
  mutable int file_ = -1;
  std::unique_ptr<StratoBloccato> strato_;
};

// The start on a data folder: its lock first, then the folder put in order (CartellaDati::Prepara);
// the folder's saves then go through the lock's layer. Occupato or Errore touch nothing in the
// folder; `messaggio` says who holds it or what failed.
BloccoCartella::Esito ApriCartellaDati(CartellaDati& dati, BloccoCartella& blocco,
                                       std::string* messaggio = nullptr);

// The lock file's name in the data root.
inline constexpr const char* kFileBlocco = ".zefiranto.blocco";

}  // namespace zef
