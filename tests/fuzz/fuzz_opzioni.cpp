// The options file: read, written, read again to the same options.
#include <cstdint>

#include "Fuzz.h"
#include "core/shell/Opzioni.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
  using namespace zef;
  Stato s;
  s.dati = fuzz::Cartella();
  fuzz::Scrivi(s.dati.Percorso("garv/varie.csv"), dati, n);
  CaricaOpzioni(s);
  LeggiGrigliaSchedina(s);
  LeggiCoordinateSchedina(s);
  const Opzioni letto = s.opzioni;
  if (!SalvaOpzioni(s)) return 0;
  CaricaOpzioni(s);
  fuzz::Verifica(s.opzioni == letto, "options file");
  return 0;
}
