#pragma once
// The cells of a view that hold one line of plain text, drawn as the standard delegate draws
// them with one text layout each instead of five: the style lays a cell's text out once for its
// size, once for each of its three parts' places, once to elide it and once to draw it. What it
// cannot vouch for (an icon, a check, a line break, a text that does not fit, the focus, another
// style or a style sheet) goes the standard way. Each text's layout is kept for all views, under
// all it depends on (text, font, alignment, the cell's size), and drawn again at every paint in
// the colours of the moment. The same pixels.
#include <QStyledItemDelegate>

namespace zef {

class CelleTesto : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* p, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
};

}  // namespace zef
