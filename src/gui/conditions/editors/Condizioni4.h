#pragma once
// The window "Distanza Tra Numeri": the distances between two positions (145..159).
#include "gui/conditions/editors/positions/EditoreGriglia.h"

namespace zef {

class Condizioni4 : public EditoreGriglia {
  Q_OBJECT
 public:
  explicit Condizioni4(Stato& s, QWidget* parent = nullptr);
  static DescrittoreGriglia Descrittore();
};

}  // namespace zef
