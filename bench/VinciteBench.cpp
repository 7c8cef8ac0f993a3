// The guaranteed wins of the columns window (three to six guessed numbers) and the win
// distribution (one to six), on random systems of 1,000 and 100,000 columns over 30 and 48
// played numbers.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "Banco.h"
#include "core/analysis/DistribuzioneVincite.h"
#include "core/analysis/VinciteGarantite.h"
#include "core/base/Avanzamento.h"

namespace zef {
namespace {

// Random columns of six distinct numbers out of 1..numeri, fixed seed.
std::vector<std::uint8_t> Colonne(int numeri, int quante) {
  // The generator restarts from the same state at each call, so both benchmarks work on the same
  // columns when their arguments are equal.
  std::mt19937 g(12345);
  std::vector<int> v(static_cast<std::size_t>(numeri));
  std::iota(v.begin(), v.end(), 1);
  std::vector<std::uint8_t> righe;
  righe.reserve(static_cast<std::size_t>(quante) * 6);
  for (int r = 0; r < quante; ++r) {
    // The pool is not put back in order between columns; it stays a permutation of 1..numeri, so
    // its first six are distinct as long as numeri is at least 6. Nothing compares the columns, so
    // two may be equal.
    std::shuffle(v.begin(), v.end(), g);
    std::sort(v.begin(), v.begin() + 6);
    for (int j = 0; j < 6; ++j)
      righe.push_back(static_cast<std::uint8_t>(v[static_cast<std::size_t>(j)]));
  }
  return righe;
}

void BM_VinciteGarantite(benchmark::State& state) {
  const int numeri = static_cast<int>(state.range(0));
  const int quante = static_cast<int>(state.range(1));
  const auto righe = Colonne(numeri, quante);
  IntervalloVincite in;
  for (int n = 1; n <= numeri; ++n) in.giocati.push_back(n);
  // The input holds only a pointer to these bytes: righe must stay alive and unchanged until the
  // loop ends.
  in.righe = righe.data();
  in.colonne = quante;
  bench::AzzeraPiccoMemoria();
  // One iteration makes all four calls, so the reported time is their sum.
  for (auto _ : state)
    for (int k = 3; k <= 6; ++k) benchmark::DoNotOptimize(VinciteGarantite(in, k).Provati);
  bench::RiportaPicco(state);
}
BENCHMARK(BM_VinciteGarantite)
    ->Args({30, 1000})
    ->Args({30, 100000})
    ->Args({48, 1000})
    ->Args({48, 100000})
    ->Unit(benchmark::kMillisecond);

void BM_DistribuzioneVincite(benchmark::State& state) {
  const int numeri = static_cast<int>(state.range(0));
  const int quante = static_cast<int>(state.range(1));
  bench::Banco b(numeri);
  const auto righe = Colonne(numeri, quante);
  // Six bytes make a column, so j = 12 hands over the third one. The store is filled before the
  // timed loop and its cost stays out of the result.
  for (std::size_t j = 0; j < righe.size(); j += 6) b.s->colonne.Memorizza(&righe[j]);
  AvanzamentoMuto av;
  bench::AzzeraPiccoMemoria();
  for (auto _ : state)
    for (int k = 1; k <= 6; ++k)
      benchmark::DoNotOptimize(
          DistribuzioneVincite(*b.s, b.s->pronostico.StatoNumeri, k, false, av).Provati);
  bench::RiportaPicco(state);
}
BENCHMARK(BM_DistribuzioneVincite)
    ->Args({30, 1000})
    ->Args({30, 100000})
    ->Args({48, 1000})
    ->Args({48, 100000})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zef
