#pragma once
// The reports of the statistics grids: the printed listing, the text report and the spreadsheet.
// Each reads the grid as the window shows it (row 0 the heads, the rows in their current order)
// and lays it out as the window it comes from does.
#include <filesystem>
#include <string>
#include <vector>

#include "core/base/FoglioCalcolo.h"

namespace zef {

class StratoFile;
class ZadaRodez;

using GrigliaTesti = std::vector<std::vector<std::string>>;

enum class RapportoStatistiche {
  Numeri,      // the per-number statistics
  Aggiuntivo,  // the bonus number
  Cicli,       // the numbers in cycles
  Ambi,        // pairs
  Terni,       // triples
};

// What the titles say besides the window: the entry of the bonus view (0 or 1) or the cold view
// (Cicli: 0 hot, 1 cold), the cycle length, the chosen number of the pairs and triples.
struct TitoloStatistiche {
  RapportoStatistiche finestra = RapportoStatistiche::Numeri;
  int voce = 0;
  int lunghezzaCiclo = 0;
  int numeroScelto = 0;
};

// The text report: version line, empty line, title, the window's line after it, one table line
// per grid row (head row first) of fixed-width fields. Lines end with CR LF.
std::string TestoRapportoStatistiche(const GrigliaTesti& g, const TitoloStatistiche& t);
// Writes it safely in the program's code page; false with the reason when it cannot be written.
bool ScriviRapportoStatistiche(const StratoFile& strato, const std::filesystem::path& file,
                               const GrigliaTesti& g, const TitoloStatistiche& t,
                               std::string* errore);

// The printed listing on the recorder (already recording): titles, version line, rulers, heads
// and one fixed-width line per data row; pairs and triples 90 rows a page.
void StampaStatistiche(ZadaRodez& z, const GrigliaTesti& g, const TitoloStatistiche& t);

// The spreadsheet report of the grid.
FoglioCalcolo FoglioStatistiche(const GrigliaTesti& g, const TitoloStatistiche& t);

}  // namespace zef
