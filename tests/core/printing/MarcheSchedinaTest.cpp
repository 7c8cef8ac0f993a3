/*
 * Checks the printing of slips from counting to the marks on the page, together with the
 * calibration files and the guarantee text. Pages go to a recorder instead of a printer, and the
 * helpers pull the rectangles and texts out of a recorded page so that positions can be compared
 * exactly. Counting comes first in the printing tests, since it sets the range of slips that the
 * print loop then follows. Expected positions are worked out from one fixed calibration and a grid
 * numbered row by row.
 */
#include <gtest/gtest.h>

#include "core/TestStato.h"
#include "core/printing/MarcheSchedina.h"
#include "core/printing/RegistratorePagine.h"
#include "core/printing/TaraturaSchedina.h"
#include "core/shell/Opzioni.h"

namespace zef {

namespace {

struct Rettangolo {
  std::int32_t x1, y1, x2, y2;
  std::uint32_t colore;
  // Whole lists of marks are compared at once, so position, size, colour and drawing order must
  // all agree.
  bool operator==(const Rettangolo&) const = default;
};

std::vector<Rettangolo> Marche(const PaginaRegistrata& p) {
  std::vector<Rettangolo> v;
  for (const auto& op : p)
    if (op.tipo == TipoOperazione::Rettangolo) v.push_back({op.a, op.b, op.c, op.d, op.colore});
  return v;
}

std::vector<std::string> Testi(const PaginaRegistrata& p) {
  std::vector<std::string> v;
  for (const auto& op : p)
    if (op.tipo == TipoOperazione::Testo) v.push_back(op.testo);
  return v;
}

// Each measure has a different value, so two fields swapped in the drawing or in a file would show
// up.
CalibrazioneSchedina Taratura() {
  CalibrazioneSchedina c;
  c.MargineAlto = 1000;
  c.MargineSinistro = 2000;
  c.PassoColonna = 300;
  c.PassoRiga = 400;
  c.AltezzaMarca = 150;
  c.LarghezzaMarca = 200;
  c.TestoX = 500;
  c.TestoY = 27000;
  return c;
}

// A grid of rows x cells numbered 1, 2, ... row by row.
void Griglia(Stato& s, int righe, int caselle) {
  s.schedina.RigheGriglia = righe;
  s.schedina.CaselleMaxRiga = caselle;
  // Rows and cells count from 1. With 5 cells to a row, 23 falls in row 5, cell 3, and 50 in row
  // 10, cell 5.
  int n = 0;
  for (int r = 1; r <= righe; ++r)
    for (int c = 1; c <= caselle; ++c) s.schedina.GrigliaSchedina[r][c] = ++n;
}

PaginaRegistrata UnaPagina(const std::function<void(RegistratorePagine&)>& disegna) {
  RegistratorePagine r;
  r.StartDoc(200, 287);
  disegna(r);
  // The document is closed before its page is read. The result is a copy, since the recorder ends
  // with this function.
  r.EndDoc();
  return *r.LeggiPagina(1);
}

// A developed system of n columns: column k is k, k+1, ..., k+5 (wrapping past 48).
void Sistema(Stato& s, int n) {
  s.colonne.Dimensiona(std::max(n, 10));
  for (int k = 1; k <= n; ++k) {
    Colonna6 c;
    // Taking 1 off before the remainder and adding it back keeps the numbers in 1..48, never 0:
    // column 45 gives 45, 46, 47, 48, 1, 2.
    for (int q = 0; q < 6; ++q) c[q] = static_cast<std::uint8_t>((k + q - 1) % 48 + 1);
    // A column that wraps past 48 comes out unordered, so it is sorted before it is stored:
    // 45..48, 1, 2 becomes 1, 2, 45..48.
    std::sort(c.begin(), c.end());
    s.colonne.Memorizza(c.data());
  }
  s.esecuzione.NomeSistema = "prova";
}

}  // namespace

TEST(DisegnaSchedina2, PosizioniDelleMarche) {
  test::StatoDiProva p;
  Griglia(p.s, 10, 5);
  p.s.stampa.BlocchiPannello = 2;
  p.s.stampa.PannelliBlocco = 2;
  p.s.stampa.SpazioPannelli = 111;
  p.s.stampa.SpazioBlocchi = 222;
  const auto c = Taratura();
  TabellaMarcheSchedina m{};
  // The first index counts panels across blocks: with two panels to a block, the first panel of
  // block 2 is 3. The second index is the number to mark.
  m[1][23] = 1;  // block 1, panel 1
  m[2][1] = 1;   // block 1, panel 2
  m[3][50] = 1;  // block 2, panel 1
  m[4][0] = 1;   // a number no cell holds
  auto pagina =
      UnaPagina([&](RegistratorePagine& r) { DisegnaSchedina2(p.s, 0, r, c, m, 2, "testo"); });
  // Number 23 lies two steps right and four steps down from the margins: x is 2000 + 600 and y is
  // 1000 + 1600.
  const std::int32_t x23 = 2000 + 2 * 300, y23 = 1000 + 4 * 400;
  // Panels of a block stand side by side: the second starts five column steps and the panel gap
  // further right, at 3611.
  const std::int32_t xPannello2 = 2000 + 300 * 5 + 111;
  // Blocks stand one below the other: ten row steps and the block gap lead to 5222, and nine more
  // rows to 8822.
  const std::int32_t yBlocco2 = 1000 + 400 * 10 + 222 + 9 * 400, x50 = 2000 + 4 * 300;
  EXPECT_EQ(Marche(pagina),
            (std::vector<Rettangolo>{{x23, y23, x23 + 200, y23 + 150, 0x808080},
                                     {xPannello2, 1000, xPannello2 + 200, 1150, 0x808080},
                                     {x50, yBlocco2, x50 + 200, yBlocco2 + 150, 0x808080}}));
  // With 0 as the second argument the text is left out, although one was passed.
  EXPECT_TRUE(Testi(pagina).empty());
}

TEST(DisegnaSchedina2, ValoriFuoriCampoSaltati) {
  test::StatoDiProva p;
  Griglia(p.s, 2, 2);
  // Two of the four cells are spoiled; 3 remains in row 2, cell 1, and is the number marked below.
  p.s.schedina.GrigliaSchedina[1][1] = 91;  // no such number
  p.s.schedina.GrigliaSchedina[1][2] = -4;
  p.s.schedina.RigheGriglia = 500;  // a damaged grid size is bounded by the grid
  p.s.stampa.BlocchiPannello = 30;  // more panels than the mark table holds
  p.s.stampa.PannelliBlocco = 1;
  auto c = Taratura();
  // In the first block number 3 lands at 1000 + 30000, which still fits in 16 bits. The second
  // block would begin beyond 60000, so its mark must be dropped.
  c.PassoRiga = 30000;  // the second block would leave the page
  TabellaMarcheSchedina m{};
  m[1][3] = 1;
  m[2][3] = 1;
  auto pagina = UnaPagina(
      [&](RegistratorePagine& r) { DisegnaSchedina2(p.s, 1, r, c, m, 7, "Sistema =1= €5"); });
  auto marche = Marche(pagina);
  ASSERT_EQ(marche.size(), 1u);
  // Colour choice 7 prints black, where choice 2 printed grey in the test above.
  EXPECT_EQ(marche[0].colore, kNero);
  EXPECT_EQ(Testi(pagina), std::vector<std::string>{"Sistema =1= €5"});
}

TEST(DisegnaSchedina, LayoutFisso) {
  test::StatoDiProva p;
  auto& cx = p.s.schedina.CoordXSchedina;
  auto& cy = p.s.schedina.CoordYSchedina;
  for (int l = 1; l <= 7; ++l)
    for (int n = 0; n <= 48; ++n) {
      // All numbers of a panel share one x here, so a difference in x between 15 and 16 comes from
      // the drawing code and not from the table.
      cx[l][n] = static_cast<std::int16_t>(1000 * l);
      cy[l][n] = static_cast<std::int16_t>(500 + n * 10);
    }
  const auto c = Taratura();
  struct Caso {
    int spostamento;
    int numero;
    std::int32_t x;
  };
  // The shift moves every mark by 5000, the box of the draw-count code too.
  for (const Caso& k : std::initializer_list<Caso>{{0, 15, 1000 + 1500},
                                                   {0, 16, 1000 + 100},
                                                   {1, 15, 1000 + 5000 + 1500},
                                                   {1, 16, 1000 + 5000 + 100}}) {
    SCOPED_TRACE(testing::Message() << "row " << k.spostamento << ", " << k.numero);
    p.s.opzioni.SpostamentoStampa = static_cast<std::int16_t>(k.spostamento);
    TabellaMarcheSchedina m{};
    m[1][k.numero] = 1;
    // The draw-count code sits at index 0 0, outside the panels, and adds a second mark to the
    // page.
    m[0][0] = 5;  // four contests: box 4 at +800
    auto marche =
        Marche(UnaPagina([&](RegistratorePagine& r) { DisegnaSchedina(p.s, 0, r, c, m, 1, ""); }));
    ASSERT_EQ(marche.size(), 2u);
    EXPECT_EQ(marche[0].x1, k.x);
    // The drawing takes 460 off the table's y: number 15 is stored at 650 and drawn at 190.
    EXPECT_EQ(marche[0].y1, 500 + k.numero * 10 - 460);
    EXPECT_EQ(marche[1].x1, 7000 + 800 + 5000 * k.spostamento);
    EXPECT_EQ(marche[1].y1, 510 - 460);
  }
  // Positions past 16 bits leave their marks out instead of wrapping round the page.
  p.s.opzioni.SpostamentoStampa = 0;
  cy[2][3] = -32500;
  cx[7][4] = 32500;
  TabellaMarcheSchedina m{};
  m[2][3] = 1;
  m[2][4] = 1;
  m[0][0] = 5;
  auto marche =
      Marche(UnaPagina([&](RegistratorePagine& r) { DisegnaSchedina(p.s, 0, r, c, m, 1, ""); }));
  // Of the three marks asked for, only number 4 of panel 2 is left.
  ASSERT_EQ(marche.size(), 1u);
  EXPECT_EQ(marche[0].y1, 500 + 4 * 10 - 460);
}

TEST(ContaSchedine, ConteggioELimiti) {
  test::StatoDiProva p;
  StampaSchedine s;
  // With no columns stored, the count cancels the run and says why in a notice.
  ContaSchedine(p.s, s);
  EXPECT_EQ(p.s.stampa.corsa.StampaAnnullata, 1);
  ASSERT_EQ(p.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(*p.avvisi.mostrati[0].titolo, "Colonne inesistenti:");

  struct Caso {
    int colonne;
    int taratura;
    int blocchi, pannelli;
    int schedine;
  };
  // The built-in slip holds 5 columns, so 12 columns need 3 slips and 10 need exactly 2. With an
  // own calibration, blocks times panels decide: 2 x 3 = 6 to a slip, so 13 columns need 3.
  for (const Caso& k : std::initializer_list<Caso>{
           {12, 0, 0, 0, 3}, {10, 0, 0, 0, 2}, {1, 0, 0, 0, 1}, {13, 1, 2, 3, 3}}) {
    SCOPED_TRACE(testing::Message() << "row " << k.colonne << ", " << k.taratura);
    test::StatoDiProva q;
    Sistema(q.s, k.colonne);
    q.s.opzioni.TaraturaStampante = static_cast<std::int16_t>(k.taratura);
    q.s.stampa.BlocchiPannello = k.blocchi;
    q.s.stampa.PannelliBlocco = k.pannelli;
    StampaSchedine t;
    ContaSchedine(q.s, t);
    EXPECT_EQ(q.s.stampa.corsa.StampaAnnullata, 0);
    EXPECT_EQ(t.NumeroSchedine, k.schedine);
    EXPECT_EQ(t.UltimaSchedina, k.schedine);
    EXPECT_EQ(t.PrimaSchedina, 1);
  }
  test::StatoDiProva q;
  // One column more than 32750 full slips can hold, so the count reaches 32751 and goes over the
  // limit by one.
  q.s.colonne.ColonneInMemoria = 5 * 32750 + 1;  // counting reads no column
  StampaSchedine t;
  ContaSchedine(q.s, t);
  EXPECT_EQ(q.s.stampa.corsa.StampaAnnullata, 1);
  EXPECT_EQ(*q.avvisi.mostrati[0].righe[1], "Troppe schedine da stampare:  32751");
  EXPECT_EQ(*q.avvisi.mostrati[0].righe[3], "si possono stampare: = 32750");
}

TEST(StampaSchedineSistema, UnaSchedinaPerPaginaSenzaPaginaVuota) {
  struct Caso {
    int colonne;
    int pagine;
    size_t marcheUltima;
  };
  // The last slip may be partly filled: 12 columns leave 2 for the third slip, which makes 12
  // marks and a price of 2,00. With 10 columns the second slip is full and no third page may
  // follow.
  for (const Caso& k : std::initializer_list<Caso>{{12, 3, 12}, {10, 2, 30}, {5, 1, 30}}) {
    SCOPED_TRACE(testing::Message() << "row " << k.colonne << ", " << k.pagine);
    test::StatoDiProva p;
    Sistema(p.s, k.colonne);
    p.s.opzioni.CostoColonna = 10000;
    p.s.stampa.BlocchiPannello = 1;
    p.s.stampa.PannelliBlocco = 5;
    p.s.opzioni.TaraturaStampante = 1;
    // Eight rows of six hold every number from 1 to 48, so each column yields exactly six marks.
    Griglia(p.s, 8, 6);
    StampaSchedine s;
    s.taratura = Taratura();
    s.opzioni.StampaNumeroSchedina = 1;
    ContaSchedine(p.s, s);
    RegistratorePagine r;
    r.StartDoc(200, 287);
    PreparaDocumentoSchedine(r);
    std::vector<int> contatori;
    // The callback runs once for every slip printed, which is how progress is shown and a stop can
    // be asked for.
    EXPECT_EQ(StampaSchedineSistema(p.s, s, r, [&](int c) { contatori.push_back(c); }), k.pagine);
    r.EndDoc();
    ASSERT_EQ(r.Pages(), k.pagine) << k.colonne;
    EXPECT_EQ(contatori.size(), static_cast<size_t>(k.pagine));
    auto ultima = *r.LeggiPagina(k.pagine);
    EXPECT_EQ(Marche(ultima).size(), k.marcheUltima);
    EXPECT_EQ(Testi(ultima), std::vector<std::string>{"prova =" + std::to_string(k.pagine) + "= €" +
                                                      (k.marcheUltima == 12 ? "2,00" : "5,00")});
    // The end of the run clears the name of the system being printed and the stop request.
    EXPECT_TRUE(p.s.stampa.corsa.SistemaInStampa.empty());
    EXPECT_EQ(p.s.stampa.corsa.ArrestoStampa, 0);
  }
}

TEST(StampaSchedineSistema, DallaTerzaSchedinaEAbbonamento) {
  test::StatoDiProva p;
  Sistema(p.s, 40);
  p.s.opzioni.CostoColonna = 10000;
  p.s.opzioni.TaraturaStampante = 1;
  p.s.stampa.BlocchiPannello = 2;
  p.s.stampa.PannelliBlocco = 3;
  Griglia(p.s, 8, 6);
  StampaSchedine s;
  s.taratura = Taratura();
  s.opzioni.StampaNumeroSchedina = 1;
  ContaSchedine(p.s, s);
  // Six columns fit on a slip: six slips take 36 of the 40 and the seventh takes the other 4.
  ASSERT_EQ(s.NumeroSchedine, 7);
  // The range is narrowed after the count, because counting sets it to all the slips. Skipping two
  // slips means skipping 12 columns.
  s.PrimaSchedina = 3;
  s.UltimaSchedina = 3;
  s.CasellaAbbonamento = 8;  // 12 contests
  RegistratorePagine r;
  r.StartDoc(200, 287);
  StampaSchedineSistema(p.s, s, r);
  r.EndDoc();
  ASSERT_EQ(r.Pages(), 1);
  auto pagina = *r.LeggiPagina(1);
  // The first column drawn is column 13: 13..18, so number 13 is marked in the first panel.
  auto marche = Marche(pagina);
  // Six columns of six numbers make 36, so the subscription adds no mark in this layout; it shows
  // only in the price.
  ASSERT_EQ(marche.size(), 36u);
  const std::int32_t x13 = 2000 + 0 * 300, y13 = 1000 + 2 * 400;  // 13 = row 3, cell 1
  EXPECT_EQ(marche[0].x1, x13);
  EXPECT_EQ(marche[0].y1, y13);
  EXPECT_EQ(Testi(pagina),
            std::vector<std::string>{"prova =3= €72,00"});  // 6 columns x 12 contests
  // A system handed over by another window prints under its own name.
  s.sistema = SistemaDaStampare::Corrente(p.s);
  // The new name goes into the system handed over, not into the state, whose own name is checked
  // again at the end.
  s.sistema->nome = "pira";
  RegistratorePagine altro;
  altro.StartDoc(200, 287);
  StampaSchedineSistema(p.s, s, altro);
  altro.EndDoc();
  EXPECT_EQ(Testi(*altro.LeggiPagina(1)), std::vector<std::string>{"pira =3= €72,00"});
  EXPECT_EQ(p.s.esecuzione.NomeSistema, "prova");
}

TEST(StampaSchedineSistema, ArrestoDopoLaSchedinaInCorso) {
  test::StatoDiProva p;
  Sistema(p.s, 30);
  p.s.stampa.BlocchiPannello = 1;
  p.s.stampa.PannelliBlocco = 5;
  StampaSchedine s;
  s.taratura = Taratura();
  ContaSchedine(p.s, s);
  RegistratorePagine r;
  r.StartDoc(200, 287);
  StampaSchedineSistema(p.s, s, r, [&](int c) {
    // The stop is asked for during the second slip, out of six. That slip is still finished, so
    // two pages come out.
    if (c == 2) p.s.stampa.corsa.ArrestoStampa = 1;
  });
  r.EndDoc();
  EXPECT_EQ(r.Pages(), 2);  // the stop leaves no empty page behind
  // The request is cleared when the run ends, or the next print would stop at once.
  EXPECT_EQ(p.s.stampa.corsa.ArrestoStampa, 0);
}

TEST(TaraturaSchedina, FileERaggi) {
  test::StatoDiProva p;
  OpzioniSchedine o{1, 2, 3};
  CalibrazioneSchedina c = Taratura();
  // Calibration 1 uses a file named after the slip model, while 0 uses generic.txt; saving under
  // "Mia" must therefore leave the latter as it was.
  p.s.opzioni.TaraturaStampante = 1;
  p.s.opzioni.NomeModelloSchedina = "Mia";
  p.s.stampa.PannelliBlocco = 3;
  p.s.stampa.BlocchiPannello = 2;
  const std::string spedita = p.Leggi("garv/generic.txt");
  ASSERT_TRUE(SalvaTaratura(p.s, o, c));
  // The first 14 characters are the first line: four values of three characters each and the line
  // end. The third value does not come from the options passed in.
  EXPECT_EQ(p.Leggi("garv/variestampa.txt").substr(0, 14), " 1  2  0  3 \r\n");
  EXPECT_EQ(p.Leggi("garv/generic.txt"), spedita);  // the built-in slip's file is not touched
  OpzioniSchedine o2;
  CalibrazioneSchedina c2;
  // Cleared in the state so that the 3 checked below can only come from the file.
  p.s.stampa.PannelliBlocco = 0;
  auto e = CaricaTaratura(p.s, o2, c2);
  EXPECT_TRUE(e.taraturaLetta);
  EXPECT_EQ(o2.OpzioneCedolina, 2);
  EXPECT_EQ(o2.ColoreMarche, 3);
  EXPECT_EQ(c2.LarghezzaMarca, 200);
  EXPECT_EQ(c2.PassoRiga, 400);
  EXPECT_EQ(p.s.stampa.PannelliBlocco, 3);

  // Values spread over other lines read the same; a short file keeps the rest.
  p.Scrivi("garv/variestampa.txt", " 1 \r\n 2");
  // The file now ends after two values, so this 9 must stay, while the first two options are read
  // across the line break.
  o2.ColoreMarche = 9;
  CaricaTaratura(p.s, o2, c2);
  EXPECT_EQ(o2.StampaNumeroSchedina, 1);
  EXPECT_EQ(o2.OpzioneCedolina, 2);
  EXPECT_EQ(o2.ColoreMarche, 9);

  // A name that leaves the folder is never opened; values out of range are refused.
  p.s.opzioni.NomeModelloSchedina = "../fuori";
  CalibrazioneSchedina c3;
  // The refusal covers loading and saving alike, so such a name neither reads nor writes a file.
  EXPECT_FALSE(CaricaTaratura(p.s, o2, c3).taraturaLetta);
  EXPECT_FALSE(SalvaTaratura(p.s, o, c));
  p.s.opzioni.TaraturaStampante = 0;
  // A negative step and a width of 99999 are refused and end at 0, while the values around them
  // keep their places: the last one, 3, still reaches the step correction.
  p.Scrivi("garv/generic.txt", " 10  20  -5  40  50  60  70  99999  3 ");
  auto e3 = CaricaTaratura(p.s, o2, c3);
  EXPECT_EQ(c3.MargineAlto, 10);
  EXPECT_EQ(c3.PassoColonna, 0);
  EXPECT_EQ(c3.LarghezzaMarca, 0);
  EXPECT_EQ(p.s.stampa.CorrezionePasso, 3);
  // Refused values do not make the load fail; this flag tells only that the calibration was read.
  EXPECT_TRUE(e3.taraturaLetta);
}

// Each step supplies or removes one condition: the calibration read, the coordinates for the
// built-in slip, a grid for an own slip, and a mark with some height.
TEST(TaraturaSchedina, TaraturaMancanteNonUtilizzabile) {
  test::StatoDiProva p;
  StampaSchedine s;
  EXPECT_FALSE(TaraturaUtilizzabile(p.s, s));
  s.taraturaLetta = true;
  s.taratura = Taratura();
  EXPECT_FALSE(TaraturaUtilizzabile(p.s, s));  // the built-in slip's coordinates not read
  LeggiCoordinateSchedina(p.s);
  EXPECT_TRUE(TaraturaUtilizzabile(p.s, s));
  p.s.opzioni.TaraturaStampante = 1;
  EXPECT_FALSE(TaraturaUtilizzabile(p.s, s));  // no grid
  Griglia(p.s, 2, 2);
  EXPECT_TRUE(TaraturaUtilizzabile(p.s, s));
  s.taratura.AltezzaMarca = 0;
  EXPECT_FALSE(TaraturaUtilizzabile(p.s, s));
}

TEST(TestoGaranzia, PerCodice) {
  // The type picks an entry of this table and the code found there picks the text: type 6 holds
  // code 2, which gives "4 su 6".
  const std::array<std::uint8_t, 7> codici = {0, 1, 3, 6, 7, 0, 2};
  struct Caso {
    int tipo;
    const char* testo;
  };
  for (const Caso& k : std::initializer_list<Caso>{{0, "Garanzia integrale"},
                                                   {1, "Garanzia. 5 su 6 N°"},
                                                   {2, "Garanzia 3 su 6 N°"},
                                                   {3, "Garanzia 3 su 3 N°"},
                                                   {4, "prima"},  // code 7: unchanged
                                                   {6, "Garanzia 4 su 6 N°"},
                                                   {7, "prima"},
                                                   {-1, "prima"}}) {
    // Set beforehand so that a case leaving the text alone can be seen: an unknown code, or a type
    // outside the seven entries, such as 7 or -1.
    std::string t = "prima";
    TestoGaranzia(codici, k.tipo, t);
    EXPECT_EQ(t, k.testo) << k.tipo;
  }
}

}  // namespace zef
