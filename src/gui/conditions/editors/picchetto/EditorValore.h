#pragma once
// The in-cell editor of the picchetto windows' value grids: it opens over the grid's current
// value cell, takes only digits, Backspace and one comma, and says when its text changes (the
// cell follows as the user types), when Enter or Space accepts and when Esc leaves it.
#include <QLineEdit>

class QTableWidget;

namespace zef {

class EditorValore : public QLineEdit {
  Q_OBJECT
 public:
  explicit EditorValore(QTableWidget* griglia);

  // Opens over the grid's current cell with the cell's text.
  void Apri();

 signals:
  void Accettato();
  void Abbandonato();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  QTableWidget* griglia_;
};

}  // namespace zef
