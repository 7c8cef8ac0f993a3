#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "core/printing/RegistratorePagine.h"
#include "gui/printing/preview/RenderPagina.h"

namespace zef::gui {

namespace {

// Dark pixels (text) inside the rectangle x0..x1, y0..y1 of the image.
int Scuri(const QImage& img, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = std::max(0, y0); y <= std::min(img.height() - 1, y1); ++y)
    for (int x = std::max(0, x0); x <= std::min(img.width() - 1, x1); ++x)
      if (qGray(img.pixel(x, y)) < 128) ++n;
  return n;
}

// A 200 x 280 mm page under the scale 0..2000 x 0..2800: at 2000 pixels across, one unit is one
// pixel of the image.
void Apri(RegistratorePagine& r) {
  r.MisuraFont = MisuraFontCella;
  ASSERT_TRUE(r.StartDoc(200, 280));
  r.ScaleMode(0, 0, 2000, 2800);
  r.FontName("Courier New");
  r.FontSize(12);
  r.ForeColor(kNero);
}

}  // namespace

TEST(RenderPagina, TestoInUnPuntoSecondoLAllineamento) {
  RegistratorePagine r;
  Apri(r);
  r.PrintOut(1000, 500, "MMMM");  // left, top: the text runs right and down from the point
  r.Alignment(kAllineaDestra | kAllineaBasso);
  r.PrintOut(1000, 1000, "MMMM");  // right, bottom: it ends left of and above the point
  r.Alignment(kAllineaCentro);
  r.PrintOut(1000, 1500, "MMMM");
  r.EndDoc();
  const QImage img = ImmaginePagina(r, 1, 2000);
  ASSERT_EQ(img.height(), 2800);
  EXPECT_GT(Scuri(img, 1000, 500, 1200, 545), 0);
  EXPECT_EQ(Scuri(img, 800, 480, 998, 560), 0);
  EXPECT_GT(Scuri(img, 800, 955, 1000, 1000), 0);
  EXPECT_EQ(Scuri(img, 1002, 940, 1200, 1020), 0);
  EXPECT_EQ(Scuri(img, 900, 1002, 1100, 1100), 0);
  EXPECT_GT(Scuri(img, 930, 1500, 998, 1545), 0);  // centred: ink both sides of the point
  EXPECT_GT(Scuri(img, 1002, 1500, 1070, 1545), 0);
}

TEST(RenderPagina, PosizioneDellaSolaStampante) {
  RegistratorePagine r;
  Apri(r);
  r.Move(300, 2000);
  r.CurrentX(1200);  // moves the printer copy's position only
  r.Alignment(kAllineaPosizioneCorrente);
  r.PrintOut(0, 0, "MMM");
  r.EndDoc();
  const QImage video = ImmaginePagina(r, 1, 2000, false);
  const QImage carta = ImmaginePagina(r, 1, 2000, true);
  EXPECT_GT(Scuri(video, 300, 2000, 450, 2045), 0);
  EXPECT_EQ(Scuri(video, 1150, 1950, 1500, 2100), 0);
  EXPECT_GT(Scuri(carta, 1200, 2000, 1350, 2045), 0);
  EXPECT_EQ(Scuri(carta, 250, 1950, 600, 2100), 0);
}

TEST(RenderPagina, PixelCopiatiAllaLoroMisura) {
  ImmagineSorgente src;
  src.larghezza = src.altezza = 4;
  src.pixel.assign(16, 0x0000FF);  // red
  RegistratorePagine r;
  Apri(r);
  // 4 screen pixels at 96 dpi are 1.06 mm: 10.6 image pixels, whatever the scale.
  r.Stretch(src, 100, 100, 0, 0, 4, 4, 1.0f, 1.0f);
  r.Stretch(src, 500, 100, 0, 0, 4, 4, 3.0f, 1.0f);
  r.EndDoc();
  const QImage img = ImmaginePagina(r, 1, 2000);
  EXPECT_EQ(QColor(img.pixel(105, 105)), QColor(Qt::red));
  EXPECT_EQ(QColor(img.pixel(101, 109)), QColor(Qt::red));
  EXPECT_EQ(QColor(img.pixel(113, 105)), QColor(Qt::white));
  EXPECT_EQ(QColor(img.pixel(530, 105)), QColor(Qt::red));
  EXPECT_EQ(QColor(img.pixel(530, 113)), QColor(Qt::white));
  EXPECT_EQ(QColor(img.pixel(535, 105)), QColor(Qt::white));
}

}  // namespace zef::gui
