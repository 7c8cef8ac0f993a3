/*
 * Plays WAV files through cached QSoundEffect objects and one MIDI file at a time through a chain
 * of FluidSynth settings, synthesizer, audio driver and player. ApriMidi builds that chain on
 * first use and keeps it between songs; only the player is made anew for each file, so SuonaMidi
 * needs an ApriMidi that returned Pronta. The mixer methods offer one line with one control, whose
 * value is held in volume_ and applied to effects and synthesizer alike.
 */
#include "gui/platform/AudioQt.h"

#include <fluidsynth.h>

#include <QApplication>
#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <algorithm>

#include "core/shell/Midi.h"

namespace zef::gui {

namespace {
constexpr std::uint32_t kLineaAltoparlanti = 0, kIdVolume = 1;
constexpr std::int32_t kVolumeMassimo = 65535;
// FluidSynth's own gain of 0.2 is quiet with the small SoundFont; this is the gain at full volume.
constexpr double kGuadagnoPieno = 1.0;
}  // namespace

struct AudioQt::Fluid {
  fluid_settings_t* impostazioni = nullptr;
  fluid_synth_t* sintetizzatore = nullptr;
  fluid_audio_driver_t* driver = nullptr;
  fluid_player_t* lettore = nullptr;
  bool soundFontCaricato = false;
  // The order matters: the player and the driver both use the synthesizer, which in turn uses the
  // settings, so each goes before what it depends on. Stopping first keeps the join from waiting
  // for the end of the song.
  ~Fluid() {
    if (lettore) {
      fluid_player_stop(lettore);
      fluid_player_join(lettore);
      delete_fluid_player(lettore);
    }
    if (driver) delete_fluid_audio_driver(driver);
    if (sintetizzatore) delete_fluid_synth(sintetizzatore);
    if (impostazioni) delete_fluid_settings(impostazioni);
  }
};

AudioQt::AudioQt(QObject* parent) : QObject(parent), fluid_(std::make_unique<Fluid>()) {
  // FluidSynth writes its warnings to the terminal; the player tells the user itself.
  for (int livello : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
    fluid_set_log_function(livello, nullptr, nullptr);
}

AudioQt::~AudioQt() = default;

bool AudioQt::Dispositivo() const { return !QMediaDevices::audioOutputs().isEmpty(); }

// True means that playback was requested, not that the file could be decoded: the effect loads
// asynchronously and reports a failure later through statusChanged.
bool AudioQt::SuonaFile(const std::filesystem::path& wav) {
  if (!Dispositivo()) return false;
  const QString chiave = QString::fromStdString(wav.string());
  // The reference points into the map, where a new path starts as a null pointer, so the
  // assignment below also fills the cache. The effects belong to this object as their QObject
  // parent.
  QSoundEffect*& e = effetti_[chiave];
  if (!e) {
    e = new QSoundEffect(this);
    e->setSource(QUrl::fromLocalFile(chiave));
    // A file the decoder refuses still gives a sound, the default one.
    connect(e, &QSoundEffect::statusChanged, this, [this, e] {
      if (e->status() == QSoundEffect::Error) SuonoPredefinito();
    });
  }
  e->setVolume(static_cast<float>(volume_));
  e->play();
  return true;
}

void AudioQt::SuonoPredefinito() { QApplication::beep(); }

QString AudioQt::CercaSoundFont() {
  for (const char* p :
       {"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2",
        "/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/soundfonts/default.sf2",
        "/usr/share/soundfonts/FluidR3_GM.sf2"})
    if (QFileInfo(QString::fromLatin1(p)).isReadable()) return QString::fromLatin1(p);
  return {};
}

bool AudioQt::PreparaSintetizzatore() {
  Fluid& f = *fluid_;
  if (!f.impostazioni) f.impostazioni = new_fluid_settings();
  if (!f.impostazioni) return false;
  if (!f.sintetizzatore) f.sintetizzatore = new_fluid_synth(f.impostazioni);
  return f.sintetizzatore != nullptr;
}

// The previous song is closed even when opening the new one fails. A failure keeps the parts
// already built, and the next call resumes from them.
EsitoMusica AudioQt::ApriMidi(const std::filesystem::path& mid) {
  ChiudiMidi();
  if (!Dispositivo() || !PreparaSintetizzatore()) return EsitoMusica::NessunDispositivo;
  Fluid& f = *fluid_;
  if (!f.soundFontCaricato) {
    const QString sf = CercaSoundFont();
    if (sf.isEmpty() ||
        fluid_synth_sfload(f.sintetizzatore, sf.toLocal8Bit().constData(), 1) == FLUID_FAILED)
      return EsitoMusica::NessunSoundFont;
    f.soundFontCaricato = true;
  }
  // A name that FluidSynth refuses, or a driver that does not start, passes the turn to the next.
  // The one that starts stays open until destruction.
  if (!f.driver) {
    // The desktop's sound servers first; never JACK, which would start a server of its own.
    for (const char* d : {"pulseaudio", "pipewire", "alsa"}) {
      if (fluid_settings_setstr(f.impostazioni, "audio.driver", d) != FLUID_OK) continue;
      f.driver = new_fluid_audio_driver(f.impostazioni, f.sintetizzatore);
      if (f.driver) break;
    }
    if (!f.driver) return EsitoMusica::NessunDispositivo;
  }
  // The volume may have been set before the synthesizer existed, when ApplicaVolume could reach
  // only the effects.
  ApplicaVolume();
  f.lettore = new_fluid_player(f.sintetizzatore);
  if (!f.lettore) return EsitoMusica::NessunDispositivo;
  if (fluid_player_add(f.lettore, mid.string().c_str()) != FLUID_OK) {
    delete_fluid_player(f.lettore);
    f.lettore = nullptr;
    return EsitoMusica::FileDanneggiato;
  }
  return EsitoMusica::Pronta;
}

bool AudioQt::SuonaMidi() {
  return fluid_->lettore && fluid_player_play(fluid_->lettore) == FLUID_OK;
}

void AudioQt::ChiudiMidi() {
  Fluid& f = *fluid_;
  if (!f.lettore) return;
  fluid_player_stop(f.lettore);
  fluid_player_join(f.lettore);
  delete_fluid_player(f.lettore);
  f.lettore = nullptr;
  // Notes begun by the deleted player would go on sounding in the synthesizer, which outlives it;
  // -1 addresses all channels.
  if (f.sintetizzatore) fluid_synth_all_sounds_off(f.sintetizzatore, -1);
}

int AudioQt::ApriMixer() { return Dispositivo() ? kMixerFatto : kMixerNessunDispositivo; }

int AudioQt::LineaMixer(std::uint32_t tipoComponente, std::uint32_t& idLinea) {
  if (tipoComponente != kComponenteAltoparlanti) return kMixerLineaAssente;
  idLinea = kLineaAltoparlanti;
  return kMixerFatto;
}

int AudioQt::ControlloLinea(std::uint32_t idLinea, std::uint32_t tipoControllo,
                            ControlloMixer& controllo) {
  if (idLinea != kLineaAltoparlanti || tipoControllo != kControlloVolume)
    return kMixerControlloAssente;
  controllo.idControllo = kIdVolume;
  controllo.minimo = 0;
  controllo.massimo = kVolumeMassimo;
  return kMixerFatto;
}

// Maps 0..65535 onto 0.0..1.0 and caps anything larger: 32768 gives about 0.5, 70000 gives 1.0.
int AudioQt::ImpostaValore(std::uint32_t idControllo, std::uint32_t valore) {
  if (idControllo != kIdVolume) return kMixerControlloAssente;
  volume_ = std::min<double>(valore, kVolumeMassimo) / kVolumeMassimo;
  ApplicaVolume();
  return kMixerFatto;
}

void AudioQt::ApplicaVolume() {
  for (auto& [chiave, e] : effetti_) e->setVolume(static_cast<float>(volume_));
  if (fluid_->sintetizzatore)
    fluid_synth_set_gain(fluid_->sintetizzatore, static_cast<float>(kGuadagnoPieno * volume_));
}

}  // namespace zef::gui
