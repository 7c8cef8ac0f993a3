/*
 * Measures text in pixels through font metrics, to shrink a font or find a needed width.
 */
#include "gui/platform/MisuraTesto.h"

#include <QFontMetrics>
#include <QWidget>

namespace zef {

QFont CarattereAdatto(QFont f, const QString& campione, int larghezza) {
  // A font sized in pixels reports -1 points, which would end the loop before any shrinking.
  if (f.pointSizeF() <= 0) f.setPointSizeF(QFontInfo(f).pointSizeF());
  // From 6.3 the next step is 6.0, where it stops even if campione is still too wide.
  while (QFontMetrics(f).horizontalAdvance(campione) > larghezza && f.pointSizeF() > 6)
    f.setPointSizeF(std::max(6.0, f.pointSizeF() - 0.5));
  return f;
}

int LarghezzaTesto(const QWidget& w, const QString& testo) {
  return w.fontMetrics().horizontalAdvance(testo);
}

int LarghezzaPerTitolo(const QWidget& finestra) {
  QFont f = finestra.font();
  f.setBold(true);
  const int pulsanti = 4 * QFontMetrics(f).height() * 2;  // the icon and three buttons
  return QFontMetrics(f).horizontalAdvance(finestra.windowTitle()) + pulsanti;
}

}  // namespace zef
