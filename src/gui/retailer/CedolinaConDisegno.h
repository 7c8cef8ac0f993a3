#pragma once
// "Ridotti a Piramide": a built-in reduced system played on the numbers marked on a 7 x 7 board,
// laid out on a paper slip as a free shape of number cells; saved in its own file, printed as a
// picture of the slip, and handed to the program's printing and analysis windows.
#include <QDialog>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/retailer/Piramide.h"

class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTableWidget;
class QToolBar;

namespace zef {
class FinestraPrincipale;
class ZadaRodez;
}  // namespace zef

namespace zef::gui {

class CedolinaConDisegno : public QDialog {
  Q_OBJECT
 public:
  explicit CedolinaConDisegno(FinestraPrincipale& principale);
  ~CedolinaConDisegno() override;

  // --- shape and board ---
  void LabNumeri_Click(int k);
  void ComSinDest_Click(int riga);
  void MsCasuale_Click(int riga, int colonna, int tasto);  // tasto 1 left, 2 right, 4 middle
  void MsCasuale_KeyPress(int carattere);
  void CombRid_Click();
  void commInserisci_Click();
  void CommAzzera_Click();
  // --- slip ---
  void OptColora_Click(int indice);
  void ApplicaColore(int riga, int colonna);
  void OptCornice_Click(int indice);
  void VScQuote_Change();
  void CambiaCategoria(int indice);
  // --- toolbar ---
  void Toolbar2_ButtonClick(const QString& chiave);

  const Piramide& Modello() const { return p_; }
  const std::string& NomePiramide() const { return NomePiramide_; }
  bool PronosticoModificato() const { return PronosticoModificato_; }
  bool SistemaCaricato() const { return SistemaCaricato_; }
  std::int32_t ColonnePiramide() const { return ColonnePiramide_; }
  QAction* Pulsante(const QString& chiave) const;

  QToolBar* Toolbar2 = nullptr;
  QWidget* Foglio = nullptr;  // the slip
  std::array<QLabel*, kCellePiramide + 1> LabNumeri{};
  std::array<QPushButton*, 10> ComSinDest{};  // 1..9
  QLabel* LabNT = nullptr;
  QPushButton* commInserisci = nullptr;
  QPushButton* CommAzzera = nullptr;
  QTableWidget* MsCasuale = nullptr;
  QComboBox* CombRid = nullptr;
  QGroupBox* Frame1 = nullptr;  // colours
  QGroupBox* Frame2 = nullptr;  // system selection
  std::array<QRadioButton*, 11> OptColora{};
  QTableWidget* MSFlexColore = nullptr;
  std::array<QRadioButton*, 2> OptCornice{};
  QComboBox* Combo1 = nullptr;
  QScrollBar* VScQuote = nullptr;
  QLabel* LabQuota1 = nullptr;
  QLabel* LabQuota2 = nullptr;
  QFrame* Line1 = nullptr;
  QLabel* LabelQ = nullptr;
  QLabel* LabQSana = nullptr;
  QLabel* LabCosto = nullptr;
  QLabel* LabMarbeca = nullptr;
  QLabel* Convalida = nullptr;
  std::array<QLabel*, 5> LabCondizIns{};
  QLineEdit* TexScritta = nullptr;
  std::array<QLineEdit*, 3> TextPublicita{};
  QListWidget* List3 = nullptr;
  QComboBox* CombFoto = nullptr;
  QLabel* ImagCheVoglio = nullptr;
  std::array<QLabel*, 2> Image1{};
  QPushButton* CommChiudi = nullptr;

  // Tests take the recorded slip instead of the preview.
  static std::function<void(ZadaRodez&)> MostraAnteprima;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void done(int r) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Chiudi();
  void CostruisciFoglio();
  void CostruisciPannelli();
  void MostraCelle();
  void MostraTabellone();
  // Applies the edit mode to a board cell and shows the result.
  void SegnaCella(int riga, int colonna, int modo);
  void ContaCellePiramide();
  void ElencaRidottiCompatibili();
  void AbilitaAnalisi(bool si);
  void AggiornaTitolo();
  void NuovaPiramide();
  void ApriPiramide();
  void SalvaPiramide();
  void SalvaColNome();
  bool CaricaSistema();
  void StampaCedolinaPiramide();
  void ColoraElementi();
  void MostraImmagine(int numero);
  void ElencaImmagini();
  void SalvaImpostaCartella();
  void Avviso(const std::string& titolo, const std::vector<std::string>& righe);

  FinestraPrincipale& principale_;
  Stato& s_;
  Piramide p_;
  std::string NomePiramide_;
  std::int32_t ColonnePiramide_ = 0;
  bool PronosticoModificato_ = false, SistemaCaricato_ = false;
  std::array<std::uint8_t, 91> PronosticoSalvato_{};
  std::int32_t FisseSalvate_ = 0;
  // The system in use at opening was saved unchanged; the pyramid's own replaced it.
  bool SistemaSalvato_ = false, SistemaSostituito_ = false;
  int ElementoColore_ = 0;
  int Cornice_ = 0;
  int TastoMouse_ = 1;
  bool chiuso_ = false, caricamento_ = false;
  std::vector<std::string> nomiRidotti_;
  std::vector<std::string> voci_;  // the list's items after "Seleziona Ridotto"
  ImpostaCartella immagini_;
  std::vector<QAction*> azioni_;
};

void ApriCedolinaConDisegno(FinestraPrincipale& principale);

}  // namespace zef::gui
