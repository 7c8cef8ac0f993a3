#pragma once
// "Posizione Unita e Decina:": conditions 88..99, the tens and the unit digit of each of the six
// numbers of a column in ascending order, a frame per number with a row for each digit.
#include "gui/conditions/editors/positions/EditoreRighe.h"

namespace zef {

class CondizCifrePerCasella : public EditoreRighe {
  Q_OBJECT
 public:
  explicit CondizCifrePerCasella(Stato& s, QWidget* parent = nullptr);
  static DescrittoreRighe Descrittore();
};

}  // namespace zef
