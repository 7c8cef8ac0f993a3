#include <vector>

#include "core/conditions/analysis/diagnostics/column/DiagnosiCasi.h"
#include "core/conditions/core/CatalogoCondizioni.h"

namespace zef {

namespace {

// One row per active sequela: the first takes the row the loop opened, each later one a new row.
void DiagnosiSequele(Diagnosi& d, const std::vector<int>& sequele) {
  bool prima = true;
  for (const int c : sequele) {
    if (d.imp.CondizioneAttiva[static_cast<size_t>(c)] != 1) continue;
    if (prima)
      d.Corrente().Codice = c;
    else
      d.ApriRiga(c);
    prima = false;
    d.Protocollo(c, *ValoreCondizione(c, d.col, d.ctx));
  }
}

}  // namespace

bool DiagnosiForme(Diagnosi& d, int& c) {
  const FamigliaCondizione f = Condizione(c).Famiglia;
  if (f != FamigliaCondizione::Forma && f != FamigliaCondizione::Sequela) return false;
  if (f == FamigliaCondizione::Sequela) {
    static const std::vector<int> sequele = CondizioniDellaFamiglia(FamigliaCondizione::Sequela);
    DiagnosiSequele(d, sequele);
    c = sequele.back();
    return true;
  }
  d.Protocollo(c, *ValoreCondizione(c, d.col, d.ctx));
  return true;
}

}  // namespace zef
