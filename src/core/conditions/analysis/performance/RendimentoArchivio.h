#pragma once
// How the forecast and the conditions in play would have fared on the draws in play: every draw
// of "garv/archivio2.cna" (at most ConcorsiInGioco, first lines first) goes through the column
// diagnosis, so a condition fails a past draw exactly when it would refuse that column; whether
// the whole setting wins the draw is the engine's own verdict.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/conditions/analysis/StatisticheValori.h"

namespace zef {

struct Stato;

// Row keys that are not condition numbers.
inline constexpr int32_t kChiaveFiltri = 501;
inline constexpr int32_t kChiaveLivelli = 502;
inline constexpr int32_t kChiaveMescolati = 503;
inline constexpr int32_t kChiaveLink = 504;
inline constexpr int32_t kChiaveLinkPunti = 505;
inline constexpr int32_t kChiaveQuadri = 506;

struct RigaRendimento {
  std::string etichetta;
  int64_t sbagliata = 0;
  int64_t indovinata = 0;
  int32_t chiave = 0;
};

struct RendimentoArchivio {
  bool letto = false;  // the subset file could be read
  int64_t concorsiInGioco = 0;
  int64_t esaminati = 0;                 // draws replayed
  int64_t vinti = 0;                     // draws the whole setting accepts
  std::array<int64_t, 201> sbagliate{};  // per condition, draws it refused
  // Per count 0..6 of forecast numbers a draw hit: its draws, delay, longest gap, cycle.
  StatisticheValori pronostico;
  std::vector<RigaRendimento> righe;  // the result grid, in its order
  std::string riepilogo;              // the summary line
};

// The label of condition c's result row ("" for the numbers that have none).
const std::string& EtichettaRendimento(int c);

// One complete run. Damaged lines are passed over. The setting changes only as the column
// diagnosis changes it.
RendimentoArchivio CalcolaRendimentoArchivio(Stato& s);

}  // namespace zef
