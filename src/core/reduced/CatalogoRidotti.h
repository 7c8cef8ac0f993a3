#pragma once
// The catalogues of the six code dispatchers: for every code a dispatcher knows, in list order
// (duplicates kept), what answers it.
#include <string>
#include <string_view>
#include <vector>

namespace zef {

enum class Dispatcher { SeiSei2, SeiSei, Cinque, Quattro, Tre, Due };

enum class Bersaglio {
  Tabella,     // a built-in table, named by `tabella`
  RigaUnica,   // the dispatcher's one-row table
  File,        // the rows of "ridotti/<base code>.cna"
  Generatore,  // the random partition generator
  Nessuno,     // answered without a row
};

struct VoceCatalogo {
  std::string codice;
  Bersaglio bersaglio = Bersaglio::Nessuno;
  std::string tabella;  // code of the table, for Bersaglio::Tabella
};

// Every entry of the dispatcher's catalogue, in its order.
const std::vector<VoceCatalogo>& Catalogo(Dispatcher d);

// The first entry whose code equals codice exactly (case counts, no trimming), or nullptr.
const VoceCatalogo* TrovaVoce(Dispatcher d, std::string_view codice);

// The one-row table of a dispatcher: "1 2 3 4 5 6" .. "1 2".
const char* RigaUnica(Dispatcher d);

}  // namespace zef
