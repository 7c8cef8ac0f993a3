#include "core/conditions/analysis/diagnostics/column/DiagnosiCasi.h"

namespace zef {

bool DiagnosiSomme(Diagnosi& d, int& c) {
  (void)d;
  (void)c;
  return false;
}

}  // namespace zef
