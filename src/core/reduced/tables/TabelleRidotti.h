#pragma once
// The built-in reduced-system tables, embedded in the program: rows of 2-character index fields
// in their stored order, found by the table's 13-character code.
#include <string>
#include <string_view>
#include <vector>

namespace zef {

// Rows of the table with this code, or nullptr when the program has no such table.
const std::vector<std::string>* RigheTabellaRidotto(std::string_view codice);

}  // namespace zef
