// Draws the program's icon, a bet slip with marked boxes and a ball, as PNG files in the sizes
// the desktop's hicolor theme uses: installazione/icone/<size>.png.
// Run by hand: build/test/tools/generaicona installazione/icone
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

constexpr int kLato = 256;  // the drawing's grid; every size is scaled from it
constexpr int kDimensioni[] = {16, 22, 24, 32, 48, 64, 128, 256};

void Disegna(QPainter& p, int dimensione) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  // The sky-blue tile of the west wind.
  QLinearGradient cielo(0, 0, 0, kLato);
  cielo.setColorAt(0, QColor("#4fa3e0"));
  cielo.setColorAt(1, QColor("#1c5fa8"));
  p.setBrush(cielo);
  p.drawRoundedRect(QRectF(8, 8, 240, 240), 44, 44);
  // The slip, slightly turned.
  p.save();
  p.translate(118, 132);
  p.rotate(-8);
  p.setBrush(QColor("#fdfbf3"));
  p.drawRoundedRect(QRectF(-78, -92, 156, 184), 12, 12);
  // Small sizes get fewer, larger boxes so that the marks stay visible.
  const int celle = dimensione < 32 ? 3 : 4;
  const double passo = 132.0 / celle, lato = passo * 0.72;
  for (int r = 0; r < celle; ++r)
    for (int c = 0; c < celle; ++c) {
      const QRectF casella(-66 + c * passo + (passo - lato) / 2,
                           -70 + r * passo + (passo - lato) / 2, lato, lato);
      const bool segnata = (r * celle + c) % 3 == (r % 2);
      p.setBrush(segnata ? QColor("#d32f2f") : QColor("#f1d7d7"));
      p.drawRoundedRect(casella, lato * 0.18, lato * 0.18);
    }
  p.restore();
  // The drawn ball.
  QRadialGradient sfera(QPointF(184, 178), 54, QPointF(170, 162));
  sfera.setColorAt(0, QColor("#fff6c4"));
  sfera.setColorAt(0.5, QColor("#f9c623"));
  sfera.setColorAt(1, QColor("#c98a00"));
  p.setBrush(sfera);
  p.setPen(QPen(QColor("#8a5c00"), dimensione < 32 ? 10 : 4));
  p.drawEllipse(QPointF(188, 186), 46, 46);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "uso: generaicona <cartella installazione/icone>\n");
    return 2;
  }
  const std::filesystem::path cartella(argv[1]);
  std::filesystem::create_directories(cartella);
  for (int d : kDimensioni) {
    QImage tela(d, d, QImage::Format_ARGB32);
    tela.fill(Qt::transparent);
    {
      QPainter p(&tela);
      p.scale(d / double(kLato), d / double(kLato));
      Disegna(p, d);
    }
    const std::string file = (cartella / (std::to_string(d) + ".png")).string();
    if (!tela.save(QString::fromStdString(file), "PNG") ||
        QImage(QString::fromStdString(file)).size() != tela.size()) {
      std::fprintf(stderr, "scrittura non riuscita: %s\n", file.c_str());
      return 1;
    }
  }
  return 0;
}
