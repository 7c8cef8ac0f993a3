#include "gui/conditions/editors/positions/CondResti.h"

#include <algorithm>

#include "core/conditions/core/CatalogoCondizioni.h"

namespace zef {

CondResti::CondResti(Stato& s, QWidget* parent) : EditoreRighe(s, Descrittore(), parent) {}

DescrittoreRighe CondResti::Descrittore() {
  DescrittoreRighe d;
  d.finestra = QStringLiteral("CondResti");
  d.titolo = QStringLiteral("Resti");
  CondizioniDalCatalogo(d);
  // A row marks the remainders below its divisor; the statistics stop at the largest of them.
  for (int n : d.condizioni) {
    const int divisore = Condizione(n).Divisore;
    d.etichette << QStringLiteral("Diviso %1").arg(divisore);
    d.valoriRiga.push_back(divisore);
    d.statisticheA = std::max(d.statisticheA, divisore - 1);
  }
  d.livelli = DescrittoreRighe::Livelli::PerRiga;
  d.attivazione = DescrittoreRighe::Attivazione::Cella;
  d.azzeramento = DescrittoreRighe::Azzeramento::Nessuno;
  d.recuperoDaClic = true;
  d.noFermaTutto = false;
  d.testoAttivo = QStringLiteral("Attivo");
  d.testoDisattivo = QStringLiteral("Disattivo");
  d.indiceAnnulla = 0;
  d.codice = 12;
  d.posizione = 79;
  d.larghezza = 11640;
  d.larghezzaEtichetta = 1000;
  d.larghezzaCella = 530;
  d.larghezzaAttiva = 820;
  d.altezzaRiga = 360;
  d.altezzaRigaStatistiche = 300;
  d.larghezzaAnno = 450;
  d.regole = {.attivazioneSempre = false, .livelliSoloConRecupero = false};
  return d;
}

}  // namespace zef
