#pragma once
// The window "Somma": the sums of a column (conditions 111..114).
#include "gui/conditions/editors/EditoreGrigliaValori.h"

namespace zef {

class CondizioneDue : public EditoreGrigliaValori {
  Q_OBJECT
 public:
  explicit CondizioneDue(Stato& s, QWidget* parent = nullptr);
};

}  // namespace zef
