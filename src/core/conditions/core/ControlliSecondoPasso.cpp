#include "core/conditions/core/ControlliSecondoPasso.h"

#include "core/conditions/core/CatalogoCondizioni.h"
#include "core/conditions/core/Misure.h"

namespace zef {

namespace {

// A recovery of a range row at level L; a level no table holds makes the value not allowed.
bool Recupero(int64_t L, TallyColonna& t) {
  if (L < 0 || L > LivelloMassimoAmmesso) return false;
  ++t.RecuperiPerLivello[static_cast<size_t>(L)];
  return true;
}

bool Ritardi78(const ContestoControlli& ctx, const ColonnaInEsame& c, TallyColonna& t) {
  const ImpostazioneCondizioni& imp = *ctx.imp;
  for (int r = 0; r <= 5; ++r) {
    const int e = EsitoRigaIntervalli(SommaRitardiVari(c, *ctx.archivio, r),
                                      imp.RitVariLimiti[static_cast<size_t>(r)].data());
    if (e < 0) return false;
    if (e == 1 && !Recupero(imp.RitVariLivelli[static_cast<size_t>(r)], t)) return false;
  }
  return true;
}

bool RitardiAmbi142(const ContestoControlli& ctx, const ColonnaInEsame& c, TallyColonna& t) {
  const ImpostazioneCondizioni& imp = *ctx.imp;
  for (int r = 0; r <= 15; ++r) {
    // LimitiRitardiAmbi rows hold cells 1..8 at indices 1..8 (index 0 unused).
    const auto& celle = imp.LimitiRitardiAmbi[static_cast<size_t>(r)];
    const int64_t v = RitardoAmbiColonna(c, ctx.archivio->RitardoAmbo, r);
    // A pair outside the delay table has no value: any range in play refuses it.
    const int e = v >= 0                            ? EsitoRigaIntervalli(v, celle.data())
                  : RigaConIntervalli(celle.data()) ? -1
                                                    : 0;
    if (e < 0) return false;
    if (e == 1 && !Recupero(imp.LivelliRitardiAmbi[static_cast<size_t>(r)], t)) return false;
  }
  return true;
}

}  // namespace

std::optional<bool> ControllaVoceSecondoPasso(const ContestoControlli& ctx, int32_t voce,
                                              const ColonnaInEsame& c, TallyColonna& t) {
  const int X = CondizioneDellaVoceA(voce);
  const FamigliaCondizione f = Condizione(X).Famiglia;
  if (f == FamigliaCondizione::Riservata) return true;  // entries without a check
  if (X == kCondizioneRitardiVari) return Ritardi78(ctx, c, t);
  const bool unValore = MembroDi(X, CondizioneSequenze, 1, 4) > 0 ||
                        f == FamigliaCondizione::Conteggio || f == FamigliaCondizione::Resto ||
                        f == FamigliaCondizione::DecinePiuUnita ||
                        f == FamigliaCondizione::RitardoAmbata;
  if (unValore) {
    const ImpostazioneCondizioni& imp = *ctx.imp;
    const int64_t v = *ValoreCondizione(X, c, ctx);
    // A delay sum past the table passes, counted nowhere.
    if (X == kCondizioneRitardoAmbata && v >= 301) return true;
    return PassoMarca(imp, ctx.el, X, v, MarcaValore(imp, X, v), LivelloValore(imp, X, v), t);
  }
  if (X == kCondizioneRitardoAmbi) return RitardiAmbi142(ctx, c, t);
  return std::nullopt;
}

}  // namespace zef
