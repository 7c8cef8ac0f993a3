#include <gtest/gtest.h>

#include "core/printing/RegistratoreComandi.h"

namespace zef {

namespace {

// A device of 100 pixels per millimetre, so that its user units (hundredths of a millimetre) are
// its pixels; every character 2 mm wide, every line 5 mm high.
struct Banco {
  RegistratorePagine doc;
  ZadaRodez z;
  explicit Banco(double larghezza = 210, double altezza = 287, float areaX = 0, float areaY = 0) {
    doc.Dispositivo(GeometriaDispositivo{0, 0, 2540, 2540});
    doc.MisuraFont = [](const DescrizioneFont&) { return MetricaFont{100, 500, 0}; };
    doc.StartDoc(larghezza, altezza);
    z.Dispositivo(&doc, areaX, areaY);
    z.MisuraTesto = [](const std::string& t, const std::string&, std::int32_t, bool, bool) {
      return 2.0 * static_cast<double>(t.size());
    };
  }
  PaginaRegistrata Pagina(std::int32_t n = 1) {
    if (!doc.DocumentoChiuso()) doc.EndDoc();
    return doc.LeggiPagina(n).value_or(PaginaRegistrata{});
  }
};

struct Scritta {
  std::string testo;
  std::int32_t x, y;
  bool operator==(const Scritta&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Scritta& s) {
  return o << "{" << s.testo << ", " << s.x << ", " << s.y << "}";
}

std::vector<Scritta> Scritte(const PaginaRegistrata& p) {
  std::vector<Scritta> v;
  for (const auto& op : p)
    if (op.tipo == TipoOperazione::Testo) v.push_back({op.testo, op.a, op.b});
  return v;
}

std::vector<Operazione> DiTipo(const PaginaRegistrata& p, TipoOperazione t) {
  std::vector<Operazione> v;
  for (const auto& op : p)
    if (op.tipo == t) v.push_back(op);
  return v;
}

// A page that uses every verb once.
void Relazione(ZadaRodez& z, const std::shared_ptr<const ContenitoreImmagine>& immagine) {
  z.SpaziaturaLinea(1);
  z.FontName("Arial");
  z.FontSize(12);
  z.FontBold(true);
  z.ForeColor(0x0000FF);
  z.PrintLeft(20, 30, "uno\r\ndue", 5, 0);
  z.PrintRight(190, 50, "destra", 0, 0);
  z.PrintCentre(105, 60, "centro lungo", 10);
  z.DrawWidth(2);
  z.DrawStyle(1);
  z.PrintShape(10, 70, 40, 20, 5);
  z.PrintShape(60, 70, 40, 20, 0);
  z.PrintPicture(10, 100, immagine, 0, 30);
  z.PrintRuotato(150, 150, 90, "su");
  z.CurrentX(5);
  z.CurrentY(200);
  z.PrintLeft(-1, -1, "qui", 0, 0);
  z.ScriviRigaGiustificata(10, 220, 60, "a  b   c");
  z.PrintIncasellato(10, 240, "ABC", 0);
  z.PrintGriglia(100);
}

}  // namespace

// Drawn straight or recorded and replayed, a page comes out the same, through the one renderer.
TEST(ZadaRodez, RegistrataERiprodottaComeDiretta) {
  auto immagine = std::make_shared<ContenitoreImmagine>();
  immagine->immagine = {2, 1, {0x0000FF, 0x00FF00}};
  Banco diretta(210, 287, -3, -4);
  Relazione(diretta.z, immagine);

  Banco registrata(210, 287, -3, -4);
  registrata.z.Anteprima(true);
  Relazione(registrata.z, immagine);
  registrata.z.NewPage();
  registrata.z.PrintLeft(0, 0, "seconda", 0, 0);
  Banco riprodotta(210, 287, -3, -4);
  bool vista = false;
  registrata.z.MostraAnteprima = [&](ZadaRodez& r) {
    vista = true;
    ASSERT_EQ(r.PagineTotAnteprima(), 2);
    r.Dispositivo(&riprodotta.doc, -3, -4);
    EXPECT_FALSE(r.StampaPaginaAnteprima(0));
    EXPECT_FALSE(r.StampaPaginaAnteprima(3));
    EXPECT_TRUE(r.StampaPaginaAnteprima(1));
  };
  registrata.z.EndDoc();
  ASSERT_TRUE(vista);
  EXPECT_EQ(riprodotta.Pagina(), diretta.Pagina());
  EXPECT_TRUE(Scritte(registrata.Pagina()).empty());  // recording draws nothing

  const auto scritte = Scritte(diretta.Pagina());
  ASSERT_GE(scritte.size(), 3u);
  // Sheet positions plus the offsets; the indent only on the first line; line 2 one line
  // (5 mm) and the spacing (1 mm) lower.
  EXPECT_EQ(scritte[0], (Scritta{"uno", 2200, 2600}));
  EXPECT_EQ(scritte[1], (Scritta{"due", 1700, 3200}));
  EXPECT_EQ(scritte[2], (Scritta{"destra", 19000 - 300 - 1200, 4600}));
  // Shortened from the end to 10 mm, then centred.
  EXPECT_EQ(scritte[3], (Scritta{"centr", 10500 - 300 - 500, 5600}));
  // -1, -1: where the position was put.
  EXPECT_NE(std::find(scritte.begin(), scritte.end(), Scritta{"qui", 200, 19600}), scritte.end());
  // Justified: "a b c" is 10 mm in 60, two gaps of 2 + 25 mm; the last word ends at 70.
  for (const Scritta& s :
       {Scritta{"a", 700, 21600}, Scritta{"b", 3600, 21600}, Scritta{"c", 6500, 21600},
        Scritta{"A", 700, 23600}, Scritta{"B", 900, 23600}})
    EXPECT_NE(std::find(scritte.begin(), scritte.end(), s), scritte.end()) << s;
  const auto immagini = DiTipo(diretta.Pagina(), TipoOperazione::Immagine);
  ASSERT_EQ(immagini.size(), 1u);
  EXPECT_EQ(immagini[0].c, 30000);  // 30 mm across, in micrometres
  EXPECT_EQ(immagini[0].d, 15000);  // the proportions kept
}

TEST(ZadaRodez, FormeEGriglia) {
  Banco b;
  b.z.PrintShape(10, 10, 40, 20, 50);  // the radius falls to 10: no vertical edges
  const auto linee = DiTipo(b.Pagina(), TipoOperazione::Linea);
  ASSERT_EQ(linee.size(), 2u + 4u * 12u);
  EXPECT_EQ(linee[0].a, 2000);
  EXPECT_EQ(linee[0].b, 1000);
  EXPECT_EQ(linee[0].c, 4000);
  EXPECT_EQ(b.z.CurrentX(), 50);
  EXPECT_EQ(b.z.CurrentY(), 30);

  Banco g;
  g.z.PrintGriglia(0);
  EXPECT_TRUE(DiTipo(g.Pagina(), TipoOperazione::Linea).empty());
  Banco g2;
  g2.z.PrintGriglia(100);
  EXPECT_EQ(DiTipo(g2.Pagina(), TipoOperazione::Linea).size(), 6u);  // 0, 100, 200 each way
  EXPECT_EQ(g2.doc.LineStyle(), 0);                                  // the pen is given back
}

TEST(ZadaRodez, ImmagineLettaAlMomentoDelDisegno) {
  auto immagine = std::make_shared<ContenitoreImmagine>();
  immagine->immagine = {1, 1, {0x0000FF}};
  immagine->altezzaMm = 4;
  immagine->larghezzaMm = 8;
  Banco b;
  b.z.Anteprima(true);
  b.z.PrintPicture(0, 0, immagine, 0, 0);
  EXPECT_EQ(std::get<float>(b.z.PaginaInCorso().Param[0].P[3]), 4.0f);  // the holder's own size
  EXPECT_EQ(std::get<float>(b.z.PaginaInCorso().Param[0].P[4]), 8.0f);
  immagine->immagine.pixel[0] = 0xFF0000;
  b.z.MostraAnteprima = [](ZadaRodez& r) { r.StampaPaginaAnteprima(1); };
  b.z.EndDoc();
  const auto op = DiTipo(b.Pagina(), TipoOperazione::Immagine);
  ASSERT_EQ(op.size(), 1u);
  EXPECT_EQ(static_cast<unsigned char>(op[0].testo[2]), 0xFF);  // blue, the new picture
  EXPECT_EQ(static_cast<unsigned char>(op[0].testo[0]), 0x00);
}

TEST(ZadaRodez, Incolonnato) {
  // A sheet 40 mm high: lines of 6 mm from y = 10 down to 34, four per column.
  std::string testo;
  for (int i = 0; i < 60; ++i) testo += "parola ";
  testo += "\r\n\r\nfine";
  Banco c(210, 40);
  c.z.SpaziaturaLinea(1);
  c.z.Anteprima(true);
  std::int16_t base2 = 10;
  c.z.PrintIncolonnato(10, 10, testo, base2, 60, 0, 10, 5, 12);
  EXPECT_EQ(base2, 12);
  ASSERT_EQ(c.z.PagineTotAnteprima(), 1);  // one page break
  std::vector<float> colonne;
  const auto& prima = c.z.Pagine()[0].Param;
  for (const auto& k : prima)
    if ((k.Comando == CmdScriviRigaGiustificata || k.Comando == CmdScriviTestoXY) &&
        (colonne.empty() || colonne.back() != std::get<float>(k.P[0])))
      colonne.push_back(std::get<float>(k.P[0]));
  EXPECT_EQ(colonne, (std::vector<float>{10, 80, 150}));
  EXPECT_EQ(prima.back().Comando, CmdNewPage);
  // A word that does not fit moves whole: every justified line holds whole words.
  for (const auto& k : prima)
    if (k.Comando == CmdScriviRigaGiustificata) {
      const std::string riga = std::get<std::string>(k.P[3]);
      EXPECT_EQ(riga.substr(0, 6), "parola") << riga;
      EXPECT_EQ(riga.substr(riga.size() - 6), "parola") << riga;
    }
  // The last paragraph, left-aligned, on the second page at the next page's place.
  const auto& seconda = c.z.PaginaInCorso().Param;
  ASSERT_FALSE(seconda.empty());
  EXPECT_EQ(seconda.back().Comando, CmdScriviTestoXY);
  EXPECT_EQ(std::get<std::string>(seconda.back().P[2]), "fine");
}

TEST(ZadaRodez, IncasellatoFinoAlBordo) {
  Banco b;
  b.z.PrintIncasellato(0, 0, "ABCDEFGHIJ", 30);
  EXPECT_EQ(Scritte(b.Pagina()).size(), 7u);
}

TEST(ZadaRodez, EliminaPagine) {
  ZadaRodez z;
  z.Anteprima(true);
  z.PrintLeft(0, 0, "1", 0, 0);
  z.NewPage();
  z.PrintLeft(0, 0, "2", 0, 0);
  z.NewPage();
  z.PrintLeft(0, 0, "3", 0, 0);
  z.MostraAnteprima = [](ZadaRodez& r) {
    EXPECT_FALSE(r.EliminaPaginaAnteprima(0));
    EXPECT_FALSE(r.EliminaPaginaAnteprima(4));
    EXPECT_TRUE(r.EliminaPaginaAnteprima(2));
    ASSERT_EQ(r.PagineTotAnteprima(), 2);
    EXPECT_EQ(std::get<std::string>(r.Pagine()[1].Param[0].P[2]), "3");
  };
  z.EndDoc();
}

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
  auto immagine = std::make_shared<ContenitoreImmagine>();
  z.PrintPicture(1, 1, immagine, 10, 20);
  std::weak_ptr<ContenitoreImmagine> debole = immagine;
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
