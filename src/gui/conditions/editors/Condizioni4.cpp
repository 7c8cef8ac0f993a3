#include "gui/conditions/editors/Condizioni4.h"

#include "core/conditions/core/CatalogoCondizioni.h"

namespace zef {

Condizioni4::Condizioni4(Stato& s, QWidget* parent) : EditoreGriglia(s, Descrittore(), parent) {}

DescrittoreGriglia Condizioni4::Descrittore() {
  DescrittoreGriglia d;
  d.finestra = QStringLiteral("Condizioni4");
  CondizioniDalCatalogo(d);
  d.titolo = QStringLiteral("Distanza Tra Numeri");
  for (const char* t : {"dal 1 al 2", "dal 1 al 3", "dal 1 al 4", "dal 1 al 5", "dal 1 al 6",
                        "dal 2 al 3", "dal 2 al 4", "dal 2 al 5", "dal 2 al 6", "dal 3 al 4",
                        "dal 3 al 5", "dal 3 al 6", "dal 4 al 5", "dal 4 al 6", "dal 5 al 6"})
    d.selettore << QString::fromLatin1(t);
  d.selettoreLarghezza = 1515;
  d.selettoreRiga = 270;
  d.valoreDa = 0;
  d.valoreA = -1;
  d.righe = d.colonne = 8;
  // The distances 1..48 seven to a row; the last cell holds none.
  d.valoreCella = [](int r, int c) { return r == 7 && c == 7 ? -1 : 7 * (r - 1) + c; };
  d.grigliaTwips = QRect(120, 0, 7230, 3165);
  d.codice = zef::Condizione(d.prima).CodiceFinestra;
  d.pulsantiImpilati = true;
  // Right of the fifteen activation boxes.
  d.sviluppoTwips = QPoint(3000, 2340);
  d.larghezzaMin = 7845;
  d.larghezzaMax = 13575;
  d.altezzaMin = 8025;
  d.larghezzaCompatta = 7845;
  d.altezzaCompatta = 8025;
  d.pannelloTwips = QPoint(7440, 120);
  return d;
}

}  // namespace zef
