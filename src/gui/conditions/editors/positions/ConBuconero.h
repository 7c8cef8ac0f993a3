#pragma once
// The odd/even shapes: a pair of count-type conditions per opening (even and odd counts and runs,
// bridges, parity of the gaps, parity groups, the vortex with its arms, consecutive runs).
#include "gui/conditions/editors/positions/EditoreRighe.h"

namespace zef {

class ConBuconero : public EditoreRighe {
 public:
  explicit ConBuconero(Stato& s, QWidget* parent = nullptr);
  // The first condition of the pair that holds n (the catalogue's group); of the first pair for
  // any other number.
  static int PrimaDellaCoppia(int n);
  // The window on the pair that holds n.
  static DescrittoreRighe Descrittore(int n);
};

}  // namespace zef
