#include "gui/platform/ImmagineHelp.h"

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
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit Cliccata();
  QLabel::mouseReleaseEvent(e);
}

}  // namespace zef
