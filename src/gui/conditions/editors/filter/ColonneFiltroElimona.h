#pragma once
// "Elimina Colonne:": the run of filter columns to delete.
#include "gui/conditions/editors/filter/IntervalloColonne.h"

namespace zef {

class ColonneFiltroElimona : public IntervalloColonne {
  Q_OBJECT
 public:
  ColonneFiltroElimona(Stato& s, int conteggio, QWidget* parent = nullptr);
};

}  // namespace zef
