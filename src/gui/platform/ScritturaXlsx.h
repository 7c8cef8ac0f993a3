#pragma once
// The spreadsheet writer: a sheet of the core (`FoglioCalcolo`) saved as a workbook file (.xlsx).
#include <filesystem>
#include <string>

#include "core/base/FoglioCalcolo.h"

namespace zef {

class StratoFile;

// Builds the workbook in a private temporary folder, then writes it over `file` through the file
// layer's safe write. False with the reason on any failure (a bad sheet name, a cell out of the
// sheet's limits, a number that is not finite, a failed write); the old file stays as it was.
bool ScriviFoglioXlsx(const StratoFile& strato, const std::filesystem::path& file,
                      const FoglioCalcolo& foglio, std::string* errore = nullptr);

}  // namespace zef
