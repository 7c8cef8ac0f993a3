#pragma once
// The system sounds (end of a development, a file deleted) and the mixer's volume control. Sounds
// play without waiting and never report anything: a missing or damaged sound file gives the
// platform's default sound. The mixer calls answer true or false and leave their result code in
// EsitoMixer.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/state/Stato.h"

namespace zef {

// The sound files, in the data folder.
inline constexpr const char* kSuonoNotify = "media/Notify.wav";
inline constexpr const char* kSuonoDing = "media/Ding.wav";
inline constexpr const char* kSuonoCestino = "media/Recycle.wav";

// The end-of-run sound file for a value of SuonoFineSviluppo: 1 Notify, 0 Ding, else none.
std::string FileFineCalcolo(int SuonoFineSviluppo);

// Plays a sound file of the data folder, or the default sound when it is not a playable WAV file
// (an empty name included).
void SuonaFileDati(Stato& s, const std::string& rel);

void SuonoFineCalcolo(Stato& s);
void SuonoCestino(Stato& s);

// The mixer control types the program asks for.
inline constexpr std::uint32_t kComponenteAltoparlanti = 4;
inline constexpr std::uint32_t kControlloVolume = 0x50030001;
// The size of the control record the program declares.
inline constexpr std::uint32_t kDimensioneControllo = 152;

// Finds the control of type tipoControllo on the line of type tipoComponente and copies it into
// controllo; on failure the record keeps what it held (its size aside, once the line is found).
bool LeggiControlloMixer(Stato& s, std::uint32_t tipoComponente, std::uint32_t tipoControllo,
                         ControlloMixer& controllo);
// Sets valore on the control of the record.
bool ImpostaControlloMixer(Stato& s, const ControlloMixer& controllo, std::uint32_t valore);

// Sound and music files come from the user's folders: these tell whether the bytes are a
// well-formed PCM WAV file and a well-formed standard MIDI file before they reach a decoder.
bool WavValido(std::string_view byte);
bool MidiValido(std::string_view byte);

// Reads a sound or music file whole, up to a size no such file needs; false if it cannot.
bool LeggiFileSuono(const Stato& s, const std::string& rel, std::string& byte);

}  // namespace zef
