#include "core/engines/PianoQuadri.h"

#include <algorithm>

namespace zef {

PianoQuadri::PianoQuadri(const ContestoControlli& ctx) {
  const ImpostazioneCondizioni& imp = *ctx.imp;
  const int n = std::clamp(ctx.el.ElencoQuadriAndOr[0], 0, NumeroQuadri);
  for (int i = 1; i <= n; ++i) {
    const int q = ctx.el.ElencoQuadriAndOr[i];
    Quadro Q;
    if (q >= 1 && q <= NumeroQuadri) {
      Q.tipoAnd = imp.QuadroAndOrTipo[q] == 1;
      Q.colpiteMin = imp.QuadroAndOrColonneMin[q];
      Q.colpiteMax = ctx.QuadroAndOrColonneMax[q];
      Q.puntiMin = imp.QuadroAndOrPuntiMin[q];
      Q.puntiMax = ctx.QuadroAndOrPuntiMax[q];
      const auto& numeri = imp.NumeriQuadro[q];
      const auto& valori = imp.ValoriQuadriAndOr[q];
      const int righe =
          std::min({imp.ColonneQuadroAndOr[q], MassimoColonneQuadro,
                    static_cast<int>(numeri.size()) - 1, static_cast<int>(valori.size()) - 1});
      for (int k = 1; k <= righe; ++k) {
        Riga r;
        for (int x = 0; x <= 90; ++x)
          if (numeri[k][x] == 1) r.membri[x / 64] |= uint64_t{1} << (x % 64);
        for (int v = 0; v <= 6; ++v)
          if (valori[k][v] == 1) r.colpita |= 1u << v;
        Q.righe.push_back(r);
      }
    } else {
      // Not a box: an OR box that no column satisfies.
      Q.colpiteMin = 1;
    }
    quadri_.push_back(std::move(Q));
  }
  contaOr_ = ctx.el.NumeroQuadriOr > 0;
  for (int k = 0; k <= NumeroQuadri; ++k)
    if (imp.QuadriOrDaIndovinare[k] == 1) orAmmessi_ |= 1u << k;
  // AND boxes first would reject sooner, but the order of the boxes changes no verdict.
  std::stable_partition(quadri_.begin(), quadri_.end(), [](const Quadro& q) { return q.tipoAnd; });
}

}  // namespace zef
