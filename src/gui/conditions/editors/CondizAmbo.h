#pragma once
// The window "Ritardo Somma Ambo": the delays of the pairs of a column (condition 142), with
// the pair whose archive statistics the statistics area shows.
#include <array>

#include "gui/conditions/editors/CorniceIntervalli.h"

class QRadioButton;

namespace zef {

class CondizAmbo : public CorniceIntervalli {
  Q_OBJECT
 public:
  explicit CondizAmbo(Stato& s, QWidget* parent = nullptr);

 private:
  void Option1_Click(int i);

  int AmboScelto_ = 1;
  std::array<QRadioButton*, 16> Option1_{};
};

}  // namespace zef
