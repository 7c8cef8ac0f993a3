#include "gui/platform/Suggerimento.h"

#include <QToolTip>
#include <QWidget>

namespace zef {

void MostraSuggerimento(QWidget& controllo, const QString& testo, QRect dove) {
  if (dove.isEmpty()) dove = controllo.rect();
  QToolTip::showText(controllo.mapToGlobal(dove.bottomLeft() + QPoint(0, 2)), testo, &controllo,
                     QRect(), 4000);
}

}  // namespace zef
