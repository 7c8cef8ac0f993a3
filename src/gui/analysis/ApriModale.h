#pragma once
// Opens a summary window of the current system modally over the main window: a new instance
// each time, its help picture wired to the program's help, released when it closes.
#include <QPointer>
#include <utility>

#include "gui/platform/FinestraPrincipale.h"
#include "gui/platform/ImmagineHelp.h"
#include "gui/platform/RegistroComandi.h"

namespace zef {

// The arguments after the owner are the window's own (the system it is handed).
template <typename Finestra, typename... Argomenti>
void ApriModale(FinestraPrincipale& principale, Argomenti&&... argomenti) {
  QPointer<Finestra> w =
      new Finestra(principale.stato(), &principale, std::forward<Argomenti>(argomenti)...);
  w->exec();
  if (w) w->deleteLater();
}

// Opens a statistics window that is not modal: one instance, created on first use (released when
// it closes), brought to the front when it is open already.
template <typename Finestra>
void ApriNonModale(FinestraPrincipale& principale) {
  if (auto* aperta = principale.Finestre().Trova<Finestra>()) {
    aperta->showNormal();
    aperta->raise();
    aperta->activateWindow();
    return;
  }
  auto& w = principale.Finestre().template Ottieni<Finestra>(
      [&] { return new Finestra(principale.stato(), &principale); });
  w.show();
  w.raise();
  w.activateWindow();
}

}  // namespace zef
