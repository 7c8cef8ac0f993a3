#pragma once
// "Pronostico statistico:": numbers proposed for the forecast by how often they were drawn in the
// draws in play (three bands of the ranking: most, medium and least frequent) or at random. The
// fixed numbers of the forecast are never touched: every proposal is made among the others.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/archive/Archivio.h"
#include "core/base/Casuale.h"

namespace zef {

struct Stato;

// Per number 1..90: the draws that hold it (entry 0 unused).
using FrequenzeNumeri = std::array<std::int32_t, 91>;
FrequenzeNumeri ContaFrequenze(std::span<const Estrazione> estrazioni);

// Per number 0..90: 0 free, 1 proposed, 2 fixed (kept).
using Proposta = std::array<std::uint8_t, 91>;

struct BandeFrequenza {
  int piu = 0;      // most frequent
  int media = 0;    // medium frequency: the centro - media/2 least frequent are passed over first
  int meno = 0;     // least frequent
  int centro = 25;  // the middle of the ranking (46 on the 90-number boards of the retailer)
};

// The bands over the counts of `concorsi` draws for the numbers 1..numeriGioco; `fisse` marks the
// fixed numbers (state 2), which stay 2. Ties go to the lower number; a number is proposed once;
// the most frequent band takes only numbers drawn at least once, the other two only numbers not
// drawn in every draw.
Proposta ProponiPerFrequenza(const FrequenzeNumeri& frequenze, std::int32_t concorsi,
                             const Proposta& fisse, int numeriGioco, BandeFrequenza bande);

// The fixed numbers of the forecast (2), every other number free (0).
Proposta FisseDelPronostico(const Stato& s);
// The whole statistical proposal over the draws in play.
Proposta PronosticoStatistico(const Stato& s, BandeFrequenza bande);

// The random number of the forecasts: 1..N for which va holds (there must be one), drawn as the
// integer part of x * N + 1 and drawn again until va holds.
template <typename Condizione>
int NumeroCasuale(Casuale& caso, int N, Condizione va);

// On a proposal of the numbers 1..N: every number that is not fixed freed, then `quanti` free
// numbers proposed at random; false, and nothing changed, when quanti is 0 or the numbers are not
// enough.
bool PropostaCasuale(Proposta& p, int N, int quanti, Casuale& caso);
// One number of state `da` (0 free, 1 proposed) moved to the other at random; false when there is
// none.
bool CambiaCasuale(Proposta& p, int N, std::uint8_t da, Casuale& caso);

// A random forecast of `quanti` numbers besides the fixed ones; nullopt-like false when quanti is 0
// or the numbers are not enough.
bool PronosticoCasuale(const Stato& s, int quanti, Casuale& caso, Proposta& proposta);
// One free number more / one played (not fixed) number less, at random; false when there is none.
bool AggiungiCasuale(const Stato& s, Casuale& caso, Proposta& proposta);
bool TogliCasuale(const Stato& s, Casuale& caso, Proposta& proposta);

// Writes a proposal into the forecast: the proposed numbers played, the fixed ones kept, every
// other number out; the developed system is discarded unless it is kept for re-elaboration, the
// board is freed from re-elaboration, and the panel is recounted.
void ApplicaProposta(Stato& s, const Proposta& proposta);

template <typename Condizione>
int NumeroCasuale(Casuale& caso, int N, Condizione va) {
  for (;;) {
    const int r = static_cast<int>(caso.UniformeSingola() * static_cast<float>(N)) + 1;
    if (r >= 1 && r <= N && va(r)) return r;
  }
}

}  // namespace zef
