#include "core/conditions/analysis/diagnostics/column/DiagnosiCasi.h"
#include "core/conditions/core/CatalogoCondizioni.h"

namespace zef {

namespace {

// Conditions 88..99: the tens digit of a position for an even slot, its units digit for an odd
// one.
void DiagnosiCifraPosizione(Diagnosi& d, int c) {
  const int s = Condizione(c).RigaMarche, k = s / 2 + 1;
  d.Protocollo(c, s % 2 == 0 ? d.cifre.DecinaPosizione[static_cast<size_t>(k)]
                             : d.cifre.UnitaPosizione[static_cast<size_t>(k)]);
}

}  // namespace

bool DiagnosiDecine(Diagnosi& d, int& c) {
  if (Condizione(c).Famiglia == FamigliaCondizione::Conteggio) {
    d.Protocollo(c, *ValoreCondizione(c, d.col, d.ctx));
    return true;
  }
  switch (c) {
    case 78:
      // Its rows, their marks and links are the hand-off's own.
      DiagnosiRitardiVari(d);
      return true;
    case 79:
      d.Protocollo(c, DecinePiuUnita(d.cifre));
      return true;
    default:
      break;
  }
  if (c >= 88 && c <= 99) {
    DiagnosiCifraPosizione(d, c);
    return true;
  }
  if (c >= 100 && c <= 107) {
    d.Protocollo(c, RestoDiviso(d.col, Condizione(c).RigaMarche + 2));
    return true;
  }
  return false;
}

}  // namespace zef
