// Comparing two saved systems of 1,000,000 columns each that share half their columns: the
// comparison alone, and the whole run that reads both columns files and writes the result.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Banco.h"
#include "core/analysis/OperazioniColonne.h"
#include "core/base/Avanzamento.h"
#include "core/base/Cp1252.h"
#include "core/base/ScritturaSicura.h"
#include "core/systems/FileColonne.h"
#include "core/systems/FileSistema.h"

namespace zef {
namespace {

using bench::Banco;

constexpr std::int64_t kColonne = 1'000'000;

// The columns of 48 numbers in order from the one numbered `da` (from 0), `quante` of them.
std::vector<Colonna6> Colonne(std::int64_t da, std::int64_t quante) {
  std::vector<Colonna6> out;
  out.reserve(static_cast<std::size_t>(quante));
  std::int64_t k = 0;
  Colonna6 c;
  for (c[0] = 1; c[0] <= 43; ++c[0])
    for (c[1] = static_cast<std::uint8_t>(c[0] + 1); c[1] <= 44; ++c[1])
      for (c[2] = static_cast<std::uint8_t>(c[1] + 1); c[2] <= 45; ++c[2])
        for (c[3] = static_cast<std::uint8_t>(c[2] + 1); c[3] <= 46; ++c[3])
          for (c[4] = static_cast<std::uint8_t>(c[3] + 1); c[4] <= 47; ++c[4])
            for (c[5] = static_cast<std::uint8_t>(c[4] + 1); c[5] <= 48; ++c[5]) {
              if (k++ < da) continue;
              out.push_back(c);
              if (static_cast<std::int64_t>(out.size()) == quante) return out;
            }
  return out;
}

void Salva(Banco& b, const std::string& nome, const std::vector<Colonna6>& colonne) {
  ContenutoSistema c;
  c.ColonneInMemoria = c.ColonneTotali = static_cast<std::int64_t>(colonne.size());
  ScriviFileSicuro(StratoDisco(), b.s->dati.Percorso("kvz/" + nome + ".sse"),
                   Cp1252DaUtf8(TestoFileSistema(c, 48, true)));
  ScriviFileColonne(StratoDisco(), b.s->dati.Percorso("kvz/" + nome + ".cna"), colonne);
}

void BM_ConfrontoXorInMemoria(benchmark::State& state) {
  const auto a = Colonne(0, kColonne), b = Colonne(kColonne / 2, kColonne);
  for (auto _ : state) {
    ConteggiOperazione conta;
    auto r = CalcolaOperazione(OperazioneColonne::Xor, a, b, {}, conta);
    if (!bench::Verifica(state, static_cast<std::int64_t>(r->size()), kColonne)) return;
  }
}
BENCHMARK(BM_ConfrontoXorInMemoria)->Unit(benchmark::kMillisecond);

// Reading both systems, AND, writing the 500,000-column result and its settings file.
void BM_ConfrontoAndDaFile(benchmark::State& state) {
  Banco b;
  Salva(b, "primo", Colonne(0, kColonne));
  Salva(b, "secondo", Colonne(kColonne / 2, kColonne));
  RichiestaOperazione r;
  r.op = OperazioneColonne::And;
  r.primo = "primo";
  r.secondo = "secondo";
  r.risultato = "terzo";
  AvanzamentoMuto av;
  bench::AzzeraPiccoMemoria();
  for (auto _ : state) {
    const auto esito = EseguiOperazioneColonne(*b.s, r, av);
    if (!bench::Verifica(state, esito.colonne, kColonne / 2)) return;
  }
  bench::RiportaPicco(state);
}
BENCHMARK(BM_ConfrontoAndDaFile)->Unit(benchmark::kMillisecond);

// Coverage: 1,000,000 columns of a second system against a first system of 1,000, through the
// subset index.
void BM_CoperturaInMemoria(benchmark::State& state) {
  const auto a = Colonne(0, 1000), b = Colonne(1000, kColonne);
  for (auto _ : state) {
    ConteggiOperazione conta;
    auto r = CalcolaOperazione(OperazioneColonne::Copertura3, a, b, {}, conta);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_CoperturaInMemoria)->Unit(benchmark::kMillisecond);

// Points comparison: 100,000 columns against 1,000,000 reference columns, through the subset
// tallies (a pair by pair count would make 10^11 comparisons).
void BM_PuntiInMemoria(benchmark::State& state) {
  const auto a = Colonne(0, 100'000), b = Colonne(0, kColonne);
  ParametriOperazione p;
  p.da = 1;
  p.a = kColonne;
  p.massimoPunti.fill(kColonne);
  for (auto _ : state) {
    ConteggiOperazione conta;
    auto r = CalcolaOperazione(OperazioneColonne::Confronta, a, b, p, conta);
    if (!bench::Verifica(state, static_cast<std::int64_t>(r->size()), 100'000)) return;
  }
}
BENCHMARK(BM_PuntiInMemoria)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zef
