#include "core/conditions/analysis/diagnostics/column/DiagnosiCasi.h"

namespace zef {

bool DiagnosiForme(Diagnosi& d, int& c) {
  (void)d;
  (void)c;
  return false;
}

}  // namespace zef
