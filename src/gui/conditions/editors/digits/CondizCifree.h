#pragma once
// "Numero di Cifre": how many different digits write the six numbers of a column.
#include "gui/conditions/editors/positions/EditoreRighe.h"

namespace zef {

class CondizCifree : public EditoreRighe {
 public:
  explicit CondizCifree(Stato& s, QWidget* parent = nullptr);
  static DescrittoreRighe Descrittore();
};

}  // namespace zef
