#pragma once
// The printout of "Ritardi:": title, version, the heads and one line per row, 90 lines on the
// first page and 91 on each later one, in a bold fixed-pitch font.
#include <string>
#include <vector>

#include "core/analysis/RitardiPosizione.h"

namespace zef {

class ZadaRodez;

// The printed line of a row: the delay and the six places, 6 characters each, framed by "|".
std::string RigaStampaRitardi(const RigaRitardiPosizione& r);
// Draws the report on the command recorder (millimetres), from its first page.
void StampaRitardiPosizione(ZadaRodez& z, const std::vector<RigaRitardiPosizione>& righe);

}  // namespace zef
