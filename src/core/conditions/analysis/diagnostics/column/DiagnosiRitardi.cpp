#include "core/conditions/analysis/diagnostics/column/DiagnosiCasi.h"

namespace zef {

void DiagnosiRitardiVari(Diagnosi& d) { (void)d; }
void DiagnosiRitardoAmbi(Diagnosi& d) { (void)d; }

}  // namespace zef
