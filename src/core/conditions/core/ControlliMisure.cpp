/*
 * Turns the measures of a column into verdicts: a check obtains a value, then hands it with its
 * mark and level to PassoMarca, which returns the verdict and receives the tally t. The picchetto
 * sum goes another way, testing its rows against their own ranges and adding recoveries to t
 * itself. An empty optional means that the code or entry belongs elsewhere, which is different
 * from a rejection.
 */
#include "core/conditions/core/ControlliMisure.h"

#include <algorithm>

#include "core/conditions/core/CatalogoCondizioni.h"
#include "core/conditions/core/Misure.h"

namespace zef {

std::optional<bool> ControllaCodiceMisura(const ContestoControlli& ctx, int32_t codice,
                                          const ColonnaInEsame& c, TallyColonna& t) {
  const ImpostazioneCondizioni& imp = *ctx.imp;
  const int X = CondizioneDelCodiceB(codice);
  if (X == 0) return std::nullopt;
  const int64_t v = ValoreCodiceB(codice, c, ctx.archivio->RitardoCorrente);
  return PassoMarca(imp, ctx.el, X, v, MarcaValore(imp, X, v), LivelloValore(imp, X, v), t);
}

std::optional<bool> ControllaVoceForma(const ContestoControlli& ctx, int32_t voce,
                                       const ColonnaInEsame& c, TallyColonna& t) {
  const ImpostazioneCondizioni& imp = *ctx.imp;
  const int n = CondizioneDellaVoceA(voce);
  if (n >= kCondizioniValoreForma.Da && n <= kCondizioniValoreForma.A) {
    const int v = ValoreForma(n, c, imp);
    return PassoMarca(imp, ctx.el, n, v, MarcaValore(imp, n, v), LivelloValore(imp, n, v), t);
  }
  if (Condizione(n).Famiglia == FamigliaCondizione::CifraPosizione)
    return ControllaCifraPosizione(ctx, n, c, t);
  if (n == kCondizioneSommaPicchetto) return ControllaSommaPicchetto(imp, c, t);
  return std::nullopt;
}

bool ControllaCifraPosizione(const ContestoControlli& ctx, int n, const ColonnaInEsame& c,
                             TallyColonna& t) {
  // The family test comes first because the value below is dereferenced without a check.
  if (Condizione(n).Famiglia != FamigliaCondizione::CifraPosizione) return true;
  const ImpostazioneCondizioni& imp = *ctx.imp;
  const int64_t d = *ValoreCondizione(n, c, ctx);
  return PassoMarca(imp, ctx.el, n, d, MarcaValore(imp, n, d), LivelloValore(imp, n, d), t);
}

bool ControllaSommaPicchetto(const ImpostazioneCondizioni& imp, const ColonnaInEsame& c,
                             TallyColonna& t) {
  // The clamp keeps r inside the row tables; with no rows the loop is skipped and the column
  // passes.
  const int righe = std::clamp<int>(imp.RighePicchettoSomma, 0, RighePicchettoMassime);
  for (int r = 1; r <= righe; ++r) {
    const std::optional<int64_t> v = ValoreRigaPicchetto(imp, r, c);
    if (!v) return false;  // a picchetto that does not exist admits nothing
    const int j = EsitoRigaPicchetto(imp, r, *v);
    if (j < 0) return false;
    if (j == 0) continue;
    const int L = imp.LivelliPicchettoSomma[static_cast<size_t>(r)][static_cast<size_t>(j)];
    // A recovery at a level no table holds is not allowed.
    if (L > LivelloMassimoAmmesso) return false;
    // t keeps the recoveries of earlier rows even when a later row rejects the column.
    ++t.RecuperiPerLivello[static_cast<size_t>(L)];
  }
  return true;
}

int EsitoRigaPicchetto(const ImpostazioneCondizioni& imp, int r, int64_t v) {
  if (r < 1 || r > RighePicchettoMassime) return -1;
  const auto& I = imp.IntervalliPicchettoSomma[static_cast<size_t>(r)];
  // All five plain ranges are tried before a recovery range: with recovery 100..200 in range 1 and
  // plain 150..180 in range 2, v = 160 returns 0, not 1. A maximum of 0 takes a range out.
  for (int j = 1; j <= 5; ++j)
    if (I[j][2] > 0 && I[j][1] <= v && v <= I[j][2]) return 0;
  for (int j = 1; j <= 5; ++j)
    if (I[j][4] > 0 && I[j][3] <= v && v <= I[j][4]) return j;
  return -1;
}

}  // namespace zef
