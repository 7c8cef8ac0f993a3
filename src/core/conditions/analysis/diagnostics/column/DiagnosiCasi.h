#pragma once
// The cases of the condition loop, by family. Each returns true when it handled condition c; a
// family diagnosed as one block leaves c at the family's last number.
#include "core/conditions/analysis/diagnostics/column/DiagnosiColonna.h"

namespace zef {

// 1..41: parity, runs, symmetry, shapes and sequences.
bool DiagnosiForme(Diagnosi& d, int& c);
// 45..50, 62..64, 78 (hands off), 79, 88..107: decades, units, comparison, runs, digits per
// position, remainders.
bool DiagnosiDecine(Diagnosi& d, int& c);
// 108..130, 141..143 (hands off), 145..159: sums, distances, positions, barycentres, digits, delay
// sums.
bool DiagnosiSomme(Diagnosi& d, int& c);
// 51..61, 131..140: digit presence and odd/even patterns.
bool DiagnosiPresenze(Diagnosi& d, int& c);

// Hand-offs: they write their own rows and leave m at the last one written.
void DiagnosiRitardiVari(Diagnosi& d);     // 78
void DiagnosiRitardoAmbi(Diagnosi& d);     // 142
void DiagnosiSommaPicchetto(Diagnosi& d);  // 143
// The AND/OR box verdict for the "Quadri And Or" row: true when the boxes let the column through.
bool DiagnosiQuadriAndOr(Diagnosi& d);

// After the loop: filter columns, the AND/OR box row, levels, links, point links.
void DiagnosiRigheFinali(Diagnosi& d);

}  // namespace zef
