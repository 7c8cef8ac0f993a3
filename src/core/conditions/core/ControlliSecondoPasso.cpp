#include "core/conditions/core/ControlliSecondoPasso.h"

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
  const ImpostazioneCondizioni& imp = *ctx.imp;
  const ElenchiControllo& el = ctx.el;
  // The full mark step of a count-type condition n with value v.
  auto conta = [&](int n, int64_t v) {
    const auto& marche = imp.ValoriCondizione[static_cast<size_t>(n)];
    return PassoMarca(imp, el, n, v, MarcaDi(marche, v),
                      LivelloDi(imp.LivelliRecupero[static_cast<size_t>(n)], v), t);
  };
  if (voce >= 38 && voce <= 41)
    return conta(voce, SequenzeColonna(c)[static_cast<size_t>(voce - 37)]);
  if (voce >= 42 && voce <= 44) return true;
  if (voce == 45) return conta(45, AnalizzaCifre(c).DecineDiverse);
  if (voce == 46) return conta(46, UgualiVincenti(c, imp.NumeriUguVerticale, ctx.NumeriGioco));
  if (voce == 47) return conta(47, VicinoVincenti(c, imp.NumeriUguVerticale, ctx.NumeriGioco));
  if (voce >= 48 && voce <= 50)
    return conta(voce, ConsecutiviPronostico(c, ctx.PostoPronostico, 52 - voce));
  if (voce >= 51 && voce <= 58) {
    const int X = voce + 49, d = voce - 49;
    const int v = RestoDiviso(c, d);
    return PassoMarca(imp, el, X, v, MarcaDi(imp.ValoriResti[static_cast<size_t>(voce - 51)], v),
                      imp.LivelloCondizione[static_cast<size_t>(X)], t);
  }
  if (voce == 62) return conta(62, AnalizzaCifre(c).UnitaDiverse);
  if (voce == 63) return conta(63, ContaConsecutivi(c).Totali);
  if (voce == 64) return conta(64, ContaConsecutivi(c).Massimo);
  if (voce == 78) return Ritardi78(ctx, c, t);
  if (voce == 79) {
    const int v = DecinePiuUnita(AnalizzaCifre(c));
    return PassoMarca(imp, el, 79, v, MarcaDi(imp.ValoriDecinePiuUnita, v),
                      LivelloDi(imp.LivelliDecinePiuUnita, v), t);
  }
  if (voce == 141) {
    const int64_t S = SommaRitardoAmbata(c, ctx.archivio->RitardoAmbata);
    if (S >= 301) return true;
    return PassoMarca(imp, el, 141, S, MarcaDi(imp.ValoriRitardoAmbata, S),
                      imp.LivelloCondizione[141], t);
  }
  if (voce == 142) return RitardiAmbi142(ctx, c, t);
  return std::nullopt;
}

}  // namespace zef
