#pragma once
// What the application sets up once, before its first window: Qt's own dialogs in Italian (the
// buttons of message boxes, the file and printer dialogs) and where windows open.
class QApplication;

namespace zef {

// The title of the program's own message boxes.
inline constexpr const char* kTitoloApplicazione = "Zefiranto";

// Loads the pictures and the windows' icon, Qt's Italian translations and the Italian locale, and
// installs the placement of windows and the accessible names of picture-only controls.
// False when the translations are not installed (Qt's dialogs then speak English).
bool PreparaApplicazione(QApplication& app);

}  // namespace zef
