#pragma once
// The 7 x 7 number board of the statistics windows: cell (r, c) holds 7r + c + 1 for 1..48, the
// last cell is empty and green. It tells which mouse button was released on it and which character
// key was typed; the arrow keys move the current cell as a grid does.
#include <QTableWidget>

namespace zef::gui {

class Quadrante : public QTableWidget {
  Q_OBJECT
 public:
  // numeriConSpazio: the numbers in their Str form (" 7") or as plain digits.
  Quadrante(bool numeriConSpazio, QWidget* parent = nullptr);
  // Columns and rows a seventh of the board each.
  void Adatta();
  // The number of the current cell, 49 for the empty cell.
  int NumeroCorrente() const;
  void Colora(int numero, const QColor& fondo);
  static int Numero(int riga, int colonna) { return 7 * riga + colonna + 1; }

 signals:
  // 1 left, 2 right, 4 middle, after the cell under the pointer became the current one.
  void Rilasciato(int pulsante);
  void Carattere(int tasto);

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
};

}  // namespace zef::gui
