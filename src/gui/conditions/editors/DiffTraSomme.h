#pragma once
// The window "Differenza tra Somme:": the differences of the pair sums (108, 109).
#include "gui/conditions/editors/EditoreGrigliaValori.h"

namespace zef {

class DiffTraSomme : public EditoreGrigliaValori {
  Q_OBJECT
 public:
  explicit DiffTraSomme(Stato& s, QWidget* parent = nullptr);
};

}  // namespace zef
