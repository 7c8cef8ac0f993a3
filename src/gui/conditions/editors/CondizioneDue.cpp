#include "gui/conditions/editors/CondizioneDue.h"

#include "core/conditions/core/CatalogoCondizioni.h"
#include "core/conditions/editors/MisureArchivio.h"

namespace zef {

CondizioneDue::CondizioneDue(Stato& s, QWidget* parent)
    : EditoreGriglia(s, Descrittore(), parent) {}

DescrittoreGriglia CondizioneDue::Descrittore() {
  DescrittoreGriglia d;
  d.finestra = QStringLiteral("CondizioneDue");
  CondizioniDalCatalogo(d);
  d.titolo = QStringLiteral("Somma");
  d.selettore = {QStringLiteral("Somma totale"), QStringLiteral("Somma pari"),
                 QStringLiteral("Somma dispari"), QStringLiteral("Somma Ritardi")};
  d.selettoreLarghezza = 1815;
  d.selettoreRiga = 259;
  d.valoreDa = 0;
  d.valoreA = zef::Condizione(d.prima).UltimoMarcabile;
  d.righe = 15;
  d.colonne = 21;
  // The total sum counts from 1, the other sums from 0: each kind leaves one value without a
  // cell (0, or 280), which only the presets reach.
  d.valoreCella = [](int r, int c) { return 20 * (r - 1) + c; };
  d.spostamento = [](int riga) { return riga == 0 ? 0 : -1; };
  // Wider than the design's 7620 twips: three digits must fit in each of the 21 columns.
  d.grigliaTwips = QRect(120, 0, 10080, 5500);
  d.pulsantiImpilati = true;
  d.codice = 6;
  d.posizione = 49;
  d.filtroSbSenzaUltimo = false;
  d.trascinaZero = false;
  d.testaResta = true;
  d.larghezzaMin = 10600;
  d.larghezzaMax = 16400;
  d.altezzaMin = 9200;
  d.larghezzaCompatta = 10600;
  d.altezzaCompatta = 9200;
  d.pannelloTwips = QPoint(10300, 0);
  d.statisticheDa = 0;
  d.statisticheA = zef::Condizione(d.prima).UltimoMarcabile;
  d.misuraArchivio = MisuraArchivio;
  return d;
}

}  // namespace zef
