#pragma once
// The guaranteed wins of the columns window ("Distribuzione  vincite"): for k = 3..6 guessed
// numbers, every k-number subset of the played numbers is scored against the columns of the
// range; the subsets are sorted into classes by their best score of 2..k and how many columns
// reach it, and each class that occurs is one row with the spread of the counts of every lower
// score and its share of the subsets. The last row of a block is the guaranteed win.
// The win probability chart of the same window reads the best score of every six-number draw.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/analysis/PunteggiSottoinsiemi.h"

namespace zef {

struct StatoColonneVideo;

struct RigaVincite {
  // Columns 0..6 of the wins grid: "Numeri", "Sei", "Cinque", "Quattro", "Tre", "Due", "Per%".
  std::array<std::string, 7> Testi;
  bool Separatore = false;  // light cyan cells 1..6, no text
};

struct BloccoVincite {
  std::vector<RigaVincite> Righe;
  bool Interrotto = false;
  std::int64_t Provati = 0;  // T: the tested subsets
};

// What the computations of the columns window read: the played numbers of the system on screen,
// the capogiochi of the range that a subset must hold (empty unless the window compares with
// them) and the columns of the range.
struct IntervalloVincite {
  std::vector<int> giocati;
  std::vector<int> capogiochi;
  const std::uint8_t* righe = nullptr;
  std::int64_t colonne = 0;
};
IntervalloVincite IntervalloDaVideo(const StatoColonneVideo& v, int numeriGioco);

// One block of the guaranteed wins for k = 3..6 guessed numbers; the first min(F, k)
// capogiochi are required. A stop at a pause writes no row.
BloccoVincite VinciteGarantite(const IntervalloVincite& in, int k,
                               const PunteggiSottoinsiemi::Pausa& pausa = {});

// Best score over the columns of every six-number draw of the played numbers (holding the
// required numbers): A(0..6) and T. Stopped: nullopt-like, Interrotto set.
struct MiglioriPunteggi {
  std::array<std::int64_t, 7> A{};
  std::int64_t T = 0;
  bool Interrotto = false;
};
MiglioriPunteggi ContaMiglioriPunteggi(const std::vector<int>& giocati,
                                       const std::vector<int>& richiesti, const std::uint8_t* righe,
                                       std::int64_t colonne,
                                       const PunteggiSottoinsiemi::Pausa& pausa = {});

}  // namespace zef
