#pragma once
// The measures of the sums and of the ambata delay sum on the draws in play, for the statistics
// of their windows. The delay sums follow the draws from the oldest, so each pass over the
// archive takes a fresh measure.
#include <array>
#include <cstdint>
#include <string>

#include "core/conditions/analysis/StatisticheValori.h"

namespace zef {

struct Stato;

// The measure the catalogue names for condition n (MisuraArchivio): the engine's value of the
// draw (the sums); the running delays of its numbers before it (from 0 at the oldest draw), 280
// for a larger sum; the ambata delays of its numbers, each how many draws back it last came (a
// number not seen yet as if seen in the first draw read), over the latest 5000 draws, the first
// of them history only and a draw of six delays of 1 not counted. Empty for another condition.
MisuraEstrazione MisuraArchivio(const Stato& s, int condizione);

// The latest draw read for the ambata statistics: its numbers and date as the line writes them,
// the ambata delays of its six numbers in line order (1..6) and their sum (0); all 0 with fewer
// than two draws read.
struct UltimaEstrazioneAmbata {
  std::string Numeri, Data;
  std::array<int64_t, 7> Ritardi{};
  bool Tagliate = false;  // older draws were left out
};
UltimaEstrazioneAmbata RitardiAmbataUltimaEstrazione(Stato& s);

}  // namespace zef
