#pragma once
// "Stampa tabulato:": the columns of the current system as a listing, or the prospectus sheet,
// first into the tabulation preview or straight to the printer in copies. Opened for a column
// listing alone it previews it by itself and closes.
#include <QDialog>
#include <array>
#include <memory>

#include "core/printing/Tabulato.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace zef {
struct Stato;
}

namespace zef::gui {

class Frm_P2;

class StampaTab : public QDialog {
  Q_OBJECT
 public:
  explicit StampaTab(Stato& stato, QWidget* parent = nullptr,
                     ModoTabulato modo = ModoTabulato::Prospetto);
  ~StampaTab() override;

  StatoTabulato& Tab() { return t_; }
  void ImpostaModo(ModoTabulato m) { modo_ = m; }
  Frm_P2* Anteprima() const { return anteprima_.get(); }
  // One of its previews printed the whole listing.
  bool Stampato() const { return stampato_; }
  // Called instead of the modal preview (tests); by default the preview window is shown modally.
  std::function<void(Frm_P2&)> MostraAnteprima;

  QGroupBox* FrameSSS = nullptr;
  QComboBox* Combo1 = nullptr;
  QPushButton* ComPropieta = nullptr;
  QGroupBox* FrameSS = nullptr;
  std::array<QCheckBox*, 6> ChStampa{};
  QCheckBox* ChStampaSelez = nullptr;
  QLineEdit* TextCopie = nullptr;
  QScrollBar* HScroll1 = nullptr;
  QGroupBox* Frame2 = nullptr;
  std::array<QRadioButton*, 3> OptionCarattere{};
  std::array<QPushButton*, 3> PulsanteGiu{};
  QPushButton* AnteprimaStampa = nullptr;
  QGroupBox* FrameS = nullptr;
  std::array<QLineEdit*, 2> TextSched{};

 public slots:
  void ChStampa_Click(int indice);
  void ChStampaSelez_Click();
  void Combo1_Click();
  void OptionCarattere_Click(int indice);
  void TextCopie_Change();
  void HScroll1_Change();
  void PulsanteGiu_Click(int indice);
  void AnteprimaStampa_Click();

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  void Form_Load();
  void ElencaStampanti();
  bool PuoChiudere();

  Stato& stato_;
  StatoTabulato t_;
  ModoTabulato modo_;
  std::unique_ptr<Frm_P2> anteprima_;
  bool stampato_ = false;
  bool attivato_ = false;
  bool inCorso_ = false;
};

}  // namespace zef::gui
