#pragma once
// The program's sounds, music and volume on this desktop: WAV files through Qt Multimedia, MIDI
// files through FluidSynth with a General MIDI SoundFont of the system, and a mixer of one line,
// the loudspeakers, whose volume control is the program's own output volume.
#include <QObject>
#include <QString>
#include <map>
#include <memory>

#include "core/base/UscitaAudio.h"

class QSoundEffect;

namespace zef::gui {

class AudioQt : public QObject, public UscitaAudio {
  Q_OBJECT
 public:
  explicit AudioQt(QObject* parent = nullptr);
  ~AudioQt() override;

  bool SuonaFile(const std::filesystem::path& wav) override;
  void SuonoPredefinito() override;
  EsitoMusica ApriMidi(const std::filesystem::path& mid) override;
  bool SuonaMidi() override;
  void ChiudiMidi() override;
  int ApriMixer() override;
  int LineaMixer(std::uint32_t tipoComponente, std::uint32_t& idLinea) override;
  int ControlloLinea(std::uint32_t idLinea, std::uint32_t tipoControllo,
                     ControlloMixer& controllo) override;
  int ImpostaValore(std::uint32_t idControllo, std::uint32_t valore) override;

  // The first General MIDI SoundFont of the usual places; empty when none is installed.
  static QString CercaSoundFont();

 private:
  bool Dispositivo() const;
  bool PreparaSintetizzatore();
  void ApplicaVolume();

  struct Fluid;
  std::unique_ptr<Fluid> fluid_;
  std::map<QString, QSoundEffect*> effetti_;
  double volume_ = 1.0;
};

}  // namespace zef::gui
