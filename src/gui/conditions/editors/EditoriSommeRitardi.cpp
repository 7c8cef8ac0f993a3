#include "gui/conditions/editors/EditoriSommeRitardi.h"

#include "gui/conditions/ApriCondizione.h"
#include "gui/conditions/editors/CondRitardiVari.h"
#include "gui/conditions/editors/CondizAmbata.h"
#include "gui/conditions/editors/CondizAmbo.h"
#include "gui/conditions/editors/CondizioneDue.h"
#include "gui/conditions/editors/Condizioni4.h"
#include "gui/conditions/editors/DiffTraSomme.h"

namespace zef {

namespace {

// Each opening is a fresh window, released when it closes.
template <typename Finestra>
void Registra(const char* nome) {
  RegistraEditore(nome, [](Stato& s, QWidget* parent) {
    Finestra f(s, parent);
    f.exec();
  });
}

}  // namespace

void RegistraEditoriSommeRitardi() {
  Registra<CondizioneDue>("CondizioneDue");
  Registra<DiffTraSomme>("DiffTraSomme");
  Registra<Condizioni4>("Condizioni4");
  Registra<CondizAmbata>("CondizAmbata");
  Registra<CondizAmbo>("CondizAmbo");
  Registra<CondRitardiVari>("CondRitardiVari");
}

}  // namespace zef
