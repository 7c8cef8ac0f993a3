/*
 * Turns clock readings into the elapsed and estimated total texts of a run, both kept in the
 * shared state. AzzeraTempoCalcolo has to store the start before AggiornaTempoCalcolo can measure
 * from it.
 */
#include "core/conditions/core/OrologioCalcolo.h"

#include <chrono>
#include <cmath>
#include <system_error>

#include "core/base/Numeri.h"
#include "core/state/Stato.h"

namespace zef {

std::string TestoDurata(int64_t s) {
  auto d = [](int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); };
  return d(s / 86400) + "." + d((s / 3600) % 24) + "." + d((s / 60) % 60) + "." + d(s % 60);
}

double Orologio(const Stato& s) {
  if (s.calcolo.Orologio) return s.calcolo.Orologio();
  // Never the time of day: midnight or a change of the clocks would make a run's time negative.
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void AzzeraTempoCalcolo(Stato& s) {
  s.calcolo.InizioCalcolo = static_cast<int32_t>(InteroPari(Orologio(s)));
  s.calcolo.ContatoreAvanzamento = 0;
  s.schermo.TempoCalcolo[2] = s.schermo.TempoCalcolo[3] = "00.00.00.00";
}

void AggiornaTempoCalcolo(Stato& s) {
  const double contatore = s.calcolo.ContatoreAvanzamento;
  if (contatore == 0) return;  // nothing drawn yet: the labels keep their text
  const double e = ArrotondaPari(Orologio(s) - s.calcolo.InizioCalcolo);
  const double t = ArrotondaPari(s.calcolo.LarghezzaBarraCalcolo / contatore * e);
  // Converting an infinity or NaN to an integer would be undefined.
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
