#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TestStato.h"
#include "core/archive/Archivio.h"
#include "core/base/Casuale.h"
#include "core/cruciverba/EditorSchema.h"
#include "core/cruciverba/RiempimentoSchema.h"
#include "core/cruciverba/SchemaCruciverba.h"

namespace zef {
namespace {

StatoCruciverba Vuoto(int righe, int colonne) {
  StatoCruciverba c;
  c.RigheCruciverba = static_cast<std::uint8_t>(righe);
  c.ColonneCruciverba = static_cast<std::uint8_t>(colonne);
  return c;
}

TEST(EditorSchema, SegniDelleStrisce) {
  StatoCruciverba c = Vuoto(6, 6);
  // Row 0: 5, 7, block, 9; column 1 holds a fixed 7 lower down... and a plain 12.
  c.CelleCruciverba[0][0] = 5;
  c.CelleCruciverba[0][1] = 7;
  c.CelleCruciverba[0][2] = 200;
  c.CelleCruciverba[0][3] = 9;
  c.CelleCruciverba[4][1] = 112;
  auto m = NumeriLineeCella(c, 0, 1);
  EXPECT_EQ(m[5], 1);
  EXPECT_EQ(m[7], 1);
  EXPECT_EQ(m[9], 0);
  EXPECT_EQ(m[12], 2);
  // A secondary diagonal of five cells marks nothing; a row stretch of five marks.
  c = Vuoto(6, 6);
  c.DiagonaleSecondaria = 1;
  c.CelleCruciverba[1][0] = 30;  // on the down-right diagonal from (1, 0): 5 cells
  c.CelleCruciverba[2][3] = 200;
  c.CelleCruciverba[2][0] = 31;  // row 2 stretch (2,0)..(2,2)
  m = NumeriLineeCella(c, 2, 1);
  EXPECT_EQ(m[30], 0);
  EXPECT_EQ(m[31], 1);
  // Main diagonals count with the principal option on a square grid only.
  c = Vuoto(6, 6);
  c.CelleCruciverba[5][5] = 40;
  EXPECT_EQ(NumeriLineeCella(c, 0, 0)[40], 0);
  c.DiagonalePrincipale = 1;
  EXPECT_EQ(NumeriLineeCella(c, 0, 0)[40], 1);
  c.DiagonalePrincipale = 0;
  c.DiagonaleSecondaria = 1;  // the main diagonal is not a secondary one
  EXPECT_EQ(NumeriLineeCella(c, 0, 0)[40], 0);
}

TEST(EditorSchema, InserimentoERegole) {
  StatoCruciverba c = Vuoto(6, 8);
  struct Caso {
    const char* nome;
    int r, k, n;
    bool fisso, scritto;
    int valore;  // of the cell afterwards
  };
  c.CelleCruciverba[0][5] = 7;
  c.CelleCruciverba[2][2] = 217;
  for (const Caso& x :
       std::initializer_list<Caso>{{"number already in the row", 0, 0, 7, false, false, 0},
                                   {"a plain number", 0, 0, 8, false, true, 8},
                                   {"the same again", 0, 0, 8, false, false, 8},
                                   {"made fixed", 0, 0, 8, true, true, 108},
                                   {"back to plain", 0, 0, 8, false, true, 8},
                                   {"replaced by another", 0, 0, 9, false, true, 9},
                                   {"on a block", 2, 2, 3, false, false, 217},
                                   {"above 48", 1, 1, 49, false, false, 0},
                                   {"fixed 10", 0, 1, 10, true, true, 110},
                                   {"fixed 11", 0, 2, 11, true, true, 111},
                                   {"fixed 12 in the same row", 0, 3, 12, true, true, 112},
                                   {"a fourth fixed in the row", 0, 4, 13, true, false, 0},
                                   {"a plain one is not limited", 0, 4, 13, false, true, 13}}) {
    EXPECT_EQ(InserisciNumeroCella(c, x.r, x.k, x.n, x.fisso, 48), x.scritto) << x.nome;
    EXPECT_EQ(c.CelleCruciverba[x.r][x.k], x.valore) << x.nome;
  }
  // A block keeps the number under it; clearing loses it.
  EXPECT_TRUE(BloccaCella(c, 0, 1));
  EXPECT_EQ(c.CelleCruciverba[0][1], 210);
  EXPECT_FALSE(BloccaCella(c, 0, 1));
  SvuotaCella(c, 0, 1);
  EXPECT_EQ(c.CelleCruciverba[0][1], 0);
  // The cursor skips blocks and wraps; on an all-block grid it stays.
  StatoCruciverba b = Vuoto(6, 6);
  b.CelleCruciverba[0][1] = 200;
  EXPECT_EQ(CellaSeguente(b, 0, 0).colonna, 2);
  auto u = CellaSeguente(b, 5, 5);
  EXPECT_EQ(u.riga, 0);
  EXPECT_EQ(u.colonna, 0);
  for (auto& riga : b.CelleCruciverba)
    for (auto& v : riga) v = 200;
  u = CellaSeguente(b, 3, 3);
  EXPECT_EQ(u.riga, 3);
  EXPECT_EQ(u.colonna, 3);
}

TEST(Sceltanumeri, Marche) {
  MarcheScelta m{};
  MarcaCasuale(m, 0, 0, 0);
  EXPECT_EQ(m[0][0], 1);
  MarcaCasuale(m, 0, 0, 0);
  EXPECT_EQ(m[0][0], 0);
  for (int k = 1; k <= 3; ++k) MarcaCasuale(m, 0, k, 2);
  EXPECT_EQ(FisseCasuali(m), 3);
  MarcaCasuale(m, 1, 0, 4);  // a fourth fixed by key: nothing
  EXPECT_EQ(m[1][0], 0);
  MarcaCasuale(m, 1, 0, 2);  // by mouse: cleared
  EXPECT_EQ(m[1][0], 0);
  MarcaCasuale(m, 0, 1, 2);  // a fixed one right-clicked with three fixed: cleared
  EXPECT_EQ(m[0][1], 0);
  MarcaCasuale(m, 4, 8, 1);  // 49 never
  EXPECT_EQ(m[4][8], 0);
  MarcaCasuale(m, 0, 2, 1);  // "S" on a fixed one: chosen
  EXPECT_EQ(m[0][2], 1);

  StatoCruciverba c;
  c.CursoriFrequenza = {0, 10, 10, 10};
  for (int k = 0; k < 3; ++k) c.SelezioneCasuali[2][k] = 2;
  EXPECT_TRUE(CursoriAccettabili(c, 48));
  c.CursoriFrequenza[1] = 26;
  EXPECT_FALSE(CursoriAccettabili(c, 48));
}

TEST(Sceltanumeri, GruppiDiFrequenza) {
  StatoCruciverba c;
  std::array<std::int64_t, 91> k{};
  // Counts 1..48 equal to the number, so "least frequent" is the lowest numbers.
  for (int n = 1; n <= 48; ++n) k[n] = n;
  c.CursoriFrequenza = {0, 2, 4, 3};
  c.SelezioneCasuali[4][7] = 2;  // 48 fixed: never picked, marked 2
  const MarcheScelta m = GruppiFrequenza(k, 100, c, 48);
  auto marca = [&](int n) { return m[(n - 1) / 10][(n - 1) % 10]; };
  // Medium: skip 23 least frequent, take 24..27. Most: 47, 46. Least: 1, 2, 3.
  for (int n : {24, 25, 26, 27, 47, 46, 1, 2, 3}) EXPECT_EQ(marca(n), 1) << n;
  EXPECT_EQ(marca(48), 2);
  int segnati = 0;
  for (int n = 1; n <= 48; ++n) segnati += marca(n) == 1;
  EXPECT_EQ(segnati, 9);
  // Ties: the lower number first; an empty archive picks nothing.
  k.fill(0);
  const MarcheScelta vuota = GruppiFrequenza(k, 0, c, 48);
  for (int n = 1; n < 48; ++n) EXPECT_EQ(vuota[(n - 1) / 10][(n - 1) % 10], 0);
}

// The counts come from the draws in play, from the first line; a line that is no draw before
// the last of them (or anywhere, when the file has fewer) makes the archive unusable.
TEST(Sceltanumeri, FrequenzeDalleEstrazioniInGioco) {
  const std::string a = "01-02-03-04-05-060701-02-2015\r\n";
  const std::string b = "01-12-23-34-45-460708-02-2015\r\n";
  const std::string d = "02-12-24-36-44-480715-02-2015\r\n";
  const std::string guasta = "non e' un'estrazione\r\n";
  struct Caso {
    std::string testo;
    std::int32_t concorsi;
    bool valido;
    std::vector<std::string> contate;
  };
  const std::vector<Caso> casi = {
      {a + b + d, 3, true, {a, b, d}},
      {a + b + d + guasta, 3, true, {a, b, d}},
      {a + b + guasta + d, 2, true, {a, b}},
      {a + guasta + b + d, 3, false, {}},
      {a + b + d, 5, true, {a, b, d}},
      {a + b + d + guasta, 5, false, {}},
      {guasta + a, 0, true, {}},
  };
  for (std::size_t i = 0; i < casi.size(); ++i) {
    test::StatoDiProva p;
    p.s.gioco.NumeriGioco = 48;
    p.s.cruciverba.CursoriFrequenza = {0, 2, 4, 3};
    p.Scrivi(kFileArchivioInGioco, casi[i].testo);
    p.s.ConcorsiInGioco = casi[i].concorsi;
    const auto m = SelezionaPerFrequenza(p.s);
    ASSERT_EQ(m.has_value(), casi[i].valido) << i;
    if (!m) continue;
    std::array<std::int64_t, 91> k{};
    for (const std::string& r : casi[i].contate) {
      const Estrazione e = *LeggiRigaArchivio(r, 48);
      for (std::uint8_t n : e.numeri) ++k[n];
    }
    EXPECT_EQ(*m, GruppiFrequenza(k, casi[i].concorsi, p.s.cruciverba, 48)) << i;
  }
  test::StatoInMemoria vuoto;
  vuoto.s.ConcorsiInGioco = 3;
  EXPECT_FALSE(SelezionaPerFrequenza(vuoto.s));
}

bool RispettaRegole(const StatoCruciverba& c) {
  for (int r = 0; r < c.RigheCruciverba; ++r)
    for (int k = 0; k < c.ColonneCruciverba; ++k) {
      const int v = c.CelleCruciverba[r][k];
      if (!CellaNumero(v)) continue;
      for (const auto& s : StrisceCella(c, r, k)) {
        int fisse = 0, uguali = 0;
        for (const CellaSchema& x : s) {
          const int w = c.CelleCruciverba[x.riga][x.colonna];
          fisse += CellaFissa(w);
          uguali += CellaNumero(w) && NumeroCella(w) == NumeroCella(v);
        }
        if (fisse > 3 || uguali > 1) return false;
      }
    }
  return true;
}

TEST(RiempimentoSchema, RiempieSecondoLeRegole) {
  struct Caso {
    const char* nome;
    int righe, colonne, dp, ds, scelti;
    bool completo;
  };
  for (const Caso& x : std::initializer_list<Caso>{{"6x6 all numbers", 6, 6, 0, 0, 48, true},
                                                   {"10x12 both diagonals", 10, 12, 1, 1, 48, true},
                                                   {"three numbers", 6, 6, 0, 0, 3, false},
                                                   {"nothing chosen", 6, 6, 0, 0, 0, false}}) {
    StatoCruciverba c = Vuoto(x.righe, x.colonne);
    c.DiagonalePrincipale = static_cast<std::uint8_t>(x.dp);
    c.DiagonaleSecondaria = static_cast<std::uint8_t>(x.ds);
    c.CelleCruciverba[1][1] = 200;
    for (int n = 1; n <= x.scelti; ++n) c.SelezioneCasuali[(n - 1) / 10][(n - 1) % 10] = 1;
    if (x.scelti == 48) c.SelezioneCasuali[0][6] = 2;  // 7 fixed
    Casuale caso(36);
    EXPECT_EQ(RiempiSchema(c, nullptr, caso, 48), x.completo) << x.nome;
    EXPECT_TRUE(RispettaRegole(c)) << x.nome;
    EXPECT_EQ(c.CelleCruciverba[1][1], 200) << x.nome;
    if (x.completo) {
      EXPECT_TRUE(SchemaCompleto(c)) << x.nome;
      EXPECT_EQ(c.CelleCruciverba[0][0], 107) << x.nome;  // the fixed number comes first
    }
    if (x.scelti == 0) {
      EXPECT_FALSE(SchemaHaNumeri(c)) << x.nome;
    }
  }
  // The same seed gives the same fill.
  StatoCruciverba a = Vuoto(8, 8), b = Vuoto(8, 8);
  for (int n = 1; n <= 48; ++n) a.SelezioneCasuali[(n - 1) / 10][(n - 1) % 10] = 1;
  b.SelezioneCasuali = a.SelezioneCasuali;
  Casuale c1(5), c2(5);
  RiempiSchema(a, nullptr, c1, 48);
  RiempiSchema(b, nullptr, c2, 48);
  EXPECT_EQ(a.CelleCruciverba, b.CelleCruciverba);
}

TEST(FileCasuali, SalvaERilegge) {
  test::StatoDiProva t;
  Stato& s = t.s;
  EXPECT_FALSE(CaricaCasuali(s));  // first opening: no file
  s.cruciverba.SelezioneCasuali[0][3] = 1;
  s.cruciverba.SelezioneCasuali[4][7] = 2;
  s.cruciverba.CursoriFrequenza = {0, 60, 5, 6};
  s.cruciverba.PosizioneQuote = 12;
  ASSERT_TRUE(SalvaCasuali(s, 3));
  const std::string testo = t.Leggi(kFileCasualiCruciverba);
  EXPECT_NE(testo.find(" 60  5  6      3 \r\n 12 \r\n"), std::string::npos);
  StatoCruciverba prima = s.cruciverba;
  s.cruciverba = {};
  s.cruciverba.CursoriFrequenza = {0, 1, 1, 1};
  ASSERT_TRUE(CaricaCasuali(s));
  EXPECT_EQ(s.cruciverba.SelezioneCasuali, prima.SelezioneCasuali);
  EXPECT_EQ(s.cruciverba.CursoriFrequenza,
            (std::array<std::int32_t, 4>{0, 1, 5, 6}));  // 60 refused
  EXPECT_EQ(s.stampa.QuoteSistema, 12);
  // A damaged file clears the marks only.
  t.Scrivi(kFileCasualiCruciverba, testo.substr(0, 40));
  EXPECT_FALSE(CaricaCasuali(s));
  EXPECT_EQ(s.cruciverba.SelezioneCasuali[0][3], 0);
  EXPECT_EQ(s.cruciverba.CursoriFrequenza[2], 5);
}

}  // namespace
}  // namespace zef
