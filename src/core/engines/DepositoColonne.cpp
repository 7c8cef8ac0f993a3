/*
 * Allocates and frees the column matrix, zeroing capacity and in-memory count whenever the old one
 * goes.
 */
#include "core/engines/DepositoColonne.h"

#include <new>

namespace zef {

bool DepositoColonne::Dimensiona(std::int32_t capacita) {
  // Released before any check, so a failed call loses the former columns too.
  dati_.reset();
  CapacitaColonne = 0;
  ColonneInMemoria = 0;
  if (capacita < 0) return false;
  // Row 0 is allocated as well: capacity 2 takes 18 bytes.
  std::size_t byte = (static_cast<std::size_t>(capacita) + 1) * 6;
  if (byte > LimiteByte) return false;
  // Zeroed: an emptied matrix reads as no columns.
  dati_.reset(new (std::nothrow) std::uint8_t[byte]());
  if (!dati_) return false;
  CapacitaColonne = capacita;
  return true;
}

void DepositoColonne::Libera() {
  dati_.reset();
  CapacitaColonne = 0;
  ColonneInMemoria = 0;
}

}  // namespace zef
