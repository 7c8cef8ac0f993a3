#pragma once
// Accessible names for the controls without a caption (picture-only buttons, input fields): one
// that has no name of its own is named after its tooltip (trimmed), which a screen reader does not
// read as a name.
#include <QString>

class QObject;
class QWidget;

namespace zef {

// Installs the naming on the application, once.
void InstallaNomiAccessibili(QObject& applicazione);

// The name a control is known by: its accessible name, else its caption without the "&" marks.
// Empty for a control that nothing names.
QString NomeControllo(const QWidget& w);

}  // namespace zef
