// The draws archive, a line at a time: every line read as a draw is written back and read again
// to the same draw; the whole file also goes through the hit-check window's reader.
#include <cstdint>
#include <string>

#include "Fuzz.h"
#include "core/analysis/Spoglio.h"
#include "core/archive/Archivio.h"
#include "core/base/FileTesto.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
  using namespace zef;
  LettoreTesto t;
  t.DaTesto(std::string(reinterpret_cast<const char*>(dati), n));
  while (auto riga = t.LeggiRiga()) {
    auto e = LeggiRigaArchivio(*riga, 90);
    if (!e) continue;
    auto e2 = LeggiRigaArchivio(RigaArchivio(*e), 90);
    fuzz::Verifica(e2 && e2->numeri == e->numeri && e2->bonus == e->bonus && e2->data == e->data,
                   "archive line");
  }
  Stato s;
  s.dati = fuzz::Cartella();
  fuzz::Scrivi(s.dati.Percorso(kFileArchivio), dati, n);
  ArchivioSpoglio a;
  CaricaUltimeEstrazioni(s, a);
  return 0;
}
