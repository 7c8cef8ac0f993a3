#pragma once
// What the system files hand between windows and procedures: the load and save flags, the code
// the reduced lookup works on, the re-elaboration's count and the system whose columns did not
// load.
#include <cstdint>
#include <string>

namespace zef {

struct StatoSistemi {
  // True while a columns file may go on loading or saving; a cancel button clears it.
  bool ContinuaCaricamento = false;
  // True while columns are loaded, saved or imported.
  bool OperazioneColonneInCorso = false;
  // The reduced table's code the lookup works on, set by whoever asks for one; no picker's answer.
  std::string SorgenteColonne;
  // Columns the re-elaboration works through, set after every open.
  std::int64_t ColonneDaRielaborare = 0;
  // The system opened last whose columns file did not load (damaged, disagreeing with its settings
  // file, or the overflow file not writable): its files on disk still hold the columns, so a save
  // under this name without new columns is refused instead of making it an empty system.
  std::string ColonneNonLette;
  // Count of the last winning columns that the vertical-equals conditions compare.
  std::int16_t UltimeUsciteConfronto = 0;
};

}  // namespace zef
