/*
 * Zeroes the distribution tables in place between uses.
 */
#include "core/state/DistribuzioniSistema.h"

namespace zef {

void DistribuzioniSistema::Azzera() {
  // Generic because row lengths differ and DistribRitardiAmbi is a vector; filling row by row
  // keeps its 16 rows allocated.
  auto azzera = [](auto& tabella) {
    for (auto& riga : tabella) riga.fill(0);
  };
  azzera(DistribRitardiAmbi);
  DistribRitardoAmbata.fill(0);
  azzera(DistribCifrePosizione);
  azzera(DistribDiffSomme);
  azzera(DistribSommeCifre);
  azzera(DistribCifre);
  azzera(DistribPariDispari);
  azzera(DistribSequele);
  azzera(DistribDistanze);
  azzera(DistribSomme);
  azzera(DistribCondizioni);
  azzera(DistribResti);
  DistribDecinePiuUnita.fill(0);
}

}  // namespace zef
