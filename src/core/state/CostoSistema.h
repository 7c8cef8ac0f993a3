#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "core/base/Numeri.h"

namespace zef {

struct Stato;

// The amount of a count of columns, extra-number charge included; none on overflow.
std::optional<Valuta> ImportoSistema(const Stato& s, std::int64_t colonne);

// The cost of a count of columns as display text in CostoSistema ("1.234,56"), extra-number charge
// included when that game is played.
void CalcolaCostoSistema(Stato& s, std::int64_t colonne);
// The same text without storing it.
std::string TestoCostoSistema(const Stato& s, std::int64_t colonne);
inline void CalcolaCostoSistema2(Stato& s, std::int64_t colonne) {
  CalcolaCostoSistema(s, colonne);
}

}  // namespace zef
