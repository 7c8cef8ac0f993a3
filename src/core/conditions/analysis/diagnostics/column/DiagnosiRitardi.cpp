#include <array>
#include <string>

#include "core/conditions/analysis/diagnostics/column/DiagnosiCasi.h"
#include "core/conditions/core/CatalogoCondizioni.h"
#include "core/conditions/core/ControlliSecondoPasso.h"

namespace zef {

namespace {

// The range test of the development on one row of bounds (cells 1..8): true when the value
// passes; a recovery counts for the row's level, and one at a level no table holds fails, as in
// the development.
template <typename Cella>
bool ProvaIntervalli(Diagnosi& d, int64_t v, const Cella* celle, int64_t livello) {
  const int esito = EsitoRigaIntervalli(v, celle);
  if (esito != 1) return esito == 0;
  if (livello < 0 || livello > LivelloMassimoAmmesso) return false;
  d.ContaLivello(livello);
  return true;
}

}  // namespace

void DiagnosiRitardiVari(Diagnosi& d) {
  static const char* const kEtichette[] = {"Ritardi Vari 'Usciti'",  "Ritardi Vari 'Frequenza'",
                                           "Ritardi Vari 'Ritardi'", "Ritardi Vari 'Ritardi Max'",
                                           "Ritardi Vari 'Ciclo'",   "Ritardi Vari '%Usciti'"};
  // The first row takes the place of the one the loop opened for the condition.
  --d.m;
  for (int i = 0; i <= 5; ++i) {
    const auto& celle = d.imp.RitVariLimiti[static_cast<size_t>(i)];
    if (!RigaConIntervalli(celle.data())) continue;
    const Valuta v = SommaRitardiVari(d.col, *d.ctx.archivio, i);
    const bool passa =
        ProvaIntervalli(d, v, celle.data(), d.imp.RitVariLivelli[static_cast<size_t>(i)]);
    d.RigaAIntervalli(kCondizioneRitardiVari, kEtichette[i], TestoDiagnosiValuta(v), !passa);
  }
}

void DiagnosiRitardoAmbi(Diagnosi& d) {
  --d.m;
  const std::array<int64_t, 16> ritardi = RitardiAmbiColonna(d.col, d.ctx.archivio->RitardoAmbo);
  for (int k = 0; k <= 15; ++k) {
    // Cells 1..8 at indices 1..8.
    const auto& celle = d.imp.LimitiRitardiAmbi[static_cast<size_t>(k)];
    if (!RigaConIntervalli(celle.data())) continue;
    const int64_t v = ritardi[static_cast<size_t>(k)];
    // A pair beyond the delay table (a game above 48 numbers) has no delay: any range refuses it,
    // as in the development.
    const bool passa = v >= 0 && ProvaIntervalli(d, v, celle.data(),
                                                 d.imp.LivelliRitardiAmbi[static_cast<size_t>(k)]);
    const std::string etichetta =
        k == 0 ? std::string("Ritardo Totale Ambo") : "Ritardo Ambo N°" + TestoDiagnosi(k);
    d.RigaAIntervalli(kCodiceRitardoAmbi, etichetta, v >= 0 ? TestoDiagnosi(v) : std::string(),
                      !passa);
  }
}

}  // namespace zef
