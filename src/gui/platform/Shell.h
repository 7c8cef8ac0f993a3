#pragma once
// What the program asks of the desktop: opening documents and web pages, placing the pointer.
#include <QPoint>
#include <QString>

class QWidget;

namespace zef {

// Opens a document, a folder or a web address with the desktop's own program. Errors are ignored.
void ApriDocumento(QWidget* finestra, const QString& percorso);

// Centre of a control measured in twips, in pixels of its own area: (w \ 2) \ 15, (h \ 2) \ 15.
QPoint CentroInPixel(int larghezzaTwips, int altezzaTwips);
// Puts the mouse pointer on the centre of the control.
void CursoreSuControllo(QWidget* controllo);
// Puts the mouse pointer on the forecast window's develop button, when it is on the screen.
void CursoreSuSviluppa();

inline constexpr int kTwipPerPixel = 15;
inline int Pixel(int twips) { return twips / kTwipPerPixel; }

}  // namespace zef
