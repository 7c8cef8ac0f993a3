#pragma once
// The re-elaboration of a saved system: its columns, each judged with the development engine's
// compiled verdict on the conditions now in play, the ones that pass forming the new current
// system (matrix, then overflow file) in their order. A difference between columns thins them as
// the development does: at full coverage in batches while the columns are read, under partial
// coverage afterwards (the difference pruning, run by the launcher), and the user's own
// difference against the columns in memory.
#include <cstdint>
#include <vector>

#include "core/state/DepositoColonne.h"

namespace zef {

struct Stato;
class Avanzamento;

// One whole run (the load of the engine window) over the columns of the saved system, read and
// checked by the caller; a column that is not six ascending numbers of the game is passed over.
// Ends with the end-of-run display, or after a stop or a failed write with no system, as the
// development does.
void SvilRicalcolaSistema(Stato& s, Avanzamento& av, const std::vector<Colonna6>& colonne);

// Columns read between two refreshes of the progress and yields.
inline constexpr std::int64_t kPassoRielaborazione = 2500;

}  // namespace zef
