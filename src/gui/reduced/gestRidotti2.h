#pragma once
// "Ridotti Automatici:": the retailer's window that draws many small systems ("sistemini") from a
// forecast of the numbers 1..90, one built-in reduced system each, and lays them out as columns.
#include <QDialog>
#include <array>
#include <string>
#include <vector>

#include "core/development/RidottiAutomatici.h"
#include "core/development/RidottiImmediati.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace zef {
class KVZZefiranto;
}

namespace zef::gui {

class gestRidotti2 : public QDialog {
  Q_OBJECT
 public:
  explicit gestRidotti2(KVZZefiranto& principale);
  ~gestRidotti2() override;

  void Command1_Click(int indice);
  void OptRid_Click(int filtro);
  // A request change on a list row: +1 or -1, as the keys and mouse buttons give it.
  void CambiaRichiesta(int riga, int passo);
  // A board edit: 0 toggle fixed, 1 in play, 2 fixed, 3 out, 5 toggle in play.
  void ImpostaNumeroQuadrante(int numero, int modo);
  void CalcSviluppo_Click(int indice);

  int RigheElenco() const { return static_cast<int>(elenco_.size()); }
  const NumeriAutomatici& NumeriFinestra() const { return numeri_; }
  const std::vector<Sistemino>& SisteminiGenerati() const { return sistemini_; }
  const std::vector<SisteminoSviluppato>& Sviluppati() const { return sviluppati_; }

  QTableWidget* MSFGestioneS = nullptr;
  QTableWidget* MSFlexGrid3 = nullptr;
  QLabel* Labpron = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLineEdit* Text1 = nullptr;
  QLineEdit* Text2 = nullptr;
  QComboBox* CombNomiS = nullptr;
  std::array<QRadioButton*, 6> OptRid{};  // by filter: 0, 2, 3, 4, 5
  std::array<QPushButton*, 15> Command1{};
  std::array<QPushButton*, 2> CalcSviluppo{};

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void ElencaRidottiAutomatici();
  void AggiornaRichiestaRiga(int riga);
  void MostraTotali();
  void MostraNumeriFinestra();
  void ApplicaStato(const StatoGenerazione& g, bool ultimo);
  StatoGenerazione StatoAttuale() const;
  void AzzeraRichieste();
  void GeneraEVisualizza();
  void SalvaSistemini();
  int TotaleRichieste() const;

  KVZZefiranto& p_;
  Stato& s_;
  std::vector<VoceRidottoImmediato> catalogo_;  // by entry number: index = entry - 1 not assumed
  std::vector<int> elenco_;                     // catalogue index per list row
  std::vector<std::int32_t> perRidotto_, perRiga_;
  NumeriAutomatici numeri_{};
  std::vector<Sistemino> sistemini_;
  std::vector<SisteminoSviluppato> sviluppati_;
  int filtro_ = 0;
  int modoChiusura_ = 0;
  bool caricamento_ = false;
  Qt::MouseButton tasto_ = Qt::LeftButton;
  // What the window changes of the program and puts back at close.
  NumeriAutomatici statoIniziale_{};
  std::string nomeIniziale_;
  std::int32_t giocoExtraIniziale_ = 1;
};

// The menu entry "Ridotti Automatici": the window, modally.
void ApriRidottiAutomatici(KVZZefiranto& principale);

}  // namespace zef::gui
