#pragma once
// "Stampa schedine:": prints the slips of the current system, one per page, on the calibrated
// printer, or previews them. Each opening is a fresh window.
#include <QDialog>
#include <array>
#include <memory>
#include <string>

#include "core/printing/MarcheSchedina.h"
#include "core/printing/SistemaDaStampare.h"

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

class frm_PrinterPreview;

// Whose system the slips are: a pyramid's prints slips only, never the paper receipt.
enum class OrigineSchedine { Sistema, Piramide };

class ImpostaStampa : public QDialog {
  Q_OBJECT
 public:
  // sistema: the system printed when it is another window's; none: the current one.
  explicit ImpostaStampa(Stato& stato, QWidget* parent = nullptr,
                         OrigineSchedine origine = OrigineSchedine::Sistema,
                         const std::optional<SistemaDaStampare>& sistema = std::nullopt);
  ~ImpostaStampa() override;

  // The window refused the system while loading (no columns, too many slips): do not show it.
  bool Rifiutata() const { return rifiutata_; }
  const StampaSchedine& Parametri() const { return p_; }
  // The slips went to the printer in a job that went through, from the window or its preview,
  // or its listing did from the listing's preview.
  bool Stampato() const { return stampato_; }

  std::array<QGroupBox*, 11> FrameS{};
  std::array<QLabel*, 7> LabelLettere{};
  std::array<QLineEdit*, 7> Textboxx{};
  std::array<QScrollBar*, 7> HScrollOrizz{};
  QCheckBox* OpVert = nullptr;
  QComboBox* Combo1 = nullptr;
  QPushButton* ComPropieta = nullptr;
  std::array<QPushButton*, 2> PulsStampa{};
  std::array<QLabel*, 3> Lab{};
  std::array<QLineEdit*, 2> TextSched{};
  std::array<QPushButton*, 5> PulsanteGiu{};
  QCheckBox* NumProgressivo = nullptr;
  std::array<QRadioButton*, 3> OpCedola{};
  QGroupBox* Frame1 = nullptr;
  QGroupBox* Frame2 = nullptr;
  QCheckBox* CheckItaEst = nullptr;
  QPushButton* ComSuperStar = nullptr;
  QComboBox* Combos = nullptr;
  QPushButton* ComStampaTab = nullptr;

  // The last run's preview window (its document), kept until the next run or the close.
  frm_PrinterPreview* Anteprima() const { return anteprima_.get(); }

 public slots:
  void PulsStampa_Click(int indice);
  void PulsanteGiu_Click(int indice);
  void OpCedola_Click(int indice);
  void Combos_Click();
  void Combo1_Click();
  void CheckItaEst_Click();
  void NumProgressivo_Click();
  void HScrollOrizz_Change(int indice);
  void HScrollOrizz_LostFocus(int indice);
  void Textboxx_Change(int indice);
  void Textboxx_LostFocus(int indice);

 protected:
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  void Form_Load(OrigineSchedine origine);
  bool PuoChiudere();
  void ElencaStampanti();
  void CaricaTaratura();
  void SalvaTaratura();
  void ContaSchedine();
  // stampante: the printer the document's window starts on.
  bool PreparaDocumento(const std::string& stampante);
  void StampaSchedineSistema();
  void AbilitaDurante(bool abilita);
  bool eventFilter(QObject* o, QEvent* e) override;

  Stato& stato_;
  StampaSchedine p_;
  std::uint8_t modoStampa_ = 0;
  bool rifiutata_ = false;
  bool stampato_ = false;
  std::unique_ptr<frm_PrinterPreview> anteprima_;
};

}  // namespace zef::gui
