#include "gui/conditions/editors/positions/CondizioniTre.h"

namespace zef {

CondizioniTre::CondizioniTre(Stato& s, QWidget* parent)
    : EditoreGriglia(s, Descrittore(), parent) {}

DescrittoreGriglia CondizioniTre::Descrittore() {
  DescrittoreGriglia d;
  d.finestra = QStringLiteral("CondizioniTre");
  CondizioniDalCatalogo(d);
  d.titolo = QStringLiteral("Distanza");
  d.selettore = {QStringLiteral("Distanza estrema"), QStringLiteral("Distanza minima"),
                 QStringLiteral("Distanza massima"), QStringLiteral("Distanza Media")};
  d.selettoreLarghezza = 1815;
  d.selettoreRiga = 250;
  d.valoreDa = 1;
  d.valoreA = -1;
  d.righe = d.colonne = 8;
  d.valoreCella = [](int r, int c) { return r == 7 && c == 7 ? -1 : 7 * (r - 1) + c; };
  d.grigliaTwips = QRect(120, 0, 7230, 3170);
  d.codice = 7;
  d.suggerimentoSb = QStringLiteral(" Solo Evidenziati ");
  d.larghezzaMin = 7740;
  d.larghezzaMax = 13575;
  d.altezzaMin = 6105;
  d.larghezzaCompatta = 7740;
  d.altezzaCompatta = 6105;
  d.pannelloTwips = QPoint(7560, 0);
  d.annullaAzzeraZero = true;
  d.livelloSoloSeCambia = true;
  return d;
}

}  // namespace zef
