#pragma once
// One running program per data folder: a second copy's start-up repair would take the first
// copy's save in progress for one a kill cut short. The lock is an flock on a file of the root,
// released by the system when its process ends, so the lock of a copy that died is free again.
#include <filesystem>
#include <string>

namespace zef {

class CartellaDati;

class BloccoCartella {
 public:
  BloccoCartella() = default;
  ~BloccoCartella();
  BloccoCartella(const BloccoCartella&) = delete;
  BloccoCartella& operator=(const BloccoCartella&) = delete;

  enum class Esito { Preso, Occupato, Errore };
  // Takes the lock of the folder `radice` (created when missing), before anything in it is
  // touched. Occupato: another running program holds it, `chi` says which ("pid 123 su host");
  // Errore: the lock file cannot be made, `chi` says why.
  Esito Prendi(const std::filesystem::path& radice, std::string* chi = nullptr);

 private:
  int fd_ = -1;
};

// The start on a data folder: its lock first, then the folder put in order (CartellaDati::Prepara).
// Occupato or Errore touch nothing in the folder; `messaggio` says who holds it or what failed.
BloccoCartella::Esito ApriCartellaDati(CartellaDati& dati, BloccoCartella& blocco,
                                       std::string* messaggio = nullptr);

// The lock file's name in the data root.
inline constexpr const char* kFileBlocco = ".zefiranto.blocco";

}  // namespace zef
