#include "gui/conditions/editors/EditoriCifreEFiltri.h"

#include "gui/conditions/ApriCondizione.h"
#include "gui/conditions/editors/ColonneFiltro.h"
#include "gui/conditions/editors/digits/ConDecPiuUniDiff.h"
#include "gui/conditions/editors/digits/CondizCifrePerCasella.h"
#include "gui/conditions/editors/digits/CondizUguVerticale.h"
#include "gui/conditions/editors/filter/ColonneFiltroUguali.h"

namespace zef {

namespace {
template <typename Finestra>
void Registra(const char* nome) {
  RegistraEditore(nome, [](Stato& s, QWidget* parent) {
    Finestra w(s, parent);
    w.exec();
  });
}
}  // namespace

void RegistraEditoriCifreEFiltri() {
  Registra<ColonneFiltro>("ColonneFiltro");
  RegistraDialoghiColonneFiltro();
  Registra<CondizCifrePerCasella>("CondizCifrePerCasella");
  Registra<ConDecPiuUniDiff>("ConDecPiuUniDiff");
  Registra<CondizUguVerticale>("CondizUguVerticale");
}

}  // namespace zef
