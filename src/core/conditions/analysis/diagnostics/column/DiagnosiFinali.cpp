#include "core/conditions/analysis/diagnostics/column/DiagnosiCasi.h"

namespace zef {

void DiagnosiRigheFinali(Diagnosi& d) { (void)d; }

}  // namespace zef
