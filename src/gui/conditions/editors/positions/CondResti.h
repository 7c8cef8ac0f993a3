#pragma once
// "Resti": the remainder of a column's sum divided by 2 to 9, one grid row per divisor.
#include "gui/conditions/editors/positions/EditoreRighe.h"

namespace zef {

class CondResti : public EditoreRighe {
 public:
  explicit CondResti(Stato& s, QWidget* parent = nullptr);
  static DescrittoreRighe Descrittore();
};

}  // namespace zef
