#include "core/shell/MescolaColonne.h"

#include <algorithm>

#include "core/base/Casuale.h"
#include "core/state/Stato.h"

namespace zef {

void MescolaColonne(Stato& s) {
  Casuale caso(20'000);
  auto& m = s.colonne;
  const std::int32_t n = m.ColonneInMemoria;
  if (n > 20'000 || n < 1 || !m.Allocata() || n > m.CapacitaColonne) return;
  for (int passata = 0; passata < 3; ++passata) {
    for (std::int32_t i = 1; i <= n; ++i) {
      float r = caso.UniformeSingola();
      std::int32_t j = static_cast<std::int32_t>(r * static_cast<float>(n)) + 1;
      j = std::clamp(j, 1, n);  // single precision can round r * n up to n
      std::swap_ranges(m.Riga(i), m.Riga(i) + 6, m.Riga(j));
    }
  }
}

}  // namespace zef
