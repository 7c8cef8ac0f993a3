// A personal reduced system: what the reader accepts is written and read again the same, and the
// list reader never fails where the whole reader succeeded.
#include <cstdint>

#include "Fuzz.h"
#include "core/systems/RidottoPersonale.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
  using namespace zef;
  const auto& cartella = fuzz::Cartella();
  const auto file = PercorsoRidottoPersonale(cartella, "fuzz");
  fuzz::Scrivi(file, dati, n);
  const LetturaRidottoPersonale l = LeggiRidottoPersonale(StratoDisco(), file, 2000, 5000, 48);
  if (l.esito != EsitoRidottoPersonale::Letto) return 0;
  fuzz::Verifica(LeggiTestataRidottoPersonale(StratoDisco(), file).has_value(),
                 "header of a readable file");
  if (!ScriviRidottoPersonale(cartella.Strato(), file, l.r)) return 0;
  const LetturaRidottoPersonale r = LeggiRidottoPersonale(StratoDisco(), file, 2000, 5000, 48);
  fuzz::Verifica(r.esito == EsitoRidottoPersonale::Letto && r.r.colonne == l.r.colonne &&
                     r.r.P == l.r.P && r.r.F == l.r.F && r.r.G == l.r.G,
                 "personal reduced system");
  return 0;
}
