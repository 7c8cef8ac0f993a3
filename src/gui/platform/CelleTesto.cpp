#include "gui/platform/CelleTesto.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QWidget>
#include <cmath>

namespace zef {

namespace {

// The styles whose cells are drawn as the common style draws them; a style sheet draws its own.
bool StileComune(const QStyle* st) {
  return st && !st->inherits("QStyleSheetStyle") &&
         st->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

}  // namespace

void CelleTesto::paint(QPainter* p, const QStyleOptionViewItem& option,
                       const QModelIndex& index) const {
  QStyleOptionViewItem o = option;
  initStyleOption(&o, index);
  const QWidget* w = o.widget;
  QStyle* st = w ? w->style() : QApplication::style();
  constexpr auto kAltro = QStyleOptionViewItem::HasCheckIndicator |
                          QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::WrapText;
  if (!StileComune(st) || st->proxy() != st || (o.features & kAltro) || o.text.isEmpty() ||
      (o.state & (QStyle::State_HasFocus | QStyle::State_Editing)) ||
      o.direction != Qt::LeftToRight || o.decorationPosition != QStyleOptionViewItem::Left ||
      o.text.contains(QChar::LineSeparator)) {
    QStyledItemDelegate::paint(p, option, index);
    return;
  }
  const int margine = st->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
  QTextOption forma;
  forma.setWrapMode(QTextOption::ManualWrap);
  forma.setTextDirection(o.direction);
  forma.setAlignment(QStyle::visualAlignment(o.direction, o.displayAlignment));
  QTextLayout testo(o.text, o.font);
  testo.setTextOption(forma);
  testo.beginLayout();
  QTextLine riga = testo.createLine();
  if (!riga.isValid() || testo.createLine().isValid()) {
    testo.endLayout();
    QStyledItemDelegate::paint(p, option, index);
    return;
  }
  // The text's place in the cell, as the style finds it.
  riga.setLineWidth(o.rect.width());
  QRect posto = o.rect;
  if (!o.showDecorationSelected) {
    const QSize misura(static_cast<int>(std::ceil(riga.naturalTextWidth())) + 2 * margine,
                       static_cast<int>(std::ceil(riga.height())));
    posto =
        QStyle::alignedRect(o.direction, o.displayAlignment, misura.boundedTo(posto.size()), posto);
  }
  const QRect dentro = posto.adjusted(margine, 0, -margine, 0);
  riga.setLineWidth(dentro.width());
  riga.setPosition(QPointF(0, 0));
  testo.endLayout();
  if (riga.naturalTextWidth() > dentro.width()) {
    QStyledItemDelegate::paint(p, option, index);
    return;
  }
  p->save();
  p->setClipRegion(p->hasClipping() ? (p->clipRegion() & o.rect) : QRegion(o.rect));
  st->drawPrimitive(QStyle::PE_PanelItemViewItem, &o, p, w);
  QPalette::ColorGroup gruppo =
      (o.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
  if (gruppo == QPalette::Normal && !(o.state & QStyle::State_Active)) gruppo = QPalette::Inactive;
  p->setPen(o.palette.color(
      gruppo, (o.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
  const QRect altezza = QStyle::alignedRect(Qt::LayoutDirectionAuto, o.displayAlignment,
                                            testo.boundingRect().size().toSize(), dentro);
  testo.draw(p, QPointF(dentro.x(), altezza.top()));
  p->restore();
}

}  // namespace zef
