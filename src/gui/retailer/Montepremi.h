#pragma once
// "Prospetto Montepremio:": the fourteen texts of the prize poster, kept in
// "garv/montepremi.txt" on "OK:", drawn on an A4 page and previewed.
#include <QDialog>
#include <array>
#include <functional>

class QLineEdit;
class QPushButton;

namespace zef {
struct Stato;
}

namespace zef::gui {

class frm_PrinterPreview;

class Montepremi : public QDialog {
  Q_OBJECT
 public:
  Montepremi(Stato& s, QWidget* parent = nullptr);

  void PulsanteGiu_Click(int indice);
  void StampaMontepremi();

  std::array<QLineEdit*, 4> Text1{};
  std::array<QLineEdit*, 6> TextT{};  // 1..5
  std::array<QLineEdit*, 6> TextQ{};  // 1..5
  std::array<QPushButton*, 3> PulsanteGiu{};

  // Tests look at the preview instead of waiting for it.
  static std::function<void(frm_PrinterPreview&)> MostraAnteprima;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  Stato& s_;
  bool SalvaAllaChiusura_ = false;
};

void ApriMontepremi(Stato& s, QWidget* parent);

}  // namespace zef::gui
