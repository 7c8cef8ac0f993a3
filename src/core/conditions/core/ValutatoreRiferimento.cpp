/*
 * Judges one column by running the listed checks in order and stopping at the first rejection,
 * which it names by phase and entry. The checks of both passes add recoveries, link errors and box
 * points to the shared TallyColonna. The final checks read those totals, so they come after both
 * lists, and the AND/OR boxes are last.
 */
#include "core/conditions/core/ValutatoreRiferimento.h"

#include <algorithm>

#include "core/conditions/core/CatalogoCondizioni.h"
#include "core/conditions/core/ControlliMisure.h"
#include "core/conditions/core/ControlliSecondoPasso.h"
#include "core/conditions/core/QuadriAndOr.h"

namespace zef {

namespace {

// Guards the tables indexed by number, 0..90; a position outside that range is passed over, not
// rejected.
bool NumeroValido(int32_t n) { return n >= 0 && n <= 90; }

// Code 1: the column holds exactly NumeroFisse numbers of state 2.
bool ControllaFisse(const ContestoControlli& ctx, const ColonnaInEsame& c) {
  int fisse = 0;
  for (int p = 1; p <= 6; ++p)
    if (NumeroValido(c[p]) && ctx.StatoNumeri[c[p]] == 2) ++fisse;
  return fisse == ctx.NumeroFisse;
}

// Code 2: the AND filter columns.
bool ControllaColonneFiltro(const ContestoControlli& ctx, const ColonnaInEsame& c,
                            TallyColonna& t) {
  const ImpostazioneCondizioni& imp = *ctx.imp;
  std::array<int32_t, 7> tallyPunti{}, tallyConsecutivi{};
  for (int f = 1; f <= ctx.el.NumeroFiltriInGioco; ++f) {
    if (f >= static_cast<int>(imp.NumeriColonneFiltro.size())) break;
    int P = 0, R = 0;
    // Measured for every filter in play, flagged or not, because the equal-points bounds below
    // count them all.
    PuntiEConsecutiviFiltro(imp.NumeriColonneFiltro[f], c, P, R);
    ++tallyPunti[P];
    ++tallyConsecutivi[R];
    for (int tipo = 0; tipo <= 1; ++tipo) {
      const auto& conFlag = tipo == 0 ? ctx.el.FiltriConPunti : ctx.el.FiltriConConsecutivi;
      if (f >= static_cast<int>(conFlag.size()) || conFlag[f] != 1) continue;
      const auto& marche = tipo == 0 ? imp.LivelliPuntiFiltro : imp.LivelliConsecutiviFiltro;
      const int v = tipo == 0 ? P : R;
      // A filter beyond the marks table reads mark 0, and so rejects the column.
      const int m = f < static_cast<int>(marche.size()) ? marche[f][v] : 0;
      if (m == 1) continue;
      if (m != 2) return false;
      const auto& livelli = imp.ValoriColonneFiltro[tipo];
      const int L = f < static_cast<int>(livelli.size()) ? livelli[f][v] : 0;
      if (L > LivelloMassimoAmmesso) return false;  // no such level: not allowed
      // Level 0 is counted too, but ControlliFinali reads levels from 1 up, so such a recovery is
      // bound by nothing there.
      ++t.RecuperiPerLivello[L];
    }
  }
  // The tallies hold how many filters gave each value: if three filters score 2 points,
  // tallyPunti[2] is 3 and must lie within the bounds for 2.
  if (ctx.PuntiUgualiInUso)
    for (int v = 0; v <= 6; ++v)
      if (tallyPunti[v] < imp.PuntiUgualiMin[v] || tallyPunti[v] > imp.PuntiUgualiMax[v] ||
          tallyConsecutivi[v] < imp.PuntiUgualiMin2[v] ||
          tallyConsecutivi[v] > imp.PuntiUgualiMax2[v])
        return false;
  return true;
}

// Code 3: every active pattern with a mark, whatever its row.
bool ControllaPariDispari(const ContestoControlli& ctx, const ColonnaInEsame& c, TallyColonna& t) {
  const ImpostazioneCondizioni& imp = *ctx.imp;
  for (int k = 1; k <= 11; ++k) {
    // The patterns 1..11 sit in condition slots 51..61.
    const int n = 50 + k;
    if (imp.CondizioneAttiva[n] != 1 || !CondizioneImpostata(imp, n, ctx.NumeriGioco)) continue;
    const int v = CorrispondenzePariDispari(imp.SchemiPariDispari[k], c);
    if (!PassoMarca(imp, ctx.el, n, v, MarcaValore(imp, n, v), LivelloValore(imp, n, v), t))
      return false;
  }
  return true;
}

}  // namespace

// Consecutive means next to each other among the row's own numbers, not by value. For a row 5, 8,
// 12, 20 and a column hitting 5, 8 and 20, P is 3 and R is 2: nothing of the row lies between 5
// and 8, but 12 breaks the run before 20. The column must be ascending, or the gap scan would miss
// members.
void PuntiEConsecutiviFiltro(const RigaNumeri& riga, const ColonnaInEsame& c, int& P, int& R) {
  P = 0;
  R = 0;
  int precedente = 0, corsa = 0;
  for (int p = 1; p <= 6; ++p) {
    const int x = c[p];
    if (!NumeroValido(x) || riga[x] != 1) continue;
    ++P;
    bool inMezzo = false;
    for (int y = precedente + 1; y < x && !inMezzo; ++y) inMezzo = riga[y] == 1;
    corsa = inMezzo ? 1 : corsa + 1;
    R = std::max(R, corsa);
    precedente = x;
  }
}

int CorrispondenzePariDispari(const std::array<uint8_t, 7>& schema, const ColonnaInEsame& c) {
  int v = 0;
  // A cell of 1 asks for an even number and 0 for an odd one, so 12 matches 1 and 7 matches 0.
  for (int p = 1; p <= 6; ++p)
    if (NumeroValido(c[p]) && schema[p] == ((c[p] % 2 == 0) ? 1 : 0)) ++v;
  return v;
}

EsitoColonna ValutaColonnaRiferimento(const ContestoControlli& ctx, const ColonnaInEsame& c,
                                      TallyColonna& t) {
  const ImpostazioneCondizioni& imp = *ctx.imp;
  // Tallies left from a previous column would otherwise add to this one.
  t.Azzera();
  EsitoColonna esito;
  auto rifiuta = [&](FaseControllo fase, int32_t voce) {
    esito.accettata = false;
    esito.fase = fase;
    esito.voce = voce;
    return esito;
  };
  for (int32_t codice : ctx.el.ElencoControlliB) {
    bool ok = true;
    switch (codice) {
      case ControlloFisse:
        ok = ControllaFisse(ctx, c);
        break;
      case ControlloColonneFiltro:
        ok = ControllaColonneFiltro(ctx, c, t);
        break;
      case ControlloPariDispari:
        ok = ControllaPariDispari(ctx, c, t);
        break;
      default:
        // An empty result means the code is not one of this family; ok then stays true and the
        // entry rejects nothing.
        if (auto r = ControllaCodiceMisura(ctx, codice, c, t)) ok = *r;
        break;  // the other families join with their checks
    }
    if (!ok) return rifiuta(FaseControllo::PrimoPasso, codice);
  }
  for (int32_t voce : ctx.el.ElencoControlliA) {
    // The shape checks are asked first, and any verdict from them settles the entry. Only when
    // they give none does the second-pass family get it.
    if (auto r = ControllaVoceForma(ctx, voce, c, t)) {
      if (!*r) return rifiuta(FaseControllo::SecondoPasso, voce);
      continue;
    }
    if (auto r = ControllaVoceSecondoPasso(ctx, voce, c, t); r && !*r)
      return rifiuta(FaseControllo::SecondoPasso, voce);
  }
  if (!ControlliFinali(imp, ctx.el, t)) return rifiuta(FaseControllo::Finali, 0);
  // Cell 0 of the list gates the call. Without av and annullato the check can't stop halfway, so
  // the result is a full verdict.
  if (ctx.el.ElencoQuadriAndOr[0] >= 1 && VerificaQuadriAndOr(ctx, c) == RifiutoQuadriAndOr)
    return rifiuta(FaseControllo::Quadri, 0);
  return esito;
}

}  // namespace zef
