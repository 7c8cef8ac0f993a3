// The windows a user waits for as they open on an archive of 6,000 draws: each built, shown and
// painted whole, as its menu entry opens it. The statistics windows run in pairs with their core
// call alone (in turn first); counters: the window as a multiple of its core call, median and
// worst pair, and the medians in milliseconds; the same to its first paint alone (built, shown
// and painted once, before the grab's second paint and the closing).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../ArchivioBench.h"
#include "../CartellaBench.h"
#include "core/archive/StatisticheArchivio.h"
#include "gui/conditions/editors/EditorSchemi.h"
#include "gui/conditions/editors/Sequele1.h"
#include "gui/reduced/gestRidotti2.h"
#include "gui/shell/KVZZefiranto.h"
#include "gui/statistics/StatAmbi.h"

namespace zef {
namespace {

constexpr int kConcorsi = 6000;

void ScriviArchivio(Stato& s) { bench::ScriviArchivioCasuale(s, kConcorsi, 107); }

double Secondi(const std::function<void()>& f) {
  const auto t0 = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Shown, laid out and painted whole.
void Dipingi(QWidget& w) {
  w.show();
  QApplication::processEvents();
  const QPixmap p = w.grab();
  benchmark::DoNotOptimize(p.width());
}

double Mediana(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Argument 0: "Tutti gli Ambi"; 1: "Tutti i Terni" (its first number).
void BM_StatisticaFinestraControCore(benchmark::State& state) {
  const bool terni = state.range(0) == 1;
  CartellaBench b;
  b.s->gioco.NumeriGioco = 48;
  ScriviArchivio(*b.s);
  std::vector<double> rapporti, finestra, core, prima, rapportiPrima;
  int i = 0;
  for (auto _ : state) {
    double tp = 0;
    auto w = [&] {
      const auto t0 = std::chrono::steady_clock::now();
      auto mostra = [&](QWidget& f) {
        f.show();
        QApplication::processEvents();
        tp = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        const QPixmap p = f.grab();
        benchmark::DoNotOptimize(p.width());
      };
      if (terni) {
        gui::StataaTerni f(*b.s);
        mostra(f);
      } else {
        gui::StatAmbi f(*b.s);
        mostra(f);
      }
    };
    auto c = [&] {
      benchmark::DoNotOptimize(terni ? StatisticheTerni(*b.s, 1) : StatisticheAmbi(*b.s, 0));
    };
    double tf = 0, tc = 0;
    if (i++ % 2 == 0) {
      tf = Secondi(w);
      tc = Secondi(c);
    } else {
      tc = Secondi(c);
      tf = Secondi(w);
    }
    finestra.push_back(tf);
    core.push_back(tc);
    rapporti.push_back(tf / tc);
    prima.push_back(tp);
    rapportiPrima.push_back(tp / tc);
  }
  // Built, shown and painted once, as the user first sees it: without the second paint of the
  // grab and without closing.
  state.counters["x_core_prima_pittura"] = Mediana(rapportiPrima);
  state.counters["x_core_prima_pittura_peggiore"] =
      *std::max_element(rapportiPrima.begin(), rapportiPrima.end());
  state.counters["prima_pittura_ms"] = Mediana(prima) * 1e3;
  state.counters["prima_pittura_peggiore_ms"] = *std::max_element(prima.begin(), prima.end()) * 1e3;
  state.counters["x_core"] = Mediana(rapporti);
  state.counters["x_core_peggiore"] = *std::max_element(rapporti.begin(), rapporti.end());
  state.counters["finestra_ms"] = Mediana(finestra) * 1e3;
  state.counters["core_ms"] = Mediana(core) * 1e3;
}
BENCHMARK(BM_StatisticaFinestraControCore)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(11)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// "Condizioni uno" (argument 0), "Ridotti Automatici" (1) and the schemes of three numbers
// (2, 77 level boxes), from the main window.
void BM_AperturaFinestra(benchmark::State& state) {
  CartellaBench b;
  b.s->gioco.NumeriGioco = 48;
  ScriviArchivio(*b.s);
  KVZZefiranto principale(*b.s);
  if (!principale.Carica(nullptr)) {
    state.SkipWithError("the main window did not load");
    return;
  }
  principale.show();
  QApplication::processEvents();
  std::vector<double> tempi;
  for (auto _ : state) {
    tempi.push_back(Secondi([&] {
      if (state.range(0) == 0) {
        Sequele1 w(*b.s, &principale);
        Dipingi(w);
        w.reject();
      } else if (state.range(0) == 2) {
        CondizTre w(*b.s, &principale);
        Dipingi(w);
        w.reject();
      } else {
        gui::gestRidotti2 w(principale);
        Dipingi(w);
        w.reject();
      }
    }));
  }
  state.counters["mediana_ms"] = Mediana(tempi) * 1e3;
  state.counters["peggiore_ms"] = *std::max_element(tempi.begin(), tempi.end()) * 1e3;
}
BENCHMARK(BM_AperturaFinestra)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(7)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace zef
