// The development engine over all 48 numbers: with no condition, and with a mixed setting of
// fixed numbers, filter columns, odd/even patterns, a link and level bounds. Each case runs on one
// core (argument 1) and on the default cores (0) in the same process, with the wall and the
// process CPU of a development and the wall as a multiple of the floor (BM_Pavimento) beside it.
// BM_UnoControDefault/<case> runs the two in pairs and gives the default's ratios to one core,
// the worst pair beside the median. For a busy machine, run a second copy beside it on the same
// cores: taskset -c 0-7 zefbench --benchmark_filter=UnoControDefault, twice at once.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Banco.h"
#include "ImpostazioniBanco.h"
#include "core/base/Avanzamento.h"
#include "core/conditions/core/ContestoControlli.h"
#include "core/conditions/core/ValutatoreRiferimento.h"
#include "core/engines/SviluppoS.h"
#include "core/engines/SwiluppoRid.h"

namespace zef {
namespace {

using bench::Banco;
using bench::ColonneFiltroDiProva;
using bench::CondizioneLeggera;
using bench::Consenti;
using bench::ImpostazioneOgniFamiglia;
using bench::kColonne48;
using bench::kOgniFamiglia;
using bench::RitardiDiProva;
using bench::SchemiDiProva;

// The cores of the next developments for the case, back to the default at its end.
struct Processori {
  explicit Processori(int64_t n) { ProcessoriSviluppo(static_cast<int>(n)); }
  ~Processori() { ProcessoriSviluppo(0); }
};

// One development per iteration on the cores of the case's first argument; the accepted count
// must match the stored figure.
void Esegui(benchmark::State& state, Banco& b, int64_t attese) {
  const Processori processori(state.range(0));
  AvanzamentoMuto av;
  bench::MisuraProcesso misura;
  for (auto _ : state) {
    misura.Inizio();
    SviluppoS(*b.s, av);
    misura.Fine();
    benchmark::DoNotOptimize(b.s->colonne.ColonneTotali);
    misura.Pavimento(state);
  }
  misura.Riporta(state);
  state.SetItemsProcessed(state.iterations() * kColonne48);
  // Seconds per column, shown in ns by the reporter's unit prefix.
  state.counters["per_colonna"] = benchmark::Counter(
      kColonne48, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  bench::RiportaPicco(state);
  bench::Verifica(state, b.s->colonne.ColonneTotali, attese);
}

void BM_QuarantottoSenzaCondizioni(benchmark::State& state) {
  Banco b;
  Esegui(state, b, kColonne48);
}
BENCHMARK(BM_QuarantottoSenzaCondizioni)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void ImpostazioneMista(Stato& s, bool fisse) {
  ImpostazioneCondizioni& imp = s.condizioni;
  if (fisse) {
    s.pronostico.StatoNumeri[17] = 2;
    s.pronostico.NumeroFisse = 1;
  }
  ColonneFiltroDiProva(imp, 10);
  imp.LivelloMax[1] = 2;
  SchemiDiProva(imp, 5);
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
  Esegui(state, b, 11708264);
}
BENCHMARK(BM_QuarantottoFiltriSenzaRecuperi)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_QuarantottoImpostazioneMista(benchmark::State& state) {
  Banco b;
  ImpostazioneMista(*b.s, false);
  Esegui(state, b, 11669736);
}
BENCHMARK(BM_QuarantottoImpostazioneMista)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_QuarantottoMistaConFissa(benchmark::State& state) {
  Banco b;
  ImpostazioneMista(*b.s, true);
  Esegui(state, b, 1458019);
}
BENCHMARK(BM_QuarantottoMistaConFissa)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// One condition of every measure family: sums and delays, distances, positions, barycentres,
// distances between positions, digit sums, count and presence, pair sums, the shape conditions,
// sequele, vortex, position digits and a picchetto row, with recoveries under level bounds.
void ImpostazioneMisure(Stato& s) {
  ImpostazioneCondizioni& imp = s.condizioni;
  for (int n = 1; n <= 48; ++n) s.archivio.RitardoCorrente[n] = (n * 7) % 40;
  for (int n : {111, 114, 115, 119, 147, 126, 128, 110, 131, 108, 1, 7, 12, 23, 34, 92, 143})
    imp.CondizioneAttiva[n] = 1;
  Consenti(imp.ValoriSomme[1], 110, 190);
  Consenti(imp.ValoriSomme[1], 100, 109, 2);
  imp.LivelloCondizione[111] = 1;
  Consenti(imp.ValoriSomme[4], 20, 200);
  Consenti(imp.ValoriDistanze[1], 20, 47);
  Consenti(imp.ValoriCaselle[1], 1, 25);
  Consenti(imp.ValoriDistTraNumeri[3], 5, 40);
  Consenti(imp.ValoriBaricentro[2], 1, 48);
  Consenti(imp.ValoriSommeCifre[0], 3, 20);
  Consenti(imp.ValoriNumeroCifre, 4, 8);
  imp.ValoriNumeroCifre[3] = imp.ValoriNumeroCifre[9] = 2;
  imp.LivelliNumeroCifre[3] = imp.LivelliNumeroCifre[9] = 2;
  Consenti(imp.ValoriPresenzaCifra[0], 0, 2);
  Consenti(imp.ValoriDiffSomme[0], 0, 15);
  Consenti(imp.ValoriCondizione[1], 1, 5);
  Consenti(imp.ValoriCondizione[7], 0, 2);
  Consenti(imp.ValoriCondizione[12], 3, 5);
  imp.SchemiSequele[1] = {2, 1, 0, 3, 3, 3, 3};
  Consenti(imp.ValoriCondizione[23], 0, 3);
  Consenti(imp.ValoriCondizione[34], 3, 5);
  Consenti(imp.ValoriCifrePosizione[92 - 88], 0, 3);
  imp.RighePicchettoSomma = 1;
  for (int n = 1; n <= 24; ++n) imp.MarchePicchettoSomma[1][n] = 1;
  imp.IntervalliPicchettoSomma[1][1] = {0, 1, 9000, 9001, 20000};
  imp.LivelliPicchettoSomma[1][1] = 3;
  imp.LivelloMax[1] = 1;
  imp.LivelloMax[2] = 1;
  imp.LivelloMax[3] = 3;
}

void BM_QuarantottoMisure(benchmark::State& state) {
  Banco b;
  ImpostazioneMisure(*b.s);
  Esegui(state, b, 8524717);
}
BENCHMARK(BM_QuarantottoMisure)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// One condition of every second-pass family: runs, decades, the comparison set, forecast
// windows, a remainder, units, consecutive totals, decades plus units, the archive delays 78,
// 141 and 142, and AND/OR boxes (an AND box of ten filter columns and two OR boxes) as the last
// test of the columns that pass them.
void ImpostazioneSecondoPasso(Stato& s) {
  ImpostazioneCondizioni& imp = s.condizioni;
  StatoArchivio& a = s.archivio;
  RitardiDiProva(a);
  for (int n : {3, 9, 17, 25, 33, 41}) imp.NumeriUguVerticale[n] = 1;
  for (int n : {38, 45, 46, 49, 102, 62, 63, 79, 141, 142, 78}) imp.CondizioneAttiva[n] = 1;
  Consenti(imp.ValoriCondizione[38], 2, 6);
  imp.ValoriCondizione[38][1] = 2;
  imp.LivelliRecupero[38][1] = 1;
  Consenti(imp.ValoriCondizione[45], 2, 5);
  Consenti(imp.ValoriCondizione[46], 0, 2);
  Consenti(imp.ValoriCondizione[49], 0, 1);
  Consenti(imp.ValoriResti[2], 0, 3);
  imp.ValoriResti[2][2] = 2;
  imp.LivelloCondizione[102] = 2;
  Consenti(imp.ValoriCondizione[62], 4, 6);
  Consenti(imp.ValoriCondizione[63], 1, 4);
  Consenti(imp.ValoriDecinePiuUnita, 7, 11);
  Consenti(imp.ValoriRitardoAmbata, 20, 200);
  imp.LimitiRitardiAmbi[0][1] = 60;
  imp.LimitiRitardiAmbi[0][2] = 300;
  imp.LimitiRitardiAmbi[0][7] = 30;
  imp.LimitiRitardiAmbi[0][8] = 59;
  imp.LivelliRitardiAmbi[0] = 3;
  imp.RitVariLimiti[0][1] = 10 * kUnitaValuta;
  imp.RitVariLimiti[0][2] = 90 * kUnitaValuta;
  imp.RitVariLimiti[4][3] = 10000;
  imp.RitVariLimiti[4][4] = 100000;
  imp.LivelloMax[1] = 1;
  imp.LivelloMax[2] = 1;
  imp.LivelloMax[3] = 1;
  imp.QuadroAndOrAttivo[1] = 1;
  imp.QuadroAndOrTipo[1] = 1;
  imp.DimensionaQuadro(1, 10);
  for (int k = 1; k <= 10; ++k) {
    for (int i = 0; i < 12; ++i) imp.NumeriQuadro[1][k][1 + (k * 7 + i * 4) % 48] = 1;
    Consenti(imp.ValoriQuadriAndOr[1][k], 1, 3);
  }
  imp.QuadroAndOrColonneMin[1] = 3;
  for (int q : {2, 3}) {
    imp.QuadroAndOrAttivo[q] = 1;
    imp.DimensionaQuadro(q, 5);
    for (int k = 1; k <= 5; ++k) {
      for (int i = 0; i < 8; ++i) imp.NumeriQuadro[q][k][1 + (q * 13 + k * 5 + i * 6) % 48] = 1;
      Consenti(imp.ValoriQuadriAndOr[q][k], 2, 6);
    }
    imp.QuadroAndOrColonneMin[q] = 1;
  }
  imp.QuadriOrDaIndovinare[1] = imp.QuadriOrDaIndovinare[2] = 1;
}

void BM_QuarantottoSecondoPasso(benchmark::State& state) {
  Banco b;
  ImpostazioneSecondoPasso(*b.s);
  Esegui(state, b, 10965267);
}
BENCHMARK(BM_QuarantottoSecondoPasso)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_QuarantottoOgniFamiglia(benchmark::State& state) {
  Banco b;
  ImpostazioneOgniFamiglia(*b.s);
  Esegui(state, b, kOgniFamiglia);
}
BENCHMARK(BM_QuarantottoOgniFamiglia)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same families with ranges so wide that over 90 % of the columns pass: the development
// stores nearly every column, each judged by every family.
void ImpostazioneOgniFamigliaLarga(Stato& s) {
  ImpostazioneOgniFamiglia(s);
  ImpostazioneCondizioni& imp = s.condizioni;
  Consenti(imp.ValoriSomme[1], 40, 260);
  Consenti(imp.ValoriDistanze[1], 8, 47);
  Consenti(imp.ValoriCaselle[1], 1, 40);
  Consenti(imp.ValoriNumeroCifre, 2, 10);
  Consenti(imp.ValoriPresenzaCifra[0], 0, 4);
  Consenti(imp.ValoriCondizione[7], 0, 4);
  Consenti(imp.ValoriCondizione[12], 0, 5);
  Consenti(imp.ValoriCondizione[23], 0, 5);
  Consenti(imp.ValoriCondizione[34], 0, 6);
  for (int n : {51, 52, 53}) Consenti(imp.ValoriCondizione[n], 0, 6);
  Consenti(imp.ValoriCondizione[38], 0, 6);
  Consenti(imp.ValoriCondizione[45], 0, 6);
  Consenti(imp.ValoriCondizione[46], 0, 4);
  Consenti(imp.ValoriCondizione[49], 0, 3);
  Consenti(imp.ValoriCondizione[62], 1, 6);
  Consenti(imp.ValoriCondizione[63], 0, 6);
  Consenti(imp.ValoriDecinePiuUnita, 3, 12);
  Consenti(imp.ValoriRitardoAmbata, 0, 300);
}

void BM_QuarantottoOgniFamigliaLarga(benchmark::State& state) {
  Banco b;
  ImpostazioneOgniFamigliaLarga(*b.s);
  Esegui(state, b, 11873362);
}
BENCHMARK(BM_QuarantottoOgniFamigliaLarga)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The same with the distribution counting on.
void BM_QuarantottoOgniFamigliaDistribuzioni(benchmark::State& state) {
  Banco b;
  ImpostazioneOgniFamiglia(*b.s);
  b.s->opzioni.ModoCondizioniSistema = 2;
  Esegui(state, b, kOgniFamiglia);
}
BENCHMARK(BM_QuarantottoOgniFamigliaDistribuzioni)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The same on 1, 2, 4 ... cores (run it with that many cores free): the columns are judged on
// several cores and stored in order by one.
void BM_QuarantottoOgniFamigliaProcessori(benchmark::State& state) {
  Banco b;
  ImpostazioneOgniFamiglia(*b.s);
  Esegui(state, b, kOgniFamiglia);
}
BENCHMARK(BM_QuarantottoOgniFamigliaProcessori)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The plain reference evaluator on every column of the same setting.
void BM_QuarantottoOgniFamigliaRiferimento(benchmark::State& state) {
  Banco b;
  ImpostazioneOgniFamiglia(*b.s);
  const ContestoControlli ctx = PreparaContesto(*b.s);
  const auto& numeri = ctx.NumeriInGioco;
  const int N = static_cast<int>(numeri.size());
  int64_t accettate = 0;
  for (auto _ : state) {
    accettate = 0;
    ColonnaInEsame c{};
    TallyColonna t;
    for (int i1 = 0; i1 < N; ++i1)
      for (int i2 = i1 + 1; i2 < N; ++i2)
        for (int i3 = i2 + 1; i3 < N; ++i3)
          for (int i4 = i3 + 1; i4 < N; ++i4)
            for (int i5 = i4 + 1; i5 < N; ++i5)
              for (int i6 = i5 + 1; i6 < N; ++i6) {
                c = {0, numeri[i1], numeri[i2], numeri[i3], numeri[i4], numeri[i5], numeri[i6]};
                accettate += ValutaColonnaRiferimento(ctx, c, t).accettata;
              }
    benchmark::DoNotOptimize(accettate);
  }
  bench::RiportaPicco(state);
  bench::Verifica(state, accettate, kOgniFamiglia);
}
BENCHMARK(BM_QuarantottoOgniFamigliaRiferimento)->Unit(benchmark::kMillisecond)->Iterations(1);

// Every column accepted and counted into the distribution tables.
void BM_QuarantottoDistribuzioni(benchmark::State& state) {
  Banco b;
  b.s->opzioni.ModoCondizioniSistema = 2;
  Esegui(state, b, kColonne48);
}
BENCHMARK(BM_QuarantottoDistribuzioni)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A difference between columns over 30 numbers with a light condition: columns are compared with
// the kept ones and reduced in batches.
void BM_TrentaDifferenzaTre(benchmark::State& state) {
  Banco b(30);
  b.s->sviluppo.DifferenzaColonne = static_cast<int32_t>(state.range(0));
  CondizioneLeggera(b.s->condizioni);
  const Processori processori(state.range(1));
  AvanzamentoMuto av;
  bench::MisuraProcesso misura;
  for (auto _ : state) {
    misura.Inizio();
    SviluppoS(*b.s, av);
    misura.Fine();
    benchmark::DoNotOptimize(b.s->colonne.ColonneTotali);
  }
  misura.Riporta(state);
  bench::RiportaPicco(state);
  const int64_t attese[] = {0, 0, 13725, 703, 73};
  bench::Verifica(state, b.s->colonne.ColonneTotali, attese[state.range(0)]);
}
BENCHMARK(BM_TrentaDifferenzaTre)
    ->ArgsProduct({{2, 3, 4}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The plain development that the difference batches below are measured against.
void BM_QuarantottoCondizioneLeggera(benchmark::State& state) {
  Banco b;
  CondizioneLeggera(b.s->condizioni);
  Esegui(state, b, 12002320);
}
BENCHMARK(BM_QuarantottoCondizioneLeggera)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// All 48 numbers with a difference of 2 between columns and a light condition.
void BM_QuarantottoDifferenzaDue(benchmark::State& state) {
  Banco b;
  b.s->sviluppo.DifferenzaColonne = 2;
  CondizioneLeggera(b.s->condizioni);
  Esegui(state, b, 202149);
}
BENCHMARK(BM_QuarantottoDifferenzaDue)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The difference pruning of every column of 48 numbers with a difference of 2 and a coverage of
// 50 %: the integral system is developed (untimed) before each pass.
void BM_PotaturaQuarantottoDifferenzaDueCopertura50(benchmark::State& state) {
  Banco b;
  AvanzamentoMuto av;
  for (auto _ : state) {
    state.PauseTiming();
    b.s->sviluppo.DifferenzaColonne = 1;
    b.s->sviluppo.CoperturaSistema = 100.0;
    SviluppoS(*b.s, av);
    b.s->sviluppo.DifferenzaColonne = 2;
    b.s->sviluppo.CoperturaSistema = 50.0;
    state.ResumeTiming();
    SwiluppoRid(*b.s, av);
    benchmark::DoNotOptimize(b.s->colonne.ColonneTotali);
  }
  state.counters["rappresentate"] = static_cast<double>(b.s->colonne.ColonneRappresentate);
  bench::RiportaPicco(state);
  bench::Verifica(state, b.s->colonne.ColonneTotali, 62978);
}
BENCHMARK(BM_PotaturaQuarantottoDifferenzaDueCopertura50)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

// One core against the default cores on the same setting, in pairs run one after the other (in
// turn first), so that a machine whose load changes during the run weighs on both alike: the
// default's wall and process CPU as multiples of one core's, the worst pair and the median, and
// each side's wall as a multiple of a floor run in the same round.
struct Caso {
  const char* nome;
  void (*imposta)(Stato&);
  int64_t attese;
  int numeri = 48;
  // Both sides on one core: the noise of two runs of the same walk, at the case's own wall.
  bool soloUno = false;
};

void ConfrontaProcessori(benchmark::State& state, const Caso& c) {
  Banco b(c.numeri);
  c.imposta(*b.s);
  AvanzamentoMuto av;
  // Untimed, as in BM_RidottoControIntegrale: the first pair's first side would pay for both.
  SviluppoS(*b.s, av);
  // Per pair the default's ratios to one core; per side the walls and CPU times; per side its
  // wall as a multiple of the floor timed in the same round.
  std::vector<double> muro, cpu, muroUno, muroTutti, cpuUno, cpuTutti, suPavimento[2];
  bool giuste = true;
  for (auto _ : state) {
    double m[2] = {}, u[2] = {};
    double pavimento = 0;
    for (int volta = 0; volta < 2; ++volta) {
      const int quale = (volta + static_cast<int>(muro.size())) % 2;  // 0: one core, 1: default
      // A floor before each side, next to both: a side timed just after the floor ran about 3 %
      // slower than one timed after the other side, so with the floor between them alone the
      // order of the pair, not the cores, set the ratio (the same walk on both sides read 1.02 to
      // 1.04 with the default second, 0.95 to 0.98 with it first).
      pavimento += bench::SecondiPavimento() / 2;
      const Processori processori(quale == 0 || c.soloUno ? 1 : 0);
      bench::MisuraProcesso misura;
      misura.Inizio();
      SviluppoS(*b.s, av);
      misura.Fine();
      m[quale] = misura.Muro();
      u[quale] = misura.Cpu();
      giuste = giuste && b.s->colonne.ColonneTotali == c.attese;
    }
    muro.push_back(m[1] / m[0]);
    for (int lato = 0; lato < 2; ++lato) suPavimento[lato].push_back(m[lato] / pavimento);
    cpu.push_back(u[1] / u[0]);
    muroUno.push_back(m[0]);
    muroTutti.push_back(m[1]);
    cpuUno.push_back(u[0]);
    cpuTutti.push_back(u[1]);
  }
  auto mediana = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
  };
  auto massimo = [](const std::vector<double>& v) {
    return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end());
  };
  auto minimo = [](const std::vector<double>& v) {
    return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end());
  };
  state.counters["muro_uno_ms"] = mediana(muroUno) * 1e3;
  state.counters["muro_ms"] = mediana(muroTutti) * 1e3;
  state.counters["cpu_uno_ms"] = mediana(cpuUno) * 1e3;
  state.counters["cpu_ms"] = mediana(cpuTutti) * 1e3;
  state.counters["muro_su_uno"] = mediana(muro);
  state.counters["muro_su_uno_peggiore"] = massimo(muro);
  // The best of each side: the load of others only ever adds to a run's wall.
  state.counters["muro_su_uno_migliori"] = minimo(muroTutti) / std::max(1e-9, minimo(muroUno));
  state.counters["cpu_su_uno"] = mediana(cpu);
  state.counters["cpu_su_uno_peggiore"] = massimo(cpu);
  state.counters["cpu_su_uno_migliori"] = minimo(cpuTutti) / std::max(1e-9, minimo(cpuUno));
  state.counters["x_pavimento"] = mediana(suPavimento[1]);
  state.counters["x_pavimento_peggiore"] = massimo(suPavimento[1]);
  state.counters["x_pavimento_uno"] = mediana(suPavimento[0]);
  bench::Verifica(state, giuste ? c.attese : -1, c.attese);
}

void SenzaCondizioni(Stato&) {}
void FiltriSenzaRecuperi(Stato& s) { ImpostazioneSenzaRecuperi(s); }
void Mista(Stato& s) { ImpostazioneMista(s, false); }
void MistaConFissa(Stato& s) { ImpostazioneMista(s, true); }
void Distribuzioni(Stato& s) { s.opzioni.ModoCondizioniSistema = 2; }
void OgniFamigliaDistribuzioni(Stato& s) {
  ImpostazioneOgniFamiglia(s);
  Distribuzioni(s);
}
void Leggera(Stato& s) { CondizioneLeggera(s.condizioni); }
void DifferenzaDue(Stato& s) {
  s.sviluppo.DifferenzaColonne = 2;
  Leggera(s);
}
void TrentaDifferenzaTre(Stato& s) {
  s.sviluppo.DifferenzaColonne = 3;
  Leggera(s);
}

// A built-in reduced table (R6N48F0G36, a guarantee of 3) with one condition of every family:
// the table's rows that pass, then the development with a difference of 4 that goes on from them.
void RidottoOgniFamiglia(Stato& s) {
  ImpostazioneOgniFamiglia(s);
  s.sviluppo.CodiceGaranzia = 3;
  s.sviluppo.DifferenzaColonne = 4;
}
constexpr int64_t kRidottoOgniFamiglia = 354;

// The reduced table with the conditions against the full development with the same conditions,
// both on the default cores, in pairs (in turn first): the table's wall as a multiple of the
// full development's, median and worst pair, and its processor time (all threads), which the
// load of others stretches less.
void BM_RidottoControIntegrale(benchmark::State& state) {
  Banco ridotto, integrale;
  RidottoOgniFamiglia(*ridotto.s);
  ImpostazioneOgniFamiglia(*integrale.s);
  AvanzamentoMuto av;
  // One untimed run of each first: the process's first run faults in the engine's code and expands
  // the tables' catalogue, which timed would weigh on whichever side runs first.
  SviluppoS(*ridotto.s, av);
  SviluppoS(*integrale.s, av);
  std::vector<double> rapporti, rapportiCpu;
  bool giuste = true;
  for (auto _ : state) {
    double m[2] = {}, cpu[2] = {};
    for (int volta = 0; volta < 2; ++volta) {
      const int quale = (volta + static_cast<int>(rapporti.size())) % 2;  // 0: the table
      Banco& b = quale == 0 ? ridotto : integrale;
      bench::MisuraProcesso misura;
      misura.Inizio();
      SviluppoS(*b.s, av);
      misura.Fine();
      m[quale] = misura.Muro();
      cpu[quale] = misura.Cpu();
    }
    giuste = giuste && integrale.s->colonne.ColonneTotali == kOgniFamiglia;
    rapporti.push_back(m[0] / m[1]);
    rapportiCpu.push_back(cpu[0] / std::max(1e-9, cpu[1]));
  }
  std::sort(rapporti.begin(), rapporti.end());
  std::sort(rapportiCpu.begin(), rapportiCpu.end());
  state.counters["cpu_su_integrale"] = rapportiCpu[rapportiCpu.size() / 2];
  state.counters["muro_su_integrale"] = rapporti[rapporti.size() / 2];
  state.counters["muro_su_integrale_peggiore"] = rapporti.back();
  state.counters["ridotte"] = static_cast<double>(ridotto.s->colonne.ColonneRidotte);
  if (bench::Verifica(state, giuste ? integrale.s->colonne.ColonneTotali : -1, kOgniFamiglia))
    bench::Verifica(state, ridotto.s->colonne.ColonneTotali, kRidottoOgniFamiglia);
}
BENCHMARK(BM_RidottoControIntegrale)->Iterations(9)->Unit(benchmark::kMillisecond)->UseRealTime();

const Caso kCasi[] = {
    {"SenzaCondizioni", SenzaCondizioni, kColonne48},
    {"FiltriSenzaRecuperi", FiltriSenzaRecuperi, 11708264},
    {"ImpostazioneMista", Mista, 11669736},
    {"MistaConFissa", MistaConFissa, 1458019},
    {"MistaConFissaSuUno", MistaConFissa, 1458019, 48, true},
    {"Misure", ImpostazioneMisure, 8524717},
    {"SecondoPasso", ImpostazioneSecondoPasso, 10965267},
    {"OgniFamiglia", ImpostazioneOgniFamiglia, kOgniFamiglia},
    {"OgniFamigliaLarga", ImpostazioneOgniFamigliaLarga, 11873362},
    {"OgniFamigliaDistribuzioni", OgniFamigliaDistribuzioni, kOgniFamiglia},
    {"Distribuzioni", Distribuzioni, kColonne48},
    {"CondizioneLeggera", Leggera, 12002320},
    {"CondizioneLeggeraSuUno", Leggera, 12002320, 48, true},
    {"DifferenzaDue", DifferenzaDue, 202149},
    {"TrentaDifferenzaTre", TrentaDifferenzaTre, 703, 30},
    {"RidottoOgniFamiglia", RidottoOgniFamiglia, kRidottoOgniFamiglia},
};

// Eleven pairs a case: BM_UnoControDefault/<case>. SenzaCondizioni, the distributions, the
// differences and the cases ...SuUno take the same path on both sides: their ratios are the
// machine's own noise (on a core shared with another thread a wall moves by the scheduler's 4 ms
// slices, a tenth of the fixed number's). The
// light condition stays on one core by the default's choice, with the matrix's pages faulted in
// ahead on another; the fixed number takes workers where three or more cores are idle, and one
// core otherwise.
const bool registrati = [] {
  for (const Caso& c : kCasi)
    benchmark::RegisterBenchmark((std::string("BM_UnoControDefault/") + c.nome).c_str(),
                                 [&c](benchmark::State& state) { ConfrontaProcessori(state, c); })
        ->Iterations(11)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  return true;
}();

}  // namespace
}  // namespace zef
