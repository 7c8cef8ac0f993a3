#pragma once
// Controls the condition editor windows share: the palette of their cells, the level box, the
// picture buttons, the progress area of the immediate development and the statistics frame.
#include <QColor>
#include <QFrame>
#include <QString>
#include <functional>
#include <vector>

class QComboBox;
class QKeyEvent;
class QMouseEvent;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QWidget;

namespace zef {

struct Stato;

namespace editori {

// The standard palette entries the windows paint with.
inline QColor Nero() { return {0, 0, 0}; }
inline QColor VerdeChiaro() { return {0, 255, 0}; }
inline QColor Azzurro() { return {0, 255, 255}; }    // mark 1
inline QColor RossoChiaro() { return {255, 0, 0}; }  // mark 2
inline QColor Bianco() { return {255, 255, 255}; }
inline QColor Grigio() { return {159, 159, 159}; }  // an active row
inline QColor Arancio() { return {255, 224, 192}; }
inline QColor Rosa() { return {255, 192, 192}; }
// The colour of a value cell by its mark; the cell of an unmarked value keeps `libero`.
QColor ColoreMarca(int marca, const QColor& libero = Nero());

// Places a child at a geometry given in twips.
void Posiziona(QWidget* w, int sinistra, int alto, int larghezza, int altezza);

// A level box with the 41 items of the levels, index = level.
QComboBox* CasellaLivelli(QWidget* genitore, const QString& nome, const QColor& sfondo = Rosa());
// A plain child of the editor that holds many level boxes of these backgrounds: one style sheet
// for all of them, as each box's own sheet was most of the editor's opening. Keep other controls
// out of it: the sheet would reach them too.
QWidget* ContenitoreCaselle(QWidget* genitore, const std::vector<QColor>& sfondi);
// Fits the frame, placed over its editor's top left corner, to the boxes placed in it at the
// editor's coordinates, which stay where they are on the screen: it must cover nothing else.
void RaccogliCaselle(QWidget* contenitore);
// A picture button known by its tool tip.
QPushButton* PulsanteFigura(QWidget* genitore, const QString& nome, const QString& suggerimento,
                            int figura);
// A grid of the windows with an item in every cell, its rows scrolling when they do not fit.
QTableWidget* GrigliaConCelle(QWidget* genitore, const QString& nome, int righe, int colonne);
// Sizes a one-row grid to its n cells, each `larghezza` twips wide and `altezza` high.
void FilaFissa(QTableWidget* g, int n, int larghezza, int altezza);
// Sets the text and back colour of a cell, creating it when missing.
void Cella(QTableWidget* g, int r, int c, const QString& testo, const QColor& sfondo);
void Sfondo(QTableWidget* g, int r, int c, const QColor& sfondo);
// Moves the current cell of a number board on by one, row by row, from the last cell to the first.
void AvanzaCella(QTableWidget* g);

// The progress area of the immediate development ("FramSviluppo"): the bar of the running
// development and "Sistema" with its count, both drawn from the state while the window's code
// is in FinestraChiamante.
class AreaSviluppo : public QFrame {
 public:
  AreaSviluppo(QWidget* genitore, const Stato& s);
  // Shows the count of the system as the window opens: "Sistema" and ColonneInMemoria.
  void MostraSistema();
  void MostraTesto(const QString& testo);
  // The bar and the count of the running development.
  void Aggiorna();

 private:
  const Stato& s_;
  QLabel* barra_;
  QLabel* segno_;
};

// The keys of the value cells: Space, "+", "S" allow; Backspace, "-", "C" exclude; "R" recovery.
enum class TastoCella { Altro, Consenti, Escludi, Recupero };
TastoCella TastoDellaCella(const QKeyEvent& k);
// Makes the cell under the pointer current; false outside the cells.
bool CellaSottoIlPuntatore(QTableWidget* g, const QMouseEvent& m);

// The grid's current cell drawn in `colore` and no other cell drawn as selected; with
// `soloConFuoco` the cell shows its own colour again while the grid has no focus.
void ColoraCellaCorrente(QTableWidget* g, const QColor& colore, bool soloConFuoco);

// The wait sign "Attendi:" ("ComAttesa"), hidden; its place stays kept while hidden.
QPushButton* SegnoAttesa(QWidget* genitore);
// Shows the sign, painted at once, while `calcolo` runs.
void ConAttesa(QPushButton* segno, const std::function<void()>& calcolo);

// The text of a number as the windows show it: a blank where a plus sign would stand.
QString ConSegno(long long n);

}  // namespace editori
}  // namespace zef
