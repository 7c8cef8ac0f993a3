#include "core/conditions/editors/RigheDallaAlla.h"

#include <algorithm>

namespace zef {

RigheDallaAlla RigheDaEliminare(int n, int m, int righe) {
  if (m < n) m = n;
  return {std::max(n, 1), std::min(m, righe)};
}

}  // namespace zef
