#pragma once
// What the win-distribution window keeps and writes: the last complete distribution of the
// current system, shown again at the next opening while the system is the same, and the grid as
// a fixed-width text report or a spreadsheet.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/analysis/DistribuzioneVincite.h"
#include "core/base/FoglioCalcolo.h"

namespace zef {

struct Stato;
class StratoFile;

// The headings of the grid's columns 0..7.
const std::array<std::string, 8>& IntestazioniDistribuzione();

// A fingerprint of the system analysed: its forecast's played numbers and the columns in memory.
std::uint64_t ImprontaSistema(const Stato& s, const std::array<std::uint8_t, 91>& pronostico);
// The last complete distribution and the system it belongs to: any change of the forecast or
// of the columns makes it another system's.
struct DistribuzioneTenuta {
  std::vector<RigaDistribuzioneVincite> Righe;
  std::uint64_t Impronta = 0;
};
// Keeps the rows of a complete run, unless they are more than 99 (a grid of 100 rows or more).
void SalvaDistribuzione(const Stato& s, const std::array<std::uint8_t, 91>& pronostico,
                        DistribuzioneTenuta& t, const std::vector<RigaDistribuzioneVincite>& righe);
// The kept rows when they belong to the system analysed (its forecast and the columns in memory).
bool DistribuzioneSalvata(const Stato& s, const std::array<std::uint8_t, 91>& pronostico,
                          const DistribuzioneTenuta& t,
                          std::vector<RigaDistribuzioneVincite>& righe);

// The text report: the version line, an empty line, the title, a blank line, the headings and one
// line per row (8 cells of 15 characters; a separator row is 169 "-"), every line ended by CR LF.
std::string TestoRapportoDistribuzione(const std::vector<RigaDistribuzioneVincite>& righe);
// Writes it safely; false with the reason when the file could not be written.
bool ScriviRapportoDistribuzione(const StratoFile& strato, const std::filesystem::path& file,
                                 const std::vector<RigaDistribuzioneVincite>& righe,
                                 std::string* errore);
// The spreadsheet report: the headings in row 1, the rows below (a separator as eight
// "--------" cells), at most 250 of them; formats down to row 1432, columns B to H 12 wide.
FoglioCalcolo FoglioRapportoDistribuzione(const std::vector<RigaDistribuzioneVincite>& righe);
// "KVZ-Sambrello   Zefiranto   Versione: " and the program's version.
std::string RigaVersione();

}  // namespace zef
