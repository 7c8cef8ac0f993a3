#include "gui/conditions/editors/DiffTraSomme.h"

#include "core/conditions/core/CatalogoCondizioni.h"

namespace zef {

DiffTraSomme::DiffTraSomme(Stato& s, QWidget* parent) : EditoreGriglia(s, Descrittore(), parent) {}

DescrittoreGriglia DiffTraSomme::Descrittore() {
  DescrittoreGriglia d;
  d.finestra = QStringLiteral("DiffTraSomme");
  CondizioniDalCatalogo(d);
  d.titolo = QStringLiteral("Differenza tra Somme:");
  d.selettore = {QStringLiteral("Somma Minima"), QStringLiteral("Somma Massima")};
  d.selettoreLarghezza = 1815;
  d.selettoreRiga = 350;
  // The table runs to 45; the values 44 and 45 have no cell and are never touched.
  d.valoreDa = 0;
  d.valoreA = zef::Condizione(d.prima).UltimoMarcabile;
  d.righe = d.colonne = 8;
  d.valoreCella = [](int r, int c) { return 7 * (r - 1) + (c - 1); };
  d.ultimoMarcabile = zef::Condizione(d.prima).UltimoMarcabile;
  d.grigliaTwips = QRect(200, 120, 7155, 3150);
  d.codice = 23;
  d.sbTc = false;
  d.preimpostazioni = false;
  d.larghezzaMin = 7680;
  d.larghezzaMax = 13475;
  d.altezzaMin = 6000;
  d.larghezzaCompatta = 7680;
  d.altezzaCompatta = 6000;
  d.pannelloTwips = QPoint(7440, 0);
  d.statisticheDa = 0;
  d.statisticheA = zef::Condizione(d.prima).UltimoMarcabile;
  d.titoloDistribuzione = true;
  d.livelloSoloSeCambia = true;
  return d;
}

}  // namespace zef
