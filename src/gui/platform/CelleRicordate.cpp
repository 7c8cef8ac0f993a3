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

QString DelegatoCelleRicordate::Chiave(const QStyleOptionViewItem& opt, const QBrush& fondo) {
  // The colours the style picks, not the state they come from: a grid whose window is no longer
  // the active one looks the same where its active and inactive colours agree.
  const QPalette::ColorGroup g = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                 : (opt.state & QStyle::State_Active) ? QPalette::Active
                                                                      : QPalette::Inactive;
  const int stato = static_cast<int>(opt.state & ~QStyle::State_Active);
  return opt.text + QChar(0) + QString::number(opt.rect.width()) + QLatin1Char('x') +
         QString::number(opt.rect.height()) + QLatin1Char(' ') + QString::number(stato) +
         QLatin1Char(' ') + QString::number(static_cast<int>(opt.features)) + QLatin1Char(' ') +
         QString::number(static_cast<int>(opt.displayAlignment)) + QLatin1Char(' ') +
         QString::number(static_cast<int>(opt.textElideMode)) + QLatin1Char(' ') +
         QString::number(static_cast<int>(opt.viewItemPosition)) + QLatin1Char(' ') +
         QString::number(static_cast<int>(opt.direction)) + QLatin1Char(' ') + Colore(fondo) +
         QLatin1Char(' ') + Colore(opt.backgroundBrush) + QLatin1Char(' ') +
         Colore(opt.palette.brush(g, QPalette::Text)) + QLatin1Char(' ') +
         Colore(opt.palette.brush(g, QPalette::HighlightedText)) + QLatin1Char(' ') +
         Colore(opt.palette.brush(g, QPalette::Highlight)) + QLatin1Char(' ') + opt.font.key() +
         QLatin1Char(' ') + opt.widget->style()->name();
}

const QPixmap& DelegatoCelleRicordate::Immagine(const QStyleOptionViewItem& option,
                                                const QStyleOptionViewItem& opt,
                                                const QBrush& fondo,
                                                const QModelIndex& index) const {
  const QString chiave = Chiave(opt, fondo);
  auto it = immagini_.constFind(chiave);
  if (it != immagini_.constEnd()) return *it;
  // A few grids' worth of looks; a grid that shows ever new texts starts again.
  if (immagini_.size() >= 512) immagini_.clear();
  QPixmap immagine(opt.rect.size());
  immagine.fill(fondo.color());
  {
    QPainter p(&immagine);
    QStyleOptionViewItem o = option;
    o.rect = QRect(QPoint(0, 0), opt.rect.size());
    o.state = opt.state;
    o.palette.setCurrentColorGroup(opt.palette.currentColorGroup());
    QStyledItemDelegate::paint(&p, o, index);
  }
  return *immagini_.insert(chiave, immagine);
}

void DelegatoCelleRicordate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
  QStyleOptionViewItem opt = option;
  initStyleOption(&opt, index);
  const auto* vista = qobject_cast<const QAbstractScrollArea*>(opt.widget);
  const QWidget* sotto = vista ? vista->viewport() : nullptr;
  const QBrush fondo = sotto ? sotto->palette().brush(sotto->backgroundRole()) : QBrush();
  // The picture stands only for plain text on a plain background, copied pixel for pixel; the
  // focus frame is the style's own.
  if (!sotto || fondo.style() != Qt::SolidPattern || !opt.icon.isNull() ||
      (opt.features &
       (QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::Alternate)) ||
      (opt.state & QStyle::State_HasFocus) || opt.rect.isEmpty() ||
      painter->device()->devicePixelRatioF() != 1.0 ||
      painter->transform().type() > QTransform::TxTranslate) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  const bool nuova = !immagini_.contains(Chiave(opt, fondo));
  painter->drawPixmap(opt.rect.topLeft(), Immagine(option, opt, fondo, index));
  // The same cell locked, drawn now with the open one: a run's lock then finds it ready. Not a
  // chosen cell: the style takes its highlight's colours from the grid, not from the option.
  if (nuova && (opt.state & QStyle::State_Enabled) && !(opt.state & QStyle::State_Selected)) {
    QStyleOptionViewItem spenta = opt;
    spenta.state &= ~QStyle::State_Enabled;
    spenta.palette.setCurrentColorGroup(QPalette::Disabled);
    QStyleOptionViewItem base = option;
    base.state = spenta.state;
    base.palette.setCurrentColorGroup(QPalette::Disabled);
    Immagine(base, spenta, sotto->palette().brush(QPalette::Disabled, sotto->backgroundRole()),
             index);
  }
}

}  // namespace zef
