#pragma once
// The window "Debug della colonna Vincente.!": six numbers marked on a board (as a rule a winning
// column), kept in "garv/colonnadebug.txt", and the value of 90 condition measures on them. The
// values are the condition catalogue's measures, the ones the diagnosis and the engines use, but
// for the window's own mean gap (row 58).
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zef {

struct Stato;

inline constexpr const char* kFileColonnaDebug = "garv/colonnadebug.txt";
inline constexpr int kRigheDebug = 90;

// Per number 1..90: 1 chosen, 0 not (a hand-edited file may hold 2..NumeriGioco).
using NumeriDebug = std::array<int32_t, 91>;

// Row k (1..90): its label and the condition whose measure it shows.
const std::string& EtichettaDebug(int k);
int CondizioneDebug(int k);

// The choice in the file; a missing or short file leaves the rest unchosen, a value outside
// 1..NumeriGioco or one that is not a number reads 0. A file there that cannot be read gives its
// notice, nothing chosen, and is kept from ScriviColonnaDebug.
NumeriDebug LeggiColonnaDebug(Stato& s);
// Writes the NumeriGioco values, one " 1 " or " 0 " line each, safely; false when it failed or
// was skipped.
bool ScriviColonnaDebug(const Stato& s, const NumeriDebug& n);
// The numbers whose entry is exactly 1 (the board's "chosen").
int ContaScelti(const NumeriDebug& n);

// The values of rows 1..90 (index 0 unused) when exactly six numbers have an entry of 1 or more;
// ritardi are the current delays of the numbers in the archive in play (row 51).
std::optional<std::array<int64_t, kRigheDebug + 1>> ValoriColonnaDebug(
    const Stato& s, const NumeriDebug& n, const std::array<int32_t, 91>& ritardi);

// The list's text as it is shown: labels and values of rows 1..90 (index 0 unused).
using TestiDebug = std::array<std::string, kRigheDebug + 1>;
// The 90 lines of the text export: label in 35 characters, value in 8, each ending CR LF.
std::string TestoEsportazioneDebug(const TestiDebug& etichette, const TestiDebug& valori);
// Writes the export in the platform's code page, safely; false when it failed.
bool EsportaDebugTesto(const Stato& s, const std::filesystem::path& p, const TestiDebug& etichette,
                       const TestiDebug& valori);
// The 30 lines of the printed sheet: heading, the chosen numbers, rows 1..75 in three columns.
std::vector<std::string> RigheFoglioDebug(const NumeriDebug& n, int NumeriGioco,
                                          const TestiDebug& etichette, const TestiDebug& valori);

}  // namespace zef
