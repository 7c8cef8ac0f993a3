#include <string>
#include <vector>

#include "core/conditions/analysis/diagnostics/column/DiagnosiCasi.h"
#include "core/conditions/core/CatalogoCondizioni.h"

namespace zef {

namespace {

// The odd/even patterns as one block: a row per active pattern, each with its own code and link
// accounting; the first takes the row the loop opened.
void DiagnosiPariDispari(Diagnosi& d, const std::vector<int>& schemi) {
  d.NuovaRiga = 0;
  for (const int c : schemi) {
    if (d.imp.CondizioneAttiva[static_cast<size_t>(c)] != 1) continue;
    d.RigaSecondoFlag(c);
    d.Protocollo(c, *ValoreCondizione(c, d.col, d.ctx));
  }
}

}  // namespace

bool DiagnosiPresenze(Diagnosi& d, int& c) {
  const FamigliaCondizione f = Condizione(c).Famiglia;
  if (f == FamigliaCondizione::PariDispari) {
    static const std::vector<int> schemi = CondizioniDellaFamiglia(FamigliaCondizione::PariDispari);
    DiagnosiPariDispari(d, schemi);
    c = schemi.back();
    return true;
  }
  if (f == FamigliaCondizione::PresenzaCifra) {
    // How many times the digit is written in the column.
    d.Protocollo(c, *ValoreCondizione(c, d.col, d.ctx));
    return true;
  }
  return false;
}

}  // namespace zef
