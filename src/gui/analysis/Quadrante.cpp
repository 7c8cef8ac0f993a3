#include "gui/analysis/Quadrante.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace zef::gui {

Quadrante::Quadrante(int larghezzaCella, int altezzaCella, const QString& prefisso, QWidget* parent)
    : QuadranteNumeri(larghezzaCella, altezzaCella, QColor(), prefisso, parent) {
  QFont f = font();
  f.setBold(true);
  setFont(f);
  item(6, 6)->setBackground(QColor(0, 255, 0));
  setCurrentCell(0, 0);
}

int Quadrante::NumeroCella() const {
  return currentRow() < 0 ? 0 : Numero(currentRow(), currentColumn());
}

bool Quadrante::eventFilter(QObject* o, QEvent* e) {
  if (o != viewport() || e->type() != QEvent::MouseButtonRelease)
    return QuadranteNumeri::eventFilter(o, e);
  const auto* m = static_cast<QMouseEvent*>(e);
  const QModelIndex i = indexAt(m->position().toPoint());
  const int pulsante = m->button() == Qt::LeftButton     ? 1
                       : m->button() == Qt::RightButton  ? 2
                       : m->button() == Qt::MiddleButton ? 4
                                                         : 0;
  const bool fatto = QuadranteNumeri::eventFilter(o, e);
  if (i.isValid() && pulsante) {
    setCurrentCell(i.row(), i.column());
    emit Rilasciato(pulsante);
  }
  return fatto;
}

void Quadrante::keyPressEvent(QKeyEvent* e) {
  int tasto = 0;
  if (e->key() == Qt::Key_Backspace)
    tasto = 8;
  else if (!e->text().isEmpty() && e->text().at(0).unicode() >= 32 &&
           e->text().at(0).unicode() < 128)
    tasto = e->text().at(0).unicode();
  if (tasto == 0) {
    // Past the editors' marking keys, which are not this grid's.
    QTableWidget::keyPressEvent(e);  // NOLINT(bugprone-parent-virtual-call)
    return;
  }
  emit Carattere(tasto);
}

}  // namespace zef::gui
