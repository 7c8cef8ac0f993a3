#include "gui/platform/CelleRicordate.h"

#include <QAbstractScrollArea>
#include <QPainter>

namespace zef {

namespace {

QString Colore(const QBrush& b) {
  return QString::number(static_cast<int>(b.style())) + QLatin1Char('/') +
         QString::number(b.color().rgba(), 16);
}

}  // namespace

void DelegatoCelleRicordate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
  QStyleOptionViewItem opt = option;
  initStyleOption(&opt, index);
  const auto* vista = qobject_cast<const QAbstractScrollArea*>(opt.widget);
  const QWidget* sotto = vista ? vista->viewport() : nullptr;
  const QBrush fondo = sotto ? sotto->palette().brush(sotto->backgroundRole()) : QBrush();
  // The picture stands only for plain text on a plain background, copied pixel for pixel.
  if (!sotto || fondo.style() != Qt::SolidPattern || !opt.icon.isNull() ||
      (opt.features &
       (QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::Alternate)) ||
      opt.rect.isEmpty() || painter->device()->devicePixelRatioF() != 1.0 ||
      painter->transform().type() > QTransform::TxTranslate) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  const QPalette::ColorGroup g = opt.palette.currentColorGroup();
  const QString chiave =
      opt.text + QChar(0) + QString::number(opt.rect.width()) + QLatin1Char('x') +
      QString::number(opt.rect.height()) + QLatin1Char(' ') +
      QString::number(static_cast<int>(opt.state)) + QLatin1Char(' ') +
      QString::number(static_cast<int>(opt.features)) + QLatin1Char(' ') +
      QString::number(static_cast<int>(opt.displayAlignment)) + QLatin1Char(' ') +
      QString::number(static_cast<int>(opt.textElideMode)) + QLatin1Char(' ') +
      QString::number(static_cast<int>(opt.viewItemPosition)) + QLatin1Char(' ') +
      QString::number(static_cast<int>(opt.direction)) + QLatin1Char(' ') + Colore(fondo) +
      QLatin1Char(' ') + Colore(opt.backgroundBrush) + QLatin1Char(' ') +
      Colore(opt.palette.brush(g, QPalette::Text)) + QLatin1Char(' ') +
      Colore(opt.palette.brush(g, QPalette::HighlightedText)) + QLatin1Char(' ') +
      Colore(opt.palette.brush(g, QPalette::Highlight)) + QLatin1Char(' ') +
      Colore(opt.palette.brush(g, QPalette::Window)) + QLatin1Char(' ') + opt.font.key() +
      QLatin1Char(' ') + opt.widget->style()->name();
  auto it = immagini_.constFind(chiave);
  if (it == immagini_.constEnd()) {
    // A few grids' worth of looks; a grid that shows ever new texts starts again.
    if (immagini_.size() >= 512) immagini_.clear();
    QPixmap immagine(opt.rect.size());
    immagine.fill(fondo.color());
    {
      QPainter p(&immagine);
      QStyleOptionViewItem o = option;
      o.rect = QRect(QPoint(0, 0), opt.rect.size());
      QStyledItemDelegate::paint(&p, o, index);
    }
    it = immagini_.insert(chiave, immagine);
  }
  painter->drawPixmap(opt.rect.topLeft(), *it);
}

}  // namespace zef
