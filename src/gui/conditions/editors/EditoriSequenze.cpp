#include "gui/conditions/editors/EditoriSequenze.h"

#include "gui/conditions/ApriCondizione.h"
#include "gui/conditions/editors/CondizSequenze.h"
#include "gui/conditions/editors/EditorSchemi.h"
#include "gui/conditions/editors/Sequele1.h"

namespace zef {

void RegistraEditoriSequenze() {
  RegistraEditore("Sequele1", [](Stato& s, QWidget* parent) { ApriSequele1(s, parent); });
  RegistraEditore("CondizSequenze",
                  [](Stato& s, QWidget* parent) { ApriCondizSequenze(s, parent); });
  RegistraEditore("CondizTre", [](Stato& s, QWidget* parent) {
    CondizTre w(s, parent);
    w.exec();
  });
  RegistraEditore("SequeleDue", [](Stato& s, QWidget* parent) {
    SequeleDue w(s, parent);
    w.exec();
  });
}

}  // namespace zef
