#include "core/analysis/ColonneGriglia.h"

namespace zef {

std::vector<std::string> TestaGriglia(std::span<const ColonnaGriglia> colonne) {
  std::vector<std::string> testa;
  testa.reserve(colonne.size());
  for (const ColonnaGriglia& c : colonne) testa.emplace_back(c.testa);
  return testa;
}

}  // namespace zef
