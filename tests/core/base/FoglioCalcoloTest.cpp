// The spreadsheet sheet model and the layout of the program's spreadsheet reports.
#include <gtest/gtest.h>

#include "core/base/FoglioCalcolo.h"

namespace zef::test {
namespace {

// A style is registered once and then referred to by its index: a new style takes the next index,
// and asking again for a known one gives back the index it already has. Cells store only that
// index, so comparing two indices is enough to tell whether two cells look the same.
TEST(FoglioCalcolo, CelleEStili) {
  FoglioCalcolo f;
  StileCella grassetto;
  grassetto.Grassetto = true;
  const int g = f.Stile(grassetto);
  EXPECT_EQ(f.Stile(StileCella{}), g + 1);
  EXPECT_EQ(f.Stile(grassetto), g);  // the same style once
  f.Testo(2, 1, "x");
  // The order matters here: the text comes first, then the style over rows 1 to 2 and columns 0 to
  // 1, then a number in the cell that held the text. The number must replace the text's type and
  // value without resetting the style applied in between.
  f.Applica(1, 0, 2, 1, g);
  f.Numero(2, 1, 3.5);  // a value keeps the cell's style
  // Rows are counted up to the highest one used, so untouched row 0 is included although reading a
  // cell in it gives null.
  EXPECT_EQ(f.Celle().size(), 3u);
  EXPECT_EQ(f.Cella(0, 0), nullptr);
  EXPECT_EQ(f.Cella(2, 1)->tipo, CellaFoglio::Tipo::Numero);
  EXPECT_EQ(f.Cella(2, 1)->Numero, 3.5);
  EXPECT_EQ(f.Cella(2, 1)->Stile, g);
  // Applying a style to a cell that has no value creates it as an empty cell, so the formatting is
  // kept.
  EXPECT_EQ(f.Cella(1, 0)->tipo, CellaFoglio::Tipo::Vuota);
  EXPECT_EQ(f.Cella(1, 0)->Stile, g);
  // Reading outside the sheet gives null, whereas writing at a negative row throws, so callers of
  // Cella must check the pointer.
  EXPECT_EQ(f.Cella(-1, 0), nullptr);
  EXPECT_THROW(f.Testo(-1, 0, "x"), std::out_of_range);
}

TEST(FoglioCalcolo, RapportoExcel) {
  // The grid is uneven on purpose: a fourth column past Colonne, a row with a single value, and a
  // third data row past RigheDati.
  const std::vector<std::vector<std::string>> griglia{
      {"A", "B", "C", "oltre"}, {"1", "2", "3", "4"}, {"5"}, {"6", "7", "8"}};
  const FoglioCalcolo f = FoglioRapportoExcel(griglia, {.Colonne = 3,
                                                        .LarghezzaColonne = 22,
                                                        .UltimaRigaFormattata = 5,
                                                        .RigheDati = 2,
                                                        .ColonneTesto = {}});
  // Headings in row 1, data from row 2, cells beyond the report's columns and rows left out.
  EXPECT_EQ(f.Cella(0, 2)->Testo, "C");
  EXPECT_EQ(f.Cella(0, 3), nullptr);
  EXPECT_EQ(f.Cella(1, 0)->tipo, CellaFoglio::Tipo::Numero);
  EXPECT_EQ(f.Cella(1, 0)->Numero, 1);
  EXPECT_EQ(f.Cella(2, 0)->Numero, 5);
  // The grid has "6" here, but RigheDati = 2 stops the data at row index 2. The cell exists only
  // because the formats run on to the fifth row.
  EXPECT_EQ(f.Cella(3, 0)->tipo, CellaFoglio::Tipo::Vuota);
  // Formats over rows 1..5 of columns A..C.
  ASSERT_EQ(f.Celle().size(), 5u);
  // The row holding only "5" is also filled up to three cells, since the formats cover the full
  // rectangle.
  for (const auto& riga : f.Celle()) EXPECT_EQ(riga.size(), 3u);
  const StileCella& testata = f.Stili()[static_cast<std::size_t>(f.Cella(0, 0)->Stile)];
  const StileCella& dati = f.Stili()[static_cast<std::size_t>(f.Cella(4, 2)->Stile)];
  EXPECT_EQ(testata.Carattere, "MS Sans Serif");
  EXPECT_EQ(testata.Dimensione, 0);
  EXPECT_EQ(testata.Sfondo, 0x00FFFFu);
  EXPECT_EQ(testata.Orizzontale, AllineamentoCella::Centro);
  EXPECT_FALSE(testata.Grassetto);
  EXPECT_EQ(dati.Carattere, "MS Sans Serif");
  EXPECT_EQ(dati.Dimensione, 8);
  EXPECT_FALSE(dati.Sfondo);
  EXPECT_EQ(dati.Orizzontale, AllineamentoCella::Centro);
  // Keys count from 0, so the first column gets no width of its own and the heading row no height:
  // three columns give keys 1 and 2, five rows give keys 1 to 4.
  EXPECT_EQ(f.Larghezze(), (std::map<int, double>{{1, 22}, {2, 22}}));
  EXPECT_EQ(f.Altezze(), (std::map<int, double>{{1, 12}, {2, 12}, {3, 12}, {4, 12}}));
  // Only the heading row: no data, the formats still reach the last formatted row.
  const FoglioCalcolo solo = FoglioRapportoExcel(
      {{"A", "B"}}, {.Colonne = 2, .UltimaRigaFormattata = 3, .RigheDati = 10, .ColonneTesto = {}});
  // RigheDati is an upper limit, not a promise: ten rows are allowed, the grid has none, and the
  // sheet still ends at UltimaRigaFormattata.
  EXPECT_EQ(solo.Celle().size(), 3u);
  EXPECT_EQ(solo.Cella(1, 0)->tipo, CellaFoglio::Tipo::Vuota);
}

// Valore reads numbers in Italian notation, with a comma for decimals and points between groups of
// three digits. The format follows the text: "1.234.567,50" has groups and two decimals, giving
// 1234567.5 with "#,##0.00". Text that doesn't fit stays text, such as "12.5", whose point isn't
// followed by three digits.
TEST(FoglioCalcolo, ValoriDeiRapporti) {
  struct Caso {
    const char* testo;
    bool numero;
    double valore;
    const char* formato;
  };
  FoglioCalcolo f;
  StileCella piccolo;
  piccolo.Dimensione = 8;
  const int stile = f.Stile(piccolo);
  int r = 0;
  for (const Caso& k : std::initializer_list<Caso>{{" 1", true, 1, ""},
                                                   {"-3 ", true, -3, ""},
                                                   {"3,00", true, 3, "0.00"},
                                                   {"100,000", true, 100, "0.000"},
                                                   {" 12,5", true, 12.5, "0.0"},
                                                   {"1.234", true, 1234, "#,##0"},
                                                   {"1.234.567,50", true, 1234567.5, "#,##0.00"},
                                                   {"10,47", true, 10.47, "0.00"},
                                                   {"10,47,48", false, 0, ""},
                                                   {"12.5", false, 0, ""},
                                                   {"1.", false, 0, ""},
                                                   {"3,", false, 0, ""},
                                                   {",5", false, 0, ""},
                                                   {"-", false, 0, ""},
                                                   {"", false, 0, ""},
                                                   {"--------", false, 0, ""},
                                                   {"1°", false, 0, ""},
                                                   {"Uno", false, 0, ""},
                                                   {"1e5", false, 0, ""}}) {
    SCOPED_TRACE(testing::Message() << "row " << k.numero << ", " << k.valore);
    SCOPED_TRACE(testing::Message() << "row " << testing::PrintToString(std::string(k.testo)));
    // Each case gets its own row, styled beforehand, so a number format set by one case can't
    // reach the next.
    f.Applica(r, 0, r, 0, stile);
    f.Valore(r, 0, k.testo);
    const CellaFoglio* c = f.Cella(r, 0);
    // The style is looked up through the cell's index after Valore, not through stile, because a
    // number format is part of the style and the cell may now point to another entry.
    const StileCella& s = f.Stili()[static_cast<std::size_t>(c->Stile)];
    EXPECT_EQ(s.Dimensione, 8) << k.testo;  // the cell keeps its style
    if (k.numero) {
      EXPECT_EQ(c->tipo, CellaFoglio::Tipo::Numero) << k.testo;
      EXPECT_DOUBLE_EQ(c->Numero, k.valore) << k.testo;
      EXPECT_EQ(s.FormatoNumero, k.formato) << k.testo;
    } else {
      EXPECT_EQ(c->tipo, CellaFoglio::Tipo::Testo) << k.testo;
      EXPECT_EQ(c->Testo, k.testo);
    }
    ++r;
  }
  // Columns kept as text keep their digits as written.
  const FoglioCalcolo coppie = FoglioRapportoExcel(
      {{"Val", "Usciti"}, {"10,47", " 3"}},
      {.Colonne = 2, .UltimaRigaFormattata = 2, .RigheDati = 1, .ColonneTesto = {0}});
  // Column 0 is listed in ColonneTesto, so "10,47" isn't turned into 10.47 as in the table above,
  // while " 3" in the next column still becomes a number.
  EXPECT_EQ(coppie.Cella(1, 0)->tipo, CellaFoglio::Tipo::Testo);
  EXPECT_EQ(coppie.Cella(1, 0)->Testo, "10,47");
  EXPECT_EQ(coppie.Cella(1, 1)->Numero, 3);
}

}  // namespace
}  // namespace zef::test
