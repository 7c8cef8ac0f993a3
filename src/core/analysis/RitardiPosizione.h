#pragma once
// "Ritardi:": every number of the game in the row of the draw it last came out in (at most the
// last 300 draws in play), in the column of the place it held in that draw; each row says how
// many draws followed it. Also its text report and spreadsheet.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "core/archive/Archivio.h"
#include "core/base/FoglioCalcolo.h"

namespace zef {

struct Stato;
class StratoFile;

inline constexpr std::size_t kEstrazioniRitardiPosizione = 300;

struct RigaRitardiPosizione {
  int ritardo = 0;              // draws after this one
  std::array<int, 6> numeri{};  // per place 1..6: the number last drawn there, 0 for none
};

// The rows, oldest first: the oldest draws that hold no number are left out, the newest is always
// there with delay 0. No row without draws.
std::vector<RigaRitardiPosizione> RitardiPosizione(const std::vector<Estrazione>& estrazioni,
                                                   int numeriGioco);
std::vector<RigaRitardiPosizione> CalcolaRitardiPosizione(const Stato& s);

// The grid's texts: the heads "Rit.", "1°".."6°" (UTF-8), then per row the delay and the numbers
// in their Str form (" 7"), an empty text for an empty place.
std::vector<std::array<std::string, 7>> GrigliaRitardiPosizione(
    const std::vector<RigaRitardiPosizione>& righe);

// The text report, Windows-1252 bytes, lines ended by CR LF: version line, empty line, title,
// empty line, the heads and one line per row (the delay in 8 characters, the places in 10).
std::string TestoRapportoRitardi(const std::vector<RigaRitardiPosizione>& righe);
bool ScriviRapportoRitardi(const StratoFile& strato, const std::filesystem::path& file,
                           const std::vector<RigaRitardiPosizione>& righe, std::string* errore);
// The spreadsheet: heads in row 1, at most 250 rows below, columns B to G 8 wide.
FoglioCalcolo FoglioRapportoRitardi(const std::vector<RigaRitardiPosizione>& righe);

}  // namespace zef
