#pragma once
// The 13-character code of a built-in reduced system ("R6N07F0G36V01": letter, numbers per
// column, "N", non-fixed numbers played, "F", fixed numbers, "G", points guaranteed, how many
// drawn, "V", variant) and the 2-character position fields of its rows.
#include <optional>
#include <string>
#include <string_view>

namespace zef {

inline constexpr int kMaxRigheRidotto = 200'000;

// Value of a text the way the program reads codes and fields: blanks ignored, the digits read,
// 0 when there is none. nullopt when any other character stands before the end.
std::optional<int> ValoreCifre(std::string_view t);

// The 2-character field at character i (0-based) of a row; fewer characters past the end.
std::string_view CampoRiga(std::string_view riga, std::size_t i);

// A position written left-aligned in a 2-character field: "7 ", "12".
std::string CampoPosizione(int p);

// The code of the base table of a code with fixed numbers: same letter, N and variant, k - f
// numbers per column, F0, guarantee (g - f)(h - f). nullopt when the code is not well formed.
std::optional<std::string> CodiceBase(std::string_view codice);

}  // namespace zef
