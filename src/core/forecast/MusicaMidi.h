#pragma once
// The forecast window's MIDI player: the list of the files of the folder "midi", playing one of
// them, and the loudspeaker volume through the mixer.
#include <cstdint>
#include <string>
#include <vector>

#include "core/state/Stato.h"

namespace zef {

struct ElencoMidi {
  int NumeroFileMidi = 0;         // every file of the folder, MIDI or not
  std::vector<std::string> nomi;  // the MIDI files, lower case, without ".mid", in folder order
};

// The folder "midi" of the data folder; empty when there is none.
ElencoMidi ElencaFileMidi(const Stato& s);

// Background of a row of the list (a BGR colour), 0 for the list's own.
std::uint32_t ColoreRigaMidi(int riga, int NumeroFileMidi);

// A click on a row: stops what plays, then opens and plays "midi/" + nome + ".mid" (PercorsoMidi).
// An empty row plays nothing.
EsitoMusica SuonaRigaMidi(Stato& s, const std::string& nome);
void ChiudiMidi(Stato& s);

// Opens the mixer and looks for the loudspeakers' volume control; true with it in controllo.
bool ApriMixer(Stato& s, ControlloMixer& controllo);
// Sets the value typed in the volume box (as a whole number) on the volume control.
bool ImpostaVolume(Stato& s, const ControlloMixer& controllo, const std::string& testo);

// The slider's value after a key (Windows key codes): arrows and keypad -/+ move it by 10,
// never past its range.
int ValoreDopoTasto(int valore, int codiceTasto, int minimo, int massimo);

// What the player tells the user about an outcome; empty when all went well.
std::string AvvisoMusica(EsitoMusica esito, const std::string& nome);

}  // namespace zef
