// The receipt pictures the program ships read as pictures, at the size they were drawn.
#include <gtest/gtest.h>

#include <QImage>
#include <QSet>
#include <filesystem>

namespace zef {
namespace {

TEST(ImmaginiProgramma, SiLeggonoTutte) {
  const std::filesystem::path radice = std::filesystem::path(ZEF_DATI_SORGENTE) / "utente/immagini";
  int lette = 0;
  for (const auto& f : std::filesystem::recursive_directory_iterator(radice)) {
    if (!f.is_regular_file() || f.path().extension() != ".bmp") continue;
    const QImage i(QString::fromStdString(f.path().string()));
    EXPECT_FALSE(i.isNull()) << f.path();
    EXPECT_EQ(i.size(), QSize(200, 150)) << f.path();
    // A drawing, not a blank sheet.
    QSet<QRgb> colori;
    for (int y = 0; y < i.height(); y += 3)
      for (int x = 0; x < i.width(); x += 3) colori.insert(i.pixel(x, y));
    EXPECT_GT(colori.size(), 2) << f.path();
    ++lette;
  }
  EXPECT_GT(lette, 0);
}

}  // namespace
}  // namespace zef
