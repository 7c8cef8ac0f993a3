#pragma once
// "KVZ-Cruciverba:": the scheme window. The grid of numbers, fixed numbers and blocking cells,
// its size and diagonal options, the guarantees of the line systems and the columns and cost of
// the scheme; the computer fill with its number chooser; the scheme files; the toolbar that
// develops the scheme and opens the program's windows on it.
#include <QDialog>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/base/Casuale.h"
#include "core/cruciverba/RiempimentoSchema.h"
#include "core/cruciverba/SchemaCruciverba.h"
#include "gui/cruciverba/UsciteCruciverba.h"
#include "gui/systems/GestioneSalva.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSlider;
class QTableWidget;
class QToolBar;

namespace zef {
class FinestraPrincipale;
struct Stato;
}  // namespace zef

namespace zef::gui {

class Cruciverba : public QDialog {
  Q_OBJECT
 public:
  explicit Cruciverba(FinestraPrincipale& principale);
  ~Cruciverba() override;

  // Windows of the scheme's output, opened by toolbar key ("AnteprimaProspetto",
  // "CruciverbaSpoglio", "Informazioni").
  static UsciteCruciverba& Uscite();
  // The scheme manager of "Apri": the opened "<name>.sck", none when closed (tests answer it).
  static std::function<std::optional<std::string>(Stato&, QWidget*)> MostraApriSchema;
  // The name prompt of "Salva col nome" (tests answer it).
  static MostraNome MostraGestioneSalva;

  // --- the grid ---
  void CommSposta_Click(int indice);
  void Check1_Click(int indice);
  // A number from the palette into the current cell: plain or fixed.
  void InserisciNumero(int n, bool fisso);
  void MsCruc_KeyPress(int carattere);  // Backspace/Delete/C clear, N block
  void BloccaCorrente();
  // The typed-number editor's commit; the grid takes the focus unless it went elsewhere.
  void ScriviCella(const QString& testo, bool riprendiFuoco = true);
  void MSFlQuantita_Click(int numero);
  // --- guarantees ---
  void Option1_Click(int indice);
  void CombImp_Click(int indice);
  void SceltaGaranziaRiga(int riga, int codice);
  void ApriSceltaGaranzia();  // the chooser over the current cell of the systems table
  // --- fill and chooser ---
  void commComputer_Click(int indice);
  void MsCasuale_Click(int riga, int colonna, int tasto);  // 1 left, 2 right or middle
  void MsCasuale_KeyPress(int carattere);
  void Slider1_Change(int indice);
  void ComRossoNero_Click();
  // --- toolbar ---
  void Toolbar2_ButtonClick(const QString& chiave);
  QAction* Pulsante(const QString& chiave) const;

  // Recount after any change: line systems, systems table, totals, columns and cost, marks
  // around the current cell, occurrences and the scheme commands.
  void AggiornaDopoModifica();
  Casuale& Generatore() { return caso_; }

  QToolBar* Toolbar2 = nullptr;
  QToolBar* Toolbar2Sotto = nullptr;  // the second row of a narrow screen, else none
  QTableWidget* MsCruc = nullptr;
  QLineEdit* TexNum = nullptr;
  std::array<QLabel*, 3> Label{};  // 0 columns, 1 rows, 2 numbers in play
  std::array<QPushButton*, 4> CommSposta{};
  std::array<QCheckBox*, 2> Check1{};
  std::array<QRadioButton*, 4> Option1{};  // 1..3
  std::array<QComboBox*, 6> CombImp{};     // 1..5
  std::array<QLabel*, 6> LabSistemi{};     // 1..5
  std::array<QLabel*, 6> LabSistCol{};     // 1..5
  QGroupBox* Frame4 = nullptr;             // "Impostazione Globale:"
  QGroupBox* Fram4Imp = nullptr;           // "Normale Impostazione:"
  QTableWidget* FlxGd = nullptr;           // the systems table
  QListWidget* List3 = nullptr;            // the per-row guarantee chooser
  std::array<QLabel*, 2> Label1{};         // columns and cost
  QScrollBar* HScrQuota = nullptr;
  QLabel* LabQuota = nullptr;
  QGroupBox* Frame5 = nullptr;  // "Imposta Sviluppo:"
  QCheckBox* CheckElimina = nullptr;
  std::array<QPushButton*, 13> commComputer{};
  QGroupBox* Frame1 = nullptr;  // the number chooser
  QTableWidget* MsCasuale = nullptr;
  QTableWidget* MSFQua = nullptr;
  QTableWidget* MSFlQuantita = nullptr;
  std::array<QSlider*, 4> Slider1{};  // 1..3
  std::array<QLabel*, 4> LabelPro{};  // 1..3
  QPushButton* ComRossoNero = nullptr;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void done(int r) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void CreaControlli();
  void Form_Load();
  void Form_QueryUnload();
  void ImpostaGriglie();
  void MostraGriglia();
  void DimensionaGriglia();
  void AdattaCaratteri();
  void MostraTotaliSistemi();
  void AggiornaTabellaSistemi();
  void MostraColonne();
  void AggiornaNumeriCella();
  void AggiornaComandiSchema();
  void ColoraCasuali();
  void AggiornaCursori();
  // The grid cursor on to the next cell that is not blocking, with the repaint of a write.
  void PassaAllaSeguente();
  bool ConfermaAzzeramento(const char* riga2, const char* riga3);
  void AzzeraSchemaFinestra();
  void MostraSchemaCaricato();
  void Titolo();
  // 0 new, 1 open, 2 save under nome.
  void GestioneFileSchema(int modo, const std::string& nome = {});
  bool SviluppoRichiesto(bool restaAperta);
  void MostraSviluppate();
  void ComandoUscita(const QString& chiave);
  void ComandoQuote();
  void Riempi(bool daFrequenze, bool soloVuote);
  void DisegnaCella(int r, int c);

  FinestraPrincipale& principale_;
  Stato& s_;
  Casuale caso_;
  PrimaDelCruciverba prima_;
  // The window developed its scheme into the columns in memory.
  bool sviluppato_ = false;
  MarcheScelta selezioneFrequenze_{};
  int statoFinestra_ = 0;
  bool aggiornamento_ = false;
  bool riempimento_ = false;
  bool chiuso_ = false;
  // A drag over the chooser marks the cells it passes; the click that ends it changes nothing.
  bool trascinamento_ = false;
  int ultimaCasuale_ = -1;
};

// The menu entry and toolbar key "Cruciverba": the scheme window, then the development question.
void ApriCruciverba(FinestraPrincipale& principale);
void CollegaComandiCruciverba(FinestraPrincipale& principale);

}  // namespace zef::gui
