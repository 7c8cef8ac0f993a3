#pragma once
// The files shipped with the program's data (lists, pictures, help), copied into a data folder.
#include <filesystem>

#include "core/base/CartellaDati.h"

namespace zef {

// Shipped files the program never writes, replaced at start-up when the data folder holds another
// version: the names list of the built-in reduced systems follows the program's tables.
inline constexpr const char* kFileSempreForniti[] = {"garv/nomir.rid"};

// Copies the files under origine that the data folder lacks, and those of kFileSempreForniti
// whose copy differs; every other existing file is kept.
bool CopiaFileForniti(const CartellaDati& dati, const std::filesystem::path& origine);

}  // namespace zef
