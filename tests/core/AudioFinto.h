#pragma once
// A sound output that plays nothing and writes down what it was asked, in order, so tests need
// no sound device. Files appear by their name only.
#include <string>
#include <vector>

#include "core/base/UscitaAudio.h"

namespace zef::test {

struct AudioFinto : UscitaAudio {
  std::vector<std::string> chiamate;
  // How the fake answers.
  bool suonaFile = true;
  EsitoMusica esitoApri = EsitoMusica::Pronta;
  int esitoMixer = kMixerFatto;
  std::uint32_t componente = 4, tipoVolume = 0x50030001;
  ControlloMixer volume{0, 7, 0, 65535};

  bool SuonaFile(const std::filesystem::path& wav) override {
    chiamate.push_back("file " + wav.filename().string());
    return suonaFile;
  }
  void SuonoPredefinito() override { chiamate.push_back("predefinito"); }
  EsitoMusica ApriMidi(const std::filesystem::path& mid) override {
    chiamate.push_back("apri " + mid.filename().string());
    return esitoApri;
  }
  bool SuonaMidi() override {
    chiamate.push_back("suona");
    return true;
  }
  void ChiudiMidi() override { chiamate.push_back("chiudi"); }
  int ApriMixer() override {
    chiamate.push_back("mixer");
    return esitoMixer;
  }
  int LineaMixer(std::uint32_t tipo, std::uint32_t& linea) override {
    if (tipo != componente) return kMixerLineaAssente;
    linea = 3;
    return kMixerFatto;
  }
  int ControlloLinea(std::uint32_t linea, std::uint32_t tipo, ControlloMixer& c) override {
    if (linea != 3 || tipo != tipoVolume) return kMixerControlloAssente;
    c.idControllo = volume.idControllo;
    c.minimo = volume.minimo;
    c.massimo = volume.massimo;
    return kMixerFatto;
  }
  int ImpostaValore(std::uint32_t id, std::uint32_t valore) override {
    if (id != volume.idControllo) return kMixerControlloAssente;
    chiamate.push_back("volume " + std::to_string(valore));
    return kMixerFatto;
  }
};

// A well-formed one-second-or-less PCM WAV file and a one-track MIDI file, built in memory.
inline std::string WavDiProva(std::uint32_t campioni = 8) {
  auto le = [](std::string& b, std::uint32_t v, int n) {
    for (int i = 0; i < n; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  std::string b = "RIFF";
  le(b, 36 + campioni * 2, 4);
  b += "WAVEfmt ";
  for (auto [v, n] :
       {std::pair{16u, 4}, {1u, 2}, {1u, 2}, {22050u, 4}, {44100u, 4}, {2u, 2}, {16u, 2}})
    le(b, v, n);
  b += "data";
  le(b, campioni * 2, 4);
  b.append(campioni * 2, '\x10');
  return b;
}

inline std::string MidiDiProva(const std::string& traccia = std::string(
                                   "\x00\x90\x3C\x40\x30\x3E\x40\x30\x80\x3C\x00\x00\x80\x3E\x00"
                                   "\x00\xFF\x2F\x00",
                                   19)) {
  std::string b("MThd\0\0\0\x06\0\0\0\x01\0\x60MTrk", 18);
  for (int i = 3; i >= 0; --i) b.push_back(static_cast<char>((traccia.size() >> (8 * i)) & 0xFF));
  return b + traccia;
}

}  // namespace zef::test
