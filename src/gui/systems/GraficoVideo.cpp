#include "gui/systems/GraficoVideo.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include "gui/platform/Shell.h"

namespace zef::gui {

GraficoVideo::GraficoVideo(int origineLeft, int origineTop, QWidget* parent)
    : QWidget(parent), ox_(origineLeft), oy_(origineTop) {
  setObjectName(QStringLiteral("GraficoVideo"));
  setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

void GraficoVideo::Pulisci() {
  for (BarraVideo& b : Picture1) b.visibile = false;
  for (BarraVideo& b : PictNome) b.visibile = false;
  for (EtichettaVideo& l : Labspoglio) l.visibile = false;
  Labspog.visibile = false;
  Titolo.clear();
  Linee.clear();
  Righello = false;
  update();
}

QRect GraficoVideo::Rettangolo(int left, int top, int width, int height) const {
  return QRect(Pixel(left - ox_), Pixel(top - oy_), std::max(1, Pixel(width)),
               std::max(1, Pixel(height)));
}

void GraficoVideo::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(QColor(128, 128, 128));
  for (const Linea& l : Linee)
    p.drawLine(Pixel(l.x1 - ox_), Pixel(l.y1 - oy_), Pixel(l.x2 - ox_), Pixel(l.y2 - oy_));
  auto barra = [&](const BarraVideo& b) {
    if (!b.visibile) return;
    const QRect r = Rettangolo(b.left, b.top, b.width, b.height);
    p.fillRect(r, b.colore);
    p.setPen(Qt::black);
    p.drawRect(r.adjusted(0, 0, -1, -1));
  };
  for (const BarraVideo& b : Picture1) barra(b);
  for (const BarraVideo& b : PictNome) barra(b);
  QFont f = font();
  f.setPointSizeF(f.pointSizeF() * 0.75);
  p.setFont(f);
  p.setPen(Qt::black);
  for (const EtichettaVideo& l : Labspoglio)
    if (l.visibile && !l.testo.isEmpty())
      p.drawText(Rettangolo(l.left, l.top, l.larghezza, 220), Qt::AlignHCenter | Qt::AlignTop,
                 l.testo);
  if (Labspog.visibile)
    p.drawText(Rettangolo(Labspog.left, Labspog.top, Labspog.larghezza, 240),
               Qt::AlignLeft | Qt::AlignTop, Labspog.testo);
  if (Righello) {
    // The numbers 1..48 under their bars, every fifth one written out.
    for (int n = 1; n <= 48; ++n) {
      const int x = static_cast<int>(Regola.sinistra + Regola.passo * n + Regola.larghezza / 2);
      const bool alta = n == 1 || n % 5 == 0 || n == 48;
      p.drawLine(Pixel(x - ox_), Pixel(Regola.alto - oy_), Pixel(x - ox_),
                 Pixel(Regola.alto + (alta ? 90 : 50) - oy_));
      if (alta)
        p.drawText(Rettangolo(x - 155, Regola.alto + 100, 310, 220),
                   Qt::AlignHCenter | Qt::AlignTop, QString::number(n));
    }
  }
  if (!Titolo.isEmpty()) {
    const QRect r = Rettangolo(6240, 2700, 3000, 240);
    p.fillRect(r, QColor(0, 255, 255));
    p.drawText(r, Qt::AlignCenter, Titolo);
  }
}

bool GraficoVideo::event(QEvent* e) {
  if (e->type() == QEvent::ToolTip) {
    auto* h = static_cast<QHelpEvent*>(e);
    for (const BarraVideo& b : PictNome)
      if (b.visibile && !b.suggerimento.isEmpty() &&
          Rettangolo(b.left, b.top, b.width, b.height).contains(h->pos())) {
        QToolTip::showText(h->globalPos(), b.suggerimento, this);
        return true;
      }
    QToolTip::hideText();
    e->ignore();
    return true;
  }
  return QWidget::event(e);
}

}  // namespace zef::gui
