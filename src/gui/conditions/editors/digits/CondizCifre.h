#pragma once
// "Presenza Cifra:": how often each digit 0..9 is written in the six numbers of a column.
#include "gui/conditions/editors/positions/EditoreRighe.h"

namespace zef {

class CondizCifre : public EditoreRighe {
 public:
  explicit CondizCifre(Stato& s, QWidget* parent = nullptr);
  static DescrittoreRighe Descrittore();
};

}  // namespace zef
