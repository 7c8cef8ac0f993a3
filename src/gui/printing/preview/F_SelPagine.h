#pragma once
// "Seleziona pagine da stampare:": prints a range of the recorded pages, or the pages ticked in a
// list, as one job on the current printer. It stays open after printing.
#include <QDialog>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace zef::gui {

class StampanteComandi;

class F_SelPagine : public QDialog {
  Q_OBJECT
 public:
  F_SelPagine(StampanteComandi& cEasy, QWidget* parent = nullptr);

  void Init(std::int32_t offX, std::int32_t offY);
  void LoadLstPagine();
  void VisualizzaFrameSelez();
  bool VerificaCoerenza();
  void StampaRange();
  void StampaConNumeri();
  // The pages the last print sent, in order (what the job holds).
  const std::vector<std::int32_t>& UltimaStampa() const { return ultima_; }

  QComboBox* Combo1 = nullptr;
  QGroupBox* Frame1 = nullptr;
  std::array<QRadioButton*, 2> Option1{};
  std::array<QGroupBox*, 2> Frame2{};
  std::array<QLineEdit*, 2> Text1{};
  QListWidget* List1 = nullptr;
  QLabel* LabNumSel = nullptr;
  std::array<QPushButton*, 2> Command1{};

 public slots:
  void Command1_Click(int indice);
  void List1_Click();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Stampa(const std::vector<std::int32_t>& pagine);

  StampanteComandi& cEasy_;
  std::int32_t nOffX_ = 0, nOffY_ = 0;
  bool occupata_ = false;
  std::vector<std::int32_t> ultima_;
};

}  // namespace zef::gui
