// A development run from the main window's command ("SviluppaColonne", F5), its progress shown in
// the forecast window, against the same command run without a window to tell, in pairs in one run
// (in turn first): the window's wall as a multiple of the engine's, median and worst pair, and
// the longest time the window's event loop went without a turn during the window's runs (a zero
// timer marks each turn). Argument 0: all 48 numbers with a light condition; 1: 30 numbers with
// the light condition and a difference of 3 between columns; 2: all 48 numbers with the light
// condition, a difference of 2 and a coverage of 50 %, where the columns are pruned after the
// development.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "../Banco.h"
#include "core/base/Avanzamento.h"
#include "core/development/SviluppoDaComando.h"
#include "gui/platform/RegistroComandi.h"
#include "gui/shell/KVZZefiranto.h"

namespace zef {
namespace {

void BM_SviluppoDallaFinestra(benchmark::State& state) {
  const int caso = static_cast<int>(state.range(0));
  bench::Banco b;
  KVZZefiranto w(*b.s);
  if (!w.Carica(nullptr)) {
    state.SkipWithError("finestra principale");
    return;
  }
  w.show();
  QApplication::processEvents();
  const int numeri = caso == 1 ? 30 : 48;
  for (int n = 1; n <= 48; ++n) b.s->pronostico.StatoNumeri[n] = n <= numeri;
  bench::CondizioneLeggera(b.s->condizioni);
  if (caso == 1) b.s->sviluppo.DifferenzaColonne = 3;
  if (caso == 2) {
    b.s->sviluppo.DifferenzaColonne = 2;
    b.s->sviluppo.CoperturaSistema = 50.0;
  }
  std::vector<double> rapporti;
  double pausaMassima = 0;
  bool giuste = true;
  const std::int64_t attese = caso == 0 ? 12'002'320 : caso == 1 ? 703 : 62'288;
  for (auto _ : state) {
    double m[2] = {};
    for (int volta = 0; volta < 2; ++volta) {
      const int quale = (volta + static_cast<int>(rapporti.size())) % 2;  // 0: no window
      QElapsedTimer t;
      if (quale == 0) {
        AvanzamentoMuto av;
        t.start();
        SviluppaDaComando(*b.s, av, OrigineSviluppo::Menu);
      } else {
        QElapsedTimer giro;
        QTimer turni;
        turni.setInterval(0);
        QObject::connect(&turni, &QTimer::timeout, [&] {
          pausaMassima = std::max(pausaMassima, static_cast<double>(giro.nsecsElapsed()) * 1e-9);
          giro.start();
        });
        turni.start();
        t.start();
        giro.start();
        w.Comandi().Esegui(comando::SviluppaColonne);
        pausaMassima = std::max(pausaMassima, static_cast<double>(giro.nsecsElapsed()) * 1e-9);
      }
      m[quale] = static_cast<double>(t.nsecsElapsed()) * 1e-9;
      giuste = giuste && b.s->colonne.ColonneTotali == attese;
    }
    rapporti.push_back(m[1] / m[0]);
  }
  std::sort(rapporti.begin(), rapporti.end());
  state.counters["finestra_su_motore"] = rapporti[rapporti.size() / 2];
  state.counters["finestra_su_motore_peggiore"] = rapporti.back();
  state.counters["pausa_massima_ms"] = pausaMassima * 1e3;
  bench::Verifica(state, giuste ? attese : -1, attese);
  b.s->esecuzione.ModificheNonSalvate = 0;
  w.close();
}
BENCHMARK(BM_SviluppoDallaFinestra)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace zef
