/*
 * Scores a column against the listed quadri and returns one verdict. Each quadro is measured as
 * rows hit and points, then held to its ranges; by its type it must either pass or add to a count
 * that a last table lookup accepts or refuses.
 */
#include "core/conditions/core/QuadriAndOr.h"

#include <algorithm>

#include "core/base/Avanzamento.h"

namespace zef {

int NumeriComuniQuadro(const RigaNumeri& riga, const ColonnaInEsame& c) {
  int comuni = 0;
  for (int p = 1; p <= 6; ++p)
    if (c[p] >= 0 && c[p] <= 90 && riga[static_cast<size_t>(c[p])] == 1) ++comuni;
  return comuni;
}

MisuraQuadro MisuraQuadroAndOr(const ImpostazioneCondizioni& imp, int q, const ColonnaInEsame& c) {
  MisuraQuadro m;
  if (q < 1 || q > NumeroQuadri) return m;
  const auto& numeri = imp.NumeriQuadro[q];
  const auto& valori = imp.ValoriQuadriAndOr[q];
  // A count that disagrees with the tables never reads past them.
  const int righe =
      std::min({imp.ColonneQuadroAndOr[q], MassimoColonneQuadro,
                static_cast<int>(numeri.size()) - 1, static_cast<int>(valori.size()) - 1});
  for (int k = 1; k <= righe; ++k) {
    const int comuni = NumeriComuniQuadro(numeri[k], c);
    // The row's own table says which counts of shared numbers are a hit, while points add up
    // regardless: rows sharing 2 and 3, with only the second a hit, give Colpite 1 and Punti 5.
    if (valori[k][comuni] == 1) ++m.Colpite;
    m.Punti += comuni;
  }
  return m;
}

bool QuadroSoddisfatto(const ContestoControlli& ctx, int q, const MisuraQuadro& m) {
  if (q < 1 || q > NumeroQuadri) return false;
  const ImpostazioneCondizioni& imp = *ctx.imp;
  return imp.QuadroAndOrColonneMin[q] <= m.Colpite && m.Colpite <= ctx.QuadroAndOrColonneMax[q] &&
         imp.QuadroAndOrPuntiMin[q] <= m.Punti && m.Punti <= ctx.QuadroAndOrPuntiMax[q];
}

int32_t VerificaQuadriAndOr(const ContestoControlli& ctx, const ColonnaInEsame& c, Avanzamento* av,
                            const uint8_t* annullato) {
  const ImpostazioneCondizioni& imp = *ctx.imp;
  int32_t esito = 0;
  const int n = std::clamp(ctx.el.ElencoQuadriAndOr[0], 0, NumeroQuadri);
  for (int i = 1; i <= n; ++i) {
    if (av && annullato) {
      av->Cedi();
      // A cancelled run returns the partial count without the final lookup, so it is no verdict.
      if (*annullato > 0) return esito;
    }
    const int q = ctx.el.ElencoQuadriAndOr[i];
    const bool soddisfatto = QuadroSoddisfatto(ctx, q, MisuraQuadroAndOr(imp, q, c));
    // Type 1 refuses the column at the first failure; an out-of-range q neither refuses nor
    // counts.
    if (q >= 1 && q <= NumeroQuadri && imp.QuadroAndOrTipo[q] == 1) {
      if (!soddisfatto) return RifiutoQuadriAndOr;
    } else if (soddisfatto) {
      ++esito;
    }
  }
  // The count is the index: two satisfied quadri read entry 2, and none reads entry 0.
  if (ctx.el.NumeroQuadriOr > 0 && imp.QuadriOrDaIndovinare[static_cast<size_t>(esito)] == 0)
    return RifiutoQuadriAndOr;
  return esito;
}

}  // namespace zef
