// The floor every development of 48 numbers is measured against: a plain loop that enumerates
// the 12,271,512 columns and stores them in a flat array, nothing else.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "Banco.h"

namespace zef {
namespace {

void BM_Pavimento(benchmark::State& state) {
  bench::AzzeraPiccoMemoria();
  int64_t scritte = 0;
  for (auto _ : state) {
    // Fresh zeroed pages, as the column store takes them for every run.
    std::unique_ptr<uint8_t, decltype(&std::free)> righe(
        static_cast<uint8_t*>(std::calloc(static_cast<size_t>(bench::kColonne48) * 6, 1)),
        &std::free);
    size_t i = 0;
    for (uint8_t a = 1; a <= 43; ++a)
      for (uint8_t b = a + 1; b <= 44; ++b)
        for (uint8_t c = b + 1; c <= 45; ++c)
          for (uint8_t d = c + 1; d <= 46; ++d)
            for (uint8_t e = d + 1; e <= 47; ++e)
              for (uint8_t f = e + 1; f <= 48; ++f) {
                uint8_t* r = righe.get() + 6 * i++;
                r[0] = a;
                r[1] = b;
                r[2] = c;
                r[3] = d;
                r[4] = e;
                r[5] = f;
              }
    scritte = static_cast<int64_t>(i);
    benchmark::DoNotOptimize(righe.get());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * bench::kColonne48);
  bench::RiportaPicco(state);
  bench::Verifica(state, scritte, bench::kColonne48);
}
BENCHMARK(BM_Pavimento)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zef
