// The workbook writer: what it writes reads back, and a failure leaves the old file.
#include <gtest/gtest.h>

#include <cmath>

#include "core/StratoGuasto.h"
#include "core/TestStato.h"
#include "gui/LettoreXlsx.h"
#include "gui/platform/ScritturaXlsx.h"

namespace zef::test {
namespace {

FoglioCalcolo Esempio() {
  FoglioCalcolo f;
  StileCella s;
  s.Carattere = "MS Sans Serif";
  s.Dimensione = 8;
  s.Grassetto = true;
  s.Sfondo = 0x00FFFF;
  s.Orizzontale = AllineamentoCella::Centro;
  f.Applica(0, 0, 3, 1, f.Stile(s));
  f.Testo(0, 0, " 12 ");
  f.Testo(0, 1, "Perché");
  f.Numero(1, 0, -3.25);
  f.Valore(1, 1, "3,10");
  f.Valore(5, 0, "1.234,567");
  f.Testo(4, 2, "senza stile");
  f.LarghezzaColonne(1, 2, 12);
  f.AltezzaRighe(1, 2, 12);
  return f;
}

TEST(ScritturaXlsx, SiRilegge) {
  CartellaTemporanea cartella;
  const auto file = cartella.Percorso() / "rapporto.xlsx";
  std::string errore;
  ASSERT_TRUE(ScriviFoglioXlsx(StratoDisco(), file, Esempio(), &errore)) << errore;
  const FoglioLetto l = LeggiXlsx(file);
  ASSERT_TRUE(l.Valido);
  EXPECT_EQ(l.Nome, "Foglio1");
  // Texts unchanged (blanks and accents kept), numbers as numbers.
  EXPECT_EQ(l.Testo(0, 0), " 12 ");
  EXPECT_FALSE(l.Cella(0, 0)->Numero);
  EXPECT_EQ(l.Testo(0, 1), "Perché");
  ASSERT_TRUE(l.Cella(1, 0));
  EXPECT_TRUE(l.Cella(1, 0)->Numero);
  EXPECT_EQ(l.Testo(1, 0), "-3.25");
  EXPECT_EQ(l.Cella(1, 0)->Stile.FormatoNumero, "");
  // Decimals shown as the report wrote them, the cell's own style kept beside the format.
  EXPECT_TRUE(l.Cella(1, 1)->Numero);
  EXPECT_EQ(l.Testo(1, 1), "3.1");
  EXPECT_EQ(l.Cella(1, 1)->Stile.FormatoNumero, "0.00");
  EXPECT_TRUE(l.Cella(1, 1)->Stile.Grassetto);
  EXPECT_TRUE(l.Cella(5, 0)->Numero);
  EXPECT_EQ(l.Testo(5, 0), "1234.567");
  EXPECT_EQ(l.Cella(5, 0)->Stile.FormatoNumero, "#,##0.000");
  EXPECT_EQ(l.Testo(4, 2), "senza stile");
  // A formatted blank carries its style; the style's parts all come back.
  ASSERT_TRUE(l.Cella(3, 1));
  const StileLetto& s = l.Cella(3, 1)->Stile;
  EXPECT_EQ(s.Carattere, "MS Sans Serif");
  EXPECT_EQ(s.Dimensione, 8);
  EXPECT_TRUE(s.Grassetto);
  EXPECT_EQ(s.Sfondo, "FF00FFFF");
  EXPECT_EQ(s.Orizzontale, "center");
  EXPECT_EQ(l.Cella(4, 2)->Stile.Carattere, "Calibri");
  EXPECT_EQ(l.Cella(2, 2), nullptr);
  EXPECT_NEAR(l.Larghezze.at(1), 12, 0.75);  // widths are stored with the padding of the font
  EXPECT_NEAR(l.Larghezze.at(2), 12, 0.75);
  EXPECT_EQ(l.Larghezze.count(0), 0u);
  EXPECT_EQ(l.Altezze.at(1), 12);
  EXPECT_EQ(l.Altezze.count(0), 0u);
}

TEST(ScritturaXlsx, UnFallimentoLasciaIlFileVecchio) {
  StatoDiProva t;
  t.Scrivi("r.xlsx", "vecchio");
  const auto file = t.s.dati.Percorso("r.xlsx");
  FoglioCalcolo nomeErrato = Esempio();
  nomeErrato.Nome = "a/b";
  FoglioCalcolo infinito = Esempio();
  infinito.Numero(0, 0, INFINITY);
  FoglioCalcolo fuori;
  fuori.Testo(0, 20000, "x");
  for (const FoglioCalcolo* f : {&nomeErrato, &infinito, &fuori}) {
    SCOPED_TRACE(testing::Message() << (f == &nomeErrato ? "nomeErrato"
                                        : f == &infinito ? "infinito"
                                                         : "fuori"));
    std::string errore;
    EXPECT_FALSE(ScriviFoglioXlsx(StratoDisco(), file, *f, &errore));
    EXPECT_FALSE(errore.empty());
    EXPECT_EQ(t.Leggi("r.xlsx"), "vecchio");
  }
  // A failed write on the disk.
  StratoGuasto guasto(1);
  std::string errore;
  EXPECT_FALSE(ScriviFoglioXlsx(guasto, file, Esempio(), &errore));
  EXPECT_FALSE(errore.empty());
  EXPECT_EQ(t.Leggi("r.xlsx"), "vecchio");
  // A folder that does not exist.
  EXPECT_FALSE(
      ScriviFoglioXlsx(StratoDisco(), t.s.dati.Percorso("manca") / "r.xlsx", Esempio(), &errore));
  // And a good write replaces the old file.
  EXPECT_TRUE(ScriviFoglioXlsx(StratoDisco(), file, Esempio(), &errore));
  EXPECT_EQ(LeggiXlsx(file).Testo(0, 0), " 12 ");
}

}  // namespace
}  // namespace zef::test
