#pragma once
// "Analisi degli Ambi" and "Analisi dei Terni": the statistics of every pair, of the pairs of one
// number, or of the triples of one number, in the draws in play.
#include "gui/statistics/FinestraStatistiche.h"

class QComboBox;

namespace zef::gui {

class StatAmbi : public FinestraStatistiche {
  Q_OBJECT
 public:
  explicit StatAmbi(Stato& s, QWidget* parent = nullptr);
  QGroupBox* Frame1 = nullptr;  // "Imposta Segno"
  QComboBox* Combo1 = nullptr;
  // 0 for "Tutti".
  int NumeroScelto = 0;
  void Combo1_Click();

 protected:
  StatAmbi(Stato& s, QWidget* parent, bool terni);
  void Calcola() override;
  TitoloStatistiche Titolo() const override;

 private:
  bool terni_;
};

class StataaTerni : public StatAmbi {
  Q_OBJECT
 public:
  explicit StataaTerni(Stato& s, QWidget* parent = nullptr) : StatAmbi(s, parent, true) {}
};

}  // namespace zef::gui
