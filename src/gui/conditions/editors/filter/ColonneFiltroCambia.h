#pragma once
// "Sostituzione di Segni:": the run of filter columns (all of them by default), the number to
// look for ("Ricerca:") and the one to put in its place ("Sostituisci con:").
#include "gui/conditions/editors/filter/IntervalloColonne.h"

class QLineEdit;

namespace zef {

class ColonneFiltroCambia : public IntervalloColonne {
  Q_OBJECT
 public:
  ColonneFiltroCambia(Stato& s, int conteggio, QWidget* parent = nullptr);

  int Cerca() const;
  int Metti() const;

  QLineEdit* TexPicche = nullptr;
  QLineEdit* TexPiccheDue = nullptr;
};

}  // namespace zef
