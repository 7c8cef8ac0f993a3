#pragma once
// How many columns of the current system hold each number: the columns in memory, then those of
// the overflow file, each read once.
#include <array>
#include <cstdint>
#include <functional>

namespace zef {

struct Stato;

struct ConteggioSegni {
  std::array<std::int64_t, 91> Conteggi{};
  std::int64_t Lette = 0;
  bool Errore = false;      // the overflow file is missing or short, or holds a bad number
  bool Interrotto = false;  // stopped at a pause
};

// pausa(lette) is asked now and then; false stops the count.
ConteggioSegni ContaSegniSistema(const Stato& s,
                                 const std::function<bool(std::int64_t lette)>& pausa = {});

}  // namespace zef
