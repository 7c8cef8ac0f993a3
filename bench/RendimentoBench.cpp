// The replay of the conditions in play on 5,000 archive draws: it runs again after every editor
// closes, so it has to stay well under a second. Beside it, the value groups of "Faccio Tutto io"
// on the 6,000 draws it counts at most.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "CartellaBench.h"
#include "core/archive/Archivio.h"
#include "core/base/Avanzamento.h"
#include "core/conditions/analysis/performance/RendimentoArchivio.h"
#include "core/conditions/analysis/valuegroups/ValoriGruppi.h"
#include "core/conditions/core/CatalogoCondizioni.h"

namespace zef {
namespace {

// n random draws of 48 numbers as the subset in play.
void ArchivioCasuale(Stato& s, int estrazioni) {
  std::mt19937 caso(7);
  std::vector<std::string> righe;
  for (int i = 0; i < estrazioni; ++i) {
    std::array<int, 48> n{};
    for (int k = 0; k < 48; ++k) n[static_cast<size_t>(k)] = k + 1;
    std::shuffle(n.begin(), n.end(), caso);
    std::sort(n.begin(), n.begin() + 6);
    Estrazione e;
    for (size_t k = 0; k < 6; ++k) e.numeri[k] = static_cast<uint8_t>(n[k]);
    e.bonus = 1;
    e.data = "01-02-2016";
    righe.push_back(RigaArchivio(e));
  }
  ScriviRigheFile(s, kFileArchivioInGioco, righe);
  s.ConcorsiInGioco = estrazioni;
}

void BM_RendimentoArchivio(benchmark::State& state) {
  CartellaBench b;
  Stato& s = *b.s;
  ArchivioCasuale(s, 5000);
  for (int n = 1; n <= 20; ++n) s.pronostico.StatoNumeri[static_cast<size_t>(n)] = 1;
  // Every condition with marks per value in play, half of its values allowed.
  int attive = 0;
  for (const DescrittoreCondizione& d : CatalogoCondizioni()) {
    if (!d.Esiste() || !d.MarchePerValore()) continue;
    s.condizioni.CondizioneAttiva[static_cast<size_t>(d.Numero)] = 1;
    for (int v = d.ValoreMin; v <= d.ValoreMax; ++v)
      ImpostaMarca(s.condizioni, d.Numero, v, v % 2 == 0 ? 1 : 0);
    ++attive;
  }
  int64_t vinti = 0;
  for (auto _ : state) {
    const RendimentoArchivio r = CalcolaRendimentoArchivio(s);
    vinti = r.vinti;
    benchmark::DoNotOptimize(vinti);
  }
  state.counters["condizioni"] = attive;
  state.counters["esaminati"] = 5000;
}
BENCHMARK(BM_RendimentoArchivio)->Unit(benchmark::kMillisecond);

void BM_ValoriGruppiArchivio(benchmark::State& state) {
  CartellaBench b;
  Stato& s = *b.s;
  ArchivioCasuale(s, static_cast<int>(kEstrazioniGruppiMassime));
  const GruppiDisattivi tutti{};  // every group active
  AvanzamentoMuto muto;
  size_t combinazioni = 0;
  for (auto _ : state) {
    const ValoriGruppi r = ValoriGruppiArchivio(s, tutti, muto);
    combinazioni = r.righe.size();
    benchmark::DoNotOptimize(combinazioni);
  }
  state.counters["combinazioni"] = static_cast<double>(combinazioni);
}
BENCHMARK(BM_ValoriGruppiArchivio)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zef
