// The checks of the sound and music files the program reads from the user's folders.
#include <cstdint>
#include <string_view>

#include "Fuzz.h"
#include "core/shell/Midi.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
  const std::string_view byte(reinterpret_cast<const char*>(dati), n);
  zef::fuzz::Verifica(!(zef::WavValido(byte) && zef::MidiValido(byte)), "WAV and MIDI at once");
  return 0;
}
