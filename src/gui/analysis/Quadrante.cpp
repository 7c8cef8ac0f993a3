#include "gui/analysis/Quadrante.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace zef::gui {

Quadrante::Quadrante(bool numeriConSpazio, QWidget* parent) : QTableWidget(7, 7, parent) {
  setObjectName(QStringLiteral("MSFQuadrante"));
  horizontalHeader()->hide();
  verticalHeader()->hide();
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QFont f = font();
  f.setBold(true);
  setFont(f);
  for (int r = 0; r < 7; ++r)
    for (int c = 0; c < 7; ++c) {
      const int n = Numero(r, c);
      auto* cella = new QTableWidgetItem(n > 48 ? QString()
                                                : numeriConSpazio ? QStringLiteral(" %1").arg(n)
                                                                  : QString::number(n));
      cella->setTextAlignment(Qt::AlignCenter);
      if (n > 48) cella->setBackground(QColor(0, 255, 0));
      setItem(r, c, cella);
    }
  setCurrentCell(0, 0);
}

void Quadrante::Adatta() {
  const int w = viewport()->width(), h = viewport()->height();
  for (int k = 0; k < 7; ++k) {
    setColumnWidth(k, (w * (k + 1)) / 7 - (w * k) / 7);
    setRowHeight(k, (h * (k + 1)) / 7 - (h * k) / 7);
  }
}

void Quadrante::resizeEvent(QResizeEvent* e) {
  QTableWidget::resizeEvent(e);
  Adatta();
}

int Quadrante::NumeroCorrente() const {
  return currentRow() < 0 ? 0 : Numero(currentRow(), currentColumn());
}

void Quadrante::Colora(int numero, const QColor& fondo) {
  if (numero < 1 || numero > 48) return;
  item((numero - 1) / 7, (numero - 1) % 7)->setBackground(fondo);
}

void Quadrante::mouseReleaseEvent(QMouseEvent* e) {
  const QModelIndex i = indexAt(e->position().toPoint());
  QTableWidget::mouseReleaseEvent(e);
  if (!i.isValid()) return;
  setCurrentCell(i.row(), i.column());
  const int pulsante = e->button() == Qt::LeftButton    ? 1
                       : e->button() == Qt::RightButton ? 2
                       : e->button() == Qt::MiddleButton ? 4
                                                         : 0;
  if (pulsante) emit Rilasciato(pulsante);
}

void Quadrante::keyPressEvent(QKeyEvent* e) {
  int tasto = 0;
  if (e->key() == Qt::Key_Backspace)
    tasto = 8;
  else if (!e->text().isEmpty() && e->text().at(0).unicode() >= 32 && e->text().at(0).unicode() < 128)
    tasto = e->text().at(0).toLatin1();
  if (tasto == 0) {
    QTableWidget::keyPressEvent(e);
    return;
  }
  emit Carattere(tasto);
}

}  // namespace zef::gui
