/*
 * Draws the printed prospectus of a crossword scheme into a recorder instead of a printer and
 * checks the recorded operations by position, text and colour. Prospetto holds the scheme, the
 * captions and the diagonal option; its Disegna runs the drawing and returns a Documento, which
 * the tests search. Counts of systems are often put into the state by hand, because the drawing
 * uses the stored counts and does not recount the grid. A test can therefore change one field and
 * draw again, but what an earlier drawing or step left in the state is still there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "core/TestStato.h"
#include "core/base/FileTesto.h"
#include "core/base/Numeri.h"
#include "core/cruciverba/ProspettoCruciverba.h"
#include "core/cruciverba/SchemaCruciverba.h"
#include "core/printing/RegistratorePagine.h"
#include "core/reduced/tables/TabelleCresciute.h"

namespace zef {
namespace {

struct Documento {
  std::vector<PaginaRegistrata> pagine;
  bool riuscito = false;
  // The text drawn with its corner at (x, y) on a page, if any.
  std::optional<std::string> Testo(std::int32_t x, std::int32_t y, std::size_t pagina = 0) const {
    // A page that was not drawn makes at() throw, so a wrong page index is not mistaken for a
    // missing text. If several texts share a corner, the first one drawn is returned.
    for (const Operazione& o : pagine.at(pagina))
      if (o.tipo == TipoOperazione::Testo && o.a == x && o.b == y) return o.testo;
    return std::nullopt;
  }
  bool Contiene(const std::string& t) const {
    for (const auto& p : pagine)
      for (const Operazione& o : p)
        if (o.tipo == TipoOperazione::Testo && o.testo == t) return true;
    return false;
  }
  std::vector<Operazione> Di(TipoOperazione t, std::size_t pagina = 0) const {
    std::vector<Operazione> r;
    for (const Operazione& o : pagine.at(pagina))
      if (o.tipo == t) r.push_back(o);
    return r;
  }
};

// A scheme of giu x lato cells holding the numbers 1.., with the window's captions.
struct Prospetto {
  // m must come before s, since s refers to the state inside it.
  test::StatoInMemoria m;
  Stato& s = m.s;
  // The drawing takes its figures from these captions: 100 becomes the combinations and 50,00 the
  // amount in euro, whatever the grid holds.
  DidascalieCruciverba e{"Colonne =  100", "Euro:     =   50,00"};
  bool secondarie = false;

  // Only size, mode and name are set here; tests that need cells, counts or presences add them.
  explicit Prospetto(int giu = 9, int lato = 9) {
    StatoCruciverba& c = s.cruciverba;
    c.RigheCruciverba = static_cast<std::uint8_t>(giu);
    c.ColonneCruciverba = static_cast<std::uint8_t>(lato);
    c.ModoImpostazioneCruciverba = 1;
    c.NomeSchema = "kvz3";
  }
  // The pages are collected even when the drawing reports failure, so a test can check both the
  // result and what was drawn until then. The recorder numbers pages from 1, Documento from 0.
  Documento Disegna() {
    RegistratorePagine d;
    EXPECT_TRUE(d.StartDoc(210, 297));
    Documento r;
    r.riuscito = DisegnaProspettoCruciverba(s, d, e, secondarie, "3.0.12");
    d.EndDoc();
    for (std::int32_t p = 1; p <= d.Pages(); ++p) r.pagine.push_back(*d.LeggiPagina(p));
    return r;
  }
};

TEST(ProspettoCruciverba, IntestazioneEDatiGenerali) {
  Prospetto p(12, 9);  // 12 down, 9 across
  auto& c = p.s.cruciverba;
  for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})
    c.PresenzeNumeriSchema[static_cast<std::size_t>(n)] = 1;
  c.NumeriInGiocoSchema = 12;
  c.DiagonalePrincipale = 1;
  c.EliminazioneUguali = 0;
  c.ColonneUgualiEliminate = 44;
  p.s.opzioni.NumeroConcorso = 57;
  Documento d = p.Disegna();
  ASSERT_TRUE(d.riuscito);
  EXPECT_EQ(d.Testo(60, 80), std::nullopt);  // no retailer name, no header
  EXPECT_FALSE(d.Contiene("SuperStar in Gioco"));
  EXPECT_EQ(d.Testo(1500, 60), "  Zefiranto 3.0.12");
  EXPECT_EQ(d.Testo(100, 290), "Nome del Sistema                  = kvz3");
  EXPECT_EQ(d.Testo(100, 330), "Concorso                       N° = 57");
  EXPECT_EQ(d.Testo(100, 370), "Dimensioni Cruciverba Orizzontale = 9");
  EXPECT_EQ(d.Testo(100, 410), "Dimensioni Cruciverba Verticale   = 12");
  EXPECT_EQ(d.Testo(100, 450), "Diagonali                         = 0");  // not square
  EXPECT_EQ(d.Testo(100, 490), "Diagonali Secondari               = 0");
  EXPECT_EQ(d.Testo(100, 530), "Cruciverba con Sviluppo           = Globale");
  // The state says 44, but with the elimination off the prospectus shows 0.
  EXPECT_EQ(d.Testo(100, 570), "Colonne uguali eliminate          = 0");
  EXPECT_EQ(d.Testo(100, 1980), "Numeri in Gioco   12");
  EXPECT_EQ(d.Testo(15, 2030), "     1  2  3  4  5  6  7  8  9  10");
  EXPECT_EQ(d.Testo(15, 2080), "     11 12 -- -- -- -- -- -- -- --");
  // Numbers go ten to a line, 50 units apart, so this fifth line holds 41 to 48: four leading
  // spaces and three characters for each of the eight.
  EXPECT_EQ(d.Testo(15, 2230)->size(), 4u + 8 * 3);
  EXPECT_EQ(d.Testo(1150, 350), "Euro:50,00");
  EXPECT_EQ(d.Testo(1150, 450), "Combinazioni = 100");
  EXPECT_EQ(d.Testo(650, 640), "( 9 x 12 )");
  EXPECT_FALSE(d.Contiene("QUOTE = "));  // one share

  // The secondary-diagonal count and the option the prospectus sets.
  p.secondarie = true;
  // In a 12 by 9 grid each direction has four diagonals of 9 cells and two each of 8, 7 and 6: 10
  // per direction, 20 in all.
  EXPECT_EQ(p.Disegna().Testo(100, 490), "Diagonali Secondari               = 20");
  // Drawing writes the chosen option back into the scheme, so a later drawing or count sees it.
  EXPECT_EQ(c.DiagonaleSecondaria, 1);
  Prospetto q(9, 9);
  q.secondarie = true;
  q.s.cruciverba.DiagonalePrincipale = 1;
  q.s.cruciverba.EliminazioneUguali = 1;
  q.s.cruciverba.ColonneUgualiEliminate = 44;
  q.s.esecuzione.GiocoExtra = 2;
  q.s.stampa.IntestazioneNome = "Da Gino";
  q.s.stampa.TipoIntestazione = 5;
  const Documento e = q.Disegna();
  // A 9 by 9 grid has two diagonals each of 8, 7 and 6 cells per direction, 12 in all; the two of
  // 9 cells are the main ones, counted on their own line.
  EXPECT_EQ(e.Testo(100, 490), "Diagonali Secondari               = 12");
  EXPECT_EQ(e.Testo(100, 450), "Diagonali                         = 2");
  EXPECT_EQ(e.Testo(100, 570), "Colonne uguali eliminate          = 44");
  EXPECT_EQ(e.Testo(1180, 290), "SuperStar in Gioco");
  // Type 5 prints a dashed line in place of a label such as the one of type 2 below. The telephone
  // label is printed even with no number set.
  EXPECT_EQ(e.Testo(60, 80), std::string(26, ' ') + std::string(20, '-'));
  EXPECT_EQ(e.Testo(60, 115), "Da Gino");
  EXPECT_EQ(e.Testo(60, 220), "Telefono: ");
  q.s.stampa.TipoIntestazione = 2;
  EXPECT_EQ(q.Disegna().Testo(60, 80), "Bar di:");
}

TEST(ProspettoCruciverba, BloccoDelleQuote) {
  // The amount is columns times price over shares, cut and not rounded: 100 at 0,50 is 50,00, and
  // a third of it 16,66. Below one euro the leading zero is missing, as in ,50. One share or a
  // zero price gives no block, and a caption without a count makes the drawing fail.
  struct Caso {
    std::string colonne;
    Valuta prezzo;
    std::int32_t quote, modo;
    std::optional<std::string> importo;  // nullopt: no block
    bool riuscito = true;
  };
  for (const Caso& k : std::initializer_list<Caso>{
           {"Colonne =  100", 5000, 3, 1, "      16,66"},
           {"Colonne =  100", 5000, 3, 3, "      16,66"},
           {"Colonne =  1", 5000, 1, 2, std::nullopt},
           {"Colonne =  100", 0, 3, 2, std::nullopt},
           {"Colonne =  3", 5000, 3, 2, "      ,50"},
           {"Colonne =  20", 10000, 2, 2, "      10,00"},
           {"Colonne = ", 5000, 3, 2, std::nullopt, false},
       }) {
    SCOPED_TRACE(testing::Message() << "row " << k.colonne);
    Prospetto p;
    p.e.colonne = k.colonne;
    p.s.opzioni.CostoColonna = k.prezzo;
    p.s.stampa.QuoteSistema = k.quote;
    p.s.cruciverba.ModoImpostazioneCruciverba = k.modo;
    const Documento d = p.Disegna();
    EXPECT_EQ(d.riuscito, k.riuscito) << k.colonne;
    // Modes 1 and 2 share one place for the block; mode 3 has its own, lower and to the left.
    const bool a = k.modo < 3;
    EXPECT_EQ(d.Testo(a ? 910 : 120, a ? 2270 : 2760), k.importo) << k.colonne << " " << k.quote;
    if (!k.importo) continue;
    EXPECT_EQ(d.Testo(a ? 920 : 150, a ? 2080 : 2560), "QUOTE = ");
    EXPECT_EQ(d.Testo(a ? 1620 : 850, a ? 2160 : 2620), std::to_string(k.quote));
  }
}

// Diagonal cells of a grid crossed by a stroke: every run of 6 or more cells in either
// direction, the two main diagonals of a square grid left out.
std::size_t CelleSecondarie(int giu, int lato) {
  std::size_t n = 0;
  // Here k is column minus row, so k == 0 is the main diagonal of a square grid.
  for (int k = -(giu - 1); k <= lato - 1; ++k) {
    int celle = 0;
    for (int a = 0; a < giu; ++a) celle += a + k >= 0 && a + k < lato;
    if (celle >= 6 && !(giu == lato && k == 0)) n += static_cast<std::size_t>(celle);
  }
  // The other direction: k is column plus row, and the main one has k == lato - 1. For 7 by 7 each
  // direction keeps two runs of 6, which gives 24 cells.
  for (int k = 0; k <= giu + lato - 2; ++k) {
    int celle = 0;
    for (int a = 0; a < giu; ++a) celle += k - a >= 0 && k - a < lato;
    if (celle >= 6 && !(giu == lato && k == lato - 1)) n += static_cast<std::size_t>(celle);
  }
  return n;
}

TEST(ProspettoCruciverba, GrigliaEDiagonali) {
  for (auto [giu, lato] : {std::pair{6, 6}, {7, 7}, {7, 6}, {12, 9}, {9, 12}, {25, 25}, {6, 25}}) {
    SCOPED_TRACE(testing::Message() << "giu=" << giu << ", "
                                    << "lato=" << lato);
    Prospetto p(giu, lato);
    p.secondarie = true;
    p.s.cruciverba.DiagonalePrincipale = 1;
    const Documento d = p.Disegna();
    EXPECT_EQ(d.Di(TipoOperazione::Linea).size(), CelleSecondarie(giu, lato)) << giu << "x" << lato;
    // The cells and the background, the yellow main diagonals of a square grid.
    std::size_t gialle = 0, celle = 0;
    // Keeps the filled rectangles inside the grid area and leaves out the background, which starts
    // at (98, 749).
    for (const Operazione& o : d.Di(TipoOperazione::Rettangolo))
      if (o.pieno && o.b >= 749 && o.d <= 1932 && !(o.a == 98 && o.b == 749)) {
        ++celle;
        gialle += o.colore == 65535;
      }
    EXPECT_EQ(celle, static_cast<std::size_t>(giu * lato));
    // Two diagonals of giu cells each; with an odd side they share the centre cell, so 7 by 7
    // gives 13 and 6 by 6 gives 12.
    EXPECT_EQ(gialle, giu == lato ? static_cast<std::size_t>(2 * giu - giu % 2) : 0u);
  }
  EXPECT_EQ(CelleSecondarie(6, 6), 0u);
  EXPECT_EQ(CelleSecondarie(7, 7), 24u);

  // Cell texts and fills; the grid always covers (100, 750)..(1280, 1930).
  Prospetto p(6, 6);
  auto& celle = p.s.cruciverba.CelleCruciverba;
  celle[0][0] = 12;
  celle[0][1] = 112;
  celle[0][2] = 200;
  celle[0][3] = 100;
  celle[5][5] = 199;
  const Documento d = p.Disegna();
  const double w = 1180.0 / 6, h = 1180.0 / 6;
  // A text sits a seventh of the cell's width and an eleventh of its height in from the corner; it
  // must be rounded as the drawing does, or the exact search finds nothing.
  const auto testo = [&](int a, int b) {
    return d.Testo(static_cast<std::int32_t>(InteroPari(100 + b * w + w / 7)),
                   static_cast<std::int32_t>(InteroPari(750 + a * h + h / 11)));
  };
  // 112 is a fixed 12 and prints as 12; 200 is a block with nothing under it and prints 0; 100 and
  // 199 print an empty text.
  EXPECT_EQ(testo(0, 0), "12");
  EXPECT_EQ(testo(0, 1), "12");
  EXPECT_EQ(testo(0, 2), "0");
  EXPECT_EQ(testo(0, 3), "");
  EXPECT_EQ(testo(5, 5), "");
  const auto rettangoli = d.Di(TipoOperazione::Rettangolo);
  // Finds the block cell by its corner: 100 + 2 * 196.67 gives x = 493.
  const auto nera = std::find_if(rettangoli.begin(), rettangoli.end(), [&](const Operazione& o) {
    return o.pieno && o.a == static_cast<std::int32_t>(InteroPari(100 + 2 * w)) && o.b == 750;
  });
  ASSERT_NE(nera, rettangoli.end());
  EXPECT_EQ(nera->colore, kNero);
  // Searching from the end gives the last cell, whose far corner must meet the grid's edge exactly
  // although a cell is not a whole number of units wide.
  const auto ultima = std::find_if(rettangoli.rbegin(), rettangoli.rend(),
                                   [](const Operazione& o) { return o.pieno; });
  EXPECT_EQ(ultima->c, 1280);
  EXPECT_EQ(ultima->d, 1930);
}

TEST(ProspettoCruciverba, SezioneAvanzata) {
  Prospetto p;
  auto& c = p.s.cruciverba;
  c.ModoImpostazioneCruciverba = 3;
  // No systems: the title and the frame down to the grid's bottom.
  Documento d = p.Disegna();
  EXPECT_EQ(d.Testo(1420, 760), "Condizioni: sul Sistema Avanzato");
  auto cornici = d.Di(TipoOperazione::Rettangolo);
  EXPECT_EQ(cornici.back().b, 750);
  EXPECT_EQ(cornici.back().d, 1930);
  c.EliminazioneUguali = 1;
  // Entries are 80 units apart from 810, and this line leaves one place free after the last: with
  // no entries it lands on 890.
  EXPECT_EQ(p.Disegna().Testo(1310, 890), "Colonne Uguali Eliminate =  0");
  c.EliminazioneUguali = 0;

  c.SistemiPerLunghezza[8][0] = 3;
  d = p.Disegna();
  // An integral system of 8 numbers has 28 columns, so three have 84.
  EXPECT_EQ(d.Testo(1310, 810),
            " 3 Sistemi di Lunghezza 8  Fisse 0  colonne  84\n Garanzia integrale");
  // The entry of length 7 with 2 fixed numbers takes the kind of group 7.
  c.SistemiPerLunghezza[7][2] = 1;
  c.GaranzieSistemiCruciverba[7] = 6;
  d = p.Disegna();
  EXPECT_EQ(d.Testo(1310, 810), " 1 Sistemi di Lunghezza 7  Fisse 2  colonne " +
                                    TestoNumeroSenzaCoda(ColonneLineaCruciverba(7, 6, 2)) + "\n" +
                                    DidascaliaGaranzia(6));
  // Entries go by rising length, so the new one of length 7 pushes length 8 one place down.
  EXPECT_EQ(d.Testo(1310, 890)->substr(0, 26), " 3 Sistemi di Lunghezza 8 ");
  // A length whose 4 if 6 table ships grown: the columns of the rows that ship.
  c.SistemiPerLunghezza[20][0] = 2;
  c.GaranzieSistemiCruciverba[GruppoCruciverba(20, 0)] = 2;
  d = p.Disegna();
  EXPECT_EQ(d.Testo(1310, 970),
            " 2 Sistemi di Lunghezza 20  Fisse 0  colonne " +
                TestoNumeroSenzaCoda(2 * verifica::RigheNeiDati("R6N20F0G46V01", 66)) + "\n" +
                DidascaliaGaranzia(2));
  c.SistemiPerLunghezza[20][0] = 0;

  // Every entry filled: 25 on the first page, 35 on the second, 20 on the third.
  for (int l = 6; l <= 25; ++l)
    for (int f = 0; f <= 3; ++f)
      c.SistemiPerLunghezza[static_cast<std::size_t>(l)][static_cast<std::size_t>(f)] = 1;
  c.EliminazioneUguali = 1;
  d = p.Disegna();
  ASSERT_TRUE(d.riuscito);
  ASSERT_EQ(d.pagine.size(), 3u);
  // The last places of each page: 810 + 24 * 80 = 2730, then 30 + 34 * 80 = 2750, then the
  // twentieth entry on the third page.
  EXPECT_TRUE(d.Testo(1310, 2730).has_value());
  EXPECT_TRUE(d.Testo(1310, 30, 1).has_value());
  EXPECT_TRUE(d.Testo(1310, 2750, 1).has_value());
  EXPECT_TRUE(d.Testo(1310, 30 + 19 * 80, 2).has_value());
  // Place 20 stays free after the twenty entries, which used places 0 to 19.
  EXPECT_EQ(d.Testo(1310, 30 + 21 * 80, 2), "Colonne Uguali Eliminate =  0");
  EXPECT_EQ(d.Di(TipoOperazione::Rettangolo, 1).back().b, 10);
  EXPECT_EQ(d.Di(TipoOperazione::Rettangolo, 1).back().d, 2820);

  c.GaranzieSistemiCruciverba[1] = 7;  // a kind outside the table stops the prospectus
  EXPECT_FALSE(p.Disegna().riuscito);
}

TEST(ProspettoCruciverba, SezioniGlobaleENormale) {
  Prospetto p;
  auto& c = p.s.cruciverba;
  // No systems: the title alone, no frame.
  c.ModoImpostazioneCruciverba = 1;
  c.EliminazioneUguali = 1;
  Documento d = p.Disegna();
  EXPECT_EQ(d.Testo(1420, 760), "Condizioni:  Sistema Globale");
  EXPECT_EQ(d.Testo(1310, 810), std::nullopt);
  // The count of equal columns is printed even when there is no system to list.
  EXPECT_EQ(d.Testo(1310, 890), "Colonne Uguali Eliminate =  0");
  EXPECT_NE(d.Di(TipoOperazione::Rettangolo).back().a, 1300);
  c.EliminazioneUguali = 0;

  c.ConteggioSistemiCruciverba[1][8][0] = 2;
  c.ConteggioSistemiCruciverba[2][7][1] = 1;
  c.CodiciGaranziaCruciverba[1] = 6;  // only entry 5 counts in the global mode
  d = p.Disegna();
  // Two systems of 8 give 56 columns and one of 7 with a fixed number gives 6: 62 in all, with the
  // guarantee of entry 5.
  EXPECT_EQ(d.Testo(1310, 810), " 3  Sistemi    colonne   62\n Garanzia integrale");
  EXPECT_EQ(d.Di(TipoOperazione::Rettangolo).back().d, 1930);

  c.ModoImpostazioneCruciverba = 2;
  c.CodiciGaranziaCruciverba[1] = 0;
  c.CodiciGaranziaCruciverba[2] = 0;
  d = p.Disegna();
  EXPECT_EQ(d.Testo(1420, 760), "Condizioni:  Sistema Globale");
  // In mode 2 each kind has its own line and takes its own guarantee entry, so the 62 columns
  // split into 56 and 6.
  EXPECT_EQ(d.Testo(1310, 810), " 2  Sistemi Orizzontali   colonne   56\n Garanzia integrale");
  EXPECT_EQ(d.Testo(1310, 890), " 1  Sistemi Verticali    colonne   6\n Garanzia integrale");
  EXPECT_EQ(d.Di(TipoOperazione::Rettangolo).back().d, 1930);
  // A code outside the table makes the drawing fail, as in the advanced section.
  c.CodiciGaranziaCruciverba[2] = 9;
  EXPECT_FALSE(p.Disegna().riuscito);
}

TEST(ProspettoCruciverba, ColoriDellaCedolina) {
  test::StatoDiProva f;
  f.Scrivi("piramide/cedolac.txt",
           "0\r\n0\r\n255\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n 16711680 \r\n");
  f.s.cruciverba.RigheCruciverba = f.s.cruciverba.ColonneCruciverba = 6;
  f.s.cruciverba.DiagonalePrincipale = 1;
  RegistratorePagine d;
  ASSERT_TRUE(d.StartDoc(210, 297));
  ASSERT_TRUE(DisegnaProspettoCruciverba(f.s, d, DidascalieSchema(f.s), false, "1.0.0"));
  d.EndDoc();
  std::size_t blu = 0, rossi = 0;
  const PaginaRegistrata pagina = *d.LeggiPagina(1);
  for (const Operazione& o : pagina) {
    blu += o.tipo == TipoOperazione::Rettangolo && o.pieno && o.colore == 0xFF0000;
    rossi += o.tipo == TipoOperazione::ColoreTesto && o.colore == 255;
  }
  // The two diagonals of a 6 by 6 grid share no cell, so 12 are filled.
  EXPECT_EQ(blu, 12u);
  // At least one change to red for each of the 36 cells.
  EXPECT_GE(rossi, 36u);
}

}  // namespace
}  // namespace zef
