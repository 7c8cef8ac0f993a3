#pragma once
// The pair gaps of the draws in play, for the statistics of the pair-delay window: at each draw
// (the latest 5000 at most, the first of them history only), how many draws back the two numbers
// at each pair of positions had last come out together; a pair not seen yet counts as seen in
// the first draw read.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/conditions/analysis/StatisticheValori.h"

namespace zef {

struct Stato;

// The gap of pair p (1..15) of each draw for the statistics panel, fresh for each pass.
MisuraEstrazione MisuraRitardoAmbo(const Stato& s, int p);

// The latest draw read: its line's numbers and date, and the gaps of its 15 pairs with their
// sum at index 0 (all 0 with fewer than two draws).
struct UltimaEstrazioneAmbi {
  std::string Numeri, Data;
  std::array<int64_t, 16> Ritardi{};
  bool Tagliate = false;  // older draws were left out
};
UltimaEstrazioneAmbi RitardiAmbiUltimaEstrazione(Stato& s);

}  // namespace zef
