#include "core/conditions/editors/TestoColonna.h"

#include <algorithm>

#include "core/base/FileTesto.h"

namespace zef {

std::string TestoNumeriColonna(const RigaNumeri& numeri, int numeriGioco) {
  std::string t;
  for (int n = 1; n <= std::clamp(numeriGioco, 0, 90); ++n) {
    if (numeri[static_cast<size_t>(n)] != 1) continue;
    t += std::to_string(n);
    t += n <= 9 ? "    " : "  ";
  }
  return t.empty() ? t : " " + t;
}

std::string TestoEliminaColonne(int f, int l) {
  if (f == l) return "Eliminare la colonne N°= " + TestoNumeroSenzaCoda(l);
  return "Eliminare le colonne dalla= " + TestoNumeroSenzaCoda(f) +
         " Alla= " + TestoNumeroSenzaCoda(l);
}

}  // namespace zef
