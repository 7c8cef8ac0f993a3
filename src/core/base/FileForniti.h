#pragma once
// The files shipped with the program's data (lists, pictures, help), copied into a data folder.
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "core/base/CartellaDati.h"

namespace zef {

// Shipped files the program never writes, replaced at start-up when the data folder holds another
// version: the names list of the built-in reduced systems follows the program's tables.
inline constexpr const char* kFileSempreForniti[] = {"garv/nomir.rid"};

// Copies the files under origine that the data folder lacks, and those of kFileSempreForniti
// whose copy differs; every other existing file is kept. Each copy is a safe write through the
// data folder's layer. False when a copy failed (the names, relative with '/', in nonCopiati):
// that file stays as it was, or absent.
bool CopiaFileForniti(const CartellaDati& dati, const std::filesystem::path& origine,
                      std::vector<std::string>* nonCopiati = nullptr);

// The file beside a program run from its build folder that names the source's data folder,
// relative to the program's folder: the build machine's paths stay out of the program.
inline constexpr const char* kFileSorgenteDati = "zefiranto-sorgente.txt";

// The folder of the shipped data (its "utente" holds what a data folder gets): beside the program
// in <cartellaProgramma>/../share/zefiranto, then in <dir>/zefiranto for each absolute dir of
// xdgDataDirs (XDG_DATA_DIRS; "/usr/local/share:/usr/share" when null or empty), then the one
// kFileSorgenteDati names. Empty when none holds an "utente" folder.
std::filesystem::path CercaDatiForniti(const std::filesystem::path& cartellaProgramma,
                                       const char* xdgDataDirs);

// The running program's folder; empty when the system does not say.
std::filesystem::path CartellaProgramma();

// Every file shipped under "utente", relative with '/', as the build found them.
std::span<const char* const> ElencoFileForniti();

// The shipped files the data folder lacks, and those its last Prepara could not replace: those a
// start could not copy.
std::vector<std::string> FileFornitiMancanti(const CartellaDati& dati);

}  // namespace zef
