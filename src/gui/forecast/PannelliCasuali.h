#pragma once
// The two panels that fill a window's own board of the numbers 1..90 for the user: "Pronostico
// Casuale:" (a count box and the three random actions) and the archive-frequency bands (three
// sliders with their labels and "Inserisci"). The window keeps its board and does the work.
#include <QObject>
#include <array>
#include <functional>

class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QString;
class QWidget;

namespace zef::gui {

struct PannelliCasuali {
  // azione: 0 "Pronostico casuale", 1 "Aggiungi casualmente", 2 "Togli casualmente";
  // inserisci: the bands' button; fisse: the fixed numbers of the board, for the band check.
  PannelliCasuali(QWidget* genitore, const QString& titoloBande, std::function<void(int)> azione,
                  std::function<void()> inserisci, std::function<int()> fisse);

  // The count asked in the box (0 when empty).
  int Richiesti() const;
  // "Inserisci" only while the bands and the fixed numbers fit in 90; the labels turn red when
  // they do not.
  void ControllaBande();

  QGroupBox* casuale = nullptr;
  QGroupBox* bande = nullptr;
  QGridLayout* layoutBande = nullptr;  // rows 0..3 taken
  QLineEdit* texNumComp = nullptr;
  std::array<QPushButton*, 3> commComputer{};
  std::array<QSlider*, 4> Slider1{};  // 1 most, 2 medium, 3 least frequent
  std::array<QLabel*, 4> LabelPro{};
  QPushButton* CommPron = nullptr;

 private:
  std::function<int()> fisse_;
};

}  // namespace zef::gui
