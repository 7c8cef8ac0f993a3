#include <gtest/gtest.h>

#include "core/base/Avvisi.h"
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
  for (const char* c : {"A", "z", "5"}) {
    SCOPED_TRACE(testing::Message() << "c=\"" << c << "\"");
    EXPECT_TRUE(CarattereAlfanumerico(c));
  }
  for (const char* c : {"è", " ", "-", ""}) {
    SCOPED_TRACE(testing::Message() << "c=\"" << c << "\"");
    EXPECT_FALSE(CarattereAlfanumerico(c));
  }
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
           {10, 50, 5}, {1, 50, 1}, {10, 250, 25}, {0.4, 200, 0.4}, {0.5, 200, 1}}) {
    SCOPED_TRACE(testing::Message() << "row " << c.v << ", " << c.zoom);
    EXPECT_DOUBLE_EQ(ScalaZoom(c.v, c.zoom), c.atteso);
  }
}

namespace {

// A printer that records what is set on it and refuses what a real one would.
class StampanteFinta : public ParametriStampante {
 public:
  std::vector<std::string> chiamate;
  std::int16_t formato = 9, copie = 1, qualita = -1, colore = 2, orientamento = 1;
  bool conferma = true;
  std::string NomeDispositivo() const override { return "Finta"; }
  bool ImpostaFormatoCarta(std::int16_t c) override {
    chiamate.push_back("formato " + std::to_string(c));
    if (c == 256) return false;
    formato = c;
    return true;
  }
  std::int16_t FormatoCarta() const override { return formato; }
  bool rifiutaCopie = false;
  bool ImpostaCopie(std::int16_t c) override { return Metti("copie", copie, c) && !rifiutaCopie; }
  std::int16_t Copie() const override { return copie; }
  bool ImpostaQualita(std::int16_t q) override { return Metti("qualita", qualita, q); }
  std::int16_t Qualita() const override { return qualita; }
  bool ImpostaColore(std::int16_t c) override { return Metti("colore", colore, c); }
  std::int16_t Colore() const override { return colore; }
  bool ImpostaOrientamento(std::int16_t o) override {
    return Metti("orientamento", orientamento, o);
  }
  std::int16_t Orientamento() const override { return orientamento; }
  bool MostraProprieta(const std::string& n) override {
    chiamate.push_back("proprieta " + n);
    return conferma;
  }
  bool MostraImpostazione(const std::string& n) override {
    chiamate.push_back("impostazione " + n);
    return conferma;
  }

 private:
  bool Metti(const char* nome, std::int16_t& campo, std::int16_t v) {
    chiamate.push_back(std::string(nome) + " " + std::to_string(v));
    campo = v;
    return true;
  }
};

}  // namespace

TEST(ZadaRodez, ImpostazioniDellaStampante) {
  ZadaRodez z;
  // No printer: nothing to set, nothing to read, no dialog.
  z.PaperSize(9);
  EXPECT_EQ(z.PaperSize(), 0);
  std::string nome;
  EXPECT_FALSE(z.ShowPrinterSetup(nome));
  StampanteFinta f;
  z.Stampante = &f;
  z.PaperSize(8);
  z.PaperSize(70000);  // beyond 16 bits: ignored
  z.PaperSize(256);    // refused: ignored without a word
  z.Copies(3);
  z.PrintQuality(-4);
  z.ColorMode(1);
  z.Orientation(2);
  EXPECT_EQ(f.chiamate, (std::vector<std::string>{"formato 8", "formato 256", "copie 3",
                                                  "qualita -4", "colore 1", "orientamento 2"}));
  EXPECT_EQ(z.PaperSize(), 8);
  EXPECT_EQ(z.Copies(), 3);
  // An empty name is the current printer's, and the caller gets it back.
  f.chiamate.clear();
  EXPECT_TRUE(z.ShowPrinterSetup(nome));
  EXPECT_EQ(nome, "Finta");
  f.conferma = false;
  std::string altra = "Altra";
  EXPECT_FALSE(z.ShowPrinterProperties(altra));
  EXPECT_EQ(f.chiamate, (std::vector<std::string>{"impostazione Finta", "proprieta Altra"}));
}

TEST(ZadaRodez, ParametriRipristinatiDopoIlCambioDiStampante) {
  struct Caso {
    ParametriSalvati salvati;
    std::vector<std::string> chiamate;
    bool riuscito;
  };
  for (const Caso& k : std::initializer_list<Caso>{
           {{1, 9, 2, -4, 1},
            {"orientamento 1", "copie 2", "qualita -4", "colore 1", "formato 9"},
            true},
           // Copies of 0, a quality outside -4..-1 and a colour mode of 3 are left as they are.
           {{2, 11, 0, -5, 3}, {"orientamento 2", "formato 11"}, true},
           {{2, 9, 1, 600, 0}, {"orientamento 2", "copie 1", "formato 9"}, true},
           {{1, 256, 1, -1, 2},
            {"orientamento 1", "copie 1", "qualita -1", "colore 2", "formato 256"},
            false},
       }) {
    SCOPED_TRACE(testing::Message() << "row " << testing::PrintToString(k.chiamate));
    StampanteFinta f;
    CodaAvvisi avvisi;
    EXPECT_EQ(RipristinaParametri(f, k.salvati, &avvisi, "Anteprima di stampa"), k.riuscito);
    EXPECT_EQ(f.chiamate, k.chiamate);
    EXPECT_EQ(avvisi.messaggi,
              k.riuscito ? std::vector<std::string>{}
                         : std::vector<std::string>{"Anteprima di stampa\nImpossibile impostare il "
                                                    "formato di carta codice 256 su Finta"});
  }
  // A printer that refuses a number of copies: the rest is not done.
  StampanteFinta rifiuta;
  rifiuta.rifiutaCopie = true;
  CodaAvvisi avvisi;
  EXPECT_FALSE(RipristinaParametri(rifiuta, {1, 9, 3, -2, 1}, &avvisi, "Anteprima di stampa"));
  EXPECT_EQ(rifiuta.chiamate, (std::vector<std::string>{"orientamento 1", "copie 3"}));
  EXPECT_EQ(avvisi.messaggi, std::vector<std::string>{"F_Anteprima.MemImpParamPrinter\n380- "
                                                      "Valore della proprietà non valido"});

  StampanteFinta f;
  f.orientamento = 2;
  f.formato = 5;
  const ParametriSalvati v = LeggiParametri(f);
  EXPECT_EQ(v.orientamento, 2);
  EXPECT_EQ(v.formato, 5);
  EXPECT_EQ(v.copie, 1);
  EXPECT_EQ(v.qualita, -1);
  EXPECT_EQ(v.colore, 2);
}

// Each failure of a drawing verb is reported until the user asks for no more, until EndDoc.
TEST(ZadaRodez, ErroriDiStampaEIlSilenzio) {
  CodaAvvisi avvisi;
  ZadaRodez z;  // no printer to draw on
  z.avvisi = &avvisi;
  z.MostraErroreStampa(0);
  EXPECT_TRUE(avvisi.messaggi.empty());
  const std::string errore =
      "ZadaRodez\nErrore nella routine di stampa\nErrore numero: 482\nErrore della stampante";
  avvisi.risposteSiNo = {true, false};
  z.PrintLeft(10, 10, "uno", 0, 0);
  z.PrintShape(10, 10, 5, 5, 0);
  z.PrintCentre(10, 10, "tre", 0);
  EXPECT_EQ(avvisi.messaggi, (std::vector<std::string>{errore, errore}));
  EXPECT_EQ(avvisi.domandeSiNo,
            (std::vector<std::string>(2, "Zefiranto\nVisualizzare ulteriori errori ?")));
  EXPECT_TRUE(z.ErroriSilenziati());
  z.EndDoc();
  EXPECT_FALSE(z.ErroriSilenziati());
  z.ScriviTestoXY(1, 1, "x");
  EXPECT_EQ(avvisi.messaggi.size(), 3u);
  // A picture without its holder, on a printer that works.
  Banco b;
  b.z.avvisi = &avvisi;
  avvisi.messaggi.clear();
  b.z.PrintPicture(10, 10, nullptr, 0, 0);
  ASSERT_EQ(avvisi.messaggi.size(), 1u);
  EXPECT_NE(avvisi.messaggi[0].find("Errore numero: 91\n"), std::string::npos);
  // Recording draws nothing and reports nothing.
  z.Anteprima(true);
  z.PrintLeft(10, 10, "uno", 0, 0);
  EXPECT_EQ(avvisi.messaggi.size(), 1u);
}

// A replay that meets a parameter it cannot use stops at that command, keeps what it drew and
// says where it stopped.
TEST(ZadaRodez, RiproduzioneInterrottaSegnalata) {
  struct Caso {
    ClsComandi guasto;
    std::string messaggio;
  };
  const std::vector<Caso> casi = {
      {{CmdPrintLeft, {std::string("x?"), 0.0f, std::string("b"), 0.0f, std::int16_t{0}}},
       "13- Tipo non corrispondente Linea errore 2"},
      {{CmdFontSize, {std::int32_t{100000}}}, "6- Overflow Linea errore 2"},
      {{CmdCurrentX, {std::shared_ptr<const void>()}},
       "13- Tipo non corrispondente Linea errore 2"},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(testing::Message() << "row " << k.messaggio);
    Banco registrata;
    registrata.z.Anteprima(true);
    registrata.z.PrintLeft(10, 10, "prima", 0, 0);
    registrata.z.PrintLeft(10, 30, "terza", 0, 0);
    auto& comandi = registrata.z.Pagine();
    registrata.z.NewPage();
    comandi[0].Param.insert(comandi[0].Param.begin() + 1, k.guasto);
    Banco riprodotta;
    CodaAvvisi avvisi;
    registrata.z.avvisi = &avvisi;
    registrata.z.Dispositivo(&riprodotta.doc);
    EXPECT_FALSE(registrata.z.StampaPaginaAnteprima(1));
    EXPECT_EQ(Scritte(riprodotta.Pagina()), (std::vector<Scritta>{{"prima", 1000, 1000}}));
    EXPECT_EQ(avvisi.messaggi,
              std::vector<std::string>{"ZadaRodez.StampaPaginaAnteprima\n" + k.messaggio});
    EXPECT_TRUE(registrata.z.Registrazione());  // recording again afterwards
  }
  // A number written as text is that number; a page outside the record has no line.
  Banco registrata;
  registrata.z.Anteprima(true);
  registrata.z.NewPage();
  registrata.z.Pagine()[0].Param.push_back(
      {CmdPrintLeft, {std::string(" 12 "), 7.0f, std::string("testo"), 0.0f, std::int16_t{0}}});
  Banco riprodotta;
  CodaAvvisi avvisi;
  registrata.z.avvisi = &avvisi;
  registrata.z.Dispositivo(&riprodotta.doc);
  EXPECT_TRUE(registrata.z.VisualizzaPaginaAnteprima(1));
  EXPECT_FALSE(registrata.z.VisualizzaPaginaAnteprima(5));
  EXPECT_EQ(Scritte(riprodotta.Pagina()), (std::vector<Scritta>{{"testo", 1200, 700}}));
  EXPECT_EQ(avvisi.messaggi, std::vector<std::string>{"ZadaRodez.VisualizzaPaginaAnteprima\n9- "
                                                      "Indice non compreso nell'intervallo"});
}

}  // namespace zef
