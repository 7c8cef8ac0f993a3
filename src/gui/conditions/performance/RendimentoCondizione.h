#pragma once
// "Rendimento delle condizioni e del Pronostico inserito Sull'Archivio delle colonne vincenti:":
// how the forecast and every condition in play would have fared on the draws in play. A right
// click on a row opens that condition's editor; the replay runs again when the editor closes.
#include <QDialog>

#include "core/conditions/analysis/performance/RendimentoArchivio.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace zef {

struct Stato;

class RendimentoCondizione : public QDialog {
  Q_OBJECT
 public:
  explicit RendimentoCondizione(Stato& s, QWidget* parent = nullptr);

  QGroupBox* Frame2;
  QTableWidget* MSFLStatistiche1;  // the result rows
  QTableWidget* MSFLStatistiche;   // hits of the forecast
  QLabel* Label7;
  QLabel* Label8;
  QLabel* Label9;
  QPushButton* Com;
  QPushButton* Cancella;

  // One complete replay, written into both grids and the summary.
  void RendimentoArchivio();
  // The editor of the row's key (none for a key without one), then the replay again.
  void ApriFormCondizione(int chiave);
  // A click on heading column c: 0 back to the order of the keys, 1 and 2 by that count.
  void OrdinaPerColonna(int c);
  const zef::RendimentoArchivio& Risultato() const { return risultato_; }

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void PreparaGriglie();
  void ScriviRighe();
  void ScriviPronostico();

  Stato& s_;
  zef::RendimentoArchivio risultato_;
  bool ordineDecrescente_ = false;
};

// Registers the window with the condition opener and links the main menu's entry to it.
void RegistraRendimentoCondizione();

}  // namespace zef
