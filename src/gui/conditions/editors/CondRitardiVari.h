#pragma once
// The window "Ritardi Vari": six per-number statistics of the archive summed over a column
// (condition 78), each row judged by ranges with two decimals.
#include "gui/conditions/editors/CorniceIntervalli.h"

namespace zef {

class CondRitardiVari : public CorniceIntervalli {
  Q_OBJECT
 public:
  explicit CondRitardiVari(Stato& s, QWidget* parent = nullptr);
};

}  // namespace zef
