#pragma once
// Files are Windows-1252 on disk; strings are UTF-8 in memory.
#include <string>
#include <string_view>

namespace zef {

std::string Utf8DaCp1252(std::string_view byte);
// Characters that Windows-1252 cannot hold become '?'.
std::string Cp1252DaUtf8(std::string_view utf8);
// Whether the bytes read as UTF-8.
bool Utf8Valido(std::string_view t);
// A file's name as the disk gives it, to be shown: its bytes when they are UTF-8, else read as
// Windows-1252 (a name made where Latin-1 was the rule), never with replacement marks. The bytes
// themselves stay the name to open it by.
std::string NomeLeggibile(std::string_view byte);

}  // namespace zef
