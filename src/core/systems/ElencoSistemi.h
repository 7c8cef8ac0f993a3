#pragma once
// What the systems manager lists and deletes in the systems folder "kvz/".
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/base/ScritturaSicura.h"

namespace zef {

struct Stato;

struct VoceSistema {
  std::string tipo;          // the type line, "Sistema Sconosciuto" when empty or unreadable
  std::string nome;          // file stem, lower case
  std::int64_t colonne = 0;  // final count of its header (0 when saved without columns)
};

// The type line and the final count of a settings file; false when it cannot be opened, with the
// errno in `numero` when the disk gave one.
bool LeggiTestaSistema(const std::filesystem::path& p, VoceSistema& v, const StratoFile& strato,
                       int* numero = nullptr);
// The settings files of one listing that could not be read: told once, by Avvisa after the
// listing, with the first file's error. The lists below and the comparison's give it so, however
// many files failed; the list is made all the same.
class TesteIlleggibili {
 public:
  explicit TesteIlleggibili(Stato& s) : s_(s) {}
  bool Leggi(const std::filesystem::path& p, VoceSistema& v);
  void Avvisa();

 private:
  Stato& s_;
  bool fallita_ = false;
  int primo_ = 0;
  std::string primoFile_;
};
// Every "kvz/*.sse", in alphabetical order, with the first lines of its settings file.
std::vector<VoceSistema> ElencaSistemi(Stato& s);
// The systems saved with their columns: every "kvz/*.cna" whose settings file can be read, in
// alphabetical order; the current system with its description and count from memory.
std::vector<VoceSistema> ElencaSistemiColonnari(Stato& s);
// The saved boxes of condition 143: the stems of "picchetto/*.txt" but the picchetto tables and
// the window's backup, in alphabetical order.
std::vector<std::string> ElencaQuadriPicchetto(const Stato& s);

// The personal reduced-system manager's list: every "ridotti/*.rid" as "Ridotto" with the column
// count its header states (-1 when it cannot be read), then every "kvz/*.cna" whose settings
// file states at most the editor's 10,000 columns, as "Sistema"; each group alphabetical.
std::vector<VoceSistema> ElencaRidottiESistemi(Stato& s);

// Deletes kvz/<name>.sse and kvz/<name>.cna; missing files are no error. Names that would leave
// the folder are refused. False, after the file notice, when a file could not be removed.
bool EliminaFileSistema(Stato& s, const std::string& nome);
// True when kvz/<name>.par exists and is not empty.
bool SchedaPartecipantiPiena(const Stato& s, const std::string& nome);
void EliminaSchedaPartecipanti(const Stato& s, const std::string& nome);

// The names (lower case, without the extension) of the files of a data folder ending in the
// extension (".cac"), in alphabetical order.
std::vector<std::string> ElencaFileCartella(const Stato& s, const std::string& cartella,
                                            const std::string& estensione);
// The same for any folder (a folder the user picked).
std::vector<std::string> ElencaFilePercorso(const std::filesystem::path& cartella,
                                            const std::string& estensione);
// Deletes cartella/<nome>; a missing file is no error. Names that would leave the folder are
// refused. False, after the file notice, when the file could not be removed.
bool EliminaFileCartella(Stato& s, const std::string& cartella, const std::string& nome);
// Removes the paths in order, missing ones skipped; at the first that cannot be removed, gives
// the file notice and returns false, leaving the later ones.
bool EliminaFile(Stato& s, std::initializer_list<std::filesystem::path> percorsi);

}  // namespace zef
