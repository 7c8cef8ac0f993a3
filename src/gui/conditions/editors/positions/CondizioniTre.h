#pragma once
// "Distanza": the extreme distance, the smallest, largest and mean gap of a column.
#include "gui/conditions/editors/positions/EditoreGriglia.h"

namespace zef {

class CondizioniTre : public EditoreGriglia {
 public:
  explicit CondizioniTre(Stato& s, QWidget* parent = nullptr);
  static DescrittoreGriglia Descrittore();
};

}  // namespace zef
