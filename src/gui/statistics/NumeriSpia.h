#pragma once
// " I primi 10 numeri Spia:": for every number, the ten numbers that most often (or least often)
// come out in the ticked draws after the draws that hold it.
#include <QDialog>
#include <array>
#include <functional>

#include "core/archive/StatisticheArchivio.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace zef {

struct Stato;

namespace gui {

class NumeriSpia : public QDialog {
  Q_OBJECT
 public:
  explicit NumeriSpia(Stato& s, QWidget* parent = nullptr);

  // Tests stand in for the search settings window.
  static std::function<void(Stato&, QWidget*)> Ricerca;

  QGroupBox* Frame2 = nullptr;
  std::array<QCheckBox*, 7> CheckQaleEstr{};  // 1..6
  QGroupBox* Frame1 = nullptr;
  QRadioButton* OptionPiu = nullptr;
  QRadioButton* Option2Meno = nullptr;
  QLabel* Label1 = nullptr;  // "Concorsi in Gioco:" and the count
  QLabel* Label2 = nullptr;  // " Dal  " and the first date
  QLabel* Label3 = nullptr;  // " al  " and the last date
  QLabel* Label4 = nullptr;  // the colours' legend
  QPushButton* Com = nullptr;
  QLabel* ComAttesa = nullptr;
  QPushButton* Cancella = nullptr;
  QTableWidget* MSFlexNP = nullptr;

  void Com_Click();
  void CaricaEstrazioniSpia();
  void CalcolaNumeriSpia();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  Stato& s_;
  EstrazioniSpia estrazioni_;
};

}  // namespace gui
}  // namespace zef
