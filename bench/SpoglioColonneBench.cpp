// The hit check of the integral system of all 48 numbers (12,271,512 columns in the matrix) beside
// a plain pass over the same matrix that reads every row and tallies it by the sum of its numbers,
// in pairs in one run: the check's wall as a multiple of the plain pass's, median and worst pair.
// Argument 0: nothing drawn; 1: a drawn column of six numbers (one column in about fifty scores 3
// or more).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <vector>

#include "Banco.h"
#include "core/analysis/Spoglio.h"
#include "core/state/DepositoColonne.h"

namespace zef {
namespace {

double Secondi(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Every row read once and counted by the sum of its six numbers.
std::int64_t PassoSemplice(const DepositoColonne& d) {
  std::array<std::int64_t, 6 * 90 + 1> somme{};
  const std::uint8_t* r = d.Riga(1);
  for (std::int32_t i = 0; i < d.ColonneInMemoria; ++i, r += 6)
    ++somme[static_cast<std::size_t>(r[0] + r[1] + r[2] + r[3] + r[4] + r[5])];
  benchmark::DoNotOptimize(somme.data());
  return somme[21];
}

void BM_SpoglioControPassoSemplice(benchmark::State& state) {
  bench::Banco b;
  bench::SistemaIntegrale48(*b.s);
  const DepositoColonne& d = b.s->colonne;
  b.s->spoglio.NumeriEstratti.fill(0);
  if (state.range(0) == 1)
    for (int n : {3, 11, 19, 27, 35, 43}) b.s->spoglio.NumeriEstratti[n] = 1;
  std::vector<double> rapporti;
  double spoglio = 0, semplice = 0;
  CorsaSpoglio corsa;
  int passi = 0;
  for (auto _ : state) {
    double t[2] = {};
    for (int volta = 0; volta < 2; ++volta) {
      const auto t0 = std::chrono::steady_clock::now();
      if ((volta + rapporti.size()) % 2 == 0) {
        EseguiSpoglio(*b.s, corsa, b.s->esecuzione.NomeSistema, [&](int) { ++passi; });
        t[0] = Secondi(t0);
      } else {
        benchmark::DoNotOptimize(PassoSemplice(d));
        t[1] = Secondi(t0);
      }
    }
    rapporti.push_back(t[0] / t[1]);
    spoglio += t[0];
    semplice += t[1];
  }
  std::sort(rapporti.begin(), rapporti.end());
  const auto volte = static_cast<double>(rapporti.size());
  state.counters["spoglio_ms"] = spoglio / volte * 1e3;
  state.counters["semplice_ms"] = semplice / volte * 1e3;
  state.counters["x_semplice"] = rapporti[rapporti.size() / 2];
  state.counters["x_semplice_peggiore"] = rapporti.back();
  state.counters["punti3_e_oltre"] =
      static_cast<double>(corsa.ConteggioPunti[3] + corsa.ConteggioPunti[4] +
                          corsa.ConteggioPunti[5] + corsa.ConteggioPunti[6]);
  // The classes of the drawn column over the integral system, counted from the binomials.
  const std::int64_t attese = state.range(0) == 1 ? 242'768 : 0;
  bench::Verifica(state,
                  corsa.ConteggioPunti[3] + corsa.ConteggioPunti[4] + corsa.ConteggioPunti[5] +
                      corsa.ConteggioPunti[6],
                  attese);
}
BENCHMARK(BM_SpoglioControPassoSemplice)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(9)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace zef
