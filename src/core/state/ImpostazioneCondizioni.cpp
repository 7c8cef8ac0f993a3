/*
 * Gives the condition tables their unset marks and resizes the filter-column and box vectors
 * together with their counts.
 */
#include "core/state/ImpostazioneCondizioni.h"

#include <algorithm>

namespace zef {

ImpostazioneCondizioni::ImpostazioneCondizioni() {
  for (auto& riga : SchemiPariDispari) riga.fill(2);
  SvuotaSequele();
}

void ImpostazioneCondizioni::SvuotaSequele() {
  for (auto& riga : SchemiSequele) {
    // 3 marks an unused item; item 0 is the length, so it goes back to 0 after the fill.
    riga.fill(3);
    riga[0] = 0;
  }
}

void ImpostazioneCondizioni::DimensionaColonneFiltro(int n) {
  n = std::clamp(n, 0, MassimoColonneFiltro);
  // Row 0 stays unused, so n = 3 needs 4 rows; a negative n clamps to 0 and leaves one.
  const std::size_t righe = static_cast<std::size_t>(n) + 1;
  NumeriColonneFiltro.resize(righe, RigaNumeri{});
  LivelliPuntiFiltro.resize(righe, RigaValori7{});
  LivelliConsecutiviFiltro.resize(righe, RigaValori7{});
  ValoriColonneFiltro[0].resize(righe, RigaValori7{});
  ValoriColonneFiltro[1].resize(righe, RigaValori7{});
  NumeroColonneFiltro = n;
}

void ImpostazioneCondizioni::DimensionaQuadro(int quadro, int n) {
  // quadro indexes arrays of 21, so a box outside 1..20 changes nothing.
  if (quadro < 1 || quadro > NumeroQuadri) return;
  n = std::clamp(n, 0, MassimoColonneQuadro);
  const std::size_t righe = static_cast<std::size_t>(n) + 1;
  NumeriQuadro[quadro].resize(righe, RigaNumeri{});
  ValoriQuadriAndOr[quadro].resize(righe, RigaValori7{});
  ColonneQuadroAndOr[quadro] = n;
}

}  // namespace zef
