#pragma once
// Where windows open. Windows keep their left and top edge (twips) in a pair of PosizioniFinestre:
// left at indice, top at indice + 1. A place is used and stored only when it lies on the screen:
// left below the screen width minus 1500 twips and top below the screen height minus 2000. A pair
// of zeros is a place never stored (a fresh install): such a window opens centred instead.
#include <QMargins>

class QMdiSubWindow;
class QObject;
class QWidget;

namespace zef {

struct Stato;

// Moves the window to its saved place, when it has one. The place stored and restored is the
// top-left corner of the client area, so that a window manager's frame never shifts it.
void RipristinaPosizione(QWidget& finestra, const Stato& s, int indice);
// Stores the window's place; with larghezzaMinima (twips) only when the window is wider than that.
void MemorizzaPosizione(const QWidget& finestra, Stato& s, int indice, int larghezzaMinima = 0);

// The frame the window manager puts around a window of its own: its own once the window manager
// has framed it, until then the last one seen around a window shown normal or, before any, a
// title bar and a border as the style draws them. Every fitting of a window to the screen
// counts it.
QMargins CorniceFinestra(const QWidget& finestra);

// Centres the window on the main window (on the screen while there is none), inside the screen.
void CentraSullaPrincipale(QWidget& finestra);

// Keeps a window that has just changed its size inside the available area of its screen: it is
// moved back into the area, made smaller when it is larger, and when its contents cannot shrink
// that far they go into a scroll area; from then on the window is kept so after every change
// of its size. A window of the main window's work area is kept inside the part of the area
// that is on the screen. Every window that resizes itself calls it.
void TieniNelloSchermo(QWidget& finestra);

// Two windows of the work area that open together: when they cover each other, the right one
// goes to the right edge of the part of the area on the screen and the left one to the left
// edge, giving up the width the right one needs as far as its contents can shrink; where they
// cannot, it keeps the width they need and the right one lies over its right part.
// Until either is moved or resized they are placed so again, from where they opened and at the
// size they asked for, whenever the area changes size (the main window is maximized by then).
void AffiancaNellArea(QMdiSubWindow& sinistra, QMdiSubWindow& destra);

// Installs on the application the rule for windows that open without a saved place: a dialog
// with an owner opens centred on the owner's window (Qt does it once the dialog's size is final),
// any other window, and a dialog opened from a menu, centred on the main window. Windows never open
// at the screen's corner.
void InstallaPosizionamentoFinestre(QObject& applicazione);

}  // namespace zef
