#include "gui/platform/CelleTesto.h"

#include <QApplication>
#include <QCache>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QWidget>
#include <cmath>
#include <memory>
#include <utility>

namespace zef {

namespace {

// The styles whose cells are drawn as the common style draws them; a style sheet draws its own.
bool StileComune(const QStyle* st) {
  return st && !st->inherits("QStyleSheetStyle") &&
         st->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

// All that a cell's text layout and its place in the cell depend on. A font's equality leaves out
// the resolution it is shown at: its line height stands in for it.
struct Chiave {
  QString testo;
  QFont font;
  qreal altezzaRiga = 0;
  int allineamento = 0;
  QSize cella;
  int margine = 0;
  bool decorazioneSelezionata = false;
  bool operator==(const Chiave&) const = default;
};

size_t qHash(const Chiave& k, size_t seme = 0) {
  return qHashMulti(seme, k.testo, k.font, k.allineamento, k.cella.width(), k.cella.height(),
                    k.margine, k.decorazioneSelezionata);
}

// A cell's text laid out, and where it is drawn from the cell's corner; without a layout the cell
// goes the standard way.
struct Forma {
  std::unique_ptr<QTextLayout> testo;
  QPoint posto;
};

// The texts of these grids repeat (numbers, small counts) and come back with every opening:
// shared by all views, laid out once; at most 2,048, many screens' worth.
QCache<Chiave, Forma>& Forme() {
  static QCache<Chiave, Forma>* forme = [] {
    auto* c = new QCache<Chiave, Forma>(2048);
    // Emptied while the fonts they hold are still alive, and when the fonts change.
    qAddPostRoutine([] { Forme().clear(); });
    QObject::connect(qApp, &QGuiApplication::fontDatabaseChanged, qApp, [] { Forme().clear(); });
    return c;
  }();
  return *forme;
}

// As the style lays a plain one-line text out in a cell, once instead of five times.
std::unique_ptr<Forma> Disponi(const QStyleOptionViewItem& o, int margine) {
  auto f = std::make_unique<Forma>();
  QTextOption forma;
  forma.setWrapMode(QTextOption::ManualWrap);
  forma.setTextDirection(o.direction);
  forma.setAlignment(QStyle::visualAlignment(o.direction, o.displayAlignment));
  auto testo = std::make_unique<QTextLayout>(o.text, o.font);
  testo->setTextOption(forma);
  // Kept shaped: by default the glyphs are dropped at the end of the layout and shaped again to
  // draw.
  testo->setCacheEnabled(true);
  testo->beginLayout();
  QTextLine riga = testo->createLine();
  if (!riga.isValid() || testo->createLine().isValid()) {
    testo->endLayout();
    return f;
  }
  // The text's place in the cell, as the style finds it.
  const QRect cella(QPoint(0, 0), o.rect.size());
  riga.setLineWidth(cella.width());
  QRect posto = cella;
  if (!o.showDecorationSelected) {
    const QSize misura(static_cast<int>(std::ceil(riga.naturalTextWidth())) + 2 * margine,
                       static_cast<int>(std::ceil(riga.height())));
    posto =
        QStyle::alignedRect(o.direction, o.displayAlignment, misura.boundedTo(posto.size()), posto);
  }
  const QRect dentro = posto.adjusted(margine, 0, -margine, 0);
  riga.setLineWidth(dentro.width());
  riga.setPosition(QPointF(0, 0));
  testo->endLayout();
  if (riga.naturalTextWidth() > dentro.width()) return f;
  const QRect altezza = QStyle::alignedRect(Qt::LayoutDirectionAuto, o.displayAlignment,
                                            testo->boundingRect().size().toSize(), dentro);
  f->posto = QPoint(dentro.x(), altezza.top());
  f->testo = std::move(testo);
  return f;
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
  const Chiave k{.testo = o.text,
                 .font = o.font,
                 .altezzaRiga = QFontMetricsF(o.font).height(),
                 .allineamento = static_cast<int>(o.displayAlignment),
                 .cella = o.rect.size(),
                 .margine = margine,
                 .decorazioneSelezionata = o.showDecorationSelected};
  QCache<Chiave, Forma>& forme = Forme();
  const Forma* f = forme.object(k);
  if (!f) {
    std::unique_ptr<Forma> nuova = Disponi(o, margine);
    f = nuova.get();
    if (!forme.insert(k, nuova.release())) f = nullptr;
  }
  if (!f || !f->testo) {
    QStyledItemDelegate::paint(p, option, index);
    return;
  }
  p->save();
  p->setClipRegion(p->hasClipping() ? (p->clipRegion() & o.rect) : QRegion(o.rect));
  // A plain cell's panel is its background brush, which the style fills after working out the
  // colours of its frames for every primitive; a selected or hovered one goes the style's way.
  if (o.state & (QStyle::State_Selected | QStyle::State_MouseOver)) {
    st->drawPrimitive(QStyle::PE_PanelItemViewItem, &o, p, w);
  } else if (o.backgroundBrush.style() != Qt::NoBrush) {
    p->setBrushOrigin(o.rect.topLeft());
    p->fillRect(o.rect, o.backgroundBrush);
  }
  QPalette::ColorGroup gruppo =
      (o.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
  if (gruppo == QPalette::Normal && !(o.state & QStyle::State_Active)) gruppo = QPalette::Inactive;
  p->setPen(o.palette.color(
      gruppo, (o.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
  f->testo->draw(p, QPointF(o.rect.topLeft() + f->posto));
  p->restore();
}

}  // namespace zef
