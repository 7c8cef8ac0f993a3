#include "core/conditions/analysis/diagnostics/column/DiagnosiCasi.h"

namespace zef {

void DiagnosiSommaPicchetto(Diagnosi& d) { (void)d; }
bool DiagnosiQuadriAndOr(Diagnosi& d) {
  (void)d;
  return true;
}

}  // namespace zef
