/*
 * Lists and plays the MIDI files of the data folder and drives the loudspeaker volume. A row's
 * name goes to SuonaRigaMidi, whose outcome AvvisoMusica turns into text for the user. Volume
 * needs ApriMixer first, since it fills the ControlloMixer that ImpostaVolume takes. The shared
 * state keeps the audio device, which may be null, the last path asked for and the mixer's
 * outcome.
 */
#include "core/forecast/MusicaMidi.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "core/base/CartellaDati.h"
#include "core/shell/Midi.h"

namespace zef {

namespace {
std::string Minuscolo(std::string t) { return MinuscoloAscii(std::move(t)); }
}  // namespace

// Errors go into ec rather than exceptions, so a missing folder simply gives an empty list.
ElencoMidi ElencaFileMidi(const Stato& s) {
  ElencoMidi e;
  std::error_code ec;
  std::vector<std::string> file;
  for (std::filesystem::directory_iterator it(s.dati.Percorso("midi"), ec), fine; !ec && it != fine;
       it.increment(ec))
    if (it->is_regular_file(ec)) file.push_back(it->path().filename().string());
  // A file list shows its names in alphabetical order, whatever their case.
  std::sort(file.begin(), file.end(),
            [](const std::string& a, const std::string& b) { return Minuscolo(a) < Minuscolo(b); });
  e.NumeroFileMidi = static_cast<int>(file.size());
  for (const std::string& f : file) {
    const std::string n = Minuscolo(f);
    // The length must exceed 4, so a file called just ".mid" is counted but not listed.
    if (n.size() > 4 && n.compare(n.size() - 4, 4, ".mid") == 0)
      e.nomi.push_back(n.substr(0, n.size() - 4));
  }
  return e;
}

// With 5 files rows 0..3 are coloured alternately and row 4 onwards gets 0.
std::uint32_t ColoreRigaMidi(int riga, int NumeroFileMidi) {
  if (riga < 0 || riga > NumeroFileMidi - 2) return 0;
  return riga % 2 ? 0xC0C0FFu : 0xC0E0FFu;
}

void ChiudiMidi(Stato& s) {
  if (s.audio) s.audio->ChiudiMidi();
}

// The current music stops before any check, so an empty row or a damaged file also leaves silence.
// PercorsoMidi is set even when playing then fails.
EsitoMusica SuonaRigaMidi(Stato& s, const std::string& nome) {
  ChiudiMidi(s);
  s.PercorsoMidi = "midi/" + nome + ".mid";
  if (nome.empty()) return EsitoMusica::Nessuna;
  if (!s.audio) return EsitoMusica::NessunDispositivo;
  std::string byte;
  // The order of the tests matters: a rejected name is not read, and the device opens only a file
  // whose content passed MidiValido.
  if (!NomeSicuro(nome) || !LeggiFileSuono(s, s.PercorsoMidi, byte) || !MidiValido(byte))
    return EsitoMusica::FileDanneggiato;
  const EsitoMusica e = s.audio->ApriMidi(s.dati.Percorso(s.PercorsoMidi));
  if (e != EsitoMusica::Pronta) return e;
  return s.audio->SuonaMidi() ? EsitoMusica::Pronta : EsitoMusica::NessunDispositivo;
}

bool ApriMixer(Stato& s, ControlloMixer& controllo) {
  s.EsitoMixer = s.audio ? s.audio->ApriMixer() : kMixerNessunDispositivo;
  if (s.EsitoMixer != kMixerFatto) return false;
  return LeggiControlloMixer(s, kComponenteAltoparlanti, kControlloVolume, controllo);
}

bool ImpostaVolume(Stato& s, const ControlloMixer& controllo, const std::string& testo) {
  // Text without a leading number gives 0, "12abc" gives 12, and a negative value is raised to 0.
  const long v = std::strtol(testo.c_str(), nullptr, 10);
  return ImpostaControlloMixer(s, controllo,
                               static_cast<std::uint32_t>(std::clamp(v, 0L, 0xFFFFFFFFL)));
}

int ValoreDopoTasto(int valore, int codiceTasto, int minimo, int massimo) {
  if (codiceTasto == 37 || codiceTasto == 109) valore -= 10;
  if (codiceTasto == 39 || codiceTasto == 107) valore += 10;
  // std::clamp needs its limits in order; the max covers a range whose maximum is below its
  // minimum, which then yields minimo.
  return std::clamp(valore, minimo, std::max(minimo, massimo));
}

std::string AvvisoMusica(EsitoMusica esito, const std::string& nome) {
  switch (esito) {
    case EsitoMusica::NessunDispositivo:
      return "Nessun dispositivo audio: la musica non si può ascoltare.";
    case EsitoMusica::NessunSoundFont:
      return "Nessun SoundFont General MIDI: installare il pacchetto timgm6mb-soundfont.";
    case EsitoMusica::FileDanneggiato:
      return "File midi danneggiato o illeggibile: " + nome;
    case EsitoMusica::Nessuna:
    case EsitoMusica::Pronta:
      break;
  }
  return {};
}

}  // namespace zef
