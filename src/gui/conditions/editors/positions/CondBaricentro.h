#pragma once
// "Baricentro": the whole mean of a column's numbers, of its even and of its odd ones.
#include "gui/conditions/editors/positions/EditoreGriglia.h"

namespace zef {

class CondBaricentro : public EditoreGriglia {
 public:
  explicit CondBaricentro(Stato& s, QWidget* parent = nullptr);
  static DescrittoreGriglia Descrittore();
};

}  // namespace zef
