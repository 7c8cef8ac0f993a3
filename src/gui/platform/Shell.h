#pragma once
// What the program asks of the desktop: opening documents and web pages, placing the pointer.
#include <QPoint>
#include <QString>
#include <string>
#include <vector>

#include "gui/platform/Twip.h"  // Pixel, for the windows that place controls through this header

class QObject;
class QWidget;

namespace zef {

class Avvisi;

// Opens a document, a folder or a web address with the desktop's own program. When none opens
// it (no browser), false, after a notice through avvisi that gives the address.
bool ApriDocumento(QWidget* finestra, const QString& percorso, Avvisi* avvisi = nullptr);

// Starts the first calculator of the list that is installed (a program and its arguments, no
// shell) without waiting for it; when none is, says so and returns false.
bool AvviaCalcolatrice(const std::vector<std::vector<std::string>>& comandi, Avvisi& avvisi);

// Installed on the application: F1 pressed in any window, or sent to it by a help picture, opens
// the help at that window's topic instead of reaching the window.
QObject* InstallaTastoGuida(QObject* proprietario);

// Centre of a control measured in twips, in pixels of its own area: (w \ 2) \ 15, (h \ 2) \ 15.
QPoint CentroInPixel(int larghezzaTwips, int altezzaTwips);
// Puts the mouse pointer on the centre of the control.
void CursoreSuControllo(QWidget* controllo);
// Puts the mouse pointer on the forecast window's develop button, when it is on the screen.
void CursoreSuSviluppa();

}  // namespace zef
