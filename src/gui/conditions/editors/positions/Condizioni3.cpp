#include "gui/conditions/editors/positions/Condizioni3.h"

namespace zef {

Condizioni3::Condizioni3(Stato& s, QWidget* parent) : EditoreGriglia(s, Descrittore(), parent) {}

DescrittoreGriglia Condizioni3::Descrittore() {
  DescrittoreGriglia d;
  d.finestra = QStringLiteral("Condizioni3");
  CondizioniDalCatalogo(d);
  d.titolo = QStringLiteral("Casella");
  for (int k = 1; k <= 6; ++k) d.selettore << QStringLiteral("%1\u00b0 Casella").arg(k);
  d.selettoreLarghezza = 1515;
  d.selettoreRiga = 330;
  d.valoreDa = 0;
  d.valoreA = -1;
  d.righe = d.colonne = 8;
  // The 48 numbers seven to a row; the last cell holds none.
  d.valoreCella = [](int r, int c) { return r == 7 && c == 7 ? -1 : 7 * (r - 1) + c; };
  d.grigliaTwips = QRect(120, 0, 7230, 3170);
  d.codice = 8;
  d.pulsantiImpilati = true;
  d.larghezzaMin = 7845;
  d.larghezzaMax = 13575;
  d.altezzaMin = 6885;
  d.larghezzaCompatta = 7755;
  d.altezzaCompatta = 6885;
  d.pannelloTwips = QPoint(7440, 0);
  return d;
}

}  // namespace zef
