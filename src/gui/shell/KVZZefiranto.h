#pragma once
// The main window: the MDI area that holds every other window, its menus and its status bar.
#include <QMainWindow>
#include <array>
#include <functional>

#include "gui/platform/RegistroFinestre.h"

class QLabel;
class QMdiArea;
class QMenu;
class QAction;
class QKeySequence;

namespace zef {

struct Stato;
class Forum;
class BarraStrumenti;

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
  // The four panels of the status bar (index 1..4).
  std::array<QLabel*, 5> Pannelli{};

  // The eleven menus of the menu bar, left to right: "&Sistemi", "&Condizioni", "&Elaborazione",
  // "A&nalizza sistema", "&Utilità", "Elabora Condi&zioni", "&Archivio", "Statist&iche",
  // "S&tampa", "&Ricevitoria", "&Help". A menu with no entries stays hidden.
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
  // Adds an entry to a menu; returns it so the caller can connect it.
  QAction* AggiungiVoce(Menu m, const QString& testo, const QKeySequence& tasto = {});

  // Shows the captions and the status-bar texts that the core left in the state.
  void AggiornaTesti();
  // The same, and the forecast window's board, counts and cost: after a command that changed the
  // system in use.
  void AggiornaPronosticoETesti();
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
  BarraStrumenti* bar_ = nullptr;
  std::array<QMenu*, NumeroMenu> menu_{};
  bool chiuso_ = false;
};

}  // namespace zef
