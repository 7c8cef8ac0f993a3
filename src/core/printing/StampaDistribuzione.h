#pragma once
// The one-page printout of the win distribution: the version, the system's name, the date, the
// title and the grid in a fixed-pitch font, drawn through the page recorder.
#include <string>
#include <vector>

#include "core/analysis/DistribuzioneVincite.h"

namespace zef {

class RegistratorePagine;

// The table lines of the printout: the headings and every row but the last (after a complete run
// the closing separator), each 105 characters.
std::vector<std::string> RigheStampaDistribuzione(
    const std::vector<RigaDistribuzioneVincite>& righe);

// Draws the page on an open document whose user units are tenths of a millimetre.
void StampaDistribuzione(RegistratorePagine& r, const std::vector<RigaDistribuzioneVincite>& righe,
                         const std::string& nomeSistema, const std::string& data);

}  // namespace zef
