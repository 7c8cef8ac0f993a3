#pragma once
// Windows keep their left and top edge (twips) in a pair of PosizioniFinestre: left at indice, top
// at indice + 1. A place is used and stored only when it lies on the screen: left below the screen
// width minus 1500 twips and top below the screen height minus 2000.
class QWidget;

namespace zef {

struct Stato;

bool PosizioneSulloSchermo(int sinistraTwips, int altoTwips);
// Moves the window to its saved place.
void RipristinaPosizione(QWidget& finestra, const Stato& s, int indice);
// Stores the window's place; with larghezzaMinima (twips) only when the window is wider than that.
void MemorizzaPosizione(const QWidget& finestra, Stato& s, int indice, int larghezzaMinima = 0);

}  // namespace zef
