// The development engine over all 48 numbers: with no condition, and with a mixed setting of
// fixed numbers, filter columns, odd/even patterns, a link and level bounds.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "core/base/Avanzamento.h"
#include "core/engines/SviluppoS.h"
#include "core/shell/Avvio.h"
#include "core/state/Stato.h"

namespace zef {
namespace {

// Peak resident memory of the process in kB.
double PiccoMemoriaKB() {
  std::ifstream f("/proc/self/status");
  std::string riga;
  while (std::getline(f, riga))
    if (riga.rfind("VmHWM:", 0) == 0) return std::stod(riga.substr(6));
  return 0;
}

struct Banco {
  std::filesystem::path cartella;
  std::unique_ptr<Stato> s = std::make_unique<Stato>();
  Banco() {
    cartella = std::filesystem::temp_directory_path() /
               ("zef-bench-" + std::to_string(std::random_device{}()));
    s->dati = CartellaDati(cartella);
    s->dati.Prepara();
    PreparaStatoIniziale(*s);
    s->colonne.Dimensiona(DepositoColonne::kCapacitaIniziale);
    for (int n = 1; n <= 48; ++n) s->pronostico.StatoNumeri[n] = 1;
  }
  ~Banco() {
    std::error_code ec;
    std::filesystem::remove_all(cartella, ec);
  }
};

void Esegui(benchmark::State& state, Banco& b) {
  AvanzamentoMuto av;
  for (auto _ : state) {
    SviluppoS(*b.s, av);
    benchmark::DoNotOptimize(b.s->colonne.ColonneTotali);
  }
  state.SetItemsProcessed(state.iterations() * 12271512);
  // Seconds per column, shown in ns by the reporter's unit prefix.
  state.counters["per_colonna"] = benchmark::Counter(
      12271512, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["colonne"] = static_cast<double>(b.s->colonne.ColonneTotali);
  state.counters["picco_MB"] = PiccoMemoriaKB() / 1024.0;
}

void BM_QuarantottoSenzaCondizioni(benchmark::State& state) {
  Banco b;
  Esegui(state, b);
}
BENCHMARK(BM_QuarantottoSenzaCondizioni)->Unit(benchmark::kMillisecond);

void ImpostazioneMista(Stato& s, bool fisse) {
  ImpostazioneCondizioni& imp = s.condizioni;
  if (fisse) {
    s.pronostico.StatoNumeri[17] = 2;
    s.pronostico.NumeroFisse = 1;
  }
  // Ten filter columns of eight numbers: 0..4 points allowed, 3 under recovery at level 1.
  imp.CondizioneAttiva[0] = 1;
  imp.DimensionaColonneFiltro(10);
  for (int f = 1; f <= 10; ++f) {
    for (int i = 0; i < 8; ++i) imp.NumeriColonneFiltro[f][1 + (f * 5 + i * 6) % 48] = 1;
    imp.LivelliPuntiFiltro[f] = {1, 1, 1, 2, 1, 0, 0};
    imp.ValoriColonneFiltro[0][f][3] = 1;
    imp.LivelliConsecutiviFiltro[f] = {1, 1, 1, 1, 0, 0, 0};
  }
  imp.LivelloMax[1] = 2;
  // Three odd/even patterns, two of them in one link allowing one error.
  for (int k : {1, 2, 3}) {
    const int n = 50 + k;
    imp.CondizioneAttiva[n] = 1;
    for (int p = 1; p <= 6; ++p) imp.SchemiPariDispari[k][p] = static_cast<uint8_t>((p + k) % 2);
    for (int v = 1; v <= 5; ++v) imp.ValoriCondizione[n][v] = 1;
  }
  imp.LinkAttivo[1] = 1;
  for (int n : {52, 53}) {
    imp.MembriLink[1][n] = 1;
    imp.LinkCondizione[n] = 1;
  }
  imp.LimitiLink[1][1] = 1;
}

// The same filter columns and patterns with plain marks only: no recovery, no link.
void ImpostazioneSenzaRecuperi(Stato& s) {
  ImpostazioneMista(s, false);
  ImpostazioneCondizioni& imp = s.condizioni;
  for (int f = 1; f <= 10; ++f) {
    imp.LivelliPuntiFiltro[f][3] = 1;
    imp.ValoriColonneFiltro[0][f][3] = 0;
  }
  imp.LinkAttivo[1] = 0;
}

void BM_QuarantottoFiltriSenzaRecuperi(benchmark::State& state) {
  Banco b;
  ImpostazioneSenzaRecuperi(*b.s);
  Esegui(state, b);
}
BENCHMARK(BM_QuarantottoFiltriSenzaRecuperi)->Unit(benchmark::kMillisecond);

void BM_QuarantottoImpostazioneMista(benchmark::State& state) {
  Banco b;
  ImpostazioneMista(*b.s, false);
  Esegui(state, b);
}
BENCHMARK(BM_QuarantottoImpostazioneMista)->Unit(benchmark::kMillisecond);

void BM_QuarantottoMistaConFissa(benchmark::State& state) {
  Banco b;
  ImpostazioneMista(*b.s, true);
  Esegui(state, b);
}
BENCHMARK(BM_QuarantottoMistaConFissa)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zef
