#include "gui/conditions/editors/picchetto/EditorValore.h"

#include <QKeyEvent>
#include <QTableWidget>

#include "gui/platform/TastiCasella.h"

namespace zef {

EditorValore::EditorValore(QTableWidget* griglia) : QLineEdit(griglia), griglia_(griglia) {
  setObjectName(QStringLiteral("Text1"));
  hide();
}

void EditorValore::Apri() {
  const int r = griglia_->currentRow(), c = griglia_->currentColumn();
  if (r < 0 || c < 0) return;
  const QRect cella = griglia_->visualRect(griglia_->model()->index(r, c));
  setGeometry(cella.translated(griglia_->viewport()->pos()));
  auto* it = griglia_->item(r, c);
  setText(it ? it->text() : QString());
  selectAll();
  show();
  setFocus();
}

void EditorValore::keyPressEvent(QKeyEvent* e) {
  const int k = e->key();
  if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space) {
    hide();
    griglia_->setFocus();
    emit Accettato();
    return;
  }
  if (k == Qt::Key_Escape) {
    hide();
    griglia_->setFocus();
    emit Abbandonato();
    return;
  }
  if (k == Qt::Key_Backspace || k == Qt::Key_Delete || k == Qt::Key_Left || k == Qt::Key_Right ||
      k == Qt::Key_Home || k == Qt::Key_End || TastoStandardCasella(e)) {
    QLineEdit::keyPressEvent(e);
    return;
  }
  const QString t = e->text();
  if (t.size() == 1 && ((t[0] >= QLatin1Char('0') && t[0] <= QLatin1Char('9')) ||
                        (t[0] == QLatin1Char(',') && !text().contains(t[0]))))
    QLineEdit::keyPressEvent(e);
}

void EditorValore::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  if (isVisible()) {
    hide();
    emit Abbandonato();
  }
}

}  // namespace zef
