#pragma once
// Every command of the program once, keyed as the main toolbar is: its text, tooltip, key, menu
// and the rule that says when it is enabled. Each command has one QAction; the menus, the toolbar
// and the windows' buttons show that action, and one pass over the state decides what is
// enabled.
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

#include "core/base/Notifiche.h"
#include "gui/platform/ChiaviComandi.h"

class QAction;
class QAbstractButton;
class QWidget;

namespace zef {

struct Stato;

struct DefinizioneComando {
  const char* chiave;
  const char* testo;                // menu entry and button caption; "-" is a menu separator
  const char* suggerimento;         // tooltip, "" for none
  int tasto;                        // shortcut (Qt::Key), 0 for none
  int menu;                         // FinestraPrincipale::Menu that lists it, -1 for none
  bool (*abilitato)(const Stato&);  // nullptr: always enabled
  bool duranteSviluppo;             // also runs while a development runs (the stop)
};

// The table, in menu order.
const std::vector<DefinizioneComando>& DefinizioniComandi();
const DefinizioneComando* TrovaDefinizione(ChiaveComando chiave);

class RegistroComandi : public QObject {
  Q_OBJECT
 public:
  explicit RegistroComandi(Stato& s, QObject* parent = nullptr);

  // The command's action; nullptr for an unknown key.
  QAction* Azione(ChiaveComando chiave) const;
  // What the command does, as long as contesto lives. A key without a command throws
  // std::logic_error.
  void Collega(ChiaveComando chiave, QObject* contesto, std::function<void()> esegui);
  // Whether something does the command.
  bool Collegato(ChiaveComando chiave) const;
  // Runs the command as a click on any of its views would: nothing when it is disabled, when
  // another command, a development (except the stop) or a columns load or save is running, or
  // when nothing does it.
  // A command that fails ends silently. Afterwards the windows are told.
  void Esegui(ChiaveComando chiave);
  // A push button that shows the command: its caption, tooltip and enabled state; a click runs it.
  void MostraSuPulsante(QAbstractButton* pulsante, ChiaveComando chiave);
  // An action that shows the command where a view needs its own (a toolbar position the user may
  // hide without hiding the menu entry): the same text, tooltip, key data and enabled state.
  QAction* Vista(ChiaveComando chiave, QObject* parent);
  // The one pass: the enabled state of every command from the state.
  void Aggiorna();

  // A window that windows of other areas open, by its key, so that they need not know its class.
  // Unlike Esegui it opens whatever the commands' state, also from inside a running command: the
  // caller has set up the state the window shows. apri gets the caller's window as the owner
  // (nullptr: the main window).
  void CollegaFinestra(ChiaveComando chiave, QObject* contesto,
                       std::function<void(QWidget* proprietario)> apri);
  // Opens the window bound to chiave over proprietario; false when none is.
  bool ApriFinestra(ChiaveComando chiave, QWidget* proprietario = nullptr);
  // The keys of the windows bound so.
  std::vector<ChiaveComando> ChiaviFinestre() const;

 private:
  // The rule of the one pass, also asked by Esegui.
  bool Abilitato(const DefinizioneComando& d) const;
  struct Comando {
    const DefinizioneComando* def;
    QAction* azione;
    QPointer<QObject> contesto;
    std::function<void()> esegui;
  };
  Comando* Trova(ChiaveComando chiave);

  struct Finestra {
    ChiaveComando chiave;
    QPointer<QObject> contesto;
    std::function<void(QWidget*)> apri;
  };

  Stato& s_;
  std::vector<Comando> comandi_;
  std::vector<Finestra> finestre_;
  int inCorso_ = 0;
  Ascolto ascolto_;
};

}  // namespace zef
