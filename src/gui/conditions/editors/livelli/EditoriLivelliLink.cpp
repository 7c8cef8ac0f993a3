#include "gui/conditions/editors/livelli/EditoriLivelliLink.h"

#include "core/state/Stato.h"
#include "gui/conditions/ApriCondizione.h"
#include "gui/conditions/editors/livelli/InsCondizione.h"
#include "gui/conditions/editors/livelli/Links.h"
#include "gui/conditions/editors/livelli/Livellazione.h"

namespace zef {

void RegistraEditoriLivelliLink() {
  // Each opening is a fresh window, released when it closes.
  RegistraEditoreConEsito("livellazione", [](Stato& s, QWidget* parent) {
    {
      Livellazione f(s, parent);
      f.exec();
    }
    return EsitoFinestra::LivelliChiusi;
  });
  RegistraEditore("Links", [](Stato& s, QWidget* parent) {
    Links f(s, TipoGruppo::Link, parent);
    f.exec();
  });
  RegistraEditore("LinksPunti", [](Stato& s, QWidget* parent) {
    Links f(s, TipoGruppo::Punti, parent);
    f.exec();
  });
  RegistraEditore("InsCondizione", [](Stato& s, QWidget* parent) {
    InsCondizione f(s, parent);
    if (f.Apribile()) f.exec();
  });
}

}  // namespace zef
