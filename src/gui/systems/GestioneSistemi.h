#pragma once
// "Gestione sistemi:": lists the saved systems of "kvz/", opens one (plainly or in the three
// re-elaboration modes) and deletes one with its participants sheet on request.
#include <QDialog>
#include <array>
#include <functional>
#include <string>

#include "core/base/Avanzamento.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace zef {

struct Stato;

class GestioneSistemi : public QDialog, public Avanzamento {
  Q_OBJECT
 public:
  explicit GestioneSistemi(Stato& stato, QWidget* parent = nullptr);

  QTableWidget* MSFGestioneS = nullptr;
  QLineEdit* Text1 = nullptr;
  QGroupBox* Frame2 = nullptr;
  QGroupBox* Frame3 = nullptr;
  QCheckBox* CheckRical = nullptr;
  QCheckBox* CheckAprChiudi = nullptr;
  std::array<QRadioButton*, 3> OptRielaborazione{};
  QLabel* Label1 = nullptr;
  QLabel* LabelCarica = nullptr;
  QProgressBar* PictCalcolo = nullptr;
  QPushButton* CommApri = nullptr;
  QPushButton* CommGestione = nullptr;
  QPushButton* CommApriEsci = nullptr;
  QPushButton* CommAnnCaric = nullptr;

  // Progress of the column load.
  void Progresso(std::int64_t fatto, std::int64_t totale) override;
  void Cedi() override;

 public slots:
  void CommApri_Click();
  void CommGestione_Click();
  void CommAnnCaric_Click();
  void CheckRical_Click();

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void ElencaSistemi();
  void AdattaColonne();
  void MostraRiga(int riga);
  void AspettoOccupato(bool occupato);
  void AggiornaLarghezza();
  std::string NomeCorrente();

  Stato& stato_;
  bool listaInAggiornamento_ = false;
  bool attesaCondizioni_ = false;
  bool inCorso_ = false;
  std::string nomeSistemaColonnare_;
  std::int64_t colonneInMemoriaColonnare_ = 0, colonneTotaliColonnare_ = 0;
};

}  // namespace zef
