#pragma once
// Where the program's sounds, music and volume reach the platform. main gives the real one (Qt
// Multimedia and FluidSynth); tests give a fake that records what was asked, so nothing needs a
// sound device.
#include <cstdint>
#include <filesystem>

namespace zef {

// What opening a MIDI file for playing gave.
enum class EsitoMusica {
  Nessuna,            // nothing was asked for (an empty row)
  Pronta,             // loaded, ready to play
  NessunDispositivo,  // no sound device to play on
  NessunSoundFont,    // no General MIDI SoundFont installed
  FileDanneggiato,    // missing, unreadable or not a MIDI file
};

// The description of a mixer control the program asks for: its identity and range.
struct ControlloMixer {
  std::uint32_t dimensione = 0;  // size the caller's record declares
  std::uint32_t idControllo = 0;
  std::int32_t minimo = 0;
  std::int32_t massimo = 0;
};

// Result codes of the mixer calls, as the platform numbers them (0 = done).
inline constexpr int kMixerFatto = 0;
inline constexpr int kMixerNessunDispositivo = 2;
inline constexpr int kMixerLineaAssente = 1024;
inline constexpr int kMixerControlloAssente = 1025;

class UscitaAudio {
 public:
  virtual ~UscitaAudio() = default;

  // Starts a sound file and returns at once; false when it cannot be played.
  virtual bool SuonaFile(const std::filesystem::path& wav) = 0;
  // The platform's default sound.
  virtual void SuonoPredefinito() = 0;

  // One MIDI file at a time: open (after the caller has checked the file), play, close.
  virtual EsitoMusica ApriMidi(const std::filesystem::path& mid) = 0;
  virtual bool SuonaMidi() = 0;
  virtual void ChiudiMidi() = 0;

  // The mixer: open it, find a destination line by component type, find a control of the line
  // by control type, set a control's value. Each answers a result code.
  virtual int ApriMixer() = 0;
  virtual int LineaMixer(std::uint32_t tipoComponente, std::uint32_t& idLinea) = 0;
  virtual int ControlloLinea(std::uint32_t idLinea, std::uint32_t tipoControllo,
                             ControlloMixer& controllo) = 0;
  virtual int ImpostaValore(std::uint32_t idControllo, std::uint32_t valore) = 0;
};

}  // namespace zef
