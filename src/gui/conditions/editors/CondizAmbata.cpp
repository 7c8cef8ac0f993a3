#include "gui/conditions/editors/CondizAmbata.h"

#include "core/conditions/editors/MisureArchivio.h"

namespace zef {

CondizAmbata::CondizAmbata(Stato& s, QWidget* parent) : EditoreGriglia(s, Descrittore(), parent) {}

DescrittoreGriglia CondizAmbata::Descrittore() {
  DescrittoreGriglia d;
  d.finestra = QStringLiteral("CondizAmbata");
  d.titolo = QStringLiteral("Ritardo Somma Ambata   (dell'ultima colonna vincente)");
  d.prima = 141;
  d.quante = 1;
  d.baseIndice = 141;
  d.valoreDa = 0;
  d.valoreA = 300;
  d.righe = 21;
  d.colonne = 16;
  // The sums 1..300 fifteen to a row; 0 has no cell.
  d.valoreCella = [](int r, int c) { return 15 * (r - 1) + c; };
  // Larger than the design's 7245 x 4410 twips: 21 rows and 16 columns of readable digits.
  d.grigliaTwips = QRect(120, 0, 8160, 5670);
  d.codice = 141;
  d.sviluppoConOgniTipo = true;
  d.larghezzaMin = 8700;
  d.larghezzaMax = 14500;
  d.altezzaMin = 8400;
  d.larghezzaCompatta = 8700;
  d.altezzaCompatta = 8400;
  d.pannelloTwips = QPoint(8400, 0);
  d.statisticheDa = 0;
  d.statisticheA = 300;
  d.misuraArchivio = MisuraArchivio;
  return d;
}

}  // namespace zef
