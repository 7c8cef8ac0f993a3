#pragma once
// "Frequenza Numeri in Cicli:": how each number came out, or stayed out, over consecutive cycles
// of a chosen length, walked from the newest draw in play backwards.
#include "gui/statistics/FinestraStatistiche.h"

class QComboBox;

namespace zef {
class ImmagineHelp;
}

namespace zef::gui {

class StatAnalisi3 : public FinestraStatistiche {
  Q_OBJECT
 public:
  explicit StatAnalisi3(Stato& s, QWidget* parent = nullptr);
  QGroupBox* Frame1 = nullptr;  // "Imposta Ciclo:"
  QComboBox* Combo1 = nullptr;
  std::array<QPushButton*, 2> CommCalFre{};  // "Caldi", "Freddi"
  ImmagineHelp* ImageHelp = nullptr;
  int TipoNumeri = 0;  // 0 hot, 1 cold
  int LunghezzaCiclo = 8;

  void Combo1_Click();
  void CommCalFre_Click(int indice);

 protected:
  void Calcola() override;
  TitoloStatistiche Titolo() const override;
  void EsportaInPronostico() override;

 private:
  int richiesta_ = 8;  // the length chosen in the list
};

}  // namespace zef::gui
