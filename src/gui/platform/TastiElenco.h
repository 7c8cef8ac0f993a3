#pragma once
// The key rule of the file-list managers' grids: Delete deletes the highlighted entry, any other
// key opens it (a modifier pressed alone does nothing).
#include <QEvent>
#include <QKeyEvent>

namespace zef {

// True when e was a key press and the rule took it.
template <typename Elimina, typename Apri>
bool TastoElenco(QEvent* e, Elimina&& elimina, Apri&& apri) {
  if (e->type() != QEvent::KeyPress) return false;
  const int tasto = static_cast<QKeyEvent*>(e)->key();
  if (tasto == Qt::Key_Shift || tasto == Qt::Key_Control || tasto == Qt::Key_Alt ||
      tasto == Qt::Key_Meta)
    return false;
  if (tasto == Qt::Key_Delete)
    elimina();
  else
    apri();
  return true;
}

}  // namespace zef
