// The state files of the automatic reduced systems: what a reader accepts is written and read
// again with the same board and requests.
#include <cstdint>

#include "Fuzz.h"
#include "core/development/RidottiAutomatici.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
  using namespace zef;
  const auto& cartella = fuzz::Cartella();
  const auto file = FileStatoFiltro(cartella, 3);
  fuzz::Scrivi(file, dati, n);
  for (int ultimo = 0; ultimo < 2; ++ultimo) {
    StatoGenerazione g;
    const EsitoStato e = ultimo ? LeggiStatoGenerazione(StratoDisco(), file, g, 40)
                                : LeggiStatoFiltro(StratoDisco(), file, g, 40);
    if (e != EsitoStato::Letto) continue;
    const auto copia = cartella.Percorso("piramide/copia.rid");
    if (!ScriviFileSicuro(cartella.Strato(), copia,
                          ultimo ? TestoStatoGenerazione(g) : TestoStatoFiltro(g)))
      continue;
    StatoGenerazione r;
    const EsitoStato e2 = ultimo ? LeggiStatoGenerazione(StratoDisco(), copia, r, 40)
                                 : LeggiStatoFiltro(StratoDisco(), copia, r, 40);
    fuzz::Verifica(e2 == EsitoStato::Letto && r.numeri == g.numeri &&
                       r.colonnaRichieste == g.colonnaRichieste && r.filtro == g.filtro,
                   "state file of the automatic reduced systems");
  }
  return 0;
}
