#include "gui/conditions/editors/EditoriPosizioniCifre.h"

#include "gui/conditions/ApriCondizione.h"
#include "gui/conditions/editors/digits/CondDecUnita.h"
#include "gui/conditions/editors/digits/CondizCifre.h"
#include "gui/conditions/editors/digits/CondizCifree.h"
#include "gui/conditions/editors/positions/ConBuconero.h"
#include "gui/conditions/editors/positions/CondBaricentro.h"
#include "gui/conditions/editors/positions/CondResti.h"
#include "gui/conditions/editors/positions/CondizSola.h"
#include "gui/conditions/editors/positions/Condizioni3.h"
#include "gui/conditions/editors/positions/CondizioniTre.h"

namespace zef {

namespace {

template <typename Finestra>
void Registra(const char* nome) {
  RegistraEditore(nome, [](Stato& s, QWidget* genitore) {
    Finestra w(s, genitore);
    w.exec();
  });
}

}  // namespace

void RegistraEditoriPosizioniCifre() {
  Registra<Condizioni3>("Condizioni3");
  Registra<CondizioniTre>("CondizioniTre");
  Registra<CondBaricentro>("CondBaricentro");
  Registra<CondDecUnita>("CondDecUnita");
  Registra<CondizSola>("CondizSola");
  Registra<ConBuconero>("ConBuconero");
  Registra<CondResti>("CondResti");
  Registra<CondizCifre>("CondizCifre");
  Registra<CondizCifree>("CondizCifree");
}

}  // namespace zef
