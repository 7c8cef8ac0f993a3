#pragma once
// "Ridotti Automatici:": the retailer's window that draws many small systems ("sistemini") from a
// forecast of the numbers 1..90, one built-in reduced system each, and lays them out as columns.
#include <QDialog>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/development/RidottiAutomatici.h"
#include "core/development/RidottiImmediati.h"
#include "core/development/StampaSistemini.h"
#include "gui/reduced/TabelloneNumeri.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTableWidget;
class QVBoxLayout;

namespace zef {
class FinestraPrincipale;
}

namespace zef::gui {

struct PannelliCasuali;
class frm_PrinterPreview;

class gestRidotti2 : public QDialog {
  Q_OBJECT
 public:
  explicit gestRidotti2(FinestraPrincipale& principale);
  ~gestRidotti2() override;

  void Command1_Click(int indice);
  void OptRid_Click(int filtro);
  // A request change on a list row: +1 or -1, as the keys and mouse buttons give it.
  void CambiaRichiesta(int riga, int passo);
  // A board edit: 0 toggle fixed, 1 in play, 2 fixed, 3 out, 5 toggle in play.
  void ImpostaNumeroQuadrante(int numero, SceltaNumero modo);
  void CalcSviluppo_Click(int indice);
  // "Pronostico Casuale:": 0 a new random board, 1 one number more, 2 one number less.
  void commComputer_Click(int indice);
  // "Inserisci" of "Pronostico Statistico:": the three frequency bands of the draws in play.
  void CommPron_Click();

  int RigheElenco() const { return static_cast<int>(elenco_.size()); }
  const NumeriAutomatici& NumeriFinestra() const { return numeri_; }
  // The recorded document: slips per sistemino, and its preview window (null before a run).
  const std::vector<std::int32_t>& SchedinePerSistemino() const { return schedine_; }
  frm_PrinterPreview* Anteprima() const { return anteprima_.get(); }
  const SchedineSistemini& ImpostazioniStampa() const { return imp_; }
  void OpCedola_Click(int indice);
  // "5 Colonne": writes the print settings and reads the calibration back.
  void OpVert_Click();
  // "Gioca SuperStar": the extra-number game on the slips, their prices and the receipts.
  void CheckItaEst_Click(bool spuntata);
  void ComSuperStar_Click();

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
  // Printing: receipt mode, printer, subscription, reprint range, progress with its stop.
  std::array<QRadioButton*, 3> OpCedola{};
  QComboBox* Combo1 = nullptr;
  QComboBox* Combos = nullptr;
  QPushButton* ComPropieta = nullptr;
  QCheckBox* OpVert = nullptr;
  QCheckBox* CheckItaEst = nullptr;
  QPushButton* ComSuperStar = nullptr;
  std::array<QScrollBar*, 7> HScrollOrizz{};  // 5 "Stampa dal  N°", 6 "al N°"
  std::array<QLabel*, 7> Textboxx{};
  QGroupBox* FrameStampa = nullptr;  // progress, with "Annulla Stampa "
  std::array<QLabel*, 2> TextSched{};
  QPushButton* PulsanteGiu = nullptr;
  QGroupBox* Frame0 = nullptr;  // "Pronostico Casuale:"
  QGroupBox* Frame2 = nullptr;  // "Pronostico Statistico:"

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void ElencaRidottiAutomatici();
  void AggiornaRichiestaRiga(int riga);
  void MostraTotali();
  void MostraCosti();
  void CambioSuperStar();
  void MostraNumeriFinestra();
  void ApplicaStato(const StatoGenerazione& g, bool ultimo);
  StatoGenerazione StatoAttuale() const;
  void AzzeraRichieste();
  bool GeneraEVisualizza();
  void SalvaSistemini();
  int TotaleRichieste() const;

  int Fisse() const;
  void CostruisciStampa(QVBoxLayout* destra);
  void CaricaTaraturaFinestra();
  void SalvaTaraturaFinestra();
  void ElencaStampanti();
  void Blocca(bool bloccata);
  // Records the document of the generated sistemini; false when stopped or not recorded.
  bool RegistraDocumento();
  bool GeneraERegistra();
  void AzzeraDocumento();
  bool StampaPagine(const std::vector<std::int32_t>& pagine);
  void StampaSchedineSistemini();
  void StampaCedoline(bool soloImposta);
  void RistampaSchedine();
  void Taratura();
  void SceltaSistemino(int indice);

  FinestraPrincipale& p_;
  Stato& s_;
  std::unique_ptr<PannelliCasuali> casuali_;
  std::vector<VoceRidottoImmediato> catalogo_;  // by entry number: index = entry - 1 not assumed
  std::vector<int> elenco_;                     // catalogue index per list row
  std::vector<std::int32_t> perRidotto_, perRiga_;
  NumeriAutomatici numeri_{};
  std::vector<Sistemino> sistemini_;
  std::vector<SisteminoSviluppato> sviluppati_;
  std::vector<std::int32_t> schedine_;
  std::unique_ptr<frm_PrinterPreview> anteprima_;
  SchedineSistemini imp_;
  bool stampaInterrotta_ = false;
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
void ApriRidottiAutomatici(FinestraPrincipale& principale);

}  // namespace zef::gui
