#pragma once
// The comparison with the latest winning columns (conditions 46 "Numeri Uguali" and 47
// "Distanza di: +1 Or -1"): the set of the numbers drawn in the last N draws, which the
// development compares every column with, the count of compared columns of the window's list
// ("garv/DistInVert.txt"), and the measure of the archive statistics, where every draw is
// compared with the draws just before it.
#include "core/conditions/analysis/StatisticheValori.h"

namespace zef {

struct Stato;

inline constexpr const char* kFileDistanzaVerticale = "garv/DistInVert.txt";

// NumeriUguVerticale from the draws LimiteConfronto - N + 1 .. LimiteConfronto of the archive in
// play (N = UltimeUsciteConfronto, draws counted from 1, the oldest first); with fewer draws, all
// of them. A missing archive or a damaged line among those leaves the set empty.
void CaricaNumeriUguVerticale(Stato& s);
// N of the above, as the window's bar sets it.
void ScegliUltimeUsciteConfronto(Stato& s, std::int16_t ultime);

// ConfrontoStatistica as the file holds it: 3 for a missing or empty file or a value below 1,
// 11 for a value above 11. A missing file is created empty; one that cannot be read reads as 3 and
// stays as it is.
int LeggiDistanzaVerticale(const Stato& s);
// False, with the disk-error notice, when it could not be written.
bool SalvaDistanzaVerticale(Stato& s, int confronti);

// The measure of condition 46 or 47 on the draws da..a of the archive in play (counted from 1 in
// the order the pass reads them), each against the numbers of the `precedenti` draws before it;
// every other draw is not measured. Stateful: a fresh one for every pass.
MisuraEstrazione MisuraConfronto(int condizione, int da, int a, int precedenti, int numeriGioco);

}  // namespace zef
