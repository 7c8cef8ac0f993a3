#pragma once
// Rows of an AND/OR box written out in a test: a filter column by its numbers and counts.
#include <cstddef>
#include <initializer_list>

#include "core/conditions/editors/andor/QuadroInModifica.h"
#include "core/state/ImpostazioneCondizioni.h"

namespace zef::test {

inline ColonnaQuadro Colonna(std::initializer_list<int> numeri,
                             std::initializer_list<int> presenze) {
  ColonnaQuadro c;
  for (int n : numeri) c.numeri[static_cast<std::size_t>(n)] = 1;
  for (int v : presenze) c.presenze[static_cast<std::size_t>(v)] = 1;
  return c;
}

// The box's rows 1.. as given, the rest empty.
inline RigheQuadro Righe(std::initializer_list<ColonnaQuadro> colonne) {
  RigheQuadro r(MassimoColonneQuadro + 1);
  std::size_t i = 1;
  for (const ColonnaQuadro& c : colonne) r[i++] = c;
  return r;
}

}  // namespace zef::test
