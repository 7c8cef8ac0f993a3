#include "gui/conditions/editors/positions/CondBaricentro.h"

namespace zef {

CondBaricentro::CondBaricentro(Stato& s, QWidget* parent)
    : EditoreGriglia(s, Descrittore(), parent) {}

DescrittoreGriglia CondBaricentro::Descrittore() {
  DescrittoreGriglia d;
  d.finestra = QStringLiteral("CondBaricentro");
  CondizioniDalCatalogo(d);
  d.titolo = QStringLiteral("Baricentro");
  d.selettore = {QStringLiteral("Baricentro Totale"), QStringLiteral("Baricentro Pari"),
                 QStringLiteral("Baricentro Dispari")};
  d.selettoreLarghezza = 1815;
  d.selettoreRiga = 300;
  d.valoreDa = 0;
  d.valoreA = 48;
  d.righe = 6;
  d.colonne = 11;
  // Values 0..48 ten to a row; the last cell holds none.
  d.valoreCella = [](int r, int c) {
    const int v = 10 * (r - 1) + c - 1;
    return v > 48 ? -1 : v;
  };
  d.grigliaTwips = QRect(120, 50, 7230, 3175);
  d.codice = 3;
  d.larghezzaMin = 7725;
  d.larghezzaMax = 13455;
  d.altezzaMin = 6135;
  d.larghezzaCompatta = 7725;
  d.altezzaCompatta = 6135;
  d.pannelloTwips = QPoint(7560, 0);
  d.statisticheDa = 0;
  d.statisticheA = 48;
  d.titoloPercentuale = QStringLiteral("%");
  d.sviluppoConOgniTipo = true;
  d.filtroSbSenzaUltimo = false;
  return d;
}

}  // namespace zef
