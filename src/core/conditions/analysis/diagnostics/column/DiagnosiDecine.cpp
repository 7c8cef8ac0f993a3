#include "core/conditions/analysis/diagnostics/column/DiagnosiCasi.h"
#include "core/conditions/core/CatalogoCondizioni.h"

namespace zef {

bool DiagnosiDecine(Diagnosi& d, int& c) {
  if (c == kCondizioneRitardiVari) {
    // Its rows, their marks and links are the hand-off's own.
    DiagnosiRitardiVari(d);
    return true;
  }
  switch (Condizione(c).Famiglia) {
    case FamigliaCondizione::Conteggio:
    case FamigliaCondizione::DecinePiuUnita:
    case FamigliaCondizione::CifraPosizione:
    case FamigliaCondizione::Resto:
      d.Protocollo(c, *ValoreCondizione(c, d.col, d.ctx));
      return true;
    default:
      return false;
  }
}

}  // namespace zef
