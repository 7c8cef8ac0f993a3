/*
 * Turns the mark of a measured value into a pass, a recovery, a link error or a rejection, and
 * later weighs the totals. PassoMarca fills the tallies condition by condition; ControlliFinali
 * compares them with the bounds once every condition has been measured.
 */
#include "core/conditions/core/Verdetto.h"

#include "core/conditions/core/CatalogoCondizioni.h"

namespace zef {

bool PassoMarca(const ImpostazioneCondizioni& imp, const ElenchiControllo& el, int n, int64_t v,
                int m, int64_t L, TallyColonna& t) {
  if (!kPostiCondizione.Contiene(n)) return false;
  // A recovery whose level no table holds is treated as a value not allowed.
  if (m == 2 && (L < 0 || L > LivelloMassimoAmmesso)) m = 0;
  if (m == 1) {
  } else if (m == 2) {
    ++t.RecuperiPerLivello[static_cast<size_t>(L)];
  } else {
    // Outside any link a disallowed value rejects the column at once. Inside, it is charged to
    // every link holding the condition and the verdict waits for ControlliFinali.
    if (imp.LinkCondizione[n] == 0) return false;
    for (int k = 1; k <= el.NumeroLink && k <= NumeroLinkMassimo; ++k)
      if (imp.MembriLink[k][n] >= 1) ++t.ErroriPerLink[k];
  }
  // m is the mark after the level test above, so a recovery with an invalid level adds no points.
  if (imp.LinkPuntiCondizione[n] == 1 && m != 0)
    for (int k = 1; k <= el.NumeroLinkPunti && k <= NumeroLinkMassimo; ++k)
      if (imp.MembriLinkPunti[k][n] >= 1) t.PuntiPerLinkPunti[k] += v;
  return true;
}

bool ControlliFinali(const ImpostazioneCondizioni& imp, const ElenchiControllo& el,
                     const TallyColonna& t) {
  for (int L = 1; L <= el.LivelloMassimo; ++L)
    if (el.LivelliInUso[L] >= 1 && (t.RecuperiPerLivello[L] < imp.LivelloMin[L] ||
                                    t.RecuperiPerLivello[L] > imp.LivelloMax[L]))
      return false;
  // A group adds the recoveries of its member levels: 2 at one level and 1 at another give 3, held
  // to the group's own bounds.
  for (int G = 1; G <= el.GruppoMassimo; ++G) {
    int64_t S = 0;
    for (int L = 1; L <= LivelloMassimoAmmesso; ++L)
      if (imp.LivelliMescolati[L][G] == 1) S += t.RecuperiPerLivello[L];
    if (S < imp.MescolatiMin[G] || S > imp.MescolatiMax[G]) return false;
  }
  if (el.NumeroLink >= 1) {
    int64_t scarto = 0, sbagliati = 0;
    for (int k = 1; k <= el.NumeroLink && k <= NumeroLinkMassimo; ++k) {
      // A link out of bounds is not yet a rejection. With bounds 1..3, one link with 5 errors and
      // another with 0 give 2 wrong links and a total distance of 2 + 1 = 3; both totals have
      // their own bounds.
      const int64_t e = t.ErroriPerLink[k], mn = imp.LimitiLink[0][k], mx = imp.LimitiLink[1][k];
      if (e < mn || e > mx) {
        ++sbagliati;
        scarto += e < mn ? mn - e : e - mx;
      }
    }
    if (scarto < imp.ErroriLinkMin || scarto > imp.ErroriLinkMax) return false;
    if (sbagliati < imp.LinkSbagliatiMin || sbagliati > imp.LinkSbagliatiMax) return false;
  }
  // For boxes only the number out of bounds matters, not by how much.
  if (el.NumeroLinkPunti >= 1) {
    int64_t sbagliati = 0;
    for (int k = 1; k <= el.NumeroLinkPunti && k <= NumeroLinkMassimo; ++k) {
      const int64_t p = t.PuntiPerLinkPunti[k];
      if (p < imp.LimitiLinkPunti[0][k] || p > imp.LimitiLinkPunti[1][k]) ++sbagliati;
    }
    if (sbagliati < imp.QuadriSbagliatiMin || sbagliati > imp.QuadriSbagliatiMax) return false;
  }
  return true;
}

}  // namespace zef
