#include "gui/conditions/editors/filter/ColonneFiltroElimona.h"

namespace zef {

ColonneFiltroElimona::ColonneFiltroElimona(Stato& s, int conteggio, QWidget* parent)
    : IntervalloColonne(s, conteggio, QStringLiteral("Elimina Colonne:"),
                        QStringLiteral("Elimina dalla alla..."), parent) {
  setObjectName(QStringLiteral("ColonneFiltroElimona"));
}

}  // namespace zef
