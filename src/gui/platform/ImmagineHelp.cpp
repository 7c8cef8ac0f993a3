#include "gui/platform/ImmagineHelp.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>

namespace zef {

ImmagineHelp::ImmagineHelp(QWidget* parent) : QLabel(parent) {
  setObjectName(QStringLiteral("ImageHelp"));
  setPixmap(QPixmap(QStringLiteral(":/immagini/help.png")));
  setToolTip(QStringLiteral(" Help "));
  setCursor(Qt::PointingHandCursor);
}

void ImmagineHelp::mouseReleaseEvent(QMouseEvent* e) {
  QLabel::mouseReleaseEvent(e);
  if (e->button() != Qt::LeftButton || !rect().contains(e->position().toPoint())) return;
  // Sent to the picture itself, so that the help finds the window it stands in, also a window of
  // the main window's work area; unhandled, the key goes on up to the window.
  QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QCoreApplication::sendEvent(this, &f1);
}

}  // namespace zef
