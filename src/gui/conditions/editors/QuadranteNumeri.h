#pragma once
// The 7 x 7 board of the numbers 1..48 on which the condition windows mark the numbers of a row
// (cell (r, c) holds 7 r + c + 1, the last cell empty). Marked numbers are red, unmarked numbers in
// the forecast grey, the others in the window's colour for numbers out of play. A left click, a
// drag with either button and the mark and unmark keys come out as signals; the window keeps the
// marks.
#include <QTableWidget>

namespace zef {

class QuadranteNumeri : public QTableWidget {
  Q_OBJECT
 public:
  // Cell size in twips; fuoriGioco: the background of an unmarked number out of the forecast
  // (invalid: the board's own).
  QuadranteNumeri(int larghezzaCella, int altezzaCella, const QColor& fuoriGioco,
                  const QString& prefisso, QWidget* parent);

  void Colora(int n, bool segnato, bool inGioco);
  // The number of the current cell, 0 on the empty cell.
  int NumeroCorrente() const;
  // The cursor to the next cell, from the last column to the next row, from the last row to the
  // first.
  void Avanza();

 signals:
  // A left click on number n that was not the end of a drag.
  void Clic(int n);
  // A drag with the left (segna) or right button reached number n.
  void Trascina(int n, bool segna);
  // The button of a drag that changed marks was released.
  void FineTrascinamento();
  // A mark ("+", blank, "S") or unmark (Backspace, "-", "C") key on number n.
  void Tasto(int n, bool segna);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  QColor fuoriGioco_;
  Qt::MouseButton tenuto_ = Qt::NoButton;
  int ultima_ = -1;
  bool trascinato_ = false;
};

}  // namespace zef
