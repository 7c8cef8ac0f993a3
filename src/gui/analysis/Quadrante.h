#pragma once
// The number board of the statistics windows: the condition windows' board, whose last cell is
// green and counts too (49), telling which mouse button was released on a cell and which
// character key was typed; the arrow keys move the current cell as a grid does.
#include "gui/conditions/editors/QuadranteNumeri.h"

namespace zef::gui {

class Quadrante : public QuadranteNumeri {
  Q_OBJECT
 public:
  // Cell size in twips; prefisso " " for numbers in their Str form.
  Quadrante(int larghezzaCella, int altezzaCella, const QString& prefisso,
            QWidget* parent = nullptr);
  // The number of the current cell, 49 for the empty one.
  int NumeroCella() const;
  static int Numero(int riga, int colonna) { return 7 * riga + colonna + 1; }

 signals:
  // 1 left, 2 right, 4 middle, after the cell under the pointer became the current one.
  void Rilasciato(int pulsante);
  void Carattere(int tasto);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
};

}  // namespace zef::gui
