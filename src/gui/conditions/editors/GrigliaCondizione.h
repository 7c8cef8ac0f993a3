#pragma once
// The grid of the condition windows: cells with a text and a mark colour, a current cell that
// follows the mouse pointer, and the events the windows act on (a key as its character code, a
// click with the button that made it, a move with the button held, focus). Sizes are in twips.
#include <QColor>
#include <QComboBox>
#include <QTableWidget>

#include "gui/conditions/editors/ElementiEditore.h"
#include "gui/platform/Shell.h"

namespace zef {

class GrigliaCondizione : public QTableWidget {
  Q_OBJECT
 public:
  GrigliaCondizione(int righe, int colonne, QWidget* parent = nullptr);

  // The grid's own background, where a cell has none of its own.
  void SfondoGriglia(const QColor& colore);
  void LarghezzaColonna(int c, int twips);
  void AltezzaRighe(int twips);
  // Fixes the widget's size to its cells.
  void AdattaAlleCelle();
  void Testo(int r, int c, const QString& t);
  QString Testo(int r, int c) const;
  // Background of a cell: an invalid colour gives it none of its own.
  void Sfondo(int r, int c, const QColor& colore);
  QColor Sfondo(int r, int c) const;
  // The background of a value cell for a mark 0..2; any other mark leaves it.
  void Marca(int r, int c, int marca);
  // The current cell, set from code as the user would (the row-change signal follows).
  void Corrente(int r, int c);
  int Riga() const { return currentRow(); }
  int Colonna() const { return currentColumn(); }

 signals:
  // KeyPress with the character code (8 Backspace, 32 space, letters as typed) and what the key
  // does to a value cell: 1 allows, 3 excludes, 2 toggles, -1 nothing.
  void Tasto(int ascii, int modoValori);
  // Click: the button released over a cell (1 left, 2 right, 4 middle).
  void Clic(int pulsante);
  // MouseMove once the current cell follows the pointer: 1 left alone, 2 right alone, 0 else.
  void Movimento(int pulsante);
  void Fuoco();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;

 private:
  QTableWidgetItem* Cella(int r, int c);
};

// A level list at 670 x 315 twips.
QComboBox* NuovoCombLivello(QWidget* parent, const QColor& sfondo, const QString& nome);

}  // namespace zef
