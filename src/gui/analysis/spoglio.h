#pragma once
// The hit-check window "Spoglio:": the drawn column on a board, the current system or every saved
// system scored against it, as bars and as a grid of winning slips, and the archive's draws.
#include <QDialog>
#include <array>
#include <functional>
#include <optional>

#include "core/analysis/Spoglio.h"
#include "core/base/Casuale.h"
#include "core/conditions/analysis/diagnostics/column/DiagnosiColonna.h"
#include "core/printing/SistemaDaStampare.h"

class QCheckBox;
class QElapsedTimer;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QTableView;
class QTableWidget;

namespace zef {

struct Stato;
class FinestraPrincipale;
class GraficoSpoglio;
class FiltroSpoglio;
namespace gui {
class cPrinterPreview;
}
class ModelloVincite;
class ModelloCondizioni;

class spoglio : public QDialog {
  Q_OBJECT
 public:
  // Checks the system in memory as the one handed over (its name and forecast), or else as the
  // current one.
  explicit spoglio(Stato& stato, QWidget* parent = nullptr,
                   std::optional<SistemaDaStampare> sistema = std::nullopt);
  ~spoglio() override;

  QTableWidget* MSFSpoglio;
  std::array<QPushButton*, 10> SpoglioVai{};
  std::array<QPushButton*, 4> CommArc{};
  // "Stampa Debug", "Stampa Debug Errori": the diagnosis grid as a listing, shown with the grid.
  std::array<QPushButton*, 2> ComStampaDebug{};
  QCheckBox* Check1;
  QScrollBar* HScroll2;
  QLabel* Label3;
  QLabel* LabArch;
  QGroupBox* Frame1;
  QTableView* MSFVincite;
  // The diagnosis grid: label, value, failure mark of every condition for the drawn column.
  QTableView* MSFlCondizion = nullptr;
  GraficoSpoglio* Grafico;

  const CorsaSpoglio& Corsa() const { return corsa_; }
  CorsaSpoglio& Corsa() { return corsa_; }
  const ArchivioSpoglio& Archivio() const { return archivio_; }
  // The system checked: the one handed over, or else the current one.
  SistemaDaStampare Sistema() const { return DaStampare(stato_, sistema_); }
  const RisultatoDiagnosi& Diagnosi() const { return diagnosi_; }
  // "<>": the diagnosis grid keeps the failed rows only.
  bool SoloRigheSbagliate() const { return soloRigheSbagliate_; }
  // The button dispatcher and the arrows of the archive draws.
  void SpoglioVai_Click(int indice);
  void CommArc_Click(int indice);
  void ComStampaDebug_Click(int indice);
  // Sends the listing to the printer; tests replace it.
  static std::function<void(gui::cPrinterPreview&)> InviaStampa;
  // A mouse release on the board's cell of (riga, colonna); "f" is a right one on the current cell.
  void TabelloneClic(int riga, int colonna, Qt::MouseButton pulsante);
  void ColoraTabellone();
  // Fills the diagnosis grid for the drawn column.
  void DiagnosiColonna();
  void MSFlCondizion_MouseMove(const QPoint& punto);
  // A mouse button (1 left, 2 right, 4 middle) or a key released on the diagnosis grid: every
  // button but the left opens the editor of the current row; the right one and a key then check
  // the system again.
  void MSFlCondizion_MouseUp(int pulsante);
  void MSFlCondizion_KeyUp();
  int PulsanteMouse = 0;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void reject() override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void IniziaSpoglio();
  void ApriEditorCondizione();
  void Cedi(QElapsedTimer& ultimaVista);
  void AbilitaComandi(bool si, bool ancheVista);
  void AggiornaVista();
  void MostraDiagnosi(bool mostra);
  void AdattaLarghezzaVincite();
  Stato& stato_;
  const std::optional<SistemaDaStampare> sistema_;
  CorsaSpoglio corsa_;
  ArchivioSpoglio archivio_;
  ModelloVincite* modello_;
  ModelloCondizioni* modelloCondizioni_;
  RisultatoDiagnosi diagnosi_;
  int righeCondizion_ = 16;
  // The window's own: each opening starts with the full list.
  bool soloRigheSbagliate_ = false;
  Casuale caso_;
  int ModoSegno = 0;
  FiltroSpoglio* filtro_ = nullptr;
};

// Opens the window modally over the main window (menu "Spoglio", F7).
// A caller whose system lives only in memory hides the buttons that reach saved systems and
// the condition grid. The system checked is the one handed over, or else the current one.
void ApriSpoglio(FinestraPrincipale& principale, bool sistemaInMemoria = false,
                 const std::optional<SistemaDaStampare>& sistema = std::nullopt);

}  // namespace zef
