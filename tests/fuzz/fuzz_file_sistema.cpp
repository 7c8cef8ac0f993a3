// The settings file of a system: read, written, read again the same.
#include <cstdint>
#include <string>

#include "Fuzz.h"
#include "core/base/Cp1252.h"
#include "core/base/FileTesto.h"
#include "core/systems/FileSistema.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
  using namespace zef;
  const std::string testo = Utf8DaCp1252(std::string(reinterpret_cast<const char*>(dati), n));
  LettoreTesto t;
  t.DaTesto(testo);
  ContenutoSistema c;
  FineSistema fine{};
  std::string errore;
  if (!LeggiTestoSistema(t, c, 48, 300'000, false, &fine, &errore)) return 0;
  // A reading can succeed and still end in another way than Completa; such input is dropped before
  // the round trip.
  if (fine != FineSistema::Completa) return 0;
  const std::string scritto = TestoFileSistema(c, 48, true);
  LettoreTesto t2;
  t2.DaTesto(scritto);
  ContenutoSistema c2;
  fuzz::Verifica(LeggiTestoSistema(t2, c2, 48, 300'000, false, &fine, &errore), "rereading");
  // The two written texts are compared, not the input with its rewriting: an accepted input may
  // differ in form from what TestoFileSistema writes.
  fuzz::Verifica(TestoFileSistema(c2, 48, true) == scritto, "settings file");
  return 0;
}
