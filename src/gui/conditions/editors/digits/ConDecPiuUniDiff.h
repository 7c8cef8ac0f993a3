#pragma once
// "Decine + Unita Differenti": conditions 45 (different decades), 62 (different units digits)
// and 79 (their sum).
#include "gui/conditions/editors/positions/EditoreRighe.h"

namespace zef {

class ConDecPiuUniDiff : public EditoreRighe {
  Q_OBJECT
 public:
  explicit ConDecPiuUniDiff(Stato& s, QWidget* parent = nullptr);
  static DescrittoreRighe Descrittore();
};

}  // namespace zef
