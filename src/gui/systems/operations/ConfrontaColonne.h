#pragma once
// "Confronta Colonne:": one operation on one or two saved systems, stored as a new saved system.
// The user picks the systems and the operation, fills its fields, names the result and starts;
// the run shows its progress and can be stopped.
#include <QDialog>
#include <array>
#include <string>

#include "core/analysis/OperazioniColonne.h"
#include "core/base/Avanzamento.h"
#include "core/base/Casuale.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollBar;
class QTableWidget;

namespace zef {
class FinestraPrincipale;
class ImmagineHelp;
struct Stato;
}  // namespace zef

namespace zef::gui {

class ConfrontaColonne : public QDialog, private Avanzamento {
  Q_OBJECT
 public:
  explicit ConfrontaColonne(Stato& s, QWidget* parent = nullptr);

  // Refills both system lists, keeping the choices (both on the last system at the first filling).
  void ElencaSistemiColonnari();
  // A choice in list i (0, 1 the systems, 3 the operation) sets the window up for the operation.
  void ComboS1_Click(int indice);
  void Avvia();         // the start button
  void Interrompi();    // "Annulla"
  void NuovoCalcolo();  // "Nuovo Calcolo"
  void MostraSegni();   // "Mostra Segni:"
  bool InCorso() const { return inCorso_; }
  // The chosen operation's request, as the fields hold it.
  RichiestaOperazione Richiesta() const;

  std::array<QComboBox*, 4> ComboS1{};  // 0, 1 the systems, 3 the operations
  std::array<QLabel*, 9> Labnome{};
  QLineEdit* Text2 = nullptr;
  QProgressBar* PictCalcolo = nullptr;
  QLabel* ComAttesa = nullptr;
  ImmagineHelp* ImageHelp = nullptr;
  std::array<QGroupBox*, 4> Frame2{};  // 2 the range of the operation, 3 of the substitution
  std::array<QLineEdit*, 4> TextColUsc{};
  std::array<QScrollBar*, 4> Scrol1{};
  std::array<QPushButton*, 7> CommElimina{};  // 2 start, 3 "Chiudi", 5 "Annulla", 6 "Nuovo Calcolo"
  QGroupBox* FrameOperatore = nullptr;
  QGroupBox* Frame6 = nullptr;  // "Punti da Realizzare:"
  QGroupBox* Frame7 = nullptr;  // "Sostituzione Segni:"
  std::array<QLineEdit*, 6> TexPicche{}, TexPiccheDue{}, TexCons1{};
  std::array<QLineEdit*, 6> Tex1{}, Tex2{};  // 1..5 used
  QPushButton* ComMostra = nullptr;
  QTableWidget* MSFSegni = nullptr;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  void Progresso(std::int64_t fatto, std::int64_t totale) override;
  void Cedi() override;
  void AnnullaRisultato();
  bool VerificaFileRisultato(const std::string& nome);
  void Occupato(bool si);
  void CampoIntervalloCambiato(int i);
  void LasciaIntervallo(int i);
  void LasciaCampo(QLineEdit* campo);
  bool Freccia(QLineEdit* campo, int tasto);
  std::string Nome(int lista) const;
  std::int64_t ColonneVoce(int lista) const;

  Stato& s_;
  Casuale caso_;
  bool inCorso_ = false;
  bool aggiornamento_ = false;
  bool digitazione_ = false;
  std::int64_t colonneIntervallo_ = 0;
};

// Shows the window modally.
void ApriConfrontaColonne(FinestraPrincipale& principale);

}  // namespace zef::gui
