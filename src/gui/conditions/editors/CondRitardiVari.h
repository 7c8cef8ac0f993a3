#pragma once
// The window "Ritardi Vari": six per-number statistics of the archive summed over a column
// (condition 78), each row judged by ranges with two decimals; its statistics show the six sums
// of every draw in play.
#include "gui/conditions/editors/CorniceIntervalli.h"

namespace zef {

class CondRitardiVari : public CorniceIntervalli {
  Q_OBJECT
 public:
  explicit CondRitardiVari(Stato& s, QWidget* parent = nullptr);

 protected:
  void CalcolaStatistiche() override;

 private:
  void Ordina(int colonna);

  QTableWidget* MSFlexGrid3_ = nullptr;
  int ordine_ = 0;  // last sort: 4 descending, 3 ascending
};

}  // namespace zef
