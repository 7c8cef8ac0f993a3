#include "gui/platform/CelleRicordate.h"

#include <QAbstractScrollArea>
#include <QPainter>

namespace zef {

namespace {

template <typename T>
void Aggiungi(QByteArray& k, T v) {
  k.append(reinterpret_cast<const char*>(&v), sizeof v);
}

void Aggiungi(QByteArray& k, const QBrush& b) {
  Aggiungi(k, static_cast<int>(b.style()));
  Aggiungi(k, b.color().rgba());
}

}  // namespace

QByteArray DelegatoCelleRicordate::Chiave(const QStyleOptionViewItem& opt,
                                          const QBrush& fondo) const {
  // The colours the style picks, not the state they come from: a grid whose window is no longer
  // the active one looks the same where its active and inactive colours agree.
  const QPalette::ColorGroup g = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                 : (opt.state & QStyle::State_Active) ? QPalette::Active
                                                                      : QPalette::Inactive;
  // A font's full description is long to spell; a grid keeps to one or two.
  if (!stile_ || stile_ != opt.widget->style() || opt.font != carattere_) {
    stile_ = opt.widget->style();
    carattere_ = opt.font;
    chiaveCarattere_ = opt.font.key().toUtf8() + '\0' + opt.widget->style()->name().toUtf8();
  }
  QByteArray k;
  k.reserve(96 + static_cast<qsizetype>(opt.text.size() * 2) + chiaveCarattere_.size());
  Aggiungi(k, opt.rect.width());
  Aggiungi(k, opt.rect.height());
  Aggiungi(k, static_cast<int>(opt.state & ~QStyle::State_Active));
  Aggiungi(k, static_cast<int>(opt.features));
  Aggiungi(k, static_cast<int>(opt.displayAlignment));
  Aggiungi(k, static_cast<int>(opt.textElideMode));
  Aggiungi(k, static_cast<int>(opt.viewItemPosition));
  Aggiungi(k, static_cast<int>(opt.direction));
  Aggiungi(k, fondo);
  Aggiungi(k, opt.backgroundBrush);
  Aggiungi(k, opt.palette.brush(g, QPalette::Text));
  Aggiungi(k, opt.palette.brush(g, QPalette::HighlightedText));
  Aggiungi(k, opt.palette.brush(g, QPalette::Highlight));
  k.append(chiaveCarattere_);
  k.append('\0');
  k.append(reinterpret_cast<const char*>(opt.text.utf16()), opt.text.size() * 2);
  return k;
}

const QPixmap& DelegatoCelleRicordate::Immagine(const QByteArray& chiave,
                                                const QStyleOptionViewItem& option,
                                                const QStyleOptionViewItem& opt,
                                                const QBrush& fondo,
                                                const QModelIndex& index) const {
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
  const QByteArray chiave = Chiave(opt, fondo);
  const bool nuova = !immagini_.contains(chiave);
  painter->drawPixmap(opt.rect.topLeft(), Immagine(chiave, option, opt, fondo, index));
  // The same cell locked, drawn now with the open one: a run's lock then finds it ready. Not a
  // chosen cell: the style takes its highlight's colours from the grid, not from the option.
  if (nuova && (opt.state & QStyle::State_Enabled) && !(opt.state & QStyle::State_Selected)) {
    QStyleOptionViewItem spenta = opt;
    spenta.state &= ~QStyle::State_Enabled;
    spenta.palette.setCurrentColorGroup(QPalette::Disabled);
    QStyleOptionViewItem base = option;
    base.state = spenta.state;
    base.palette.setCurrentColorGroup(QPalette::Disabled);
    const QBrush fondoSpento = sotto->palette().brush(QPalette::Disabled, sotto->backgroundRole());
    Immagine(Chiave(spenta, fondoSpento), base, spenta, fondoSpento, index);
  }
}

}  // namespace zef
