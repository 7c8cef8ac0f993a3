#pragma once
// The forecast window's music player "Musica Midi:": the MIDI files of the folder "midi" (a click
// plays one), "Close Midi", and the loudspeaker volume slider with its value.
#include <QGroupBox>

#include "core/base/UscitaAudio.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTableWidget;

namespace zef {

struct Stato;

class FrameMusica : public QGroupBox {
  Q_OBJECT
 public:
  FrameMusica(Stato& s, QWidget* parent);

  // The window's load: the list, the mixer, the volume box and slider at 1.
  void Carica();
  // Plays the current row of the list.
  void MSFGestioneS_Click();

 signals:
  // "Close Midi" was pressed: the music stopped and the window gives the frame's room back.
  void Chiuso();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void PreparaElencoMidi();
  void CloseMid_Click();
  void Slider1_Change();
  void Avvisa(const QString& testo);
  // The notice keeps the lines it takes at its width: a window's minimum counts it as one line,
  // so a narrow frame would take the missing ones from the controls above it.
  void RigheAvviso();

  Stato& s_;
  QTableWidget* MSFGestioneS;
  QPushButton* CloseMid;
  QSlider* Slider1;
  QLineEdit* Text1;
  QLabel* avviso_;
  ControlloMixer ControlloVolume;
};

}  // namespace zef
