#pragma once
// Text over a colour the program chooses stays readable on any desktop: where a background is
// set, the text colour is set with it (a dark desktop's light text is lost on a light pink), and
// where a text colour is set, the background goes with it.
#include <QColor>
#include <QString>

class QWidget;

namespace zef {

// The contrast ratio of two colours, 1 (none) to 21 (black on white), from their luminance.
double Contrasto(const QColor& a, const QColor& b);

// Black or white, whichever reads better on sfondo.
QColor TestoSu(const QColor& sfondo);

// A style sheet's declarations for that background and the text that reads on it.
QString SfondoConTesto(const QColor& sfondo);

// The widget's own background, filled, with the text that reads on it.
void ColoraSfondo(QWidget& w, const QColor& sfondo);

}  // namespace zef
