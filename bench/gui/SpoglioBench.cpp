// The hit-check window over the integral system of all 48 numbers (12,271,512 columns), run as
// "Inizia spoglio" runs it: with nothing drawn, and against a drawn column, where one column in
// about fifty scores 3 or more.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "../Banco.h"
#include "core/state/DepositoColonne.h"
#include "gui/analysis/spoglio.h"

namespace zef {
namespace {

// The 48-number integral system in memory, in the engine's order.
struct Banco : CartellaBench {
  Banco() { bench::SistemaIntegrale48(*s); }
};

void BM_SpoglioQuarantottoIntegrale(benchmark::State& state) {
  Banco b;
  spoglio w(*b.s);
  w.PulsanteMouse = 1;  // no check on showing: each iteration starts one
  w.show();
  QApplication::processEvents();
  b.s->spoglio.NumeriEstratti.fill(0);
  if (state.range(0) == 1)
    for (int n : {3, 11, 19, 27, 35, 43}) b.s->spoglio.NumeriEstratti[n] = 1;
  for (auto _ : state) {
    w.SpoglioVai_Click(1);
    benchmark::DoNotOptimize(w.Corsa().ConteggioPunti);
  }
  state.counters["colonne"] = static_cast<double>(b.s->colonne.ColonneTotali);
  state.counters["punti3_e_oltre"] =
      static_cast<double>(w.Corsa().ConteggioPunti[3] + w.Corsa().ConteggioPunti[4] +
                          w.Corsa().ConteggioPunti[5] + w.Corsa().ConteggioPunti[6]);
  w.close();
}
// Argument 0: nothing drawn; 1: a drawn column of six numbers.
BENCHMARK(BM_SpoglioQuarantottoIntegrale)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace zef

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
