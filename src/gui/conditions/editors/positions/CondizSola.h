#pragma once
// "Gemelli": how many different gaps separate the neighbouring numbers of a column.
#include "gui/conditions/editors/positions/EditoreRighe.h"

namespace zef {

class CondizSola : public EditoreRighe {
 public:
  explicit CondizSola(Stato& s, QWidget* parent = nullptr);
  static DescrittoreRighe Descrittore();
};

}  // namespace zef
