#include "core/conditions/analysis/diagnostics/column/DiagnosiCasi.h"
#include "core/conditions/core/CatalogoCondizioni.h"

namespace zef {

namespace {

constexpr int kPrimaSequela = 23;
constexpr int kUltimaSequela = 33;

// One row per active sequela: the first takes the row the loop opened, each later one a new row.
void DiagnosiSequele(Diagnosi& d) {
  bool prima = true;
  for (int k = 1; k <= 11; ++k) {
    const int c = 22 + k;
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
  if (c < 1 || c > 41) return false;
  if (c >= kPrimaSequela && c <= kUltimaSequela) {
    DiagnosiSequele(d);
    c = kUltimaSequela;
    return true;
  }
  d.Protocollo(c, *ValoreCondizione(c, d.col, d.ctx));
  return true;
}

}  // namespace zef
