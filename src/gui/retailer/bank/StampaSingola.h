#pragma once
// "Generazione Schedine e Sistemi da Banco:": the retailer's counter systems. Generates batches of
// single slips and integral, reduced and orthogonal systems from a forecast of its own, lists and
// prints them, registers the printed ones for the draw, and checks a draw's register (spoglio).
// Each opening is a fresh window.
#include <QDialog>
#include <array>
#include <memory>
#include <vector>

#include "core/base/Casuale.h"
#include "core/printing/SistemaDaStampare.h"
#include "core/retailer/bank/ImpaginaBanco.h"
#include "core/retailer/bank/PronosticoBanco.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSlider;
class QTabBar;
class QTableWidget;

namespace zef {
class FinestraPrincipale;
struct Stato;
}  // namespace zef

namespace zef::gui {

struct RegoleTabellone;

class frm_PrinterPreview;
struct PannelliCasuali;

class StampaSingola : public QDialog {
  Q_OBJECT
 public:
  explicit StampaSingola(Stato& stato, QWidget* parent = nullptr);
  ~StampaSingola() override;

  // --- generation page ---
  void TabStrip1_Click(int indice);
  void StampaGenera_Click();
  void ComRitorna_Click();
  void CommSpoEsci_Click(int indice);
  void commComputer_Click(int indice);
  void CommPron_Click();
  void AggiornaCellaPronostico(int numero, AzioneQuadrante a);
  // --- list page ---
  void MSFGestioneS_Click(int riga);
  void StampaAnteprima_Click();
  void StampaSistemi_Click();
  void StampaSinglSistemi_Click();
  void OpCedola_Click(int indice);
  void ImpostaDisegno_Click();
  void PulsanteChiudiStampa_Click();
  void ComSalvaCoSistema_Click();
  void ComTabulato_Click();
  void CommAzzeraNomi_Click();
  void ComProno_Click();
  void Combo1_Click();
  // --- spoglio panel ---
  void MSFlexConcorso_Click(int riga);
  void SpoglioVai_Click();
  void SegnaEstratto(int numero, AzioneEstratto a);

  const PronosticoBanco& Pronostico() const { return pronostico_; }
  frm_PrinterPreview* Anteprima() const { return anteprima_.get(); }

 protected:
  void closeEvent(QCloseEvent* e) override;
  void reject() override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void CostruisciGenerazione();
  void CostruisciElenco();
  void CostruisciSpoglio();
  void ImpostaGriglieBanco();
  // The register as wide as its columns, so that none hides behind a scroll bar.
  void RegistroIntero();
  void MostraPronostico();
  void MostraPronosticoSistema(int riga);
  void ColoraNumeriEstratti();
  void Accoppia(QScrollBar* basso, QScrollBar* alto, bool lasciatoBasso);
  void MostraPagina(int pagina);  // 1 generation, 2 list, 3 spoglio
  LimitiBanco Limiti() const;
  // Prints the pages of row r that the print range and option call for, with the paper receipt
  // of a whole system under "Cedolina Carta" (chiediCarta: ask for its paper first when one
  // printer prints both). Only a whole system that printed is registered. False when the print
  // failed or was refused.
  bool StampaRiga(int riga, bool intero, bool chiediCarta = false);
  // "Cedolina Carta": the receipt of the hand-off file printed straight on the receipt printer.
  bool StampaCedolinaCarta();
  // The current system with the shares of the window's slider, for its receipt.
  SistemaDaStampare SistemaConLeQuote() const;
  bool ElencoVuoto();
  bool PuoChiudere();
  // The keys and clicks of the forecast and drawn-number boards.
  static RegoleTabellone RegoleBanco(bool fissaAvanza);
  // Sets a cell's text, making its item when missing.
  static void Cella(QTableWidget* g, int r, int c, const QString& t);

  Stato& s_;
  std::unique_ptr<PannelliCasuali> casuali_;
  PronosticoBanco pronostico_{};
  Casuale caso_;
  RunBanco run_;
  std::vector<RigaBanco> righe_;
  std::int32_t opzioneStampa_ = 0;
  std::int32_t stampaDa_ = 1, stampaA_ = 1;
  std::int32_t concorsoSpoglio_ = 0;
  int pannelloRitorno_ = 1;
  bool spoglioInCorso_ = false;
  SchedineBanco schedine_;
  std::unique_ptr<frm_PrinterPreview> anteprima_;

 public:
  // Controls, by the names the window gives them.
  QWidget* Frame3 = nullptr;
  QWidget* Frame5 = nullptr;
  QGroupBox* FramSpoglio = nullptr;
  QTabBar* TabStrip1 = nullptr;
  QGroupBox* Frame4 = nullptr;
  QGroupBox* Frame2 = nullptr;
  QGroupBox* FrameSRidInt = nullptr;
  std::array<QRadioButton*, 3> OptRidotto{};
  std::array<QRadioButton*, 2> OptCosto{};
  std::array<QRadioButton*, 2> OptNumeri{};
  std::array<QGroupBox*, 19> FrameS{};
  QScrollBar* HScrQuoteS = nullptr;
  QLabel* Quotes = nullptr;
  QScrollBar* HScrNumSched = nullptr;
  QLabel* TexNumSched = nullptr;
  QScrollBar* HScrCostoFisso = nullptr;
  QLabel* TexCostoFisso = nullptr;
  std::array<QScrollBar*, 4> HScrollOrizz{};
  std::array<QLabel*, 2> Textboxx{};
  std::array<QLabel*, 2> Lab0{};
  QScrollBar* HScrRidotto = nullptr;
  QLabel* TextRidotto = nullptr;
  std::array<QScrollBar*, 2> HScrollOrizRid{};
  std::array<QLabel*, 2> TextboxRid{};
  QGroupBox* FrameCostoFisso = nullptr;
  QGroupBox* FrameCostoMinMax = nullptr;
  QGroupBox* FrameNumeri = nullptr;
  QGroupBox* FrameNumeriMinMax = nullptr;
  QGroupBox* FramPR = nullptr;
  QTableWidget* MSFlexGrid3 = nullptr;
  QTableWidget* MsCasuale = nullptr;
  QTableWidget* MSFSpoglio = nullptr;
  QTableWidget* MSFGestioneS = nullptr;
  QTableWidget* MSFlRisultato = nullptr;
  QTableWidget* MSFlexSpogRidotto = nullptr;
  QTableWidget* MSFlexConcorso = nullptr;
  QLineEdit* texNumComp = nullptr;
  std::array<QPushButton*, 3> commComputer{};
  std::array<QSlider*, 4> Slider1{};
  std::array<QLabel*, 4> LabelPro{};
  QPushButton* CommPron = nullptr;
  QPushButton* StampaGenera = nullptr;
  QPushButton* ComRitorna = nullptr;
  std::array<QPushButton*, 8> CommSpoEsci{};
  QPushButton* StampaAnteprima = nullptr;
  QPushButton* StampaSistemi = nullptr;
  QPushButton* StampaSinglSistemi = nullptr;
  QPushButton* ImpostaDisegno = nullptr;
  std::array<QRadioButton*, 3> OpCedola{};
  QPushButton* ComSalvaCoSistema = nullptr;
  QPushButton* ComTabulato = nullptr;
  QPushButton* CommAzzeraNomi = nullptr;
  QPushButton* ComProno = nullptr;
  QPushButton* PulsanteChiudiStampa = nullptr;
  QPushButton* StampaInterrotta = nullptr;
  std::array<QLabel*, 2> Lab{};
  std::array<QLabel*, 2> TextSched{};
  QComboBox* Combo1 = nullptr;
  QPushButton* ComPropieta = nullptr;
  QCheckBox* NumProgressivo = nullptr;
  QPushButton* SpoglioVai = nullptr;
  QLabel* Label3 = nullptr;
};

// The menu entry "Schedine da Banco": a fresh window, modal.
void ApriStampaSingola(FinestraPrincipale& principale);

}  // namespace zef::gui
