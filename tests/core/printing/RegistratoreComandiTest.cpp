#include <gtest/gtest.h>

#include "core/printing/RegistratoreComandi.h"

namespace zef {

TEST(ZadaRodez, PagineEComandi) {
  ZadaRodez z;
  z.PrintLeft(1, 2, "diretto", 0, 0);  // not recording: nothing kept
  EXPECT_EQ(z.PagineTotAnteprima(), 0);
  EXPECT_EQ(z.Page(), 0);
  z.Anteprima(true);
  EXPECT_EQ(z.Page(), 1);
  z.SpaziaturaLinea(0);
  EXPECT_EQ(z.SpaziaturaLinea(), 1.0f);
  z.PrintLeft(20, 30, "riga", 5, 0);
  z.NewPage();
  z.FontBold(true);
  z.NewPage();
  EXPECT_EQ(z.Page(), 3);
  EXPECT_EQ(z.PagineTotAnteprima(), 2);
  auto immagine = std::make_shared<int>(7);
  z.PrintPicture(1, 1, immagine, 10, 20);
  std::weak_ptr<int> debole = immagine;
  immagine.reset();
  EXPECT_FALSE(debole.expired());  // the record keeps the picture alive
  const auto& p1 = z.Pagine()[0].Param;
  ASSERT_EQ(p1.size(), 3u);
  EXPECT_EQ(p1[0].Comando, CmdSpaziaturaLinea);
  EXPECT_EQ(std::get<float>(p1[0].P[0]), 1.0f);
  EXPECT_EQ(p1[1].Comando, CmdPrintLeft);
  EXPECT_EQ(std::get<std::string>(p1[1].P[2]), "riga");
  EXPECT_EQ(std::get<std::int16_t>(p1[1].P[4]), 0);
  EXPECT_EQ(p1[2].Comando, CmdNewPage);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(p1[2].P[0]));
  int viste = 0;
  z.MostraAnteprima = [&](ZadaRodez& r) {
    viste = r.PagineTotAnteprima();
    EXPECT_NE(r.Pagine().back().Param.back().Comando, CmdNewPage);  // the last page has no break
  };
  z.EndDoc();
  EXPECT_EQ(viste, 3);
  EXPECT_EQ(z.PagineTotAnteprima(), 0);
  EXPECT_TRUE(debole.expired());
}

TEST(ZadaRodez, RoutineDiTesto) {
  EXPECT_EQ(ContaRighe(""), 0);
  EXPECT_EQ(ContaRighe("a\r\nb\r\nc"), 2);
  EXPECT_EQ(ContaRighe("a\nb"), 0);
  EXPECT_EQ(EstraiRiga("  uno  \r\n  due  ", 0), "uno");
  EXPECT_EQ(EstraiRiga("  uno  \r\n  due  ", 1), "due");
  EXPECT_EQ(EstraiRiga("  uno  \r\n  due  ", 5), "");
  EXPECT_EQ(EstraiRiga("a\r\rb", 1), "");
  for (const char* c : {"A", "z", "5"}) EXPECT_TRUE(CarattereAlfanumerico(c));
  for (const char* c : {"è", " ", "-", ""}) EXPECT_FALSE(CarattereAlfanumerico(c));
  auto misura = [](const std::string& t) { return static_cast<double>(t.size()); };
  EXPECT_EQ(AdattaTestoLarghezza("abcdef", 3, true, misura), "abc");
  EXPECT_EQ(AdattaTestoLarghezza("abcdef", 3, false, misura), "def");
  EXPECT_EQ(AdattaTestoLarghezza("ab", 3, true, misura), "ab");
  EXPECT_EQ(AdattaTestoLarghezza("aèb", 3, true, misura), "aè");
  struct Caso {
    double v;
    int zoom;
    double atteso;
  };
  for (const Caso& c : std::initializer_list<Caso>{
           {10, 50, 5}, {1, 50, 1}, {10, 250, 25}, {0.4, 200, 0.4}, {0.5, 200, 1}})
    EXPECT_DOUBLE_EQ(ScalaZoom(c.v, c.zoom), c.atteso);
}

}  // namespace zef
