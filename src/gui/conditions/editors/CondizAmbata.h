#pragma once
// The window "Ritardo Somma Ambata": the sum of the ambata delays of a column (141).
#include "gui/conditions/editors/positions/EditoreGriglia.h"

namespace zef {

class CondizAmbata : public EditoreGriglia {
  Q_OBJECT
 public:
  explicit CondizAmbata(Stato& s, QWidget* parent = nullptr);
  static DescrittoreGriglia Descrittore();
};

}  // namespace zef
