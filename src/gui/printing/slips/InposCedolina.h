#pragma once
// "Anteprima Cedolina:": the paper receipt of the system handed over in "giocate/cedolina.txt",
// laid out in the window's own controls, decorated (colours, advert lines, a picture with a
// personal text) and printed as a snapshot of the window through the command recorder.
#include <QDialog>
#include <array>

#include "core/printing/DecoroCedolina.h"
#include "core/printing/SistemaDaStampare.h"
#include "gui/printing/slips/ImmaginiCedolina.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace zef {
struct Stato;
}

namespace zef::gui {

class InposCedolina : public QDialog {
  Q_OBJECT
 public:
  // Direct: the receipt goes straight to the printer while the window loads, and the window
  // closes without being shown (Diretta() tells the caller not to show it).
  // The receipt names the system handed over (and counts its shares); none: the current one.
  InposCedolina(Stato& stato, bool diretta, QWidget* parent = nullptr,
                const std::optional<SistemaDaStampare>& sistema = std::nullopt);
  bool Diretta() const { return diretta_; }
  // Direct: whether the receipt reached the printer.
  bool Stampata() const { return stampata_; }

  // The receipt.
  QFrame* FramSchedinaX = nullptr;
  QGroupBox* Frame1X = nullptr;
  std::array<QLabel*, 50> LabSqadraProX{};
  std::array<QLabel*, 10> LabCondizX{};
  QLabel *LabCondCostoX = nullptr, *LabQSanaX = nullptr, *LabQuotX = nullptr, *LabQuota1X = nullptr,
         *LabQuota2X = nullptr, *LabCostoX = nullptr, *LabOstrana = nullptr,
         *LabConvalida = nullptr, *Label1 = nullptr, *ImagCheVoglio = nullptr;
  QFrame *Frame4X = nullptr, *Line1X = nullptr;
  std::array<QLabel*, 2> Image1{};
  std::array<QLineEdit*, 3> TextPublicita{};
  QLineEdit* TexScritta = nullptr;
  // Around it.
  QGroupBox *Frame1 = nullptr, *Frame3 = nullptr;
  std::array<QRadioButton*, 12> OptColora{};
  std::array<QRadioButton*, 2> OptionDis{};
  QTableWidget* MSFlexColore = nullptr;
  std::array<QPushButton*, 4> ComChiudi{};
  QPushButton* StampaSinglSistemi = nullptr;
  QComboBox* CombFoto = nullptr;
  QListWidget* List3 = nullptr;

 public slots:
  void ComChiudi_Click(int indice);
  void StampaCedolina();
  void ApplicaColore();
  void CambiaCategoria();
  void CombFoto_Click(int indice);

 protected:
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  void Costruisci();
  // The system's data from its file; false, with the read notice, when the disk would not give it.
  bool LeggiDati();
  void DisponiNumeri();
  int SottoTitoloNumeri() const;
  void ScriviTesti();
  void ScegliImmagine();
  void NuovaImmagineCasuale();
  void ApplicaColori();
  void LeggiColori();
  void SalvaImpostaCartella();
  void SalvaImpostaCedola();
  void MostraComandi(bool visibili);

  Stato& stato_;
  bool diretta_;
  std::string nomeSistema_;
  std::int32_t quote_;
  bool stampata_ = false;
  DatiCedolina dati_;
  bool datiLetti_ = true;
  ImmaginiCedolina* immagini_ = nullptr;
  bool CaricamentoInCorso = false;
  std::int32_t ElementoColore = 0;
  // The colour of every line of the colours file, blue-green-red.
  std::array<std::uint32_t, 13> colori_{};
};

}  // namespace zef::gui
