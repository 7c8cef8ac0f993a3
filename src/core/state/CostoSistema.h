#pragma once
#include <cstdint>
#include <string>

namespace zef {

struct Stato;

// The cost of a count of columns as display text in CostoSistema ("1.234,56"), extra-number charge
// included when that game is played.
void CalcolaCostoSistema(Stato& s, std::int64_t colonne);
inline void CalcolaCostoSistema2(Stato& s, std::int64_t colonne) {
  CalcolaCostoSistema(s, colonne);
}

}  // namespace zef
