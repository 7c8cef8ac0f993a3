#pragma once
// "Faccio Tutto io": the user picks value groups (a condition sheet), runs them over the draws in
// play, and inserts the values of one ranked combination as allowed values of the conditions.
#include <QDialog>
#include <array>
#include <functional>
#include <string>

#include "core/base/Avanzamento.h"
#include "core/conditions/analysis/valuegroups/ValoriGruppi.h"

class QAction;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QTableWidget;

namespace zef {

struct Stato;
class ImmagineHelp;

class RendimentoCondizioni : public QDialog, public Avanzamento {
  Q_OBJECT
 public:
  explicit RendimentoCondizioni(Stato& s, QWidget* parent = nullptr);

  QTableWidget* MSFrequenza;
  QTableWidget* MSFSeleziona;
  QListWidget* List3;
  QLabel* Label1;
  QLabel* Label2;
  QGroupBox* Frame1;
  QPushButton* CalcSviluppo;
  QPushButton* Com;
  QPushButton* Cancella;
  QPushButton* ComAnnulla;
  QPushButton* ComAttesa;
  ImmagineHelp* ImageHelp;
  QMenu* Files;
  std::array<QAction*, 6> Filess{};  // "Nuovo", "Apri", "Salva", "Salva col nome", -, "Esci"

  std::string NomeScheda;
  GruppiDisattivi Gruppi{};
  int SchedaModificata = 0;  // 1: changed since opened, made or saved
  int32_t CalcoloInterrotto = 0;

  // The computation over the draws in play with the sheet on screen.
  void CalcSviluppo_Click();
  // The highlighted combination into the conditions, after the question.
  void InserisciCondizioniColonna();
  void Filess_Click(int indice);
  // The chooser over the current state cell, and its choice.
  void MostraListaGruppo();
  void ImpostaGruppoDaLista(const QString& scelta);
  const ValoriGruppi& Risultato() const { return risultato_; }
  bool InCalcolo() const { return calcolando_; }

  // "Apri": the sheet manager's choice ("" for none). Tests replace it.
  static std::function<std::string(Stato&, QWidget*)> ScegliScheda;
  // "Salva col nome": the name prompt's answer ("" for none). Tests replace it.
  static std::function<std::string(Stato&, QWidget*, const std::string&)> ChiediNome;

  void Cedi() override;

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void AggiornaTitolo();
  // Reads the sheet NomeScheda; false (with a notice, nothing changed) for a damaged file.
  bool ApriScheda();
  void MostraScheda();
  bool SalvaScheda();
  // True when the user chose Annulla.
  bool ChiediSalvaScheda();
  void MostraRisultato();
  void ColoraColonna(int c, bool verde);

  Stato& s_;
  ValoriGruppi risultato_;
  bool primaAttivazione_ = true;
  bool calcolando_ = false;
  bool chiudiDopo_ = false;
  bool coloriBloccati_ = false;
};

// Registers the window with the condition opener.
void RegistraRendimentoCondizioni();

}  // namespace zef
