#include <string>

#include "core/conditions/analysis/diagnostics/column/DiagnosiCasi.h"
#include "core/conditions/core/CatalogoCondizioni.h"

namespace zef {

namespace {

constexpr int kPrimoSchema = 51;
constexpr int kUltimoSchema = 61;

// Conditions 51..61 as one block: a row per active pattern, each with its own code and link
// accounting; the first takes the row the loop opened.
void DiagnosiPariDispari(Diagnosi& d) {
  d.NuovaRiga = 0;
  for (int c = kPrimoSchema; c <= kUltimoSchema; ++c) {
    if (d.imp.CondizioneAttiva[static_cast<size_t>(c)] != 1) continue;
    d.RigaSecondoFlag(c);
    d.Protocollo(c, *ValoreCondizione(c, d.col, d.ctx));
  }
}

}  // namespace

bool DiagnosiPresenze(Diagnosi& d, int& c) {
  if (c >= kPrimoSchema && c <= kUltimoSchema) {
    DiagnosiPariDispari(d);
    c = kUltimoSchema;
    return true;
  }
  if (c >= 131 && c <= 140) {
    // How many times the digit is written in the column.
    d.Protocollo(c, *ValoreCondizione(c, d.col, d.ctx));
    return true;
  }
  return false;
}

}  // namespace zef
