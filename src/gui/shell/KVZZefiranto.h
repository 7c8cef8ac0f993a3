#pragma once
// The main window: the MDI area that holds every other window, its menus and its status bar.
#include <QMainWindow>
#include <array>
#include <functional>

#include "core/base/Notifiche.h"
#include "gui/platform/RegistroFinestre.h"

class QLabel;
class QMdiArea;
class QMenu;
class QAction;

namespace zef {

struct Stato;
class Forum;
class BarraStrumenti;
class RegistroComandi;

class KVZZefiranto : public QMainWindow {
  Q_OBJECT
 public:
  explicit KVZZefiranto(Stato& stato, QWidget* parent = nullptr);

  // The load sequence. False when the program must end (the column matrix does not fit).
  bool Carica(Forum* splash);

  Stato& stato() { return stato_; }
  RegistroFinestre& Finestre() { return finestre_; }
  QMdiArea* Area() const { return area_; }
  // The toolbar `Bar` under the menus.
  BarraStrumenti* Bar() const { return bar_; }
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
  QMenu* MenuPrincipale(Menu m) const { return menu_[m]; }

  // Shows the captions and the status-bar texts that the core left in the state, and which menus
  // are open to the user; runs on every change notice.
  void AggiornaTesti();
  void ImpostaSfondo(const QImage& sfondo);

  // Saves the current system; answers whether it succeeded. Set once systems can be saved.
  std::function<bool()> SalvaSistema;
  // True once the close sequence has run to its end.
  bool Chiuso() const { return chiuso_; }

 public slots:
  void MostraInformazioni();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void CreaMenu();
  void ScaricaTutteLeFinestre();

  Stato& stato_;
  RegistroFinestre finestre_;
  QMdiArea* area_;
  RegistroComandi* comandi_ = nullptr;
  BarraStrumenti* bar_ = nullptr;
  std::array<QMenu*, NumeroMenu> menu_{};
  bool chiuso_ = false;
  Ascolto ascolto_;
};

}  // namespace zef
