#include <gtest/gtest.h>

#include "core/printing/RegistratorePagine.h"

namespace zef {

namespace {

std::vector<Operazione> Disegni(const PaginaRegistrata& p) {
  std::vector<Operazione> v;
  for (const auto& op : p)
    if (op.tipo == TipoOperazione::Testo || op.tipo == TipoOperazione::Rettangolo ||
        op.tipo == TipoOperazione::Linea || op.tipo == TipoOperazione::Ellisse)
      v.push_back(op);
  return v;
}

}  // namespace

TEST(RegistratorePagine, NienteAgisceFuoriDalDocumento) {
  RegistratorePagine r;
  r.FontSize(14);
  r.DrawRect(true, 0, 0, 10, 10);
  r.NewPage();
  r.EndDoc();
  EXPECT_EQ(r.FontSize(), 0);
  EXPECT_EQ(r.Pages(), 0);
  EXPECT_FALSE(r.ShowPage(1));
  r.Orientation(2);
  ASSERT_TRUE(r.StartDoc(190, 277, 1));
  EXPECT_FALSE(r.StartDoc(10, 10, 1));  // a second start does nothing
  r.Orientation(2);                     // ignored while recording
  EXPECT_EQ(r.Orientation(), 1);
  EXPECT_EQ(r.LarghezzaMm(), 190);
  EXPECT_FALSE(r.ShowPage(1));  // not before the end
  r.EndDoc();
  r.FontSize(9);
  r.NewPage();
  EXPECT_EQ(r.FontSize(), 0);
  EXPECT_EQ(r.Pages(), 1);
  EXPECT_TRUE(r.DocumentoChiuso());
}

TEST(RegistratorePagine, PagineRiletteDalloSpool) {
  RegistratorePagine r;
  ASSERT_TRUE(r.StartDoc(200, 287));
  r.ScaleMode(0, 0, 20000, 28700);
  r.FontName("Courier New");
  r.FontSize(14);
  r.FillColor(0x808080);
  r.DrawRect(true, 100, 200, 300, 400);
  r.NewPage();
  r.DrawText(10, 20, 20000, 28700, "Pagina due", kTestoNonTagliato, kNero, kBianco);
  r.DrawRect(true, 1, 2, 3, 4, 0xFF, 0x00FF00);  // fill for this shape only
  r.DrawRect(false, 5, 6, 7, 8);
  r.NewPage();  // an empty last page still counts
  r.EndDoc();
  ASSERT_EQ(r.Pages(), 3);
  r.ShowReport();
  EXPECT_EQ(r.Page(), 1);

  auto p1 = r.LeggiPagina(1);
  ASSERT_TRUE(p1);
  auto d1 = Disegni(*p1);
  ASSERT_EQ(d1.size(), 1u);
  EXPECT_EQ(d1[0].colore, 0x808080u);
  EXPECT_EQ(d1[0].a, 100);
  EXPECT_EQ(d1[0].d, 400);

  auto p2 = r.LeggiPagina(2);
  ASSERT_TRUE(p2);
  // Every page opens with the drawing state it inherits: scale and font of page 1.
  EXPECT_EQ((*p2)[0].tipo, TipoOperazione::Scala);
  EXPECT_EQ((*p2)[0].c, 20000);
  EXPECT_EQ((*p2)[1].testo, "Courier New");
  auto d2 = Disegni(*p2);
  ASSERT_EQ(d2.size(), 3u);
  EXPECT_EQ(d2[0].testo, "Pagina due");
  EXPECT_TRUE(d2[0].pieno);
  EXPECT_EQ(d2[1].colore, 0x00FF00u);
  EXPECT_EQ(d2[2].colore, 0x808080u);  // the fill colour was untouched by the shape's own colour
  EXPECT_FALSE(d2[2].pieno);
  EXPECT_EQ(r.LineColor(), 0xFFu);  // the outline colour stays

  auto p3 = r.LeggiPagina(3);
  ASSERT_TRUE(p3);
  EXPECT_TRUE(Disegni(*p3).empty());
  for (int n : {0, 4, -1}) {
    EXPECT_FALSE(r.LeggiPagina(n));
    EXPECT_FALSE(r.ShowPage(n));
  }
  EXPECT_EQ(r.Page(), 1);
  EXPECT_TRUE(r.ShowPage(3));
  EXPECT_EQ(r.Page(), 3);
}

TEST(RegistratorePagine, ScalaVuotaTieneLaPrecedente) {
  RegistratorePagine r;
  ASSERT_TRUE(r.StartDoc(210, 297));
  r.ScaleMode(0, 0, 210, 297);
  r.ScaleMode(5, 0, 5, 100);
  EXPECT_EQ(r.ScaleLeft(), 0);
  EXPECT_EQ(r.ScaleRight(), 210);
  EXPECT_EQ(r.ScaleBottom(), 100);
}

TEST(RegistratorePagine, MoltePagine) {
  RegistratorePagine r;
  ASSERT_TRUE(r.StartDoc(210, 297));
  for (int k = 1; k <= 500; ++k) {
    r.DrawText(0, k, 210, 297, "riga " + std::to_string(k), kTestoNonTagliato);
    if (k < 500) r.NewPage();
  }
  r.EndDoc();
  ASSERT_EQ(r.Pages(), 500);
  for (int k : {1, 250, 500}) {
    auto p = r.LeggiPagina(k);
    ASSERT_TRUE(p);
    auto d = Disegni(*p);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].testo, "riga " + std::to_string(k));
  }
}

TEST(RegistratorePagine, CerchioEPaginaPulita) {
  RegistratorePagine r;
  ASSERT_TRUE(r.StartDoc(210, 297));
  r.ScaleMode(0, 0, 20000, 28700);
  r.LineColor(0x0000FF);
  r.FillColor(0x808080);
  r.DrawCircle(true, 1000, 2000, 100);
  r.DrawCircle(false, 5, 5, 5);  // 2.5 and 7.5 round half to even
  r.ClearPage();
  EXPECT_EQ(r.LineColor(), 0x0000FFu);
  EXPECT_EQ(r.FillColor(), 0x808080u);
  r.EndDoc();
  auto d = Disegni(*r.LeggiPagina(1));
  ASSERT_EQ(d.size(), 3u);
  EXPECT_EQ(d[0].tipo, TipoOperazione::Ellisse);
  EXPECT_EQ(d[0].c - d[0].a, 100);
  EXPECT_EQ(d[0].a, 950);
  EXPECT_EQ(d[1].a, 2);
  EXPECT_EQ(d[1].c, 8);
  EXPECT_EQ(d[2].tipo, TipoOperazione::Rettangolo);
  EXPECT_EQ(d[2].c, 20000);
  EXPECT_EQ(d[2].colore, kBianco);
}

}  // namespace zef
