#pragma once
// "Confronta colonne vincenti": conditions 46 (numbers drawn in the last N draws) and 47 (numbers
// next to one of them), with N, the range of draws of the statistics and the list of the compared
// winning columns.
#include "gui/conditions/editors/positions/EditoreRighe.h"

class QLabel;
class QScrollBar;
class QSpinBox;

namespace zef {

class CondizUguVerticale : public EditoreRighe {
  Q_OBJECT
 public:
  explicit CondizUguVerticale(Stato& s, QWidget* parent = nullptr);
  static DescrittoreRighe Descrittore();

  // "Vai": the list of the compared columns, then the statistics.
  void Vai();

 protected:
  void PrimaDelloSviluppo() override;
  void AllaConferma() override;

 private:
  void MostraColonneConfronto();
  // The range "Da:".."A:" after leaving one of its boxes: the other follows when they cross.
  void LasciaIntervallo(int indice);

  Stato& st_;
  int confronti_ = 3;  // ConfrontoStatistica
  QScrollBar* HScroll1_ = nullptr;
  QLabel* Label2_ = nullptr;
  std::array<QSpinBox*, 3> Scrol1_{};
  QGroupBox* Frame6_ = nullptr;
  QTableWidget* MSFlCVincenti_ = nullptr;
};

}  // namespace zef
