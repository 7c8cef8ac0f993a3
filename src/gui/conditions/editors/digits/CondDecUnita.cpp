#include "gui/conditions/editors/digits/CondDecUnita.h"

#include "core/conditions/core/CatalogoCondizioni.h"

namespace zef {

CondDecUnita::CondDecUnita(Stato& s, QWidget* parent) : EditoreGriglia(s, Descrittore(), parent) {}

DescrittoreGriglia CondDecUnita::Descrittore() {
  DescrittoreGriglia d;
  d.finestra = QStringLiteral("CondDecUnita");
  CondizioniDalCatalogo(d);
  d.titolo = QStringLiteral("Somma Decine e Unit\u00e0:");
  d.selettore = {QStringLiteral("Somma Decine"), QStringLiteral("Somma Unit\u00e0"),
                 QStringLiteral("Somma Tot. Dec.+Uni.")};
  d.selettoreLarghezza = 2100;
  d.selettoreRiga = 350;
  d.valoreDa = 0;
  d.valoreA = zef::Condizione(d.prima).UltimoMarcabile;
  d.righe = 8;
  d.colonne = 12;
  // Values 0..76 eleven to a row; no sum goes above 67.
  d.valoreCella = [](int r, int c) { return 11 * (r - 1) + c - 1; };
  d.ultimoMarcabile = zef::Condizione(d.prima).UltimoMarcabile;
  d.grigliaTwips = QRect(120, 120, 7250, 2580);
  d.codice = 9;
  d.sbTc = false;
  d.larghezzaMin = 7800;
  d.larghezzaMax = 13575;
  d.altezzaMin = 5475;
  d.larghezzaCompatta = 7800;
  d.altezzaCompatta = 5475;
  d.pannelloTwips = QPoint(7560, 120);
  d.statisticheDa = 0;
  d.statisticheA = zef::Condizione(d.prima).UltimoMarcabile;
  d.titoloStatistiche = QStringLiteral(" Statistiche sulle colonne in archivio:");
  d.previsioni = true;
  d.trascinaZero = false;
  d.testaResta = true;
  d.livelloSoloSeCambia = true;
  return d;
}

}  // namespace zef
