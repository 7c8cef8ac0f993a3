#pragma once
// Files are Windows-1252 on disk; strings are UTF-8 in memory.
#include <string>
#include <string_view>

namespace zef {

std::string Utf8DaCp1252(std::string_view byte);
// Characters that Windows-1252 cannot hold become '?'.
std::string Cp1252DaUtf8(std::string_view utf8);

}  // namespace zef
