#pragma once
// The window "Ritardo Somma Ambo": the delays of the pairs of a column (condition 142), with
// the statistics of the gaps of one chosen pair over the draws in play and the gaps of the
// latest draw.
#include <array>

#include "gui/conditions/editors/CorniceIntervalli.h"

class QGroupBox;
class QLabel;
class QRadioButton;

namespace zef {

class PannelloStatistiche;

class CondizAmbo : public CorniceIntervalli {
  Q_OBJECT
 public:
  explicit CondizAmbo(Stato& s, QWidget* parent = nullptr);

 protected:
  void CalcolaStatistiche() override;
  void MostraDistribuzione() override;
  void MostraPannelli(bool visibili) override;

 private:
  void Option1_Click(int i);

  int AmboScelto_ = 1;
  std::array<QRadioButton*, 16> Option1_{};
  PannelloStatistiche* Pannello_ = nullptr;
  QGroupBox* Frame2_ = nullptr;
  QGroupBox* Frame5_ = nullptr;
  QLabel* Label1_ = nullptr;
  QLabel* Label4_ = nullptr;
  std::array<QLabel*, 16> LabelS_{};
};

}  // namespace zef
