#include "gui/conditions/editors/CondizioneDue.h"

#include "core/conditions/editors/MisureArchivio.h"

namespace zef {

CondizioneDue::CondizioneDue(Stato& s, QWidget* parent) : EditoreGriglia(s, Descrittore(), parent) {}

DescrittoreGriglia CondizioneDue::Descrittore() {
  DescrittoreGriglia d;
  d.finestra = QStringLiteral("CondizioneDue");
  d.titolo = QStringLiteral("Somma");
  d.prima = 111;
  d.quante = 4;
  d.baseIndice = 110;
  d.selettore = {QStringLiteral("Somma totale"), QStringLiteral("Somma pari"),
                 QStringLiteral("Somma dispari"), QStringLiteral("Somma Ritardi")};
  d.selettoreLarghezza = 1815;
  d.selettoreRiga = 259;
  d.valoreDa = 0;
  d.valoreA = 280;
  d.righe = 15;
  d.colonne = 21;
  // The total sum counts from 1, the other sums from 0: each kind leaves one value without a
  // cell (0, or 280), which only the presets reach.
  d.valoreCella = [](int r, int c) { return 20 * (r - 1) + c; };
  d.spostamento = [](int riga) { return riga == 0 ? 0 : -1; };
  d.grigliaTwips = QRect(120, 0, 7620, 5500);
  d.codice = 6;
  d.posizione = 49;
  d.filtroSbSenzaUltimo = false;
  d.trascinaZero = false;
  d.testaResta = true;
  d.larghezzaMin = 8000;
  d.larghezzaMax = 13785;
  d.altezzaMin = 8175;
  d.larghezzaCompatta = 8000;
  d.altezzaCompatta = 8175;
  d.pannelloTwips = QPoint(7800, 0);
  d.statisticheDa = 0;
  d.statisticheA = 280;
  d.misuraArchivio = MisuraArchivio;
  return d;
}

}  // namespace zef
