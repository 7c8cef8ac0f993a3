// The orthogonal development by the generated way (packing, then the guarantee generator of the
// type's family) and the surplus-column pass of the guarantee types, over all 48 numbers.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "Banco.h"
#include "core/base/Avanzamento.h"
#include "core/engines/ColonneInPiu.h"
#include "core/engines/SviluppoOrtogonale.h"

namespace zef {
namespace {

using bench::Banco;

// A 32-bit digest of the columns in memory, in order: equal runs give equal digests.
uint32_t Impronta(const DepositoColonne& d) {
  uint32_t h = 2166136261u;
  for (int32_t r = 1; r <= d.ColonneInMemoria; ++r)
    for (int i = 0; i < 6; ++i) h = (h ^ d.Riga(r)[i]) * 16777619u;
  return h;
}

struct Atteso {
  int tipo, numeri;
  int64_t colonne;
  uint32_t impronta;
};
// Stored figures of the generated runs (columns and digest).
constexpr Atteso kAttesi[] = {
    {1, 20, 3795, 373100837u},  {2, 20, 561, 3153931439u},    {3, 20, 102, 88729957u},
    {4, 20, 39, 631290779u},    {5, 20, 362, 1390939768u},    {6, 20, 52, 901991622u},
    {7, 20, 45, 1111700294u},   {8, 20, 3, 3997580314u},      {9, 20, 108, 1320547238u},
    {10, 20, 33, 205750530u},   {11, 20, 3, 3997580314u},     {12, 20, 39, 1077192495u},
    {13, 20, 3, 3997580314u},   {14, 20, 4, 1459307577u},     {1, 30, 30524, 1906439259u},
    {2, 30, 3037, 238980996u},  {3, 30, 363, 2308226525u},    {4, 30, 87, 298819329u},
    {5, 30, 1773, 2021970368u}, {6, 30, 179, 3720066848u},    {7, 30, 55, 687611072u},
    {8, 30, 5, 758366754u},     {9, 30, 303, 823379106u},     {10, 30, 66, 303613346u},
    {11, 30, 5, 758366754u},    {12, 30, 80, 1212163768u},    {13, 30, 5, 758366754u},
    {14, 30, 5, 758366754u},    {1, 48, 414807, 1558682526u}, {2, 48, 21333, 2276794130u},
    {3, 48, 1538, 1586038016u}, {4, 48, 233, 736441481u},     {5, 48, 12637, 789700385u},
    {6, 48, 693, 3642774266u},  {7, 48, 95, 660043195u},      {8, 48, 8, 2533851029u},
    {9, 48, 1290, 2990802898u}, {10, 48, 110, 4032667870u},   {11, 48, 8, 2533851029u},
    {12, 48, 140, 4147997708u}, {13, 48, 8, 2533851029u},     {14, 48, 8, 2533851029u},
};

void Verifica(benchmark::State& state, int tipo, int numeri, const DepositoColonne& d) {
  const uint32_t h = Impronta(d);
  state.counters["impronta"] = h;
  for (const Atteso& a : kAttesi)
    if (a.tipo == tipo && a.numeri == numeri) {
      if (h != a.impronta) state.SkipWithError("impronta diversa");
      bench::Verifica(state, d.ColonneInMemoria, a.colonne);
      return;
    }
  state.SkipWithError("nessuna cifra salvata");
}

// Args: type 1..14, numbers played.
void BM_OrtogonaleGenerato(benchmark::State& state) {
  const int tipo = static_cast<int>(state.range(0)), numeri = static_cast<int>(state.range(1));
  Banco b(numeri);
  b.s->sviluppo.TipoSviluppo = tipo;
  AvanzamentoMuto av;
  for (auto _ : state) SviluppoOrtogonaleGenerato(*b.s, av);
  bench::RiportaPicco(state);
  Verifica(state, tipo, numeri, b.s->colonne);
}
BENCHMARK(BM_OrtogonaleGenerato)
    ->ArgsProduct({benchmark::CreateDenseRange(1, 14, 1), {20, 30, 48}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The surplus pass alone over the first two million columns of 48 numbers in lexicographic order
// (Arg: the type 1..4).
void BM_ColonneInPiu(benchmark::State& state) {
  const int tipo = static_cast<int>(state.range(0));
  Banco b;
  DepositoColonne& d = b.s->colonne;
  constexpr int32_t kRighe = 2'000'000;
  AvanzamentoMuto av;
  b.s->sviluppo.TipoSviluppo = tipo;
  for (auto _ : state) {
    state.PauseTiming();
    d.DimensionaPerSviluppo(kRighe);
    d.ColonneInMemoria = 0;
    for (uint8_t a = 1; a <= 43 && d.ColonneInMemoria < kRighe; ++a)
      for (uint8_t c = a + 1; c <= 44 && d.ColonneInMemoria < kRighe; ++c)
        for (uint8_t e = c + 1; e <= 45 && d.ColonneInMemoria < kRighe; ++e)
          for (uint8_t f = e + 1; f <= 46 && d.ColonneInMemoria < kRighe; ++f)
            for (uint8_t g = f + 1; g <= 47 && d.ColonneInMemoria < kRighe; ++g)
              for (uint8_t h = g + 1; h <= 48 && d.ColonneInMemoria < kRighe; ++h) {
                uint8_t* r = d.Riga(++d.ColonneInMemoria);
                r[0] = a, r[1] = c, r[2] = e, r[3] = f, r[4] = g, r[5] = h;
              }
    d.ColonneRidotte = d.ColonneInMemoria;
    bench::AzzeraPiccoMemoria();
    state.ResumeTiming();
    EliminaColonneInPiu(*b.s, av);
  }
  bench::RiportaPicco(state);
  const int64_t attese[] = {0, 1533939, 163185, 14190, 946};
  state.counters["impronta"] = Impronta(d);
  bench::Verifica(state, d.ColonneInMemoria, attese[tipo]);
}
BENCHMARK(BM_ColonneInPiu)->DenseRange(1, 4)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace zef
