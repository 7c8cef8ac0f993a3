#include <gtest/gtest.h>

#include <cerrno>

#include "core/StratoGuasto.h"
#include "core/printing/RegistratorePagine.h"

namespace zef {

namespace {

// The operations of one kind on page n of an ended document.
std::vector<Operazione> DiTipo(const RegistratorePagine& r, int n,
                               std::initializer_list<TipoOperazione> tipi) {
  std::vector<Operazione> v;
  const auto pagina = r.LeggiPagina(n);
  if (!pagina) return v;
  for (const auto& op : *pagina)
    for (TipoOperazione t : tipi)
      if (op.tipo == t) v.push_back(op);
  return v;
}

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
    SCOPED_TRACE(testing::Message() << "n=" << n);
    EXPECT_FALSE(r.LeggiPagina(n));
    EXPECT_FALSE(r.ShowPage(n));
  }
  EXPECT_EQ(r.Page(), 1);
  EXPECT_TRUE(r.ShowPage(3));
  EXPECT_EQ(r.Page(), 3);
}

// A document of four pages recorded and read back with its spool failing at each step in turn
// (the making of the spool, the write of each page, each read): every page reads back as it was
// drawn, or from the failure on none does and ErroreSpool says why; never another page's
// operations, a page cut short or a blank page in its place.
TEST(RegistratorePagine, SpoolGuastoAOgniPasso) {
  constexpr int kPagine = 4;
  const auto registra = [](RegistratorePagine& r) {
    if (!r.StartDoc(210, 297)) return false;
    r.ScaleMode(0, 0, 21000, 29700);
    for (int k = 1; k <= kPagine; ++k) {
      if (k > 1) r.NewPage();
      // Pages of different lengths, so that a page read at another's place shows.
      for (int riga = 0; riga < k; ++riga)
        r.DrawText(0, 100 * riga, 21000, 29700, "pagina " + std::to_string(k), kTestoNonTagliato);
    }
    r.EndDoc();
    return true;
  };
  std::vector<PaginaRegistrata> attese;
  {
    RegistratorePagine r;
    ASSERT_TRUE(registra(r));
    for (int n = 1; n <= kPagine; ++n) attese.push_back(r.LeggiPagina(n).value());
  }
  const int passi = test::FinoASenzaGuasto([&](const test::StratoGuasto& strato, int passo) {
    SCOPED_TRACE(passo);
    RegistratorePagine r;
    r.UsaStrato(strato);
    if (!registra(r)) {
      EXPECT_EQ(r.ErroreSpool(), ENOSPC);
      EXPECT_FALSE(r.LeggiPagina(1));
      return;
    }
    bool mancata = false;
    for (int n = 1; n <= kPagine; ++n) {
      const auto p = r.LeggiPagina(n);
      if (!p) {
        mancata = true;
        EXPECT_NE(r.ErroreSpool(), 0) << "page " << n;
        continue;
      }
      EXPECT_FALSE(mancata) << "page " << n << " after a failed one";
      EXPECT_EQ(*p, attese[static_cast<size_t>(n - 1)]) << "page " << n;
    }
    EXPECT_EQ(mancata, strato.Guastato());
    if (r.ErroreSpool()) {
      EXPECT_FALSE(r.LeggiPagina(1));
      EXPECT_FALSE(r.ShowPage(1));
    }
  });
  // The opening, a write per page and a read per page.
  EXPECT_GE(passi, 1 + 2 * kPagine);
}

TEST(RegistratorePagine, ScalaVuotaTieneIlFattore) {
  RegistratorePagine r;
  ASSERT_TRUE(r.StartDoc(210, 297));
  r.ScaleMode(0, 0, 210, 297);
  r.ScaleMode(5, 0, 5, 100);
  // The bounds are stored; the flat axis keeps its factor, its origin moves to the new left.
  EXPECT_EQ(r.ScaleLeft(), 5);
  EXPECT_EQ(r.ScaleRight(), 5);
  EXPECT_EQ(r.ScaleWidth(), 0);
  EXPECT_EQ(r.ScaleHeight(), 100);
  r.ScaleMode(0, 0, 40000, 297);  // 40000 does not fit the scale's 16 bits: factor kept too
  r.EndDoc();
  const auto scale = DiTipo(r, 1, {TipoOperazione::Scala});
  ASSERT_EQ(scale.size(), 4u);
  EXPECT_EQ(scale[2], (Operazione{TipoOperazione::Scala, 5, 0, 215, 100}));
  EXPECT_EQ(scale[3], (Operazione{TipoOperazione::Scala, 0, 0, 210, 297}));
}

TEST(RegistratorePagine, AltezzaCellaPari) {
  struct Caso {
    int punti;
    double dpi;
    int cella;
  };
  for (const Caso& k : std::initializer_list<Caso>{
           {14, 600, 118}, {12, 600, 100}, {9, 300, 38}, {10, 96, 14}, {0, 600, 0}})
    EXPECT_EQ(AltezzaCellaFont(k.punti, k.dpi), k.cella) << k.punti << " " << k.dpi;
}

// A printer page of 5000 x 7175 pixels at 600 dpi whose font is 8 pixels wide on average and 50
// high with a leading of 4.
RegistratorePagine& Stampante600(RegistratorePagine& r) {
  GeometriaDispositivo g;
  g.larghezzaPixel = 5000;
  g.altezzaPixel = 7175;
  r.Dispositivo(g);
  r.MisuraFont = [](const DescrizioneFont&) { return MetricaFont{8, 50, 4}; };
  return r;
}

TEST(RegistratorePagine, MisureDelTesto) {
  RegistratorePagine r;
  Stampante600(r);
  EXPECT_EQ(r.TextWidth("AB"), 0);  // no document
  ASSERT_TRUE(r.StartDoc(211.67, 303.77));
  // Until a scale is set, user units are the printer's pixels.
  EXPECT_EQ(r.ScaleRight(), 5000);
  EXPECT_EQ(r.ScaleBottom(), 7175);
  struct Caso {
    const char* testo;
    int pixel;
  };
  for (const Caso& k : std::initializer_list<Caso>{{"", 0}, {"AB", 24}, {"ab", 16}, {"Ab1", 28}})
    EXPECT_EQ(r.TextWidth(k.testo), k.pixel) << k.testo;
  EXPECT_EQ(r.TextHeight(), 54);
  r.ScaleMode(0, 0, 20000, 28700);  // a quarter of a pixel per unit both ways
  EXPECT_EQ(r.TextWidth("AB"), 96);
  EXPECT_EQ(r.TextWidth("ab"), 64);
  EXPECT_EQ(r.TextHeight("x"), r.TextHeight("una riga lunga"));
  EXPECT_EQ(r.TextHeight(), 216);
  r.ScaleMode(1000, 1000, 21000, 29700);  // an offset origin changes no size
  EXPECT_EQ(r.TextWidth("AB"), 96);
  EXPECT_EQ(r.TextHeight(), 216);
}

TEST(RegistratorePagine, PosizioneCorrente) {
  RegistratorePagine r;
  Stampante600(r);
  r.CurrentX(10);
  r.Move(5, 5);
  EXPECT_EQ(r.CurrentX(), 0);
  ASSERT_TRUE(r.StartDoc(211.67, 303.77));
  r.ScaleMode(0, 0, 20000, 28700);
  r.Move(1000, 2000);
  EXPECT_EQ(r.CurrentX(), 1000);
  EXPECT_EQ(r.CurrentY(), 2000);
  r.CurrentX(4002);  // 1000.5 pixels: half to even, back as 4000
  EXPECT_EQ(r.CurrentX(), 4000);
  EXPECT_EQ(r.CurrentY(), 2000);
  r.CurrentY(300);
  r.DrawLine(0, 0, 8000, 12000);
  EXPECT_EQ(r.CurrentX(), 8000);
  EXPECT_EQ(r.CurrentY(), 12000);
  r.NewPage();  // a new page starts at the device's origin
  EXPECT_EQ(r.CurrentX(), 0);
  r.EndDoc();
  const auto posizioni = DiTipo(r, 1, {TipoOperazione::Posizione});
  // Move reaches both copies (e = 0); the setters the printer copy only (e = 1).
  ASSERT_EQ(posizioni.size(), 3u);
  EXPECT_EQ(posizioni[0], (Operazione{TipoOperazione::Posizione, 1000, 2000, 0, 0, 0}));
  EXPECT_EQ(posizioni[1], (Operazione{TipoOperazione::Posizione, 4002, 2000, 0, 0, 1}));
  EXPECT_EQ(posizioni[2], (Operazione{TipoOperazione::Posizione, 4000, 300, 0, 0, 1}));
}

TEST(RegistratorePagine, AllineamentoETestoInUnPunto) {
  RegistratorePagine r;
  Stampante600(r);
  r.Alignment(kAllineaDestra);
  r.PageWidth(100);
  EXPECT_EQ(r.Alignment(), 0);
  EXPECT_EQ(r.PageWidth(), 0);
  ASSERT_TRUE(r.StartDoc(211.67, 303.77));
  r.Alignment(kAllineaDestra | kAllineaBasso);
  r.PageWidth(210);
  r.PageHeight(297);
  r.PrintOut(100, 200, "Destra", 0xFF, 0x00FF00);
  r.PrintOut(100, 300, "ancora");
  EXPECT_EQ(r.ForeColor(), 0xFFu);  // the optional colours stay
  EXPECT_EQ(r.BackColor(), 0x00FF00u);
  // TA_UPDATECP: the text goes where the position is, which moves past it.
  r.Move(1000, 0);
  r.Alignment(kAllineaPosizioneCorrente);
  r.PrintOut(0, 0, "ab");
  EXPECT_EQ(r.CurrentX(), 1016);
  r.NewPage();
  r.PrintOut(1, 1, "pagina due");
  EXPECT_EQ(r.Alignment(), kAllineaPosizioneCorrente);  // the stored value stays ...
  r.EndDoc();
  EXPECT_EQ(r.PageWidth(), 210);
  EXPECT_EQ(r.PageHeight(), 297);
  EXPECT_EQ(r.FillStyle(), 0);
  const auto p1 = DiTipo(r, 1, {TipoOperazione::TestoPunto, TipoOperazione::Allineamento});
  ASSERT_EQ(p1.size(), 5u);
  EXPECT_EQ(p1[0].a, kAllineaDestra | kAllineaBasso);
  EXPECT_EQ(p1[1].testo, "Destra");
  EXPECT_TRUE(p1[1].pieno);
  EXPECT_FALSE(p1[2].pieno);
  // ... but a new page draws with the device's default alignment again.
  EXPECT_TRUE(DiTipo(r, 2, {TipoOperazione::Allineamento}).empty());
  EXPECT_EQ(DiTipo(r, 2, {TipoOperazione::TestoPunto}).size(), 1u);
}

TEST(RegistratorePagine, ScalaGdiConservataPerLaPaginaDopo) {
  RegistratorePagine r;
  ASSERT_TRUE(r.StartDoc(210, 297));
  r.ScaleMode(0, 0, 210, 297);
  r.ScaleMode2(0, 0, 20000, 28700);
  EXPECT_EQ(r.ScaleRight(), 20000);
  EXPECT_EQ(r.ScaleHeight(), 28700);
  r.NewPage();
  r.EndDoc();
  auto scale = [&](int pagina) { return DiTipo(r, pagina, {TipoOperazione::Scala}); };
  // The drawing members keep the mapping of ScaleMode; the next page maps by the stored bounds.
  EXPECT_EQ(scale(1).back().c, 210);
  ASSERT_EQ(scale(2).size(), 1u);
  EXPECT_EQ(scale(2)[0].c, 20000);
}

TEST(RegistratorePagine, CopiaDiPixel) {
  ImmagineSorgente src{2, 2, {0x0000FF, 0x00FF00, 0xFF0000, 0x000000}};
  RegistratorePagine r;
  ASSERT_TRUE(r.StartDoc(210, 297));
  r.ScaleMode(0, 0, 20000, 28700);
  r.Stretch(src, 100, 200, -1, 0, 3, 2, 2.0f, 1.0f);
  // Nothing from an empty picture, an empty rectangle or an inconsistent picture.
  r.Stretch(ImmagineSorgente{}, 0, 0, 0, 0, 1, 1, 1, 1);
  r.Stretch(src, 0, 0, 0, 0, 0, 2, 1, 1);
  r.Stretch(ImmagineSorgente{3, 3, {1, 2}}, 0, 0, 0, 0, 1, 1, 1, 1);
  r.Stretch(src, 0, 0, 0, 0, 2, 2, 0, 1);
  r.EndDoc();
  const auto imm = DiTipo(r, 1, {TipoOperazione::Immagine});
  ASSERT_EQ(imm.size(), 1u);
  const Operazione& op = imm[0];
  EXPECT_EQ(op.a, 100);
  EXPECT_EQ(op.b, 200);
  EXPECT_EQ(op.c, 1588);  // 3 screen pixels x 2 at 96 dpi: 1.5875 mm
  EXPECT_EQ(op.d, 529);
  EXPECT_EQ(op.e, 3);
  ASSERT_EQ(op.testo.size(), 24u);
  auto pixel = [&](int i) {
    std::uint32_t v = 0;
    for (int b = 0; b < 4; ++b)
      v |= static_cast<std::uint32_t>(static_cast<unsigned char>(op.testo[4 * i + b])) << (8 * b);
    return v;
  };
  // Outside the picture: white paper.
  EXPECT_EQ(pixel(0), kBianco);
  EXPECT_EQ(pixel(1), 0x0000FFu);
  EXPECT_EQ(pixel(2), 0x00FF00u);
  EXPECT_EQ(pixel(3), kBianco);
  EXPECT_EQ(pixel(5), 0u);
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
    SCOPED_TRACE(testing::Message() << "k=" << k);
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
