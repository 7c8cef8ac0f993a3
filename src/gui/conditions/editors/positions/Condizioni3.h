#pragma once
// "Casella": which numbers may stand at each of the six positions of a column.
#include "gui/conditions/editors/positions/EditoreGriglia.h"

namespace zef {

class Condizioni3 : public EditoreGriglia {
 public:
  explicit Condizioni3(Stato& s, QWidget* parent = nullptr);
  static DescrittoreGriglia Descrittore();
};

}  // namespace zef
