#pragma once
// A grid's cells drawn once for each look and copied afterwards: laying out a caption costs far
// more than copying its picture, and a grid that is locked and unlocked at every run repaints
// every cell twice with the same text and colours.
#include <QByteArray>
#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QStyledItemDelegate>

namespace zef {

class DelegatoCelleRicordate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

  // How many looks are kept (a test's view of the cache).
  qsizetype Ricordate() const { return immagini_.size(); }

 private:
  QByteArray Chiave(const QStyleOptionViewItem& opt, const QBrush& fondo) const;
  // The picture of a cell: option as the view gave it, opt with the item's data.
  const QPixmap& Immagine(const QByteArray& chiave, const QStyleOptionViewItem& option,
                          const QStyleOptionViewItem& opt, const QBrush& fondo,
                          const QModelIndex& index) const;
  mutable QHash<QByteArray, QPixmap> immagini_;
  mutable const QStyle* stile_ = nullptr;
  mutable QFont carattere_;
  mutable QByteArray chiaveCarattere_;
};

}  // namespace zef
