#pragma once
// The slip pages of a bank run: every slip drawn once into the run's page document, the work file
// of the run's blocks, the per-system forecasts and the rows of the window's list.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/printing/TaraturaSchedina.h"
#include "core/retailer/bank/GeneraBanco.h"

namespace zef {

struct Stato;
class RegistratorePagine;

// The slip settings of the window.
struct SchedineBanco {
  std::int32_t StampaProgressivo = 0;  // write the slip text
  std::uint8_t TonoSegni = 1;
  CalibrazioneSchedina taratura;
  std::int32_t PannelliPerSchedina = 5;
  std::int32_t quote = 1;
  std::string data, ora;  // written into the blocks, in the user's locale
};

// Panels per slip: blocks x panels of the printer's own calibration (0 counting as 1), else 5.
std::int32_t PannelliPerSchedina(const Stato& s);

// One row of the list: "Nome S.", "Num. Fisse", "Schedine", "Colonne", "Euro Lire", and the
// first and last slip of the system in the run's numbering of slips.
struct RigaBanco {
  std::string nome, fisse, schedine, colonne, costo;
  std::int32_t prima = 0, ultima = 0;
};

struct ImpaginazioneBanco {
  std::vector<RigaBanco> righe;
  bool fermata = false;
  bool fileScritti = true;  // the work file and the forecasts reached the disk
  int erroreFile = 0;       // else why: 76 the "giocate" folder is missing, 61 the disk refused
};

// Draws the run's slips (a reduced system's summary page first), one per page, starting with the
// page the document is on; writes the work file and the per-system forecasts whole at the end.
// ProgressivoGiocata starts from the draw's counter and takes one number per system. dopoSchedina
// runs after each slip with the slips drawn; true asks to stop before the next one (the system
// being drawn then gets no row and no block).
ImpaginazioneBanco ImpaginaBanco(Stato& s, const RunBanco& run, const PronosticoBanco& p,
                                 const SchedineBanco& imp, RegistratorePagine& doc,
                                 const std::function<bool(std::int32_t)>& dopoSchedina = {});

// Page numbers of row r (1-based) of the list: the summary page (reduced runs only, else 0) and
// slips first..last of the system.
struct PagineRiga {
  std::int32_t riepilogo = 0, primaSchedina = 0, ultimaSchedina = 0;
};
PagineRiga PagineDellaRiga(GenereBanco g, const std::vector<RigaBanco>& righe, std::int32_t r);

}  // namespace zef
