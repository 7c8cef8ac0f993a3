#pragma once
// "Analisi ZefiroTall": the statistics of the bonus number ("ZefiroTall"), or of the extra number
// of the games that draw one ("ZefiroTall 2l").
#include "gui/statistics/FinestraStatistiche.h"

class QComboBox;

namespace zef::gui {

class StatAnalisi5 : public FinestraStatistiche {
  Q_OBJECT
 public:
  explicit StatAnalisi5(Stato& s, QWidget* parent = nullptr);
  QComboBox* Combos = nullptr;
  void Combos_Click();

 protected:
  void Calcola() override;
  void DopoRicerca() override;
  TitoloStatistiche Titolo() const override;
};

}  // namespace zef::gui
