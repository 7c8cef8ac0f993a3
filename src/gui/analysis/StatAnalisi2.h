#pragma once
// "Analisi sulle Combinazioni  2:": the combinations of a class (ambata .. cinquina) that hold the
// lead number picked on a board, with outs, frequency, delay, longest delay and cycle, sortable by
// any column; the large classes show their progress and can be stopped or started again with
// another number. Its frame "Salva in formato Testo:" writes every combination of a class to a text
// file, lead number by lead number. Not modal, one instance, released when it closes.
#include <QDialog>
#include <array>
#include <functional>
#include <vector>

#include "core/analysis/AnalisiCombinazioni.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabBar;
class QTableWidget;

namespace zef {

struct Stato;
class FinestraPrincipale;
class ImmagineHelp;
class ScritturaSicura;

// The statistics menu's "Analisi sulle Combinazioni 2": opens the window or brings it to the front.
void ApriStatAnalisi2(FinestraPrincipale& principale);

namespace gui {

class Quadrante;

class StatAnalisi2 : public QDialog {
  Q_OBJECT
 public:
  explicit StatAnalisi2(Stato& stato, QWidget* parent = nullptr);
  ~StatAnalisi2() override;

  // The archive search settings, modal; the text file of the export (empty: cancelled); the
  // hook each progress point calls after its yield. Tests replace them.
  static std::function<void(Stato&, QWidget*)> MostraRicerca;
  static std::function<QString(Stato&, QWidget*)> ScegliFileTesto;
  static std::function<void(StatAnalisi2&)> DopoCessione;

  // The board: a click (only a number 1..48 starts a run) or a character key (any cell does).
  void MSFQuadrante_Click();
  void MSFQuadrante_KeyPress();
  void TabStrip1_Click(int indice);
  void AggElim_Click(int indice);
  void Com_Click();
  void CalcSviluppo_Click();
  void CommSalvaTXT_Click();

  int CapoGioco() const { return capoGioco_; }
  bool InCorso() const { return AnalisiInCorso == 1; }

  QTabBar* TabStrip1 = nullptr;
  QTableWidget* MSFLStatistiche = nullptr;
  std::array<QPushButton*, 6> AggElim{};
  QPushButton* ComAttesa = nullptr;
  QGroupBox* Frame1 = nullptr;
  Quadrante* MSFQuadrante = nullptr;
  QLabel* LabelCalcolo = nullptr;
  QLabel* PictCalcolo = nullptr;
  QLabel* Label1 = nullptr;
  QGroupBox* Frame2 = nullptr;
  std::array<QRadioButton*, 5> Option1{};  // 1..4
  std::array<QRadioButton*, 2> Option2{};
  QLabel* Label3 = nullptr;
  QPushButton* CommSalvaTXT = nullptr;
  QPushButton* Com = nullptr;
  QPushButton* CalcSviluppo = nullptr;
  QPushButton* commComputer = nullptr;
  ImmagineHelp* ImageHelp = nullptr;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void SelezionaCapoGioco();
  void AvviaAnalisi();
  void AnalisiAmbate();
  void AnalisiCapoGioco();
  void SalvaTuttiCapoGioco(ScritturaSicura& file);
  bool PassoAvanzamento(int valore, bool cedi);
  void AggiungiRighe();
  void ScriviRiga(int r, const RigaCombinazione& riga);
  void Ordina(int colonna, bool discendente);
  void InizioCorsa();
  void FineCorsa();
  void ChiudiSeRichiesto();
  struct ExportFinito;

  Stato& stato_;
  int capoGioco_ = 0;
  int SorteCorrente = 1;
  int AnalisiInCorso = 0;
  std::array<std::uint8_t, 6> VersiOrdinamento{};
  int ColonnaOrdinata = 0;
  int SoloUscite = 0;
  std::int64_t RigheSalvate = 0;
  int PassaggiSalvataggio = 1;
  bool chiusuraRichiesta_ = false;
  std::vector<RigaCombinazione> inAttesa_;  // rows computed, not yet in the grid
};

}  // namespace gui
}  // namespace zef
