#pragma once
// "Gestione sistemi:": lists the saved systems of "kvz/", opens one (plainly or in the three
// re-elaboration modes) and deletes one with its participants sheet on request.
#include <array>

#include "core/base/Avanzamento.h"
#include "core/systems/CaricaSistema.h"
#include "gui/systems/ElencoFile.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QRadioButton;

namespace zef {

class GestioneSistemi : public FinestraElencoFile, public Avanzamento {
  Q_OBJECT
 public:
  explicit GestioneSistemi(Stato& stato, QWidget* parent = nullptr);

  QGroupBox* Frame3 = nullptr;
  QCheckBox* CheckRical = nullptr;
  QCheckBox* CheckAprChiudi = nullptr;
  std::array<QRadioButton*, 3> OptRielaborazione{};
  QLabel* Label1 = nullptr;
  QLabel* LabelCarica = nullptr;
  QProgressBar* PictCalcolo = nullptr;
  QPushButton* CommApriEsci = nullptr;
  QPushButton* CommAnnCaric = nullptr;

  // Progress of the column load.
  void Progresso(std::int64_t fatto, std::int64_t totale) override;
  void Cedi() override;

 public slots:
  void CommApri_Click() override;
  void CommGestione_Click() override;
  void CommAnnCaric_Click();
  void CheckRical_Click();

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  void MostraRiga(int riga) override;

 private:
  void ElencaSistemi();
  void AspettoOccupato(bool occupato);
  void AggiornaLarghezza();

  Stato& stato_;
  // The window's run state: an open under way, and the third re-elaboration mode between its two
  // opens (for this stay of the window only).
  bool inCorso_ = false;
  AttesaCondizioni attesaCondizioni_;
};

}  // namespace zef
