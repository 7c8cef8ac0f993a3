// The floor every development of 48 numbers is measured against: a plain loop that enumerates
// the 12,271,512 columns and stores them in a flat array of fresh pages, nothing else.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "Banco.h"

namespace zef {
namespace {

void BM_Pavimento(benchmark::State& state) {
  bench::AzzeraPiccoMemoria();
  int64_t scritte = 0;
  for (auto _ : state) {
    scritte = bench::PavimentoUnaVolta();
  }
  state.SetItemsProcessed(state.iterations() * bench::kColonne48);
  bench::RiportaPicco(state);
  bench::Verifica(state, scritte, bench::kColonne48);
}
BENCHMARK(BM_Pavimento)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zef
