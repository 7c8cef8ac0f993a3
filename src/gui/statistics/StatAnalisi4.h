#pragma once
// "Frequenza dei 48 Numeri:": for every number, its outs, frequency, delay, longest delay and
// cycle in the draws in play.
#include "core/archive/StatisticheArchivio.h"
#include "gui/statistics/FinestraStatistiche.h"

namespace zef::gui {

class StatAnalisi4 : public FinestraStatistiche {
  Q_OBJECT
 public:
  explicit StatAnalisi4(Stato& s, QWidget* parent = nullptr);

 protected:
  void Calcola() override;
  TitoloStatistiche Titolo() const override { return {RapportoStatistiche::Numeri}; }
  void EsportaInPronostico() override;
};

// The grid rows of the measures: the item's text, then the five measures.
std::vector<std::vector<std::string>> RigheMisure(const std::vector<std::string>& elementi,
                                                  const std::vector<MisureStatistiche>& misure);

}  // namespace zef::gui
