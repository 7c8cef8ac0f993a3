#pragma once
// The window "Ritardo Somma Ambata": the sum of the ambata delays of a column (141).
#include "gui/conditions/editors/EditoreGrigliaValori.h"

namespace zef {

class CondizAmbata : public EditoreGrigliaValori {
  Q_OBJECT
 public:
  explicit CondizAmbata(Stato& s, QWidget* parent = nullptr);
};

}  // namespace zef
