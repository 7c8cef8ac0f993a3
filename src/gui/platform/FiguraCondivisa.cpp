/*
 * Paints a widget's frame into a pixmap once and reuses it from Qt's application-wide pixmap
 * cache. A paint event fills its style option, asks ChiaveAspetto for a key, appends the values
 * special to its widget and passes a drawing function to DisegnaCondiviso or DisegnaSuFondo, which
 * runs it only when no picture can be reused. Whatever changes the pixels must therefore be in the
 * key, or one widget shows another's picture. An empty key means no sharing, and the frame is
 * drawn directly.
 */
#include "gui/platform/FiguraCondivisa.h"

#include <QApplication>
#include <QImage>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleOption>
#include <QStylePainter>
#include <QWidget>
#include <cmath>
#include <cstdint>

namespace zef {

QString ChiaveAspetto(const QWidget& w, const QStyleOption& o) {
  const auto* complesso = qstyleoption_cast<const QStyleOptionComplex*>(&o);
  QString k = QStringLiteral("zef-figura|%1|%2|%3|%4|%5x%6|%7|")
                  .arg(static_cast<uint>(o.state), 0, 16)
                  .arg(complesso ? static_cast<uint>(complesso->activeSubControls) : 0u, 0, 16)
                  .arg(complesso ? static_cast<uint>(complesso->subControls) : 0u, 0, 16)
                  .arg(static_cast<int>(o.direction))
                  .arg(o.rect.width())
                  .arg(o.rect.height())
                  .arg(w.devicePixelRatioF());
  // Sheets can select by class, so the class name counts as well as the style.
  k +=
      QString::asprintf("%p|%s|", static_cast<const void*>(w.style()), w.metaObject()->className());
  // The colours of every group, folded into one number.
  std::uint64_t colori = 14695981039346656037ull;
  const auto piega = [&](std::uint64_t v) { colori = (colori ^ v) * 1099511628211ull; };
  piega(static_cast<std::uint64_t>(o.palette.currentColorGroup()));
  for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    for (int r = 0; r < QPalette::NColorRoles; ++r) {
      const QBrush& b = o.palette.brush(g, static_cast<QPalette::ColorRole>(r));
      // A gradient or texture has no single colour to fold in, so the whole key is given up.
      if (b.style() != Qt::SolidPattern && b.style() != Qt::NoBrush) return {};
      // Style above, colour below: solid (1) with opaque red gives 0x1ffff0000.
      piega(static_cast<std::uint64_t>(b.style()) << 32 | b.color().rgba());
    }
  k += QString::number(colori, 16);
  k += QLatin1Char('|') + w.font().key() + QLatin1Char('|') + w.property("fondo").toString();
  // A sheet that names the widget styles it alone.
  const QString nome = w.objectName();
  const QString perNome = QLatin1Char('#') + nome;
  bool nominato = false;
  // Every ancestor adds its separator even without a sheet, so widgets at different depths do not
  // share. The name test is a plain search: for "Chiudi", a sheet with "#Chiudi2" matches too,
  // which costs only a picture of its own.
  for (const QWidget* x = &w; x; x = x->parentWidget()) {
    k += QLatin1Char('\x1f') + x->styleSheet();
    nominato = nominato || (!nome.isEmpty() && x->styleSheet().contains(perNome));
  }
  k += QLatin1Char('\x1f') + qApp->styleSheet();
  if (nominato || (!nome.isEmpty() && qApp->styleSheet().contains(perNome)))
    k += QLatin1Char('|') + nome;
  return k;
}

void DisegnaCondiviso(QPainter& p, const QWidget& w, const QString& chiave,
                      const std::function<void(QPainter&)>& disegna) {
  if (chiave.isEmpty()) {
    disegna(p);
    return;
  }
  QPixmap figura;
  if (!QPixmapCache::find(chiave, &figura)) {
    const qreal dpr = w.devicePixelRatioF();
    // In device pixels, rounded: 101 by 31 at scale 1.5 makes 152 by 47. With the ratio set,
    // disegna still works in widget coordinates.
    figura = QPixmap((QSizeF(w.size()) * dpr).toSize());
    figura.setDevicePixelRatio(dpr);
    figura.fill(Qt::transparent);
    QPainter q(&figura);
    // As a painter on the widget starts.
    q.setLayoutDirection(w.layoutDirection());
    q.setFont(p.font());
    q.setPen(p.pen());
    disegna(q);
    q.end();
    // Where the cache declines the picture, the local one is still drawn below and the next paint
    // makes it anew.
    QPixmapCache::insert(chiave, figura);
  }
  p.drawPixmap(0, 0, figura);
}

namespace {

// As a painter on the widget starts.
void Come(QPainter& q, const QPainter& p, const QWidget& w) {
  q.setLayoutDirection(w.layoutDirection());
  q.setFont(p.font());
  q.setPen(p.pen());
  q.setBrush(p.brush());
  q.setRenderHints(p.renderHints());
}

// The copy only where the widget is to be painted, one rectangle at a time: through a clip of
// several rectangles (the widget less the opaque ones over it) the toolkit blends the copy span by
// span and hands the spans to its pool of threads, at each paint.
void DisegnaScoperto(QPainter& p, const QRegion& esposta, const QPixmap& copia) {
  // A clip already set on p must survive: the loop would replace it and then switch it off.
  if (esposta.rectCount() <= 1 || p.hasClipping()) {
    p.drawPixmap(0, 0, copia);
    return;
  }
  const qreal dpr = copia.devicePixelRatio();
  for (const QRect& r : esposta) {
    p.setClipRect(r);
    // The source is in device pixels: at ratio 2, the rectangle at (10, 20) of 30 by 40 is read
    // from (20, 40), 60 by 80.
    p.drawPixmap(r, copia, QRectF(QPointF(r.topLeft()) * dpr, QSizeF(r.size()) * dpr));
  }
  p.setClipping(false);
}

}  // namespace

void DisegnaSuFondo(QPainter& p, const QWidget& w, const QRegion& esposta, const QString& chiave,
                    const std::function<void(QPainter&)>& disegna) {
  const QWidget* finestra = w.window();
  const QBrush fondo = w.palette().brush(QPalette::Window);
  // The copy can stand for drawing in place only if p changes nothing on the way: no other
  // blending mode, opacity or scaling, and a move by whole units, as 12.5 would put the picture
  // between pixels. A painter without an engine has no surface and falls back too.
  QPaintEngine* motore = p.paintEngine();
  QPaintDevice* superficie = motore ? motore->paintDevice() : nullptr;
  // Under the widget lies its window's background alone: a plain colour that no sheet paints.
  const bool piano =
      !chiave.isEmpty() && superficie && motore->type() == QPaintEngine::Raster &&
      w.parentWidget() == finestra && &w != finestra && !w.autoFillBackground() &&
      !finestra->autoFillBackground() && !finestra->testAttribute(Qt::WA_TranslucentBackground) &&
      !finestra->testAttribute(Qt::WA_NoSystemBackground) && fondo.style() == Qt::SolidPattern &&
      fondo.isOpaque() && finestra->palette().brush(QPalette::Window) == fondo &&
      qApp->styleSheet().isEmpty() && finestra->styleSheet().isEmpty() &&
      w.styleSheet().isEmpty() && p.compositionMode() == QPainter::CompositionMode_SourceOver &&
      p.opacity() == 1.0 && p.worldTransform().type() <= QTransform::TxTranslate &&
      p.worldTransform().dx() == std::round(p.worldTransform().dx()) &&
      p.worldTransform().dy() == std::round(p.worldTransform().dy());
  // Nor a widget below it.
  bool coperto = false;
  if (piano)
    for (const QObject* o : finestra->children()) {
      // children() runs from the bottom of the stack up, so what follows w lies over it and does
      // not matter here.
      if (o == &w) break;
      const auto* fratello = qobject_cast<const QWidget*>(o);
      coperto = coperto || (fratello && fratello->isVisible() && !fratello->isWindow() &&
                            fratello->geometry().intersects(w.geometry()));
    }
  if (!piano || coperto) {
    disegna(p);
    return;
  }
  const qreal dpr = w.devicePixelRatioF();
  const QSize lato = (QSizeF(w.size()) * dpr).toSize();
  QString k = chiave + QStringLiteral("|fondo %1|").arg(fondo.color().rgba(), 0, 16);
  if (superficie->devType() == QInternal::Image) {
    // The format is in the key, so surfaces of different formats do not share a picture.
    const QImage::Format formato = static_cast<QImage*>(superficie)->format();
    k += QStringLiteral("immagine %1").arg(static_cast<int>(formato));
    QPixmap copia;
    if (!QPixmapCache::find(k, &copia)) {
      QImage figura(lato, formato);
      figura.setDevicePixelRatio(dpr);
      figura.fill(fondo.color());
      QPainter q(&figura);
      Come(q, p, w);
      disegna(q);
      // The painter must let go before the image is moved into the pixmap.
      q.end();
      copia = QPixmap::fromImage(std::move(figura), Qt::NoFormatConversion);
      QPixmapCache::insert(k, copia);
    }
    DisegnaScoperto(p, esposta, copia);
    return;
  }
  if (superficie->devType() == QInternal::Pixmap) {
    const bool alfa = static_cast<QPixmap*>(superficie)->hasAlphaChannel();
    k += QStringLiteral("figura %1").arg(alfa ? 1 : 0);
    QPixmap figura;
    if (!QPixmapCache::find(k, &figura)) {
      figura = QPixmap(lato);
      figura.setDevicePixelRatio(dpr);
      // A picture of the surface's own kind: opaque, or with its channel of alpha.
      figura.fill(alfa ? QColor(Qt::transparent) : fondo.color());
      QPainter q(&figura);
      // The background goes in through the painter, over the transparent fill and ahead of the
      // frame.
      if (alfa) q.fillRect(QRect(QPoint(0, 0), w.size()), fondo.color());
      Come(q, p, w);
      disegna(q);
      q.end();
      QPixmapCache::insert(k, figura);
    }
    DisegnaScoperto(p, esposta, figura);
    return;
  }
  disegna(p);
}

void RiquadroCondiviso::paintEvent(QPaintEvent* e) {
  QStylePainter p(this);
  QStyleOptionGroupBox o;
  initStyleOption(&o);
  QString chiave = ChiaveAspetto(*this, o);
  // An empty key must stay empty, or boxes that cannot share would. The title is joined with +
  // after the arg calls, so a "%1" in it is not taken for a place to fill.
  if (!chiave.isEmpty())
    chiave += QStringLiteral("|riquadro|%1|%2|%3|%4|")
                  .arg(static_cast<int>(o.textAlignment))
                  .arg(static_cast<int>(o.features))
                  .arg(o.lineWidth)
                  .arg(o.midLineWidth) +
              o.text;
  DisegnaSuFondo(p, *this, e->region(), chiave, [&](QPainter& q) {
    style()->drawComplexControl(QStyle::CC_GroupBox, &o, &q, this);
  });
}

void BarraCondivisa::paintEvent(QPaintEvent* e) {
  // Under a pointer the style draws the part it is over or holds, which the bar keeps to itself.
  // A bar that fades in and out is drawn as it stands at each paint.
  if (underMouse() || isSliderDown() || QApplication::mouseButtons() != Qt::NoButton ||
      style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, this)) {
    QScrollBar::paintEvent(e);
    return;
  }
  QPainter p(this);
  QStyleOptionSlider o;
  initStyleOption(&o);
  // All parts, none active: the same whole bar whatever initStyleOption left there.
  o.subControls = QStyle::SC_All;
  o.activeSubControls = QStyle::SC_None;
  QString chiave = ChiaveAspetto(*this, o);
  // The slider's place is part of the key: positions 40 and 41 are two pictures.
  if (!chiave.isEmpty())
    chiave += QStringLiteral("|barra|%1|%2|%3|%4|%5|%6|%7|%8")
                  .arg(o.minimum)
                  .arg(o.maximum)
                  .arg(o.sliderPosition)
                  .arg(o.sliderValue)
                  .arg(o.singleStep)
                  .arg(o.pageStep)
                  .arg(static_cast<int>(o.orientation))
                  .arg(o.upsideDown ? 1 : 0);
  DisegnaCondiviso(p, *this, chiave, [&](QPainter& q) {
    style()->drawComplexControl(QStyle::CC_ScrollBar, &o, &q, this);
  });
}

}  // namespace zef
