#include "gui/conditions/editors/positions/CondizSola.h"

namespace zef {

CondizSola::CondizSola(Stato& s, QWidget* parent) : EditoreRighe(s, Descrittore(), parent) {}

DescrittoreRighe CondizSola::Descrittore() {
  DescrittoreRighe d;
  d.finestra = QStringLiteral("CondizSola");
  d.titolo = QStringLiteral("Gemelli");
  CondizioniDalCatalogo(d);
  d.codice = 21;
  d.posizione = 43;
  d.larghezza = 11670;
  d.larghezzaCella = 700;
  d.regole = {.attivazioneSempre = false, .livelliSoloConRecupero = true};
  return d;
}

}  // namespace zef
