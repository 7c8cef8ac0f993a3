/*
 * Draws seven bars over a fixed grid whose positions are twips of the surrounding frame, turned
 * into pixels by X and Y. Imposta stores the counts and asks for a repaint; paintEvent then reads
 * them and takes each bar's height from AltezzaTwip, so the bars compare with the largest count
 * and not with the total.
 */
#include "gui/archive/GraficoValori.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zef {

namespace {

// Fifteen twips make one pixel at 96 dots per inch.
constexpr double kTwip = 1.0 / 15.0;
// The chart's own coordinates: the frame's, less the chart's left edge.
constexpr int kSinistra = 5880, kAlto = 180;
// The 4 pixels are a left margin: X(5880) is 4 and X(6330) is 34, so a column of 450 twips is 30
// pixels wide.
int X(int twip) { return static_cast<int>(std::lround((twip - kSinistra) * kTwip)) + 4; }
int Y(int twip) { return static_cast<int>(std::lround((twip - kAlto) * kTwip)); }

const std::array<QColor, 7> kColori = {
    QColor(255, 128, 128), QColor(0, 255, 255), QColor(0, 192, 0),  QColor(255, 224, 192),
    QColor(192, 255, 255), QColor(255, 0, 0),   QColor(192, 0, 192)};
// Each bar starts 10 to 30 twips inside its column, column v starting at 5880 + 450 * v.
const std::array<int, 7> kBarre = {5905, 6360, 6790, 7240, 7690, 8140, 8590};

}  // namespace

GraficoValori::GraficoValori(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("GraficoValori"));
  setMinimumSize(sizeHint());
}

QSize GraficoValori::sizeHint() const { return {X(9400) + 4, Y(1800)}; }

void GraficoValori::Imposta(const std::array<std::int64_t, 7>& conteggi) {
  conteggi_ = conteggi;
  update();
}

int GraficoValori::AltezzaTwip(int v) const {
  if (v < 0 || v > 6) return 0;
  const std::int64_t m = *std::max_element(conteggi_.begin(), conteggi_.end());
  const std::int64_t c = conteggi_[static_cast<std::size_t>(v)];
  // Also prevents a division by zero while all counts are 0.
  if (c <= 0 || m <= 0) return 0;
  // With a largest count of 40, a count of 10 gives 10 * 1.1 / 40 * 1000 = 275 twips, and 40 gives
  // the full 1100.
  return static_cast<int>(
      std::lround(static_cast<double>(c) * 1.1 / static_cast<double>(m) * 1000));
}

void GraficoValori::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Drawn over the window's own background: its text colour reads there on any desktop.
  p.setPen(palette().color(QPalette::WindowText));
  for (int y : {440, 660, 880, 1100, 1320, 1540}) p.drawLine(X(5880), Y(y), X(9030), Y(y));
  for (int k = 0; k <= 7; ++k) p.drawLine(X(5880 + 450 * k), Y(440), X(5880 + 450 * k), Y(1540));
  // Percent of the largest count: 100 stands at the 440 line, 1100 twips above the base line at
  // 1540, and every 220 twips down take off 20.
  const char* scala[5] = {"100", "80", "60", "40", "20"};
  for (int i = 0; i < 5; ++i)
    p.drawText(QRect(X(9050), Y(440 + 220 * i) - 7, 30, 14), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromLatin1(scala[i]));
  for (int v = 0; v <= 6; ++v) {
    // The width is the difference of two rounded edges, so neighbouring boxes meet without a gap.
    const QRect sotto(X(5880 + 450 * v), Y(1545), X(5880 + 450 * (v + 1)) - X(5880 + 450 * v), 16);
    p.drawText(sotto, Qt::AlignCenter, QString::number(v));
    const QRect sopra(X(5880 + 450 * v), 0, sotto.width(), Y(440) - 1);
    p.drawText(sopra, Qt::AlignCenter, QString::number(conteggi_[static_cast<std::size_t>(v)]));
    const int h = AltezzaTwip(v);
    // The value and its count are already drawn, so a value that never came out still shows its 0.
    if (h <= 0) continue;
    const QRect barra(X(kBarre[static_cast<std::size_t>(v)]), Y(1545 - h),
                      static_cast<int>(std::lround(420 * kTwip)),
                      static_cast<int>(std::lround(h * kTwip)));
    p.fillRect(barra, kColori[static_cast<std::size_t>(v)]);
    p.drawRect(barra);
  }
}

}  // namespace zef
