#pragma once
// The archive's backup "archivio.cna" in a folder the user chooses, and its restore. Both copy
// the whole file through a safe write and read the copy back before they report success; a
// restore takes only a file whose first line is a draw of 29 characters.
#include <filesystem>

namespace zef {

struct Stato;
struct FileNonLeggibile;

inline constexpr const char* kNomeCopiaArchivio = "archivio.cna";

enum class EsitoCopia {
  Fatta,
  Vuoto,        // the backup is empty: nothing is done, nothing said
  NonArchivio,  // its first line is no archive line
  Fallita,      // a file could not be read, written or checked
};

EsitoCopia CopiaDiRiserva(const Stato& s, const std::filesystem::path& cartella);
// The archive back from the copy, and the system "archivio" made again from it, as one set. After
// a Fallita because the disk would not give a file back, that file is in `nonLetto`.
EsitoCopia RipristinaArchivio(Stato& s, const std::filesystem::path& cartella,
                              FileNonLeggibile* nonLetto = nullptr);

}  // namespace zef
