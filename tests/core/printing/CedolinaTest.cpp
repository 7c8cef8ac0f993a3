/*
 * Checks the receipt page printed ahead of the slips, for a normal system, a Cruciverba scheme, a
 * sistemino and a counter system. Each test fills a state, draws into a RegistratorePagine that
 * records operations instead of printing, then reads page 1 back and compares texts, fonts,
 * positions and frames. TaraturaStampante chooses between the upright layout and the one turned by
 * 90 degrees, and two calibration values shift the whole page. When the receipt is complete a new
 * page is opened, so Pages() tells whether printing went on.
 */
#include <gtest/gtest.h>

#include "core/TestStato.h"
#include "core/printing/Cedolina.h"
#include "core/printing/RegistratorePagine.h"

namespace zef {

namespace {

// A text of the page with the font state in force when it was drawn.
struct TestoPosato {
  std::string testo;
  std::int32_t x, y, dimensione, angolo;
  std::string font;
  // Equality covers font, size and angle too, so one comparison of a found text checks both where
  // and how it was drawn.
  bool operator==(const TestoPosato&) const = default;
};

// Replays the page in order: font operations just update the current values, and each text takes a
// copy of those in force. Settings made before the first text therefore count, and a text drawn
// before any setting has size 0 and no font name.
std::vector<TestoPosato> Testi(const PaginaRegistrata& p) {
  std::vector<TestoPosato> v;
  std::int32_t dimensione = 0, angolo = 0;
  std::string font;
  for (const auto& op : p) {
    if (op.tipo == TipoOperazione::DimensioneFont) dimensione = op.a;
    if (op.tipo == TipoOperazione::AngoloFont) angolo = op.a;
    if (op.tipo == TipoOperazione::NomeFont) font = op.testo;
    if (op.tipo == TipoOperazione::Testo)
      v.push_back({op.testo, op.a, op.b, dimensione, angolo, font});
  }
  return v;
}

// Looks for the exact text, leading spaces included, and returns the first match or nullptr. The
// pointer goes into v, so the list must outlive it; a temporary list will do only within a single
// expression.
const TestoPosato* Cerca(const std::vector<TestoPosato>& v, const std::string& t) {
  for (const auto& x : v)
    if (x.testo == t) return &x;
  return nullptr;
}

struct Documento {
  RegistratorePagine r;
  Documento() {
    r.StartDoc(200, 287);
    // A scale of 100 units for each unit of the page size given to StartDoc; the positions
    // expected in the tests are in this scale.
    r.ScaleMode(0, 0, 20000, 28700);
    // Font and size are set to known values so that a test can tell whether drawing left or
    // restored them.
    r.FontName("Courier New");
    r.FontSize(14);
  }
  PaginaRegistrata Pagina(std::int32_t n) {
    // A page is read once the document is closed, so the first call ends it. All drawing must be
    // done by then; later calls just read again.
    if (!r.DocumentoChiuso()) r.EndDoc();
    return *r.LeggiPagina(n);
  }
};

// 12 numbers played (1..10, 12, 47), 5 and 12 fixed; 30 columns at 1 euro.
void Sistema(Stato& s) {
  s.gioco.NumeriGioco = 48;
  // Clears whatever the state held, so the twelve numbers set below are the whole forecast.
  s.pronostico.StatoNumeri.fill(0);
  for (int n : {1, 2, 3, 4, 6, 7, 8, 9, 10, 47}) s.pronostico.StatoNumeri[n] = 1;
  s.pronostico.StatoNumeri[5] = 2;
  s.pronostico.StatoNumeri[12] = 2;
  // Thirty columns at one unit each are what gives the 30,00 checked in the tests.
  s.colonne.ColonneInMemoria = 30;
  s.opzioni.CostoColonna = kUnitaValuta;
  s.esecuzione.NomeSistema = "prova";
  s.calcolo.DescrizioneSistema = "Sistema di prova";
  // Type 1 is what puts the caption "Ricevitoria di:" above the name.
  s.stampa.TipoIntestazione = 1;
  s.stampa.IntestazioneNome = "Rossi";
  s.stampa.IntestazioneVia = "Roma 1";
  s.stampa.IntestazioneCitta = "Pisa";
  s.stampa.IntestazioneTelefono = "050 1";
}

}  // namespace

TEST(Cedolina, TestoQuota) {
  struct Caso {
    Valuta importo;
    std::int32_t quote;
    const char* atteso;
  };
  // The share is cut at the second decimal, so 20 / 3 gives 6,66. Below one unit there is no
  // leading zero, as in ",50". A zero amount or a single share gives an empty text, because there
  // is nothing to divide.
  for (const Caso& k :
       std::initializer_list<Caso>{{25 * kUnitaValuta, 2, "12,50"},
                                   {14 * kUnitaValuta, 2, "7,00"},
                                   {10 * kUnitaValuta, 3, "3,33"},  // cut, not rounded
                                   {20 * kUnitaValuta, 3, "6,66"},
                                   {2469 * kUnitaValuta, 2, "1234,50"},  // no thousands separator
                                   {1 * kUnitaValuta, 2, ",50"},
                                   {0, 4, ""},
                                   {10 * kUnitaValuta, 1, ""}}) {
    EXPECT_EQ(TestoQuota(k.importo, k.quote), k.atteso) << k.importo << "/" << k.quote;
  }
}

TEST(Cedolina, SoloConCedolinaSiDisegna) {
  // With these two options the call must leave no trace: no text, no new page and the font as it
  // was.
  for (std::int32_t opzione : {0, 2}) {
    SCOPED_TRACE(testing::Message() << "opzione=" << opzione);
    test::StatoDiProva p;
    Sistema(p.s);
    Documento d;
    DisegnaCedolina(p.s, SistemaDaStampare::Corrente(p.s), opzione, 1000, 2000, d.r);
    EXPECT_EQ(d.r.Pages(), 1) << opzione;  // still on page 1
    EXPECT_TRUE(Testi(d.Pagina(1)).empty());
    EXPECT_EQ(d.r.FontName(), "Courier New");
    EXPECT_EQ(d.r.FontSize(), 14);
  }
}

// A system handed over by another window gets the receipt it would have as the current one,
// whatever the current system is.
TEST(Cedolina, SistemaConsegnatoComeQuelloCorrente) {
  test::StatoDiProva p;
  Sistema(p.s);
  p.s.stampa.QuoteSistema = 3;
  Documento corrente;
  DisegnaCedolina(p.s, SistemaDaStampare::Corrente(p.s), 1, 1000, 2000, corrente.r);
  // The system is captured before the state is changed. The changes that follow must not reach it,
  // so it has to hold its own name, description, numbers and shares.
  const SistemaDaStampare consegnato = SistemaDaStampare::Corrente(p.s);
  p.s.esecuzione.NomeSistema = "altro";
  p.s.calcolo.DescrizioneSistema = "Altro sistema";
  p.s.pronostico.StatoNumeri.fill(0);
  p.s.stampa.QuoteSistema = 1;
  Documento d;
  DisegnaCedolina(p.s, consegnato, 1, 1000, 2000, d.r);
  // Comparing the whole list also checks the order of drawing and the number of texts, not just
  // their content.
  EXPECT_EQ(Testi(d.Pagina(1)), Testi(corrente.Pagina(1)));
}

TEST(Cedolina, PaginaDrittaConUnaQuota) {
  test::StatoDiProva p;
  Sistema(p.s);
  Documento d;
  // In the upright layout the first value, 1000, is the base for y. The second, 2000, would be the
  // base for x, but with one share it is replaced by 800.
  DisegnaCedolina(p.s, SistemaDaStampare::Corrente(p.s), 1, 1000, 2000, d.r);
  const auto t = Testi(d.Pagina(1));
  EXPECT_EQ(d.r.Pages(), 2);  // the slips start on page 2
  // "€ 30,00" has 7 characters; the horizontal base is 800 whatever the calibration says.
  EXPECT_EQ(p.s.esecuzione.CostoSistema, "30,00");
  ASSERT_NE(Cerca(t, "€ 30,00"), nullptr);
  EXPECT_EQ(*Cerca(t, "€ 30,00"),
            (TestoPosato{"€ 30,00", 800 - 250, 1000 + 3500, 72, 0, "Times New Roman"}));
  EXPECT_EQ(*Cerca(t, "Sistema di prova"),
            (TestoPosato{"Sistema di prova", 900, 1000 + 6250, 14, 0, "Arial"}));
  ASSERT_NE(Cerca(t, " 12 Numeri Con 2 Fisse"), nullptr);
  ASSERT_NE(Cerca(t, "Colonne           =  30"), nullptr);
  EXPECT_EQ(Cerca(t, "Numeri Fissi    = 5,12,")->y, 1000 + 7400);
  EXPECT_EQ(Cerca(t, "Nome Sistema = prova")->y, 1000 + 7750);
  // Built from the version macros, so the expected line follows the program's version without a
  // change here.
  const std::string programma = "KVZ-Sambrello " + std::to_string(ZEF_VERSIONE_MAJOR) + "." +
                                std::to_string(ZEF_VERSIONE_MINOR) + "." +
                                std::to_string(ZEF_VERSIONE_REVISION);
  const std::vector<std::string> rivenditore = {
      programma, "Ricevitoria di:", "Rossi", "Via: Roma 1", "Pisa", "Tel. 050 1"};
  // The dealer's block goes down in steps of 300 from 8300, one line for each text in the order
  // listed.
  for (size_t k = 0; k < rivenditore.size(); ++k) {
    const auto* r = Cerca(t, rivenditore[k]);
    ASSERT_NE(r, nullptr) << rivenditore[k];
    EXPECT_EQ(*r, (TestoPosato{rivenditore[k], 1300, 1000 + 8300 + 300 * static_cast<int>(k), 10, 0,
                               "Arial"}));
  }
  // The board: five lines of ten cells (the last of eight), numbers above 48 never drawn.
  const auto* riga1 = Cerca(t, "  1  2  3  4  5  6  7  8  9 10");
  ASSERT_NE(riga1, nullptr);
  // Each cell takes three characters, which keeps the columns aligned in a fixed-width font; hence
  // Courier New for the board alone, while the other texts use Arial or Times New Roman.
  EXPECT_EQ(*riga1, (TestoPosato{riga1->testo, 800 - 350, 1000 + 100, 12, 0, "Courier New"}));
  EXPECT_NE(Cerca(t, "  - 12  -  -  -  -  -  -  -  -"), nullptr);
  // Board lines are 400 apart, so the fifth lies 4 * 400 = 1600 below the first. It ends at 48,
  // two cells short of the others.
  EXPECT_EQ(Cerca(t, "  -  -  -  -  -  - 47  -")->y, 1000 + 100 + 1600);
  // Six nested frames around the board.
  std::vector<std::array<std::int32_t, 4>> cornici;
  for (const auto& op : d.Pagina(1))
    if (op.tipo == TipoOperazione::Rettangolo) cornici.push_back({op.a, op.b, op.c, op.d});
  ASSERT_EQ(cornici.size(), 6u);
  // The last two values are the opposite corner in page coordinates, not a width and a height.
  EXPECT_EQ(cornici[0],
            (std::array<std::int32_t, 4>{800 - 250, 1000 - 45, 800 + 6350, 1000 + 3750}));
  EXPECT_EQ(d.r.FontName(), "Courier New");
  EXPECT_TRUE(d.r.FontBold());  // bold stays on after the board
}

TEST(Cedolina, PaginaRuotataConQuote) {
  test::StatoDiProva p;
  Sistema(p.s);
  // The two fixed numbers become played ones, so the total stays at twelve but the line of fixed
  // numbers has nothing to show.
  p.s.pronostico.StatoNumeri[5] = 1;
  p.s.pronostico.StatoNumeri[12] = 1;
  p.s.opzioni.TaraturaStampante = 1;
  p.s.stampa.QuoteSistema = 4;
  // Type 5 takes its caption from IntestazioneTipoLibero instead of a built-in text.
  p.s.stampa.TipoIntestazione = 5;
  p.s.stampa.IntestazioneTipoLibero = "Circolo di:";
  Documento d;
  DisegnaCedolina(p.s, SistemaDaStampare::Corrente(p.s), 1, 1000, 2000, d.r);
  const auto t = Testi(d.Pagina(1));
  // Every text turned by 90 degrees, at (A + dx, B + dy).
  for (const auto& x : t) EXPECT_EQ(x.angolo, 900) << x.testo;
  EXPECT_EQ(*Cerca(t, "------- ="),
            (TestoPosato{"------- =", 1150, 8900, 14, 900, "Times New Roman"}));
  EXPECT_EQ(*Cerca(t, "4"), (TestoPosato{"4", 1450, 8500, 28, 900, "Times New Roman"}));
  // 30 / 4 = 7,50: five characters, the big size.
  EXPECT_EQ(*Cerca(t, "7,50"), (TestoPosato{"7,50", 1000 - 268, 7100, 72, 900, "Times New Roman"}));
  // With several shares the large print goes to the single share, and the total drops to size 14
  // in Arial.
  EXPECT_EQ(*Cerca(t, "€ 30,00"), (TestoPosato{"€ 30,00", 1000 - 280, 6000, 14, 900, "Arial"}));
  // No fixed numbers: the system's name takes the line of the fixed ones.
  EXPECT_EQ(Cerca(t, "Numeri Fissi    = "), nullptr);
  EXPECT_EQ(Cerca(t, "Nome Sistema = prova")->x, 1000 + 7700);
  EXPECT_EQ(Cerca(t, "Circolo di:")->x, 1000 + 9000);
  EXPECT_EQ(Cerca(t, "  1  2  3  4  5  6  7  8  9 10")->x, 1000 + 2300);
  // The angle must be back at 0, or whatever is printed next would come out turned as well.
  EXPECT_EQ(d.r.FontAngle(), 0);
}

TEST(Cedolina, DimensioneDelCostoDallaLunghezza) {
  struct Caso {
    Valuta prezzo;
    const char* testo;
    std::int32_t dimensione, dx, dy;
  };
  // Rotated layout, one share, 10 columns.
  for (const Caso& k :
       std::initializer_list<Caso>{{kUnitaValuta / 10, "€ 1,00", 72, 300, 6000},
                                   {kUnitaValuta, "€ 10,00", 72, 300, 6750},
                                   {12 * kUnitaValuta, "€ 120,00", 48, 260, 6200}}) {
    test::StatoDiProva p;
    Sistema(p.s);
    p.s.opzioni.TaraturaStampante = 1;
    p.s.colonne.ColonneInMemoria = 10;
    p.s.opzioni.CostoColonna = k.prezzo;
    Documento d;
    DisegnaCedolina(p.s, SistemaDaStampare::Corrente(p.s), 1, 1000, 2000, d.r);
    const auto t = Testi(d.Pagina(1));
    const auto* c = Cerca(t, k.testo);
    ASSERT_NE(c, nullptr) << k.testo;
    EXPECT_EQ(c->dimensione, k.dimensione);
    EXPECT_EQ(c->x, 1000 + k.dx);
    EXPECT_EQ(c->y, 2000 + k.dy);
  }
}

TEST(Cedolina, ArrestoNonApreUnaPaginaNuova) {
  test::StatoDiProva p;
  Sistema(p.s);
  p.s.stampa.corsa.ArrestoStampa = 1;
  Documento d;
  DisegnaCedolina(p.s, SistemaDaStampare::Corrente(p.s), 1, 1000, 2000, d.r);
  // A stop does not blank the receipt, which is still drawn; it just keeps the next page from
  // being opened.
  EXPECT_EQ(d.r.Pages(), 1);
  EXPECT_FALSE(Testi(d.Pagina(1)).empty());
}

TEST(Cedolina, MarginiEstremiNonTraboccano) {
  test::StatoDiProva p;
  Sistema(p.s);
  p.s.opzioni.TaraturaStampante = 1;
  Documento d;
  // Adding an offset to INT32_MAX, or taking one from INT32_MIN, does not fit a signed 32-bit
  // value. The receipt must still be drawn to its end and the next page opened.
  DisegnaCedolina(p.s, SistemaDaStampare::Corrente(p.s), 1, INT32_MAX, INT32_MIN, d.r);
  for (const auto& x : Testi(d.Pagina(1))) {
    EXPECT_LE(x.x, INT32_MAX);
    EXPECT_GE(x.y, INT32_MIN);
  }
  EXPECT_EQ(d.r.Pages(), 2);
}

}  // namespace zef

namespace zef {

TEST(Cedolina, RiepilogoDelSistemaDaBanco) {
  struct Caso {
    std::int16_t taratura;
    std::int32_t quote;
    // prezzo is the amount in large print: the share when there are several, otherwise the total.
    // An uno with empty text means that the row has no such check.
    TestoPosato prezzo, uno;
    const char* cella9;  // the board line of 1..10
  };
  const Caso casi[] = {
      {0,
       3,
       {"3,33", 2300, 1000 + 3880, 72, 0, "Times New Roman"},
       {"1", 920, 1000 + 4110, 28, 0, "Arial"},
       "  1 -- -- -- -- -- -- --  9 --"},
      {1,
       1,
       {"€ 10,00", 1000 + 3850, 2000 + 6750, 72, 900, "Times New Roman"},
       {"", 0, 0, 0, 0, ""},
       "  1  -  -  -  -  -  -  -  9  -"},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(testing::Message() << "row " << k.taratura << ", " << k.quote);
    test::StatoInMemoria t;
    Stato& s = t.s;
    s.opzioni.CostoColonna = kUnitaValuta;
    s.opzioni.TaraturaStampante = k.taratura;
    // The printed name uses the number after this one, so 4 comes out as "Nome Sistema = N5".
    s.stampa.ProgressivoGiocata = 4;
    // One slot for each number from 1 to 90, with slot 0 unused; 1 marks a played number and 2 a
    // fixed one, so 9 is expected in the line of fixed numbers.
    std::array<std::uint8_t, 91> segni{};
    segni[1] = 1;
    segni[9] = 2;
    Documento d;
    // Ten columns at one unit each cost 10,00, and three shares of that print as 3,33. The 7 and
    // the 1 after the description are the counts of numbers and of fixed ones.
    StampaRiepilogoSistema(s, d.r, 10, 1000, 2000, "Ridotto Gar. di 1 '4' con 4 N°", 7, 1, segni,
                           k.quote);
    const auto v = Testi(d.Pagina(1));
    const TestoPosato* p = Cerca(v, k.prezzo.testo);
    ASSERT_TRUE(p) << k.prezzo.testo;
    EXPECT_EQ(*p, k.prezzo);
    if (!k.uno.testo.empty()) {
      ASSERT_TRUE(Cerca(v, "1"));
      EXPECT_EQ(Cerca(v, "1")->x, k.uno.x);
    }
    EXPECT_TRUE(Cerca(v, "Numeri Fissi    = 9,"));
    EXPECT_TRUE(Cerca(v, "Nome Sistema = N5"));
    EXPECT_TRUE(Cerca(v, "7 Numeri Con 1 Fisse"));
    // Empty cells of this board are two dashes wide when upright and one when turned.
    EXPECT_TRUE(Cerca(v, k.cella9)) << k.cella9;
    EXPECT_EQ(s.esecuzione.CostoSistema, "10,00");
  }
}

namespace {

// A Cruciverba scheme of giu x lato number cells whose slips are printed: the receipt variant.
void Schema(Stato& s, int giu, int lato, int principale, int secondaria) {
  // The ordinary system goes in first because the receipt of a scheme still needs its price,
  // columns and dealer; the scheme's own fields are then laid over it.
  Sistema(s);
  StatoCruciverba& c = s.cruciverba;
  c.RigheCruciverba = static_cast<std::uint8_t>(giu);
  c.ColonneCruciverba = static_cast<std::uint8_t>(lato);
  // The values run from 1 to 40, so that no cell looks like a block or a fixed cell, which are
  // stored as higher codes such as 200 and 112.
  for (int a = 0; a < giu; ++a)
    for (int b = 0; b < lato; ++b)
      c.CelleCruciverba[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] =
          static_cast<std::int16_t>(1 + (a + b) % 40);
  c.DiagonalePrincipale = static_cast<std::uint8_t>(principale);
  c.DiagonaleSecondaria = static_cast<std::uint8_t>(secondaria);
  c.CodiciGaranziaCruciverba[6] = 1;
  c.NomeSchema = "kvz5";
}

// Diagonal runs of 6 cells or more, the two corner ones of a square scheme left out.
std::size_t CelleDiagonali(int giu, int lato) {
  std::size_t n = 0;
  // k is row minus column, so each value names one diagonal going down to the right. For 8 by 6, k
  // of 0, 1 and 2 have six cells each, which makes 18.
  for (int k = -(lato - 1); k <= giu - 1; ++k) {
    int celle = 0;
    for (int j = 0; j < lato; ++j) celle += j + k >= 0 && j + k < giu;
    // In a square scheme k = 0 runs corner to corner and belongs to the main diagonals, which are
    // counted as yellow cells instead.
    if (celle >= 6 && !(giu == lato && k == 0)) n += static_cast<std::size_t>(celle);
  }
  // The same count for the other direction, where k is row plus column. For 8 by 6 it adds another
  // 18, giving the 36 expected below.
  for (int k = 0; k <= giu + lato - 2; ++k) {
    int celle = 0;
    for (int i = 0; i < giu; ++i) celle += k - i >= 0 && k - i < lato;
    if (celle >= 6 && !(giu == lato && k == lato - 1)) n += static_cast<std::size_t>(celle);
  }
  return n;
}

}  // namespace

TEST(Cedolina, CedolinaCruciverba) {
  struct Caso {
    int giu, lato, principale, secondaria;
    // gialle counts the cells coloured as part of the two corner diagonals, linee the strokes
    // drawn over the other diagonals, one for each cell they cross.
    std::size_t gialle, linee;
    bool cornice;
  };
  // Both layouts must give the same counts; only the positions differ. Yellow cells need a square
  // scheme with principale on: 10 by 10 has two diagonals of 10 that share no cell, so 20. The
  // frame depends on secondaria alone, and 6 by 6 has it even with no stroke to draw.
  for (int ruotata : {0, 1})
    for (const Caso& k :
         std::initializer_list<Caso>{{10, 10, 1, 1, 20, CelleDiagonali(10, 10), true},
                                     {6, 6, 1, 1, 12, 0, true},
                                     {8, 6, 1, 1, 0, 36, true},
                                     {10, 10, 1, 0, 20, 0, false},
                                     {7, 9, 0, 1, 0, CelleDiagonali(7, 9), true}}) {
      SCOPED_TRACE(testing::Message() << "row " << k.giu << ", " << k.lato);
      test::StatoDiProva p;
      Schema(p.s, k.giu, k.lato, k.principale, k.secondaria);
      p.s.opzioni.TaraturaStampante = static_cast<std::int16_t>(ruotata);
      Documento d;
      DisegnaCedolina(p.s, SistemaDaStampare::Corrente(p.s), 1, 1000, 2000, d.r);
      EXPECT_EQ(d.r.Pages(), 2);
      const PaginaRegistrata pagina = d.Pagina(1);
      std::size_t gialle = 0, linee = 0, celle = 0, cornici = 0;
      for (const Operazione& o : pagina) {
        // Filled rectangles are cells and hollow ones are frames, so the two can be counted apart
        // on the same page.
        if (o.tipo == TipoOperazione::Rettangolo && o.pieno) {
          ++celle;
          // The comparison adds 1 when true and 0 otherwise; the lines below count in the same
          // way.
          gialle += o.colore == 0x80FFFF;
        }
        cornici += o.tipo == TipoOperazione::Rettangolo && !o.pieno;
        linee += o.tipo == TipoOperazione::Linea;
      }
      EXPECT_EQ(celle, static_cast<std::size_t>(k.giu * k.lato)) << k.giu << "x" << k.lato;
      EXPECT_EQ(gialle, k.gialle) << k.giu << "x" << k.lato;
      EXPECT_EQ(linee, k.linee) << k.giu << "x" << k.lato;
      EXPECT_EQ(cornici, k.cornice ? 1u : 0u);
      const auto t = Testi(pagina);
      // The text gives the width first: a scheme of 8 rows by 6 columns prints as 6x8.
      const std::string misura =
          "Cruciverba  " + std::to_string(k.lato) + "x" + std::to_string(k.giu);
      ASSERT_NE(Cerca(t, misura), nullptr);
      // Turned, the title is placed from the first calibration value; upright, its x comes from
      // the second, which is not replaced by 800 here.
      EXPECT_EQ(Cerca(t, misura)->x, ruotata ? 1000 + 8650 : 2000 - 100);
      ASSERT_NE(Cerca(t, "Nome Sistema = kvz5"), nullptr);
      EXPECT_EQ(d.r.FontName(), "Courier New");
    }
}

TEST(Cedolina, CedolinaCruciverbaGaranzie) {
  test::StatoDiProva p;
  // Twelve by twenty is not square, so the main diagonal has no guarantee line even though it is
  // switched on.
  Schema(p.s, 12, 20, 1, 1);
  StatoCruciverba& c = p.s.cruciverba;
  c.ModoImpostazioneCruciverba = 2;
  // Code 2 for the horizontal lines is expected as "4 su 6", and code 0 for the vertical ones as
  // "integrale".
  c.CodiciGaranziaCruciverba[1] = 2;
  c.CodiciGaranziaCruciverba[2] = 0;
  // These two cells are printed as 0 and 12. The ordinary cells start from 1, so a text "0" can
  // come from no other cell.
  c.CelleCruciverba[0][0] = 200;
  c.CelleCruciverba[0][1] = 112;
  for (int ruotata : {1, 0}) {
    SCOPED_TRACE(testing::Message() << "ruotata=" << ruotata);
    p.s.opzioni.TaraturaStampante = static_cast<std::int16_t>(ruotata);
    Documento d;
    DisegnaCedolina(p.s, SistemaDaStampare::Corrente(p.s), 1, 1000, 2000, d.r);
    const auto t = Testi(d.Pagina(1));
    ASSERT_NE(Cerca(t, "Orizzontale Garanzia 4 su 6 N°"), nullptr);
    ASSERT_NE(Cerca(t, "Verticale Garanzia integrale"), nullptr);
    EXPECT_EQ(Cerca(t, "Diagonale Principale Garanzia integrale"), nullptr);  // not square
    const TestoPosato* s = Cerca(t, "Diagonale Secondaria Garanzia integrale");
    ASSERT_NE(s, nullptr);
    // The same line is found through x on the turned page and through y on the upright one, since
    // the lines follow each other along different axes.
    if (ruotata) {
      EXPECT_EQ(s->x, 1000 + 10800);
    } else {
      EXPECT_EQ(s->y, 1000 + 9300);
    }
    // The cell numbers at size 8 (20 across); a block shows its old value, a fixed cell its number.
    ASSERT_NE(Cerca(t, "0"), nullptr);
    EXPECT_EQ(Cerca(t, "0")->dimensione, 8);
    EXPECT_NE(Cerca(t, "12"), nullptr);
  }
  // The loop ended with the upright layout, which therefore also applies here. Mode 3 is announced
  // by one sentence about mixed conditions.
  c.ModoImpostazioneCruciverba = 3;
  Documento d;
  DisegnaCedolina(p.s, SistemaDaStampare::Corrente(p.s), 1, 1000, 2000, d.r);
  EXPECT_NE(Cerca(Testi(d.Pagina(1)), "Sistema Avanzato, Condizioni Miste."), nullptr);
}

// A sistemino's receipt page: the numbers 1..90 on its board, the program's line above the header,
// and both layouts placed from the calibration's values 1 (H) and 2 (V).
TEST(Cedolina, PaginaDelSistemino) {
  std::array<std::uint8_t, 91> stati{};
  // Five played and three fixed numbers: the page must count 8 numbers, 3 of them fixed.
  for (int n : {1, 9, 40, 88, 90}) stati[static_cast<std::size_t>(n)] = 1;
  for (int n : {3, 15, 27}) stati[static_cast<std::size_t>(n)] = 2;
  const std::string programma = "KVZ-Sambrello " + std::to_string(ZEF_VERSIONE_MAJOR) + "." +
                                std::to_string(ZEF_VERSIONE_MINOR) + "." +
                                std::to_string(ZEF_VERSIONE_REVISION);
  // Fills just what this page reads from the state; numbers, columns and shares are passed in the
  // call.
  auto Prepara = [](Stato& s) {
    s.opzioni.CostoColonna = kUnitaValuta;
    s.esecuzione.NomeSistema = "rex1";
    s.calcolo.DescrizioneSistema = "Garanzia 3 Punti su 6";
    s.stampa.TipoIntestazione = 0;  // no caption for this kind
    s.stampa.IntestazioneNome = "Rossi";
  };
  {
    // Upright, one share: across from 800 whatever value 1 says, down from value 2.
    test::StatoDiProva p;
    Prepara(p.s);
    Documento d;
    // Here the horizontal value comes first and the vertical one second, so y starts from 1000.
    // With one share, 3000 is not used and x starts from 800.
    DisegnaCedolinaSistemino(p.s, d.r, stati, 10, 3000, 1000, 1);
    EXPECT_EQ(d.r.Pages(), 2);
    EXPECT_EQ(p.s.esecuzione.CostoSistema, "10,00");
    const auto t = Testi(d.Pagina(1));
    EXPECT_EQ(*Cerca(t, "€ 10,00"),
              (TestoPosato{"€ 10,00", 800 - 250, 1000 + 3500, 72, 0, "Times New Roman"}));
    EXPECT_EQ(*Cerca(t, "Garanzia 3 Punti su 6"),
              (TestoPosato{"Garanzia 3 Punti su 6", 900, 1000 + 6250, 14, 0, "Arial"}));
    EXPECT_EQ(Cerca(t, " 8 Numeri Con 3 Fisse")->y, 1000 + 6700);
    EXPECT_EQ(Cerca(t, "Colonne           =  10")->y, 1000 + 7050);
    EXPECT_EQ(Cerca(t, "Numeri Fissi    = 3,15,27,")->y, 1000 + 7400);
    EXPECT_EQ(Cerca(t, "Nome Sistema = rex1")->y, 1000 + 7750);
    EXPECT_EQ(*Cerca(t, programma), (TestoPosato{programma, 1300, 1000 + 8300, 10, 0, "Arial"}));
    EXPECT_EQ(Cerca(t, "Registrato a nome di:"), nullptr);
    // Without a caption its place stays blank: the name is still 600 below the program's line, in
    // the third slot of the block.
    EXPECT_EQ(Cerca(t, "Rossi")->y, 1000 + 8900);
    EXPECT_EQ(*Cerca(t, "  1  -  3  -  -  -  -  -  9  -"),
              (TestoPosato{"  1  -  3  -  -  -  -  -  9  -", 800 - 350, 1000 + 100, 12, 0,
                           "Courier New"}));
    // Nine lines are needed to reach 90, the last one 8 * 400 below the first.
    EXPECT_EQ(Cerca(t, "  -  -  -  -  -  -  - 88  - 90")->y, 1000 + 100 + 8 * 400);
    std::vector<std::array<std::int32_t, 4>> cornici;
    for (const auto& op : d.Pagina(1))
      if (op.tipo == TipoOperazione::Rettangolo) cornici.push_back({op.a, op.b, op.c, op.d});
    ASSERT_EQ(cornici.size(), 6u);
    // The fifth frame is checked as a sample; like the board it is placed from 800 and from the
    // vertical value.
    EXPECT_EQ(cornici[4],
              (std::array<std::int32_t, 4>{800 - 270, 1000 - 20, 800 + 6375, 1000 + 3770}));
  }
  {
    // Turned, three shares of 10,00: across from V, down from H; no fixed numbers.
    test::StatoDiProva p;
    Prepara(p.s);
    p.s.opzioni.TaraturaStampante = 1;
    // A copy, so that stati keeps its fixed numbers for the upright case with two shares further
    // down.
    auto senzaFisse = stati;
    for (int n : {3, 15, 27}) senzaFisse[static_cast<std::size_t>(n)] = 1;
    Documento d;
    DisegnaCedolinaSistemino(p.s, d.r, senzaFisse, 10, 3000, 1000, 3);
    const auto t = Testi(d.Pagina(1));
    for (const auto& x : t) EXPECT_EQ(x.angolo, 900) << x.testo;
    // The axes change places: x starts from the vertical value 1000 and y from the horizontal
    // value 3000.
    EXPECT_EQ(*Cerca(t, "3,33"),
              (TestoPosato{"3,33", 1000 + 4200, 3000 + 4800, 72, 900, "Times New Roman"}));
    EXPECT_EQ(*Cerca(t, "€ 10,00"),
              (TestoPosato{"€ 10,00", 1000 + 4000, 3000 + 2500, 14, 900, "Arial"}));
    EXPECT_EQ(Cerca(t, "------- =")->x, 1000 + 5040);
    EXPECT_EQ(Cerca(t, "Nome Sistema = rex1")->x, 1000 + 7900);
    EXPECT_EQ(Cerca(t, programma)->x, 1000 + 8700);
    // The cell for 3 looks the same as when the number was fixed: the board does not tell fixed
    // numbers from played ones.
    EXPECT_EQ(Cerca(t, "  1  -  3  -  -  -  -  -  9  -")->x, 1000 + 100);
    EXPECT_EQ(d.r.FontAngle(), 0);
  }
  {
    // Upright with shares: across from value 1; a stop keeps the page open.
    test::StatoDiProva p;
    Prepara(p.s);
    p.s.stampa.corsa.ArrestoStampa = 1;
    Documento d;
    DisegnaCedolinaSistemino(p.s, d.r, stati, 10, 3000, 1000, 2);
    EXPECT_EQ(d.r.Pages(), 1);
    // More than one share brings the horizontal value back into use, so x is 3000 - 200 and not
    // counted from 800.
    EXPECT_EQ(Cerca(Testi(d.Pagina(1)), "----- =")->x, 3000 - 200);
  }
}

// A calibration left at 0 (the shipped one) still puts the board, its frame and every upright
// text on the paper, in both layouts, for the receipts of a system and of a counter system and
// for a bank system's page.
TEST(Cedolina, CalibrazioneAZeroRestaSullaCarta) {
  enum Pagina { Ricevuta, Sistemino, Banco };
  for (int ruotata : {0, 1})
    for (Pagina tipo : {Ricevuta, Sistemino, Banco})
      for (std::int32_t quote : {1, 3}) {
        SCOPED_TRACE(testing::Message() << "quote=" << quote);
        test::StatoDiProva p;
        // Filled in for all three kinds, since each needs the price and the dealer from the state.
        Sistema(p.s);
        p.s.opzioni.TaraturaStampante = static_cast<std::int16_t>(ruotata);
        p.s.stampa.QuoteSistema = quote;
        std::array<std::uint8_t, 91> segni{};
        segni[3] = 1;
        Documento d;
        // With both calibration values at 0 the offsets stand alone. Some of those seen above are
        // negative, such as -280 for the turned total, and would fall off the paper if nothing
        // made up for them.
        if (tipo == Banco)
          StampaRiepilogoSistema(p.s, d.r, 10, 0, 0, "Ridotto", 9, 0, segni, quote);
        else if (tipo == Sistemino)
          DisegnaCedolinaSistemino(p.s, d.r, segni, 10, 0, 0, quote);
        else
          DisegnaCedolina(p.s, SistemaDaStampare::Corrente(p.s), 1, 0, 0, d.r);
        int cornici = 0;
        for (const Operazione& op : d.Pagina(1)) {
          if (op.tipo == TipoOperazione::Rettangolo) {
            ++cornici;
            // The smaller of the two corners is checked, so the test does not depend on which
            // corner is given first.
            EXPECT_GE(std::min(op.a, op.c), 0) << ruotata << tipo << quote;
            EXPECT_GE(std::min(op.b, op.d), 0) << ruotata << tipo << quote;
          }
          if (op.tipo == TipoOperazione::Testo) {
            EXPECT_GE(op.a, 0) << op.testo;
            EXPECT_GE(op.b, 0) << op.testo;
          }
        }
        EXPECT_EQ(cornici, 6);
        if (tipo == Banco) {
          const auto v = Testi(d.Pagina(1));
          // The counts printed are those passed in the call, 9 and 0, although segni marks a
          // single number.
          EXPECT_TRUE(Cerca(v, "9 Numeri Con 0 Fisse"));
          EXPECT_TRUE(Cerca(
              v, ruotata ? "  -  -  3  -  -  -  -  -  -  -" : " -- --  3 -- -- -- -- -- -- --"));
        }
      }
}

}  // namespace zef
