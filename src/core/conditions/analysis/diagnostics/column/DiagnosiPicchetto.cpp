#include <algorithm>
#include <optional>
#include <string>

#include "core/conditions/analysis/diagnostics/column/DiagnosiCasi.h"
#include "core/conditions/core/ControlliMisure.h"
#include "core/conditions/core/QuadriAndOr.h"

namespace zef {

void DiagnosiSommaPicchetto(Diagnosi& d) {
  const ImpostazioneCondizioni& imp = d.imp;
  d.NuovaRiga = 1;
  // The first row takes the place of the one the loop opened for the condition.
  --d.m;
  const int righe = std::clamp<int>(imp.RighePicchettoSomma, 0, RighePicchettoMassime);
  for (int r = 1; r <= righe; ++r) {
    // nullopt: a picchetto number no table holds, which the development refuses too.
    const std::optional<int64_t> S = ValoreRigaPicchetto(imp, r, d.col);
    // Every plain range first, then the recovery ranges; a row without ranges fails, and so does
    // a recovery at a level no table holds, as in the development.
    const int k = S ? EsitoRigaPicchetto(imp, r, *S) : -1;
    const int livello =
        k > 0 ? imp.LivelliPicchettoSomma[static_cast<size_t>(r)][static_cast<size_t>(k)] : 0;
    const bool passa = k == 0 || (k > 0 && livello <= LivelloMassimoAmmesso);
    if (k > 0 && passa) d.ContaLivello(livello);
    // Hundredths shown as units: 1250 reads " 12.5".
    d.RigaAIntervalli(kCodiceSommaPicchetto, "Somma + Somma Picchetto N°" + TestoDiagnosi(r),
                      S ? TestoDiagnosiValuta(*S * (kUnitaValuta / 100)) : std::string(), !passa);
  }
}

bool DiagnosiQuadriAndOr(Diagnosi& d) {
  // The development's check, with its bounds for the run (an unset maximum reads 10000).
  return VerificaQuadriAndOr(d.ctx, d.col) != RifiutoQuadriAndOr;
}

}  // namespace zef
