#include "gui/conditions/editors/QuadranteNumeri.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include "gui/conditions/editors/ElementiEditore.h"
#include "gui/platform/Shell.h"

namespace zef {

namespace {
const QColor kRosso(255, 0, 0), kGrigio(159, 159, 159);
}

QuadranteNumeri::QuadranteNumeri(int larghezzaCella, int altezzaCella, const QColor& fuoriGioco,
                                 const QString& prefisso, QWidget* parent)
    : QTableWidget(7, 7, parent), fuoriGioco_(fuoriGioco) {
  setObjectName(QStringLiteral("MSFQuadrante"));
  horizontalHeader()->hide();
  verticalHeader()->hide();
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (int c = 0; c < 7; ++c) setColumnWidth(c, Pixel(larghezzaCella));
  for (int r = 0; r < 7; ++r) setRowHeight(r, Pixel(altezzaCella));
  for (int r = 0; r < 7; ++r)
    for (int c = 0; c < 7; ++c) {
      auto* it = new QTableWidgetItem;
      it->setTextAlignment(Qt::AlignCenter);
      if (const int n = 7 * r + c + 1; n <= 48) it->setText(prefisso + QString::number(n));
      setItem(r, c, it);
    }
  setFixedSize(Pixel(7 * larghezzaCella) + 2 * frameWidth(),
               Pixel(7 * altezzaCella) + 2 * frameWidth());
  setMouseTracking(true);
  viewport()->setMouseTracking(true);
  viewport()->installEventFilter(this);
}

void QuadranteNumeri::Colora(int n, bool segnato, bool inGioco) {
  if (n < 1 || n > 48) return;
  QTableWidgetItem* it = item((n - 1) / 7, (n - 1) % 7);
  const bool scuro = !segnato && !inGioco && fuoriGioco_.isValid() && fuoriGioco_.lightness() < 100;
  it->setForeground(scuro ? QBrush(Qt::white) : QBrush());
  if (segnato)
    it->setBackground(kRosso);
  else if (inGioco)
    it->setBackground(kGrigio);
  else
    it->setBackground(fuoriGioco_.isValid() ? QBrush(fuoriGioco_) : QBrush());
}

int QuadranteNumeri::NumeroCorrente() const {
  const int n = 7 * currentRow() + currentColumn() + 1;
  return currentRow() >= 0 && n >= 1 && n <= 48 ? n : 0;
}

void QuadranteNumeri::Avanza() {
  const int i = (7 * currentRow() + currentColumn() + 1) % 49;
  setCurrentCell(i / 7, i % 7);
}

void QuadranteNumeri::keyPressEvent(QKeyEvent* e) {
  const QString t = e->text();
  const int n = NumeroCorrente();
  if (t.isEmpty() || n == 0) {
    if (t.isEmpty()) QTableWidget::keyPressEvent(e);
    return;
  }
  const editori::TastoCella k = editori::TastoDellaCella(*e);
  if (k == editori::TastoCella::Escludi || k == editori::TastoCella::Consenti)
    emit Tasto(n, k == editori::TastoCella::Consenti);
}

bool QuadranteNumeri::eventFilter(QObject* o, QEvent* e) {
  const QEvent::Type t = e->type();
  if (o != viewport() ||
      (t != QEvent::MouseButtonPress && t != QEvent::MouseMove && t != QEvent::MouseButtonRelease))
    return QTableWidget::eventFilter(o, e);
  auto* m = static_cast<QMouseEvent*>(e);
  const QModelIndex i = indexAt(m->position().toPoint());
  const int n =
      i.isValid() && 7 * i.row() + i.column() + 1 <= 48 ? 7 * i.row() + i.column() + 1 : 0;
  if (i.isValid()) setCurrentCell(i.row(), i.column());
  setFocus();
  if (t == QEvent::MouseButtonPress) {
    tenuto_ = m->button();
    ultima_ = n;
    return true;
  }
  if (t == QEvent::MouseMove) {
    const bool trascina = tenuto_ == Qt::LeftButton || tenuto_ == Qt::RightButton;
    if (!trascina || n == 0 || n == ultima_) return true;
    // The cell the drag started from is part of it too.
    if (!trascinato_ && ultima_ >= 1) emit Trascina(ultima_, tenuto_ == Qt::LeftButton);
    trascinato_ = true;
    ultima_ = n;
    emit Trascina(n, tenuto_ == Qt::LeftButton);
    return true;
  }
  const Qt::MouseButton pulsante = m->button();
  tenuto_ = Qt::NoButton;
  if (trascinato_) {
    trascinato_ = false;
    emit FineTrascinamento();
  } else if (pulsante == Qt::LeftButton && n >= 1) {
    emit Clic(n);
  }
  return true;
}

}  // namespace zef
