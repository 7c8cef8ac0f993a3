#pragma once
// "Seleziona Archivio personale sulle Colonne Vincenti:": the user picks draws of the archive or
// of a personal archive, by hand or by their even/odd counts and interruptions, and saves them as
// a personal archive; personal archives are also deleted here.
#include <QDialog>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/archive/ArchiviPersonali.h"
#include "gui/systems/GestioneSalva.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
class QTableWidget;

namespace zef {

struct Stato;
class ModelloArchivioPersonale;

class Ricercapersonale : public QDialog {
  Q_OBJECT
 public:
  explicit Ricercapersonale(Stato& s, QWidget* parent = nullptr);

  // The name prompt; a test gives its own answer instead.
  static MostraNome MostraGestioneSalva;

  QComboBox* DataSchede = nullptr;
  QTableView* MSFlColVinc = nullptr;
  QTableWidget* MSFlCondizione = nullptr;
  std::array<QPushButton*, 4> Cancella{};  // Azzera Tutto, Salva, Chiudi, Elimina

  const std::string& NomeCorrente() const { return nome_; }
  bool Segnata(int riga) const;
  int Righe() const;

 public slots:
  void Cancella_Click(int indice);
  void DataSchede_Click(int indice);
  // A click on the draw grid: the mark of the current row changes.
  void MSFlColVinc_Click();
  // A click on a condition cell that ends no drag.
  void CambiaCellaCondizione(int riga, int colonna);

 protected:
  void closeEvent(QCloseEvent* e) override;
  void reject() override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void ElencaArchivi();
  void CaricaArchivioPersonale();
  void SegnaColonneCondizioni();
  void AzzeraSelezione();
  void ColoraCondizione(int riga, int colonna);
  void AggiornaSalva();
  bool CondizioneEvento(QEvent* e);

  Stato& s_;
  ModelloArchivioPersonale* modello_ = nullptr;
  std::string nome_;
  CondizioniArchivioPersonale condizioni_{};
  bool cambiate_ = false;
  bool trascinamento_ = false;
};

void MostraRicercapersonale(Stato& s, QWidget* proprietario);

}  // namespace zef
