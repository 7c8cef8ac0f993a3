#pragma once
// The window "Somma": the sums of a column (conditions 111..114).
#include "gui/conditions/editors/positions/EditoreGriglia.h"

namespace zef {

class CondizioneDue : public EditoreGriglia {
  Q_OBJECT
 public:
  explicit CondizioneDue(Stato& s, QWidget* parent = nullptr);
  static DescrittoreGriglia Descrittore();
};

}  // namespace zef
