#pragma once
// How a developed system scores when exactly k of the played numbers are drawn (k = 4 or 5):
// every k-number subset of the played numbers is one equally likely outcome; for each, the
// columns holding 1..k of its numbers are counted, the outcome is reduced to its best score and
// the columns reaching it, and the outcomes with the same reduction make one row of the
// "Distribuzione vincite:" grid, with the spread of the lower scores and the share of outcomes.
// With the fixed-number option only the outcomes holding every fixed number count.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zef {

struct Stato;
class Avanzamento;

struct RigaDistribuzioneVincite {
  // Columns 0..7 of the grid: "Numeri Indovinati", "Sei" .. "Uno", "Per%".
  std::array<std::string, 8> Testi;
  bool Separatore = false;  // the light cyan row that opens a block
};

struct BloccoDistribuzioneVincite {
  std::vector<RigaDistribuzioneVincite> Righe;
  bool Interrotto = false;  // stopped: no row is written
  int64_t Esaminati = 0;    // outcomes enumerated
  int64_t Provati = 0;      // outcomes that passed the fixed-number filter
};

// The columns in memory against every k-subset of the played numbers. Every 750,000 column
// evaluations the progress is reported and the user may act; continua() false then stops.
BloccoDistribuzioneVincite DistribuzioneVincite(const Stato& s, int k, bool conCapogiochi,
                                                Avanzamento& av,
                                                const std::function<bool()>& continua = {});

}  // namespace zef
