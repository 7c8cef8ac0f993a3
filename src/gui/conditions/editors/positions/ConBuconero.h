#pragma once
// The odd/even shapes: a pair of count-type conditions per opening (even and odd counts and runs,
// bridges, parity of the gaps, parity groups, the vortex with its arms, consecutive runs).
#include "gui/conditions/editors/positions/EditoreRighe.h"

namespace zef {

class ConBuconero : public EditoreRighe {
 public:
  explicit ConBuconero(Stato& s, QWidget* parent = nullptr);
  // The pair whose first condition is n, or that holds n as its second; the first pair for any
  // other number.
  static int PrimaDellaCoppia(int n);
  static DescrittoreRighe Descrittore(int prima);
};

}  // namespace zef
