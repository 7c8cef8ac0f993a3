#pragma once
// "Distribuzione vincite:": how the system shown (handed over, or the current one) pays when 1 to
// 6 of the played numbers are drawn, in one grid of six blocks, with progress and stop, the last
// complete result kept for the next opening, a text or spreadsheet report and a printout.
#include <QDialog>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "core/analysis/RapportoDistribuzione.h"
#include "core/printing/SistemaDaStampare.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace zef {

struct Stato;
class FinestraPrincipale;
class ImmagineHelp;

// Opens the window modally over the main window (menu and toolbar "Distribuzione vincite", F4),
// on the system handed over or else on the current one.
void ApriComfronto2(FinestraPrincipale& principale,
                    const std::optional<SistemaDaStampare>& sistema = std::nullopt);

namespace gui {

class frm_PrinterPreview;

class Comfronto2 : public QDialog {
  Q_OBJECT
 public:
  // The columns in memory, under the name and forecast of the system handed over or else of the
  // current one.
  explicit Comfronto2(Stato& stato, QWidget* parent = nullptr,
                      std::optional<SistemaDaStampare> sistema = std::nullopt);
  // The system shown: the one handed over, or else the current one.
  SistemaDaStampare Sistema() const { return DaStampare(stato_, sistema_); }
  ~Comfronto2() override;

  // The file of the text report (empty: cancelled). Tests replace it.
  static std::function<QString(Stato&, QWidget*)> ScegliFileTesto;
  // The file of the spreadsheet report (empty: cancelled). Tests replace it.
  static std::function<QString(Stato&, QWidget*)> ScegliFileExcel;
  // Shows the printout's preview; by default modally. Tests replace it.
  static std::function<void(frm_PrinterPreview&)> MostraAnteprima;
  // The last complete distribution, for the next opening while the system stays the same.
  static DistribuzioneTenuta TabellaDistribuzione;

  // Buttons 0 "Exporta in Excel", 1 "  Avvia Calcolo  ", 2 " Salva in TXT ",
  // 3 "Anteprima di Stampa", 5 " Chiudi ".
  void ComandiF_Click(int indice);
  // The rows below the headings, as the grid shows them.
  const std::vector<RigaDistribuzioneVincite>& Righe() const { return righe_; }
  bool InCorso() const { return DistribuzioneInCorso == 1; }
  int AvvioAutomaticoFatto = 0;

  QGroupBox* Frame2 = nullptr;
  QTableWidget* MSFlexGrid2 = nullptr;
  QGroupBox* Frame1 = nullptr;
  QProgressBar* PictCalcolo = nullptr;
  QLabel* Label1 = nullptr;
  QCheckBox* Check1 = nullptr;
  std::array<QPushButton*, 6> ComandiF{};  // no 4
  ImmagineHelp* ImageHelp = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 public slots:
  void reject() override;

 private:
  void Avvia();
  void MostraRighe();
  void EsportaTesto();
  void EsportaExcel();
  void ErroreScrittura(const QString& file, const std::string& errore);
  void Stampa();
  void Fine();
  Stato& stato_;
  const std::optional<SistemaDaStampare> sistema_;
  std::vector<RigaDistribuzioneVincite> righe_;
  int DistribuzioneInCorso = 0;
  bool avviata_ = false;
};

}  // namespace gui
}  // namespace zef
