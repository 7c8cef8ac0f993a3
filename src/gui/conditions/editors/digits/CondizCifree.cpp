#include "gui/conditions/editors/digits/CondizCifree.h"

namespace zef {

CondizCifree::CondizCifree(Stato& s, QWidget* parent) : EditoreRighe(s, Descrittore(), parent) {}

DescrittoreRighe CondizCifree::Descrittore() {
  DescrittoreRighe d;
  d.finestra = QStringLiteral("CondizCifree");
  d.titolo = QStringLiteral("Numero di Cifre");
  CondizioniDalCatalogo(d);
  d.codice = 5;
  d.posizione = 43;
  d.larghezza = 13440;
  d.larghezzaCella = 680;
  d.altezzaRigaStatistiche = 320;
  d.livelloAttesoAllaChiusura = true;
  d.regole = {.attivazioneSempre = true, .livelliSoloConRecupero = false};
  return d;
}

}  // namespace zef
