#pragma once
// What a development run shares with the windows besides the texts of TestiSchermo: the progress
// clock's values, the bar of the window that started the run, the run's counters, and the locks
// the launcher puts on the interface while it runs. The core writes them; windows show them.
#include <cstdint>
#include <functional>
#include <string>

namespace zef {

struct StatoCalcolo {
  // --- progress clock ---
  int32_t InizioCalcolo = 0;         // Orologio in whole seconds when the run started
  double LarghezzaBarraCalcolo = 0;  // twips: full bar of the calling window (estimate)
  double ContatoreAvanzamento = 0;   // twips: the bar drawn last
  // Seconds of a clock that only goes forward; tests give a fake one. Empty: the steady clock.
  std::function<double()> Orologio;

  // --- progress display ---
  int64_t ColonneEsaminate = 0;
  int32_t NumeriGiocati = 0;
  bool BarraPronosticoVisibile = false;  // the forecast window's track and bar
  double LarghezzaBarra = 30;            // width of the bar of window FinestraChiamante
  std::string TestoSegno;                // count under the bar of windows 1..: "Sistema" + count
  uint32_t ColoreRidotte = 0xC0C0FF;     // back colour (BGR) of the reduced-count label

  // --- the developed system ---
  std::string DescrizioneSistema;

  // --- interface locks of a run (the launcher sets them, the windows follow) ---
  bool MenuBloccati = false;                // the eleven main menus
  bool BarraStrumentiBloccata = false;      // the main toolbar
  bool PulsantiPronosticoBloccati = false;  // forecast buttons 0, 1, 3, 4, 5, 7
  bool PulsanteStopVisibile = false;        // "Interrompi Elaborazione" (button 8 hidden meanwhile)
  bool PulsanteSequeleVisibile = false;     // forecast button 9
  bool Frame1Abilitato = true;              // the number board of the forecast window
  bool PronosticoBloccato = false;          // the forecast window's "Blocca" is down
  bool MenuSistemaAbilitati = false;        // menus that need a complete developed system
  bool EtichettaModificheVisibile = false;  // "Condizioni Modificate:" in the conditions list
};

}  // namespace zef
