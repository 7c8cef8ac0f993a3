#include "gui/conditions/editors/digits/ConDecPiuUniDiff.h"

#include "core/conditions/core/CatalogoCondizioni.h"

namespace zef {

ConDecPiuUniDiff::ConDecPiuUniDiff(Stato& s, QWidget* parent)
    : EditoreRighe(s, Descrittore(), parent) {}

DescrittoreRighe ConDecPiuUniDiff::Descrittore() {
  DescrittoreRighe d;
  d.finestra = QStringLiteral("ConDecPiuUniDiff");
  d.titolo = QStringLiteral("Decine + Unita Differenti");
  CondizioniDalCatalogo(d);
  d.etichette = {QStringLiteral("Decine"), QStringLiteral("Unit\u00e0"),
                 QStringLiteral("Tot.Uni.Dec.")};
  // The values that cannot occur are offered all the same.
  for (int n : d.condizioni) d.valoriRiga.push_back(Condizione(n).UltimoMarcabile + 1);
  d.livelliSotto = true;  // thirteen boxes a row beside the grid leave a small screen
  d.codice = zef::Condizione(kCondizioneDecinePiuUnita).CodiceFinestra;
  d.posizione = 43;
  d.larghezza = 13380;
  d.altezzaMin = 5445;
  d.altezzaStatistiche = 9570;
  d.larghezzaEtichetta = 1300;
  d.larghezzaCella = 560;
  d.altezzaRiga = 360;
  d.altezzaRigaStatistiche = 270;
  d.larghezzaAnno = 440;
  return d;
}

}  // namespace zef
