#pragma once
// What the forecast window, the system-setup window and the main window share about each other's
// controls: one window decides, the others show it.
#include <cstdint>
#include <string>

namespace zef {

struct StatoComandiPronostico {
  // Main window: the menu entry "Condizioni sul sistema" with the toolbar button "Statistiches"
  // (switched together), and the toolbar button "SoloCalcolo".
  bool CondizioniSistemaAbilitato = false;
  bool SoloCalcoloAbilitato = true;

  // Forecast window: caption of the board frame, the re-elaboration label, the board grid and
  // the select-all / clear-all buttons.
  std::string TitoloFrame1 = "Pronostico:";
  bool LabRicalcoloVisibile = false;
  bool GrigliaAbilitata = true;
  bool SelezioneAbilitata = true;
  // The music player frame is open: the main menu's "Musica midi" is off meanwhile.
  bool MusicaAperta = false;

  // The conditions-in-play window; disabled while a recalculation pass runs.
  bool CondizioniInGiocoAbilitata = true;

  // Estimated-count value of the digit and decade windows; cleared when "Calcolo Immediato:" is
  // switched off.
  std::int32_t NumeroPrevisioni = 0;
  // Fixed numbers of the forecast when the last development was asked for.
  std::int32_t FisseRidotto = 0;
};

}  // namespace zef
