#pragma once
// Registers the editors of the sums, sum differences, distances between positions, ambata delay
// sum, pair delays and various delays in the one condition opener.

namespace zef {

void RegistraEditoriSommeRitardi();

}  // namespace zef
