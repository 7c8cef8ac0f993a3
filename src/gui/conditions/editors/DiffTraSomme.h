#pragma once
// The window "Differenza tra Somme:": the differences of the pair sums (108, 109).
#include "gui/conditions/editors/positions/EditoreGriglia.h"

namespace zef {

class DiffTraSomme : public EditoreGriglia {
  Q_OBJECT
 public:
  explicit DiffTraSomme(Stato& s, QWidget* parent = nullptr);
  static DescrittoreGriglia Descrittore();
};

}  // namespace zef
