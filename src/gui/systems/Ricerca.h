#pragma once
// "Impostazione di Ricerca   -  Sull'archivio delle colonne vincenti:": which draws of the archive
// are in play (range, months, ordinal within the month, weekday), written as the working subset.
#include <QDialog>
#include <array>
#include <string>
#include <vector>

#include "core/archive/Ricerca.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace zef {

struct Stato;

// How the window is reached. After an archive edit the working subset was built from the archive
// as it stood: closing without "OK" puts the edited archive in play whole.
enum class AperturaRicerca { Normale, DopoModificaArchivio };

class Ricerca : public QDialog {
  Q_OBJECT
 public:
  explicit Ricerca(Stato& stato, QWidget* parent = nullptr,
                   AperturaRicerca apertura = AperturaRicerca::Normale);

  std::array<QCheckBox*, 13> CheMese{};
  std::array<QCheckBox*, 15> CheSettimane{};
  std::array<QCheckBox*, 8> CheGiorno{};
  std::array<QRadioButton*, 3> OptEsaminare{};
  std::array<QScrollBar*, 2> Scrol1{};
  std::array<QLineEdit*, 2> TextColUsc{};
  std::array<QLabel*, 6> Label1{};
  std::array<QLabel*, 4> LabelEstrazioni{};
  std::array<QPushButton*, 2> CommApri{};
  std::array<QPushButton*, 4> Cancella{};
  std::array<QGroupBox*, 4> Frame1{};
  QGroupBox* Frame3 = nullptr;
  QComboBox* DataSchede = nullptr;

  // The settings the controls show.
  ImpostazioniRicerca Impostazioni() const;

 public slots:
  void Cancella_Click(int indice);
  void ContaConcorsiSelezionati();

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void Applica(const ImpostazioniRicerca& r);
  void Intervallo(int indice, std::int64_t valore);
  void AbilitaSelezione();

  Stato& stato_;
  std::vector<std::string> archivio_;
  std::int32_t concorsiAllApertura_ = 0;
  bool caricamento_ = false;
  bool archivioCambiato_ = false;
  // Cleared by "OK" and by a personal archive put in play: the user chose the subset then.
  bool archivioIntero_ = false;
};

// The archive-menu entry: the window modal, then the tables that read the working subset.
void MostraRicerca(Stato& s, QWidget* proprietario,
                   AperturaRicerca apertura = AperturaRicerca::Normale);

}  // namespace zef
