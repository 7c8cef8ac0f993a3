#pragma once
// The data folder: every file of the program lives under one root, addressed by relative paths
// written with '/' ("garv/varie.csv").
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/ScritturaSicura.h"

namespace zef {

class CartellaDati {
 public:
  CartellaDati() = default;
  explicit CartellaDati(std::filesystem::path radice) : radice_(std::move(radice)) {}

  // $ZEFIRANTO_HOME when set, else ~/.local/share/zefiranto.
  static std::filesystem::path RadicePredefinita();

  const std::filesystem::path& Radice() const { return radice_; }

  // The file named by rel. Folder and file names are looked up case-insensitively when the exact
  // spelling is absent, so names written in mixed case by older files still resolve.
  std::filesystem::path Percorso(std::string_view rel) const;

  // Creates the folder tree and copies the shipped files that are missing. False when the folder
  // tree cannot be made; the shipped files it could not copy are kept in FileNonCopiati.
  bool Prepara(std::string* errore = nullptr);
  // The shipped files (relative, with '/') the last Prepara could not copy or replace.
  const std::vector<std::string>& FileNonCopiati() const { return nonCopiati_; }

  // Where Prepara takes the shipped files from; unset, it looks for them (CercaDatiForniti).
  void UsaDatiForniti(std::filesystem::path cartella) { forniti_ = std::move(cartella); }

  // The file layer its files are written through: the disk, unless a test gives its own.
  const StratoFile& Strato() const { return *strato_; }
  void UsaStrato(const StratoFile& strato) { strato_ = &strato; }

 private:
  std::filesystem::path radice_;
  std::filesystem::path forniti_;
  std::vector<std::string> nonCopiati_;
  const StratoFile* strato_ = &StratoDisco();
};

// The folders of the data root, canonical lower case.
inline constexpr const char* kCartelle[] = {
    "garv", "kvz", "andor", "giocate", "ridotti", "piramide", "picchetto", "immagini", "midi"};

// File names hold at most 255 bytes; the longest one made from a stem is the temporary file of a
// safe write of "<stem>.cna": "." + stem + ".cna" + ".XXXXXX".
inline constexpr std::size_t kLunghezzaMassimaNome = 255 - 12;

// A name typed by the user or read from a file, used as a file stem: no separators, no "..",
// no control characters, not empty, and short enough for every file made from it.
bool NomeSicuro(std::string_view nome);

// Names fold ASCII letters only, whatever the locale: in a Turkish one tolower('I') is no 'i'.
constexpr char MinuscolaAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}
std::string MinuscoloAscii(std::string nome);
bool UgualeSenzaMaiuscole(std::string_view a, std::string_view b);

}  // namespace zef
