#pragma once
// "Condizioni:": the map of the condition setting, one cell per group of the catalogue. The cell
// colours tell what is in play; a left click (or Enter, Space) opens the group's editor, a right
// click switches the group's conditions in and out of play.
#include <QMdiSubWindow>
#include <QPointer>
#include <functional>

#include "core/base/Notifiche.h"

class QKeyEvent;
class QLabel;
class QMenu;
class QTableWidget;

namespace zef {

struct Stato;
struct GruppoCondizioni;
class Avanzamento;
class ImmagineHelp;
class FinestraPrincipale;

class CondizioniInGioco : public QMdiSubWindow {
  Q_OBJECT
 public:
  CondizioniInGioco(Stato& s, Avanzamento* avanzamento, QWidget* parent = nullptr);

  // Paints the marks of the groups from the state (also on every change notice).
  void MostraCondizioniAttive();
  // The right click of a cell: a direct switch, or the group's pop-up menu at pos.
  void Interruttore(int colonna, int riga, const QPoint& pos);
  // The left click, Enter or Space.
  void Apri(int colonna, int riga, bool daTastiera);
  // F3, F4 and F5 pressed here act as in this window (the forecast window); the other function
  // keys are the menu shortcuts already.
  void InoltraTastiA(QWidget* finestra) { inoltro_ = finestra; }
  // The pop-up of the last right click (tests), nullptr before any.
  QMenu* MenuGruppo() const { return menu_; }

  // The help picture under the grid; its owner connects it to the help.
  ImmagineHelp* ImageHelp = nullptr;

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  bool event(QEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;

 private:
  void DopoCambio();
  // What a run locks and its "modified" label, without the marks.
  void MostraAbilitazione();

  Stato& s_;
  Avanzamento* av_;
  QTableWidget* griglia_ = nullptr;  // the frame filters events before the grid exists
  QLabel* modificato_ = nullptr;
  QMenu* menu_ = nullptr;
  bool cambiata_ = false;  // the right click's switch or pop-up item changed a condition
  QPointer<QWidget> inoltro_;
  Ascolto ascolto_;
};

// Creates the window inside the main window and shows it; the forecast's keys F3..F5 go on to
// pronostico.
void CaricaCondizioniInGioco(FinestraPrincipale& principale, Avanzamento* avanzamento,
                             QWidget* pronostico);

}  // namespace zef
