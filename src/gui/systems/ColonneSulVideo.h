#pragma once
// "Colonne sul video:": the columns of the system in use or of a saved column system, one per grid
// row, with the toolbar that shows, opens, saves, deletes and closes. Shown modally; each opening
// starts from a fresh state.
#include <QDialog>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/systems/ColonneSulVideoDati.h"
#include "gui/systems/GestioneSalva.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTableWidget;

namespace zef {

struct Stato;
struct RigaVincite;
class FinestraPrincipale;
class ImmagineHelp;

// Shows the columns window modally over the main window (F6 of the forecast window, the main
// window's menu and toolbar).
void ApriColonneSulVideo(FinestraPrincipale& principale);

namespace gui {

class GraficoVideo;
class ModelloColonneVideo;

class ColonneSulVideo : public QDialog {
  Q_OBJECT
 public:
  explicit ColonneSulVideo(Stato& stato, QWidget* parent = nullptr);
  ~ColonneSulVideo() override;

  // The file manager of the column systems: the chosen system's name followed by ".cna", none
  // when cancelled. Tests replace it.
  static std::function<std::optional<std::string>(Stato&, QWidget*)> MostraGestioneUnione;
  // The name prompt "Salva col nome:", offered the system's name.
  static MostraNome MostraGestioneSalva;

  StatoColonneVideo& Video() { return v_; }
  // True once the window has been closed (it is then released by its opener).
  bool Chiusa() const { return chiusa_; }
  // The first activation: shows the system in use.
  void Form_Activate();
  // Toolbar button Index 0..11; other values run only the common tail.
  void TastiColViveo_Click(int indice);
  // Button Pron(indice): 0 "Inser.", 1 "Inserisci", 2 "Annulla", 3 "Stop", 4 (no button: clears
  // the right-hand area), 5 "Can.", 6 "Evidenzia".
  void Pron_Click(int indice);
  // The board: a click on the cell of (riga, colonna) or a key typed on the current cell.
  void MSFCV_MouseDown(int riga, int colonna);
  void MSFCV_KeyPress(int carattere);
  // Background of the board cell of number n.
  QColor ColoreTabellone(int n) const;
  // Ends a column edit: 1 confirms, 2 cancels.
  void ChiudiModificaColonna(int codice);
  // Closes the chart panel and clears the right-hand area when codice is 4.
  void ChiudiGrafico(int codice);
  // Grid rows (1-based) of the current cell and of the other end of the selection.
  int RigaCorrente() const;
  int FineSelezione() const;
  // Selects grid rows da..a (1-based) with da as the current row.
  void SelezionaRighe(int da, int a);
  // The grid's header text (row 0, column 1) and the text of row r (1-based), column c.
  QString TestoIntestazione() const;
  QString TestoCella(int r, int c) const;
  // Takes the range of the computations from the grid (PreparaIntervallo).
  void PreparaIntervallo();

  // Controls as the design names them.
  QTableView* MSFlexGrid1 = nullptr;
  std::array<QPushButton*, 12> TastiColViveo{};
  std::array<QPushButton*, 7> Pron{};  // 0, 1, 2, 3, 5, 6; no 4
  QGroupBox* FramCV = nullptr;
  QTableWidget* MSFCV = nullptr;
  QGroupBox* Frame1 = nullptr;
  QGroupBox* Frame2 = nullptr;
  QTableWidget* MSFlexGrid2 = nullptr;
  QGroupBox* Frame3 = nullptr;
  QCheckBox* Check1 = nullptr;
  std::array<QFrame*, 2> Line2{};
  QGroupBox* Frame4 = nullptr;
  std::array<QLineEdit*, 2> TextColUsc{};
  std::array<QLabel*, 4> Label1{};
  QLabel* InserisciModifica = nullptr;
  GraficoVideo* Grafico = nullptr;
  ImmagineHelp* ImageHelp = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 public slots:
  // Escape: closes without the save question; during a load it stops the load.
  void reject() override;

 private:
  void CreaControlli();
  void Form_Load();
  void PercorsoCaricamento(const std::string& sorgente);
  void CaricaSistemaVideo(const std::string& sorgente);
  void ComandoSalvaColNome();
  void ComandoChiudi();
  void ComandoElimina();
  void CodaComune();
  void AbilitaTastiera();
  void ElencaCapogiochi();
  void MostraCapogiochi();
  void NascondiCapogiochi();
  void AggiornaIntervallo();
  void MostraRigaCorrente();
  void EvidenziaCorrente();
  void RigaSuCorrente(int r);
  void Chiudi();
  void Cedi();
  // After a computation: the pointer back, and false when the window is closing.
  bool FineCalcolo();
  void AbilitaStrumenti(bool si);
  void SegnaNumeroTabellone(int azione);
  void ColoraCella(int n, const QColor& c);
  void RidisegnaTabellone();
  void ComandoModifica(bool inserisci);
  void ComandoSpoglio();
  void SpoglioColonne();
  void GrigliaSpoglio();
  void ComandoProbabilita();
  void CalcolaProbabilita();
  void GrigliaProbabilita();
  void ComandoDistribuzioneSegni();
  void RighelloNumeri();
  void ComandoVincite();
  void EstrazioneCasuale();
  void AggiungiRigheVincite(const std::vector<RigaVincite>& righe);
  void TextColUsc_Change(int indice);
  void TextColUsc_LostFocus(int indice);

  Stato& stato_;
  StatoColonneVideo v_;
  ModelloColonneVideo* modello_ = nullptr;
  bool videoAttivato_ = false;
  bool digitazioneValida_ = true;
  bool chiusa_ = false;
  // The stored probability chart: heights, tops and captions of the seven bars.
  std::array<int, 7> AltezzeBarre{}, CimeBarre{};
  std::array<QString, 7> EtichetteBarre;
  int AzioneTabellone = 0;
};

}  // namespace gui
}  // namespace zef
