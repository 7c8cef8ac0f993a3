#pragma once
// "Esporta sul Pronostico:": the numbers of a range of rows of a statistics grid, in the grid's
// current order, become played numbers of the forecast, added to it or in its place.
#include <QDialog>
#include <array>
#include <functional>
#include <vector>

#include "core/printing/RapportiStatistiche.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace zef {

struct Stato;

namespace gui {

class StatEsportaPronostico : public QDialog {
  Q_OBJECT
 public:
  // numeri: the number of each grid row, top to bottom.
  StatEsportaPronostico(Stato& s, std::vector<int> numeri, QWidget* parent = nullptr);

  QGroupBox* Frame1 = nullptr;
  std::array<QLabel*, 2> LabPiu{};         // "Riga iniziale:", "Riga finale:"
  std::array<QComboBox*, 2> Combo1{};      // first and last row
  QCheckBox* Check1 = nullptr;             // "Aggiungi ai numeri già presenti"
  std::array<QPushButton*, 2> ComandiF{};  // export, " Annulla "

  void Combo1_Click(int indice);
  void ComandiF_Click(int indice);
  void EsportaRighePronostico();

  // Tests answer the modal dialog here instead of a user.
  static std::function<void(StatEsportaPronostico&)> Risposta;

 private:
  Stato& s_;
  std::vector<int> numeri_;
};

// Shows the dialog modally over the grid g of a statistics window (row 0 the heads).
void MostraEsportaPronostico(Stato& s, QWidget* parent, const GrigliaTesti& g);

}  // namespace gui
}  // namespace zef
