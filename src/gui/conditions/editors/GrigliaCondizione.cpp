#include "gui/conditions/editors/GrigliaCondizione.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace zef {

GrigliaCondizione::GrigliaCondizione(int righe, int colonne, QWidget* parent)
    : QTableWidget(righe, colonne, parent) {
  horizontalHeader()->hide();
  verticalHeader()->hide();
  horizontalHeader()->setMinimumSectionSize(4);
  verticalHeader()->setMinimumSectionSize(4);
  setSelectionMode(QAbstractItemView::NoSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setMouseTracking(true);
  viewport()->setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  for (int r = 0; r < righe; ++r)
    for (int c = 0; c < colonne; ++c) Cella(r, c);
}

QTableWidgetItem* GrigliaCondizione::Cella(int r, int c) {
  QTableWidgetItem* it = item(r, c);
  if (!it) {
    it = new QTableWidgetItem;
    it->setTextAlignment(Qt::AlignCenter);
    it->setFlags(Qt::ItemIsEnabled);
    setItem(r, c, it);
  }
  return it;
}

void GrigliaCondizione::SfondoGriglia(const QColor& colore) {
  QPalette p = palette();
  p.setColor(QPalette::Base, colore);
  setPalette(p);
}

void GrigliaCondizione::LarghezzaColonna(int c, int twips) { setColumnWidth(c, Pixel(twips)); }

void GrigliaCondizione::AltezzaRighe(int twips) {
  for (int r = 0; r < rowCount(); ++r) setRowHeight(r, Pixel(twips));
}

void GrigliaCondizione::AdattaAlleCelle() {
  int w = 2 * frameWidth(), h = 2 * frameWidth();
  for (int c = 0; c < columnCount(); ++c) w += columnWidth(c);
  for (int r = 0; r < rowCount(); ++r) h += rowHeight(r);
  setFixedSize(w, h);
}

void GrigliaCondizione::Testo(int r, int c, const QString& t) { Cella(r, c)->setText(t); }

QString GrigliaCondizione::Testo(int r, int c) const {
  const QTableWidgetItem* it = item(r, c);
  return it ? it->text() : QString();
}

void GrigliaCondizione::Sfondo(int r, int c, const QColor& colore) {
  Cella(r, c)->setBackground(colore.isValid() ? QBrush(colore) : QBrush());
}

QColor GrigliaCondizione::Sfondo(int r, int c) const {
  const QTableWidgetItem* it = item(r, c);
  if (!it || it->background().style() == Qt::NoBrush) return QColor();
  return it->background().color();
}

void GrigliaCondizione::Marca(int r, int c, int marca) {
  if (marca >= 0 && marca <= 2) Sfondo(r, c, editori::ColoreMarca(marca, QColor()));
}

void GrigliaCondizione::Corrente(int r, int c) { setCurrentCell(r, c); }

void GrigliaCondizione::keyPressEvent(QKeyEvent* e) {
  int ascii = -1;
  if (e->key() == Qt::Key_Backspace)
    ascii = 8;
  else if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
    ascii = 13;
  else if (!e->text().isEmpty() && e->text().at(0).unicode() >= 32 &&
           e->text().at(0).unicode() < 127)
    ascii = e->text().at(0).unicode();
  if (ascii < 0) {
    // Arrows and the like move the current cell as usual.
    QTableWidget::keyPressEvent(e);
    return;
  }
  int modo = -1;
  switch (editori::TastoDellaCella(*e)) {
    case editori::TastoCella::Consenti:
      modo = 1;
      break;
    case editori::TastoCella::Escludi:
      modo = 3;
      break;
    case editori::TastoCella::Recupero:
      modo = 2;
      break;
    default:
      break;
  }
  emit Tasto(ascii, modo);
}

void GrigliaCondizione::mousePressEvent(QMouseEvent* e) {
  setFocus(Qt::MouseFocusReason);
  editori::CellaSottoIlPuntatore(this, *e);
}

void GrigliaCondizione::mouseMoveEvent(QMouseEvent* e) {
  editori::CellaSottoIlPuntatore(this, *e);
  const Qt::MouseButtons b = e->buttons();
  emit Movimento(b == Qt::LeftButton ? 1 : b == Qt::RightButton ? 2 : 0);
}

void GrigliaCondizione::mouseReleaseEvent(QMouseEvent* e) {
  if (!indexAt(e->position().toPoint()).isValid()) return;
  const int p = e->button() == Qt::LeftButton ? 1 : e->button() == Qt::RightButton ? 2 : 4;
  emit Clic(p);
}

void GrigliaCondizione::mouseDoubleClickEvent(QMouseEvent* e) { mousePressEvent(e); }

void GrigliaCondizione::focusInEvent(QFocusEvent* e) {
  QTableWidget::focusInEvent(e);
  emit Fuoco();
}

QComboBox* NuovoCombLivello(QWidget* parent, const QColor& sfondo, const QString& nome) {
  QComboBox* c = editori::CasellaLivelli(parent, nome, sfondo);
  // The rows of level boxes stand 600 twips apart: a box as wide would cover its neighbour's edge.
  c->setFixedSize(Pixel(600) - 2, Pixel(315));
  return c;
}

}  // namespace zef
