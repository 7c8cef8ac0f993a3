#pragma once
// "Somma + Somma Picchetto": the box of condition 143. A row list of up to 50 rows, each marking
// numbers on a 7 x 7 board and summing them plainly or by one picchetto; the allowed sums of the
// current row in five OR ranges with their recovery ranges and levels; save, import and the
// picchetto editor; "OK" checks the rows and builds the box.
#include <array>
#include <functional>
#include <optional>

#include "core/conditions/editors/picchetto/RighePicchetto.h"
#include "gui/conditions/editors/CorniceEditor.h"
#include "gui/systems/GestioneSalva.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace zef {

namespace editori {
class AreaSviluppo;
}
class EditorValore;
class QuadranteNumeri;

class PicchettoSomma : public CorniceEditor {
  Q_OBJECT
 public:
  explicit PicchettoSomma(Stato& s, QWidget* parent = nullptr);

  // The modal windows it opens; tests put their own.
  static std::function<void(Stato&, QWidget*)> MostraPicchettoS;
  // The picker of the saved boxes: the chosen box's name, none when cancelled.
  static std::function<std::optional<std::string>(Stato&, QWidget*)> MostraGestioneUnione;
  static MostraNome MostraGestioneSalva;

  // Cancella(0 delete, 1 "OK", 2 "Modifica Picchetti", 5 "Annulla", 6 import, 7 save).
  void Cancella_Click(int indice);
  // Option1(0 "Picchetto", 1 "Somma"); Option2(1..10) the picchetto number.
  void Option1_Click(int indice);
  void Option2_Click(int indice);
  // The board: a mouse click on number n's cell (toggle), or a key on it.
  void ClickNumero(int n);
  void TastoNumero(int n, bool segna);

  void Progresso(std::int64_t fatto, std::int64_t totale) override;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void CreaControlli();
  void MostraRiga(int r);
  void MostraRighePicchetto();
  void MostraRigaNelQuadrante();
  void ScriviRigaCorrente();
  void MostraSommeRiga();
  void MostraSommaAmmessa();
  void ColoraNumero(int n);
  void AggiornaConteggio();
  void SceltaInColonna();
  // False when the user kept the rows.
  bool EliminaRighe(bool silenzioso);
  void RendiVisibileRiga();
  void ImpostaRigaElenco(int r);
  void AccettaIntervallo();
  bool ConvalidaConMessaggi();
  bool IntervalliSbagliati();
  void RicalcolaSeModificato();
  void RicalcoloImmediato();
  void ImportaQuadroPicchetto(const std::string& nome);
  void SalvaQuadroPicchetto(const std::string& nome);
  int Numeri();
  void MostraConteggio();

  // The window's variables.
  ElencoPicchetto elenco_{};
  RigaNumeri NumeriSegnati{};
  int RigaCorrente = 1;
  int UltimaRigaUsata = 0;
  int PicchettoMostrato = 0;
  int PicchettoScelto = 1;
  bool Silenzioso = false;
  bool CaricamentoGriglia = false;
  bool CaricamentoLivelli = false;
  int AttivazioneQuadro = 0;
  bool ModificaInSospeso = false;
  // The box last chosen for import, offered as the name of the next save.
  std::string QuadroScelto;

  QTableWidget* MSFGrande = nullptr;
  QGroupBox* Frame1 = nullptr;
  QTableWidget* MSFPunti = nullptr;
  EditorValore* Text1 = nullptr;
  std::array<QComboBox*, 6> CombRec{};
  QGroupBox* Frame3 = nullptr;
  std::array<QRadioButton*, 2> Option1{};
  QGroupBox* Frame2 = nullptr;
  std::array<QRadioButton*, 11> Option2{};
  QTableWidget* Picchetto90 = nullptr;
  QuadranteNumeri* MSFQuadrante = nullptr;
  QLabel* texstat = nullptr;
  QCheckBox* CheckCol = nullptr;
  std::array<QPushButton*, 8> Cancella{};
  editori::AreaSviluppo* FramSviluppo = nullptr;
};

// Registers the window in the condition opener and binds "Inserisci Picchetto".
void RegistraFinestrePicchetto();

}  // namespace zef
