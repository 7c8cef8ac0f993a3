// A development run from the main window's command ("SviluppaColonne", F5), its progress shown in
// the forecast window, against the same command run on a state that no window listens to, in
// pairs in one run (in turn first). Each pair starts from fresh states, the window's program just
// opened with the setting drawn, as a user meets it; the window's run lasts until its last figures
// are drawn. Counters: the window's wall as a multiple of the engine's, median and worst pair, the
// median of the same for the process CPU (every thread; steadier than the wall on a busy machine),
// the two medians of the wall, and the longest time the window's event loop went without a turn in
// the window's runs (a zero timer marks each turn). Argument 0: all 48 numbers with a light
// condition; 1: 30 numbers with the light condition and a difference of 3 between columns; 2: all
// 48 numbers with the light condition, a difference of 2 and a coverage of 50 %, where the columns
// are pruned after the development; 3: all 48 numbers with a condition of every family, whose
// conditions grid lists them all.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <vector>

#include "../Banco.h"
#include "../ImpostazioniBanco.h"
#include "core/base/Avanzamento.h"
#include "core/base/Notifiche.h"
#include "core/development/SviluppoDaComando.h"
#include "gui/platform/RegistroComandi.h"
#include "gui/shell/KVZZefiranto.h"

namespace zef {
namespace {

void Imposta(Stato& s, int caso) {
  const int numeri = caso == 1 ? 30 : 48;
  for (int n = 1; n <= 48; ++n) s.pronostico.StatoNumeri[n] = n <= numeri;
  if (caso == 3) {
    bench::ImpostazioneOgniFamiglia(s);
    return;
  }
  bench::CondizioneLeggera(s.condizioni);
  if (caso == 1) s.sviluppo.DifferenzaColonne = 3;
  if (caso == 2) {
    s.sviluppo.DifferenzaColonne = 2;
    s.sviluppo.CoperturaSistema = 50.0;
  }
}

double Mediana(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void BM_SviluppoDallaFinestra(benchmark::State& state) {
  const int caso = static_cast<int>(state.range(0));
  std::vector<double> rapporti, rapportiCpu, finestra, motore;
  double pausaMassima = 0;
  bool giuste = true;
  const std::int64_t attese = caso == 0   ? 12'002'320
                              : caso == 1 ? 703
                              : caso == 2 ? 62'288
                                          : bench::kOgniFamiglia;
  for (auto _ : state) {
    state.PauseTiming();
    bench::Banco bf, bm;
    auto w = std::make_unique<KVZZefiranto>(*bf.s);
    if (!w->Carica(nullptr)) {
      state.SkipWithError("finestra principale");
      return;
    }
    w->show();
    Imposta(*bf.s, caso);
    bf.s->notifiche.Segnala(CambioTutto);
    // As a user finds it: what the opening left to do is done before the command.
    QElapsedTimer quiete;
    quiete.start();
    while (quiete.elapsed() < 200) QApplication::processEvents(QEventLoop::AllEvents, 20);
    Imposta(*bm.s, caso);
    state.ResumeTiming();
    double m[2] = {}, cpu[2] = {};
    for (int volta = 0; volta < 2; ++volta) {
      const int quale = (volta + static_cast<int>(rapporti.size())) % 2;  // 0: no window
      QElapsedTimer t;
      const double cpu0 = bench::CpuProcesso();
      if (quale == 0) {
        AvanzamentoMuto av;
        t.start();
        SviluppaDaComando(*bm.s, av, OrigineSviluppo::Menu);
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
        w->Comandi().Esegui(comando::SviluppaColonne);
        // The last figures drawn.
        QApplication::processEvents();
        pausaMassima = std::max(pausaMassima, static_cast<double>(giro.nsecsElapsed()) * 1e-9);
      }
      m[quale] = static_cast<double>(t.nsecsElapsed()) * 1e-9;
      cpu[quale] = bench::CpuProcesso() - cpu0;
    }
    giuste =
        giuste && bf.s->colonne.ColonneTotali == attese && bm.s->colonne.ColonneTotali == attese;
    motore.push_back(m[0]);
    finestra.push_back(m[1]);
    rapporti.push_back(m[1] / m[0]);
    rapportiCpu.push_back(cpu[1] / std::max(cpu[0], 1e-6));
    state.PauseTiming();
    bf.s->esecuzione.ModificheNonSalvate = 0;
    w->close();
    w.reset();
    state.ResumeTiming();
  }
  state.counters["finestra_su_motore"] = Mediana(rapporti);
  state.counters["finestra_su_motore_peggiore"] =
      *std::max_element(rapporti.begin(), rapporti.end());
  state.counters["finestra_su_motore_cpu"] = Mediana(rapportiCpu);
  state.counters["finestra_ms"] = Mediana(finestra) * 1e3;
  state.counters["motore_ms"] = Mediana(motore) * 1e3;
  state.counters["pausa_massima_ms"] = pausaMassima * 1e3;
  bench::Verifica(state, giuste ? attese : -1, attese);
}
BENCHMARK(BM_SviluppoDallaFinestra)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Iterations(7)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace zef
