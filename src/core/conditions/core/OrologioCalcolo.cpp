#include "core/conditions/core/OrologioCalcolo.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <system_error>

#include "core/base/Numeri.h"
#include "core/state/Stato.h"

namespace zef {

std::string TestoDurata(int64_t s) {
  auto d = [](int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); };
  return d(s / 86400) + "." + d((s / 3600) % 24) + "." + d((s / 60) % 60) + "." + d(s % 60);
}

double OraDelGiorno(const Stato& s) {
  if (s.calcolo.OraDelGiorno) return s.calcolo.OraDelGiorno();
  using namespace std::chrono;
  const auto adesso = system_clock::now();
  const std::time_t t = system_clock::to_time_t(adesso);
  std::tm locale{};
  localtime_r(&t, &locale);
  const double frazione =
      duration<double>(adesso.time_since_epoch()).count() - static_cast<double>(t);
  return locale.tm_hour * 3600.0 + locale.tm_min * 60.0 + locale.tm_sec + frazione;
}

void AzzeraTempoCalcolo(Stato& s) {
  s.calcolo.InizioCalcolo = static_cast<int32_t>(InteroPari(OraDelGiorno(s)));
  s.calcolo.ContatoreAvanzamento = 0;
  s.schermo.TempoCalcolo[2] = s.schermo.TempoCalcolo[3] = "00.00.00.00";
}

void AggiornaTempoCalcolo(Stato& s) {
  const double contatore = s.calcolo.ContatoreAvanzamento;
  if (contatore == 0) return;  // nothing drawn yet: the labels keep their text
  const double e = ArrotondaPari(OraDelGiorno(s) - s.calcolo.InizioCalcolo);
  const double t = ArrotondaPari(s.calcolo.LarghezzaBarraCalcolo / contatore * e);
  if (!std::isfinite(t)) return;
  s.schermo.TempoCalcolo[2] = TestoDurata(static_cast<int64_t>(t));
  s.schermo.TempoCalcolo[3] = TestoDurata(static_cast<int64_t>(e));
}

void SvuotaMemoriaSviluppo(Stato& s) { s.distribuzioni.Azzera(); }

void EliminaFileEsportazione(const std::filesystem::path& PercorsoFile) {
  std::error_code ec;
  if (!PercorsoFile.empty()) std::filesystem::remove(PercorsoFile, ec);
}

}  // namespace zef
