#include "gui/platform/ColoriLeggibili.h"

#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace zef {

namespace {

double Luminanza(const QColor& c) {
  const auto lineare = [](double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lineare(c.redF()) + 0.7152 * lineare(c.greenF()) + 0.0722 * lineare(c.blueF());
}

}  // namespace

double Contrasto(const QColor& a, const QColor& b) {
  const double la = Luminanza(a), lb = Luminanza(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor TestoSu(const QColor& sfondo) {
  return Contrasto(sfondo, Qt::black) >= Contrasto(sfondo, Qt::white) ? QColor(Qt::black)
                                                                      : QColor(Qt::white);
}

QString SfondoConTesto(const QColor& sfondo) {
  return QStringLiteral("background: %1; color: %2;").arg(sfondo.name(), TestoSu(sfondo).name());
}

void ColoraSfondo(QWidget& w, const QColor& sfondo) {
  QPalette p = w.palette();
  const QColor testo = TestoSu(sfondo);
  for (QPalette::ColorRole r : {QPalette::Window, QPalette::Base, QPalette::Button})
    p.setColor(r, sfondo);
  for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    p.setColor(r, testo);
  w.setPalette(p);
  w.setAutoFillBackground(true);
}

}  // namespace zef
