#pragma once
// The surplus-column pass of the guarantee types 1..4: a column goes when each of its s-number
// subsets (s = 6 - type) lies wholly inside another remaining column. The columns are walked from
// the last to the first, so of two columns that cover each other the later one goes. The pass
// keeps a count of the present rows that hold each subset, so that it is linear in the columns;
// it agrees with the plain surplus check (ColonnaEccedente) row by row.
#include <cstdint>

namespace zef {

struct Stato;
class Avanzamento;

// EliminaColonneInPiu over the columns in memory; acts only for TipoSviluppo 1..4. A stop seen
// at a progress step returns at once and leaves the marked rows (first number 0) uncompacted.
void EliminaColonneInPiu(Stato& s, Avanzamento& av);

}  // namespace zef
