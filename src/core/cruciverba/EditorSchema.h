#pragma once
// Editing a scheme cell by cell: the stretches of cells through a cell, the numbers standing in
// them, and the writes that keep the rules of a scheme (a number at most once in the runs through
// a cell, at most 3 fixed numbers in a run).
#include <array>
#include <cstdint>
#include <vector>

#include "core/cruciverba/SchemaCruciverba.h"

namespace zef {

// The stretches through a cell, in marking order: the row, the column (any length), the main
// diagonal and the anti-diagonal of a square grid with the principal option (when the cell lies
// on them), then the other diagonals down-left and down-right with the secondary option, these
// only when the stretch has at least 6 cells. A stretch runs between the nearest blocks (or the
// edges) around the cell; empty cells belong to it. On a blocking cell the stretch after it.
std::vector<std::vector<CellaSchema>> StrisceCella(const StatoCruciverba& c, int riga, int colonna);

// For each number 0..90: 0 absent from the stretches through the cell, 1 there as a plain number,
// 2 as a fixed one (a later stretch's mark replaces an earlier one).
std::array<std::int16_t, 91> NumeriLineeCella(const StatoCruciverba& c, int riga, int colonna);

// Writes n (1..48, at most numeriGioco) into the cell, plain or fixed. Refused (false, nothing
// changes) on a blocking cell, for a fourth fixed number in a stretch through the cell, and when n
// already stands in a stretch through the cell, except that the cell's own n switches between
// plain and fixed. A write marks the scheme as changed.
bool InserisciNumeroCella(StatoCruciverba& c, int riga, int colonna, int n, bool fisso,
                          int numeriGioco);
// Makes the cell blocking (200 + its number, the number kept under the block); false when it is
// blocking already.
bool BloccaCella(StatoCruciverba& c, int riga, int colonna);
// Empties the cell (a block loses the number under it).
void SvuotaCella(StatoCruciverba& c, int riga, int colonna);
// The cell after this one in reading order (wrapping to the first), skipping blocking cells; the
// cell itself when every other one is blocking.
CellaSchema CellaSeguente(const StatoCruciverba& c, int riga, int colonna);

}  // namespace zef
