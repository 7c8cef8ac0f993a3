#pragma once
// The style's standard pictures, loaded once: each one read and decoded again for every button
// was a quarter of a small window's opening.
#include <QIcon>
#include <QStyle>

class QWidget;

namespace zef {

// The picture as w's style draws it.
QIcon IconaStandard(const QWidget* w, QStyle::StandardPixmap figura);

}  // namespace zef
