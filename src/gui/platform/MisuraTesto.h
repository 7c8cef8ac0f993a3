#pragma once
// Sizing text to the longest value a control can show, so that no figure is cut.
#include <QFont>
#include <QString>

class QWidget;

namespace zef {

// The font, no larger than f, in which campione fits in larghezza pixels (never below 6 points).
QFont CarattereAdatto(QFont f, const QString& campione, int larghezza);

// The width in pixels that testo takes in the widget's font.
int LarghezzaTesto(const QWidget& w, const QString& testo);

// The width a window needs for its whole caption in the title bar (bold, beside the window's
// icon and its three buttons).
int LarghezzaPerTitolo(const QWidget& finestra);

}  // namespace zef
