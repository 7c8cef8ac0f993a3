#pragma once
// "Somma Decine e Unit\u00e0:": the sums of the tens digits, of the units digits and of both.
#include "gui/conditions/editors/positions/EditoreGriglia.h"

namespace zef {

class CondDecUnita : public EditoreGriglia {
 public:
  explicit CondDecUnita(Stato& s, QWidget* parent = nullptr);
  static DescrittoreGriglia Descrittore();
};

}  // namespace zef
