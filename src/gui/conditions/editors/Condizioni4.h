#pragma once
// The window "Distanza Tra Numeri": the distances between two positions (145..159).
#include "gui/conditions/editors/EditoreGrigliaValori.h"

namespace zef {

class Condizioni4 : public EditoreGrigliaValori {
  Q_OBJECT
 public:
  explicit Condizioni4(Stato& s, QWidget* parent = nullptr);
};

}  // namespace zef
