#pragma once
// "Ridotti personali:": the editor of a personal reduced system. The user composes six-number
// columns on a board, picks the guarantee, and saves, opens or imports the system.
#include <QMdiSubWindow>
#include <array>
#include <functional>
#include <string>

#include "core/state/DepositoColonne.h"
#include "gui/systems/GestioneSalva.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace zef {
struct Stato;
class FinestraPrincipale;
class ImmagineHelp;
}  // namespace zef

namespace zef::gui {

class Ridotti : public QMdiSubWindow {
  Q_OBJECT
 public:
  explicit Ridotti(Stato& s, QWidget* parent = nullptr);

  // The file chooser of Apri: the chosen file with its extension (".rid" or ".cna"), "" for none.
  static std::function<std::string(Stato&, QWidget*)> ScegliFile;
  // The name prompt of "Salva col nome", offered the reduced system's name.
  static MostraNome MostraGestioneSalva;

  void TastiColViveo_Click(int indice);
  void OptGar_Click(int indice);
  // A board action on the number's cell: 0 toggle (mouse), 1 mark, 2 unmark (keys).
  void SegnaNumero(int numero, int modo);

  const std::string& NomeRidotto() const { return nome_; }
  bool Modificato() const { return modificato_; }
  int NumeroColonne() const { return colonne_; }
  // The columns of the list, in list order.
  std::vector<Colonna6> Colonne() const;

  QTableWidget* MSFlexGrid1 = nullptr;
  QTableWidget* MSFCV = nullptr;
  std::array<QRadioButton*, 4> OptGar{};
  std::array<QLineEdit*, 2> Text1{};
  std::array<QPushButton*, 10> TastiColViveo{};
  std::array<QGroupBox*, 6> FramCV{};
  ImmagineHelp* ImageHelp = nullptr;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void NuovoRidottoPersonale();
  void ConfermaColonna();
  void ModificaColonna();
  void IniziaInserimento();
  void ChiudiInserimento();
  void EliminaColonna();
  void SpegniNumeriSegnati();
  void ContaNumeriRidotto();
  void MostraRigaCorrente();
  void AzzeraLista();
  void MostraConteggio();
  void AggiornaTitolo();
  void CaricaColonne(const std::vector<Colonna6>& colonne);
  void Apri();
  void Nuovo();
  void SalvaColNome();
  bool Chiudi();
  void ChiediSalvaModifiche();
  void SalvaRidottoPersonale();
  bool VerificaFileEsistente();
  void ColoraCorrente(int riga, bool ciano);
  int Segnati() const;
  void PitturaNumero(int numero);

  Stato& s_;
  std::array<bool, 91> segnati_{};
  bool modificato_ = false;
  std::string nome_, fileAperto_;
  int inserimento_ = 0;  // 0 none, 1 modifying, 2 inserting
  int esito_ = 0;
  int colonne_ = 0;
  int richiestaChiusura_ = 0;
  int garanzia_ = 5;
  bool chiusuraConsentita_ = false;
};

// The menu entry "Editor ridotti": the one editor, opened or brought forward.
void ApriEditorRidotti(FinestraPrincipale& principale);

}  // namespace zef::gui
