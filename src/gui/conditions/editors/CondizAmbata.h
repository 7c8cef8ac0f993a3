#pragma once
// The window "Ritardo Somma Ambata": the sum of the ambata delays of a column (141); with its
// statistics it shows the latest draw in play and the delays of its six numbers.
#include <array>

#include "gui/conditions/editors/positions/EditoreGriglia.h"

class QGroupBox;
class QLabel;

namespace zef {

class CondizAmbata : public EditoreGriglia {
  Q_OBJECT
 public:
  explicit CondizAmbata(Stato& s, QWidget* parent = nullptr);
  static DescrittoreGriglia Descrittore();

 private:
  void MostraUltimaEstrazione(bool visibile);

  QGroupBox* Frame2_ = nullptr;
  QGroupBox* Frame5_ = nullptr;
  QLabel* Label1_ = nullptr;
  QLabel* Label4_ = nullptr;
  std::array<QLabel*, 7> LabelS_{};
};

}  // namespace zef
