#pragma once
// The main window: the MDI area that holds every other window, its menus, its toolbar and its
// status bar. It binds every command to the window that does it, so it sits above every window.
#include <array>

#include "core/base/Notifiche.h"
#include "gui/platform/FinestraPrincipale.h"

class QMenu;

namespace zef {

struct Stato;
class Forum;
class BarraStrumenti;

class KVZZefiranto : public FinestraPrincipale {
  Q_OBJECT
 public:
  explicit KVZZefiranto(Stato& stato, QWidget* parent = nullptr);

  // The load sequence. False when the program must end (the column matrix does not fit).
  bool Carica(Forum* splash);

  // The toolbar `Bar` under the menus.
  BarraStrumenti* Bar() const { return bar_; }
  QMenu* MenuPrincipale(Menu m) const { return menu_[m]; }

  // Shows the captions and the status-bar texts that the core left in the state, and which menus
  // are open to the user; runs on every change notice.
  void AggiornaTesti();
  void ImpostaSfondo(const QImage& sfondo);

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

  BarraStrumenti* bar_ = nullptr;
  std::array<QMenu*, NumeroMenu> menu_{};
  bool chiuso_ = false;
  Ascolto ascolto_;
};

}  // namespace zef
