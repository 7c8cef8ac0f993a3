#pragma once
// "Giochiamo sui ritardi:": the most delayed numbers after any of the newest 12,000 draws of the
// archive, how many of them the next draw brought, the tally of that play over a range of draws,
// and the copy of the numbers to play into the forecast or the last filter column.
#include <QDialog>
#include <array>
#include <functional>
#include <vector>

#include "core/archive/StatisticheArchivio.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTableWidget;

namespace zef {

struct Stato;

namespace gui {

class StatRitardatari : public QDialog {
  Q_OBJECT
 public:
  explicit StatRitardatari(Stato& s, QWidget* parent = nullptr);

  // Opens the filter-column window after a copy; tests stand in for it.
  static std::function<void(Stato&, QWidget*)> ApriColonneFiltro;

  QTableWidget* MSFlRuota = nullptr;   // to play: delays, numbers
  QTableWidget* MSFlRuota1 = nullptr;  // after the draw before
  QTableWidget* MSFlexGrid6 = nullptr;
  QTableWidget* MSFlexGrid5 = nullptr;
  QTableWidget* MSFlexGrid3 = nullptr;  // win class of the chosen draw
  QTableWidget* MSFlexGrid4 = nullptr;  // the draw before
  QTableWidget* MSFlexGrid1 = nullptr;  // win tally of the range
  QTableWidget* MSFConcorsi = nullptr;  // the chosen draw
  QComboBox* Combo1 = nullptr;
  QScrollBar* VScroll1 = nullptr;
  std::array<QScrollBar*, 2> Scrol1{};
  std::array<QLineEdit*, 2> TextColUsc{};
  std::array<QPushButton*, 2> Command2{};
  QPushButton* Cancella = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label33 = nullptr;

  int ConcorsiCaricati() const { return static_cast<int>(estrazioni_.size()); }
  int ConcorsoScelto = 0;
  int QuantiRitardatari = 5;

  void Combo1_Click();
  void VScroll1_Change();
  void Scrol1_Change(int indice);
  void TextColUsc_Change(int indice);
  void Command2_Click(int indice);
  void CalcolaRitardatari();
  void CalcolaVinciteIntervallo();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  void MostraConcorsoScelto();
  void ImpostaGriglieRitardi();
  std::vector<int> DaGiocare() const;
  Stato& s_;
  std::vector<Estrazione> estrazioni_;
  bool caricamento_ = true;
};

}  // namespace gui
}  // namespace zef
