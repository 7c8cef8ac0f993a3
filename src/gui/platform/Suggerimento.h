#pragma once
// A short hint beside a control, for an input the program refuses or changes: it says why
// without stopping the user as a notice would.
#include <QRect>
#include <QString>

class QWidget;

namespace zef {

// Shows testo just under dove (in the control's coordinates; the whole control when empty),
// for a few seconds.
void MostraSuggerimento(QWidget& controllo, const QString& testo, QRect dove = QRect());

}  // namespace zef
