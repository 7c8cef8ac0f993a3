#pragma once
// What every window sees of the main window: the state, the MDI area that holds the windows, the
// registry of the one-instance windows, the commands and the status bar. The main window itself,
// whose menus and toolbar bind every command to the window that does it, is KVZZefiranto in
// gui/shell, above every window.
#include <QMainWindow>
#include <array>

#include "gui/platform/RegistroFinestre.h"

class QLabel;
class QMdiArea;

namespace zef {

struct Stato;
class RegistroComandi;

class FinestraPrincipale : public QMainWindow {
  Q_OBJECT
 public:
  explicit FinestraPrincipale(Stato& stato, QWidget* parent = nullptr);

  Stato& stato() { return stato_; }
  RegistroFinestre& Finestre() { return finestre_; }
  QMdiArea* Area() const { return area_; }
  // Every command of the menus, the toolbar and the windows' buttons.
  RegistroComandi& Comandi() const { return *comandi_; }
  // The four panels of the status bar (index 1..4).
  std::array<QLabel*, 5> Pannelli{};

  // The eleven menus of the menu bar, left to right: "&Sistemi", "&Condizioni", "&Elaborazione",
  // "A&nalizza sistema", "&Utilità", "Elabora Condi&zioni", "&Archivio", "Statist&iche",
  // "S&tampa", "&Ricevitoria", "&Help". A menu with no entries stays hidden. The entries are the
  // registry's commands that name the menu, in the registry's order.
  enum Menu {
    MenuSistemi,
    MenuCondizioni,
    MenuElaborazione,
    MenuAnalizza,
    MenuUtilita,
    MenuElaboraCondizioni,
    MenuArchivio,
    MenuStatistiche,
    MenuStampa,
    MenuRicevitoria,
    MenuHelp,
    NumeroMenu
  };

 protected:
  Stato& stato_;
  RegistroFinestre finestre_;
  QMdiArea* area_;
  RegistroComandi* comandi_;
};

}  // namespace zef
