#pragma once
// The difference pruning that follows a development or a re-elaboration when a difference between
// columns D (DifferenzaColonne, 2 or more) and a coverage below 100 % are set. The developed
// system (matrix, then overflow file) is taken in batches of 2000 columns; in each batch the
// column that represents the most batch columns (those that miss fewer than D of its numbers) is
// kept first, and drops what it represents from the batch and from the rest of the matrix. The
// pass stops once the represented columns reach the coverage target; the kept columns, in the
// order of keeping, become the system.
#include <cstdint>

namespace zef {

struct Stato;
class Avanzamento;

// One whole pass (the load of the pruning window), with its end display; a stop discards the
// system, as a stopped development does.
void SwiluppoRid(Stato& s, Avanzamento& av);

// The coverage target: (conditioned + 1) / 100 * coverage, rounded half to even.
int64_t ObiettivoCopertura(int64_t condizionate, double copertura);

}  // namespace zef
