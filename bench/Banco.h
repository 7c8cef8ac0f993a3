#pragma once
// What every benchmark case shares: a fresh state over all 48 numbers in a temporary data folder,
// the peak memory of the case itself, and the check of its result against a stored figure.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "CartellaBench.h"
#include "core/shell/Avvio.h"
#include "core/state/Stato.h"

namespace zef::bench {

// All columns of 48 numbers.
inline constexpr std::int64_t kColonne48 = 12'271'512;

// Restarts the peak resident memory from the current one, so that each case reports its own.
inline void AzzeraPiccoMemoria() { std::ofstream("/proc/self/clear_refs") << "5"; }

// Peak resident memory of the process in kB since the last AzzeraPiccoMemoria.
inline double PiccoMemoriaKB() {
  std::ifstream f("/proc/self/status");
  std::string riga;
  while (std::getline(f, riga))
    if (riga.rfind("VmHWM:", 0) == 0) return std::stod(riga.substr(6));
  return 0;
}

inline void RiportaPicco(benchmark::State& state) {
  state.counters["picco_MB"] = PiccoMemoriaKB() / 1024.0;
}

// A case whose result differs from the stored figure is no measurement.
inline bool Verifica(benchmark::State& state, std::int64_t ottenute, std::int64_t attese) {
  state.counters["colonne"] = static_cast<double>(ottenute);
  if (ottenute == attese) return true;
  state.SkipWithError(
      ("colonne " + std::to_string(ottenute) + ", attese " + std::to_string(attese)).c_str());
  return false;
}

struct Banco : CartellaBench {
  explicit Banco(int numeri = 48) {
    AzzeraPiccoMemoria();
    s->colonne.Dimensiona(DepositoColonne::kCapacitaIniziale);
    for (int n = 1; n <= numeri; ++n) s->pronostico.StatoNumeri[n] = 1;
  }
};

}  // namespace zef::bench
