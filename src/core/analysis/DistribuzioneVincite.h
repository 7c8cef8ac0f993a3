#pragma once
// How a developed system scores when exactly k of the played numbers are drawn (k = 1..6): every
// k-number subset of the played numbers is one equally likely outcome; for each, the columns
// holding 1..k of its numbers are counted, the outcome is reduced to its best score and the
// columns reaching it, and the outcomes with the same reduction make one row of the
// "Distribuzione vincite:" grid, with the spread of the lower scores and the share of outcomes.
// With the fixed-number option only the outcomes holding the fixed numbers count.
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
  bool Separatore = false;  // the light cyan row that opens (and for six numbers closes) a block
};

struct BloccoDistribuzioneVincite {
  std::vector<RigaDistribuzioneVincite> Righe;
  bool Interrotto = false;  // stopped: no row is written
  int64_t Esaminati = 0;    // outcomes enumerated
  int64_t Provati = 0;      // outcomes that passed the fixed-number filter
};

// The columns in memory against every k-subset of the numbers played in pronostico (the forecast of
// the system analysed). Now and then the progress is reported and the user may act; continua()
// false then stops.
BloccoDistribuzioneVincite DistribuzioneVincite(const Stato& s,
                                                const std::array<std::uint8_t, 91>& pronostico,
                                                int k, bool conCapogiochi, Avanzamento& av,
                                                const std::function<bool()>& continua = {});

// The word of k in the grids: "Uno" .. "Sei".
const char* ParolaNumeri(int k);
// A spread of counts: " 7" when lo = hi, else " 5-12".
std::string TestoIntervalloConteggi(std::int64_t lo, std::int64_t hi);
// conteggio as a share of totale in the "00.000" form; empty when totale is 0.
std::string TestoQuota(double conteggio, double totale);

}  // namespace zef
