#pragma once
// What every benchmark case shares: a fresh state over all 48 numbers in a temporary data folder,
// the peak memory of the case itself, and the check of its result against a stored figure.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "CartellaBench.h"
#include "core/shell/Avvio.h"
#include "core/state/DepositoColonne.h"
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

// Process CPU (user + system, every thread) in seconds so far.
inline double CpuProcesso() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  auto secondi = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
  };
  return secondi(u.ru_utime) + secondi(u.ru_stime);
}

// The floor of a development of 48 numbers: every column enumerated and stored in fresh zeroed
// pages, nothing else. How many columns.
inline std::int64_t PavimentoUnaVolta() {
  std::unique_ptr<std::uint8_t, decltype(&std::free)> righe(
      static_cast<std::uint8_t*>(std::calloc(static_cast<std::size_t>(kColonne48) * 6, 1)),
      &std::free);
  std::size_t i = 0;
  for (std::uint8_t a = 1; a <= 43; ++a)
    for (std::uint8_t b = a + 1; b <= 44; ++b)
      for (std::uint8_t c = b + 1; c <= 45; ++c)
        for (std::uint8_t d = c + 1; d <= 46; ++d)
          for (std::uint8_t e = d + 1; e <= 47; ++e)
            for (std::uint8_t f = e + 1; f <= 48; ++f) {
              std::uint8_t* r = righe.get() + 6 * i++;
              r[0] = a;
              r[1] = b;
              r[2] = c;
              r[3] = d;
              r[4] = e;
              r[5] = f;
            }
  benchmark::DoNotOptimize(righe.get());
  benchmark::ClobberMemory();
  return static_cast<std::int64_t>(i);
}

// Wall seconds of one floor, in fresh pages as a user's run gets them: every case times it beside
// its own runs, in the same conditions, rather than against a best taken once.
inline double SecondiPavimento() {
  const auto t0 = std::chrono::steady_clock::now();
  PavimentoUnaVolta();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Wall and process CPU of each iteration, measured from outside the thread that runs it (the
// reporter's own CPU column counts that thread alone), and the wall as a multiple of the floor
// timed beside each iteration (Pavimento, untimed by the reporter).
class MisuraProcesso {
 public:
  void Inizio() {
    cpu0_ = CpuProcesso();
    t0_ = std::chrono::steady_clock::now();
  }
  void Fine() {
    muro_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0_).count();
    cpu_ += CpuProcesso() - cpu0_;
    ++volte_;
  }
  void Pavimento(benchmark::State& state) {
    state.PauseTiming();
    pavimento_ += SecondiPavimento();
    AzzeraPiccoMemoria();  // the floor's pages are not the case's
    state.ResumeTiming();
  }
  // Wall and CPU seconds of the iterations so far, summed.
  double Muro() const { return muro_; }
  double Cpu() const { return cpu_; }
  void Riporta(benchmark::State& state) const {
    if (volte_ == 0) return;
    const double muro = muro_ / volte_, cpu = cpu_ / volte_;
    state.counters["muro_ms"] = muro * 1e3;
    state.counters["cpu_ms"] = cpu * 1e3;
    if (pavimento_ > 0) state.counters["x_pavimento"] = muro_ / pavimento_;
    state.counters["cpu_su_muro"] = muro > 0 ? cpu / muro : 0;
  }

 private:
  std::chrono::steady_clock::time_point t0_;
  double cpu0_ = 0, muro_ = 0, cpu_ = 0, pavimento_ = 0;
  int volte_ = 0;
};

// The integral system of all 48 numbers in the matrix, in the engine's order, as the current
// system "kvz0".
inline void SistemaIntegrale48(Stato& s) {
  DepositoColonne& d = s.colonne;
  d.Dimensiona(static_cast<std::int32_t>(kColonne48));
  std::uint8_t c[6];
  for (c[0] = 1; c[0] <= 43; ++c[0])
    for (c[1] = c[0] + 1; c[1] <= 44; ++c[1])
      for (c[2] = c[1] + 1; c[2] <= 45; ++c[2])
        for (c[3] = c[2] + 1; c[3] <= 46; ++c[3])
          for (c[4] = c[3] + 1; c[4] <= 47; ++c[4])
            for (c[5] = c[4] + 1; c[5] <= 48; ++c[5]) d.Memorizza(c);
  d.ColonneTotali = d.ColonneInMemoria;
  s.esecuzione.NomeSistema = "kvz0";
}

// A light condition: the first shape condition with the values 1..5.
inline void CondizioneLeggera(ImpostazioneCondizioni& imp) {
  imp.CondizioneAttiva[1] = 1;
  for (int v = 1; v <= 5; ++v) imp.ValoriCondizione[1][v] = 1;
}

struct Banco : CartellaBench {
  explicit Banco(int numeri = 48) {
    AzzeraPiccoMemoria();
    s->colonne.Dimensiona(DepositoColonne::kCapacitaIniziale);
    for (int n = 1; n <= numeri; ++n) s->pronostico.StatoNumeri[n] = 1;
  }
};

}  // namespace zef::bench
