#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/TestStato.h"
#include "core/base/Notifiche.h"
#include "core/cruciverba/SchemaCruciverba.h"
#include "core/reduced/RidottiFatti.h"
#include "core/reduced/tables/TabelleCresciute.h"
#include "core/reduced/tables/TabelleRidotti.h"
#include "core/state/CostoSistema.h"

namespace zef {
namespace {

// A grid of righe x colonne with distinct numbers everywhere (each line gets different numbers).
StatoCruciverba Pieno(int righe, int colonne) {
  StatoCruciverba c;
  c.RigheCruciverba = static_cast<std::uint8_t>(righe);
  c.ColonneCruciverba = static_cast<std::uint8_t>(colonne);
  for (int r = 0; r < righe; ++r)
    for (int k = 0; k < colonne; ++k)
      c.CelleCruciverba[r][k] = static_cast<std::int16_t>((r * 7 + k * 3) % 48 + 1);
  return c;
}

// Counts straight from the definition: every maximal segment of the grid in the four
// directions, a main diagonal of a square grid being kind 3 and never kind 4.
ConteggioPerTipo ContaDiretto(const StatoCruciverba& c) {
  ConteggioPerTipo n{};
  const int R = c.RigheCruciverba, C = c.ColonneCruciverba;
  for (int r = 0; r < R; ++r)
    for (int k = 0; k < C; ++k)
      if (c.CelleCruciverba[r][k] == 0) return n;
  const int dirs[4][2] = {{0, 1}, {1, 0}, {1, 1}, {1, -1}};
  for (int d = 0; d < 4; ++d) {
    const int dr = dirs[d][0], dk = dirs[d][1];
    for (int r = 0; r < R; ++r)
      for (int k = 0; k < C; ++k) {
        const int pr = r - dr, pk = k - dk;
        if (pr >= 0 && pk >= 0 && pr < R && pk < C) continue;  // not the start of a line
        int tipo = d == 0 ? 1 : d == 1 ? 2 : 4;
        if (d >= 2 && R == C && r == 0 && (d == 2 ? k == 0 : k == C - 1)) tipo = 3;
        if (tipo == 3 && !c.DiagonalePrincipale) continue;
        if (tipo == 4 && !c.DiagonaleSecondaria) continue;
        int lung = 0, fisse = 0;
        for (int rr = r, kk = k;; rr += dr, kk += dk) {
          const bool dentro = rr >= 0 && kk >= 0 && rr < R && kk < C;
          const int v = dentro ? c.CelleCruciverba[rr][kk] : 0;
          if (v >= 1 && v <= 199) {
            ++lung;
            if (v > 100) ++fisse;
            continue;
          }
          // More than 3 fixed numbers make no line system the tables know.
          if (lung >= 6 && fisse <= 3) ++n[tipo][lung][fisse];
          lung = fisse = 0;
          if (!dentro) break;
        }
      }
  }
  return n;
}

TEST(SchemaCruciverba, ConteggiDeiCasiTipici) {
  struct Caso {
    const char* nome;
    int righe, colonne, dp, ds;
    std::array<int, 5> perTipo;  // 1..4
  };
  for (const Caso& k :
       std::initializer_list<Caso>{{"6x6 without diagonals", 6, 6, 0, 0, {0, 6, 6, 0, 0}},
                                   {"6x6 with both options", 6, 6, 1, 1, {0, 6, 6, 2, 0}},
                                   {"6x7 with both options", 6, 7, 1, 1, {0, 6, 7, 0, 4}},
                                   {"square, secondary only", 6, 6, 0, 1, {0, 6, 6, 0, 0}},
                                   {"25x25 rows of 25", 25, 25, 0, 0, {0, 25, 25, 0, 0}}}) {
    StatoCruciverba c = Pieno(k.righe, k.colonne);
    c.DiagonalePrincipale = static_cast<std::uint8_t>(k.dp);
    c.DiagonaleSecondaria = static_cast<std::uint8_t>(k.ds);
    ASSERT_TRUE(ContaSistemiCruciverba(c)) << k.nome;
    for (int t = 1; t <= 4; ++t)
      EXPECT_EQ(TotaleSistemi(c, t), k.perTipo[t]) << k.nome << " kind " << t;
    EXPECT_EQ(c.CodiciGaranziaCruciverba[0], TotaleSistemi(c, 0)) << k.nome;
  }
  StatoCruciverba c = Pieno(6, 6);
  ContaSistemiCruciverba(c);
  EXPECT_EQ(c.SistemiPerLunghezza[6][0], 12);
  c = Pieno(25, 25);
  ContaSistemiCruciverba(c);
  EXPECT_EQ(c.SistemiPerLunghezza[25][0], 50);
}

TEST(SchemaCruciverba, BlocchiFisseECelleVuote) {
  // A row of 13 cut by a block in its seventh place: two runs of 6; a block that was a fixed
  // number is neither fixed nor part of a run.
  StatoCruciverba c = Pieno(6, 13);
  c.CelleCruciverba[0][6] = 200 + 101;
  c.CelleCruciverba[1][0] += 100;
  c.CelleCruciverba[1][1] += 100;
  c.CelleCruciverba[1][2] += 100;
  ASSERT_TRUE(ContaSistemiCruciverba(c));
  EXPECT_EQ(c.ConteggioSistemiCruciverba[1][6][0], 2);
  EXPECT_EQ(c.ConteggioSistemiCruciverba[1][13][3], 1);
  EXPECT_EQ(c.ConteggioSistemiCruciverba[1][13][0], 4);
  // Column 6 lost one cell to the block: a run of 5, no system.
  EXPECT_EQ(TotaleSistemi(c, 2), 12);
  // One empty cell: nothing counts, and the total stays what it was.
  c.CodiciGaranziaCruciverba[0] = 77;
  c.CelleCruciverba[5][12] = 0;
  EXPECT_FALSE(ContaSistemiCruciverba(c));
  EXPECT_EQ(TotaleSistemi(c, 0), 0);
  EXPECT_EQ(c.SistemiPerLunghezza[6][0], 0);
  EXPECT_EQ(c.CodiciGaranziaCruciverba[0], 77);
}

TEST(SchemaCruciverba, ConteggioComeDefinizioneSuGriglieCasuali) {
  std::mt19937 g(36);
  for (int prova = 0; prova < 300; ++prova) {
    const int R = 6 + static_cast<int>(g() % 12), C = 6 + static_cast<int>(g() % 12);
    StatoCruciverba c = Pieno(R, C);
    for (int r = 0; r < R; ++r)
      for (int k = 0; k < C; ++k) {
        const auto x = g() % 10;
        if (x == 0)
          c.CelleCruciverba[r][k] = 200;
        else if (x == 1)
          c.CelleCruciverba[r][k] += 100;
      }
    c.DiagonalePrincipale = static_cast<std::uint8_t>(g() % 2);
    c.DiagonaleSecondaria = static_cast<std::uint8_t>(g() % 2);
    if (prova % 3 == 0) c.ColonneCruciverba = c.RigheCruciverba;  // square grids too
    ContaSistemiCruciverba(c);
    const ConteggioPerTipo atteso = ContaDiretto(c);
    for (int t = 1; t <= 4; ++t)
      for (int l = 6; l <= 25; ++l)
        for (int f = 0; f <= 3; ++f)
          ASSERT_EQ(c.ConteggioSistemiCruciverba[t][l][f], atteso[t][l][f])
              << "trial " << prova << " kind " << t << " length " << l << " fixed " << f;
  }
}

TEST(TabellaColonneCruciverba, ValoriEForme) {
  struct Caso {
    int l, codice, f;
    std::int32_t colonne;
  };
  for (const Caso& k : std::initializer_list<Caso>{
           {6, 0, 0, 1},     {6, 4, 3, 1},     {8, 0, 0, 28},      {8, 0, 1, 21},
           {8, 0, 2, 15},    {8, 0, 3, 10},    {25, 0, 0, 177100}, {25, 0, 1, 42504},
           {25, 0, 2, 8855}, {25, 0, 3, 1540}, {20, 0, 0, 38760},  {24, 0, 1, 33649},
           {7, 1, 0, 1},     {21, 6, 0, 77},   {22, 6, 0, 77},     {21, 6, 1, 21},
           {22, 6, 1, 21},   {10, 4, 3, 7},    {11, 4, 3, 11},     {12, 4, 3, 12},
           {25, 4, 3, 81},   {14, 3, 2, 3},    {14, 6, 2, 3},      {15, 6, 2, 4},
           {15, 2, 3, 4},    {16, 5, 3, 5},    {25, 1, 0, 3155},   {25, 3, 3, 1},
           {19, 4, 1, 664},  {25, 1, 3, 38},   {26, 0, 0, 0},      {28, 3, 1, 0}}) {
    EXPECT_EQ(ColonneLineaCruciverba(k.l, k.codice, k.f), k.colonne)
        << k.l << " " << k.codice << " " << k.f;
  }
  // The order of the tables' own counts; an entry on a table that ships grown, or not at all,
  // need not keep it.
  auto nonAlConto = [](int l, int codice, int f) {
    if (codice == 0) return false;
    const auto chi = ChiRisponde(CodiceRidottoLinea(codice, l - f, f));
    if (!chi || chi->voce->bersaglio != Bersaglio::Tabella) return false;
    if (!RigheTabellaRidotto(chi->voce->tabella)) return true;
    for (const verifica::Cresciuta& t : verifica::kCresciute)
      if (chi->voce->tabella == t.codice) return true;
    return false;
  };
  auto nonMeno = [&](int l1, int c1, int l2, int c2, int f) {
    if (nonAlConto(l1, c1, f) || nonAlConto(l2, c2, f)) return;
    EXPECT_GE(ColonneLineaCruciverba(l1, c1, f), ColonneLineaCruciverba(l2, c2, f))
        << l1 << " " << c1 << " / " << l2 << " " << c2 << " fixed " << f;
  };
  for (int f = 0; f <= 3; ++f)
    for (int l = 6; l <= 25; ++l) {
      for (int codice = 0; codice < 7; ++codice) {
        EXPECT_GE(ColonneLineaCruciverba(l, codice, f), 1);
        if (l > 6) nonMeno(l, codice, l - 1, codice, f);
      }
      for (int codice : {1, 2, 4, 5}) nonMeno(l, codice, l, codice + 1, f);
      nonMeno(l, 0, l, 1, f);
    }
}

// The table promises what the development delivers: every entry whose line system the lookup
// answers from the program (a built-in table, grown ones included, or one row) is that row count.
TEST(TabellaColonneCruciverba, ComeITabelleIncorporate) {
  test::StatoDiProva t;
  Stato& s = t.s;
  int confrontati = 0;
  for (int codice = 1; codice <= 6; ++codice)
    for (int f = 0; f <= 3; ++f)
      for (int l = 6; l <= 25; ++l) {
        s.sistemi.SorgenteColonne = CodiceRidottoLinea(codice, l - f, f);
        s.comandi.FisseRidotto = f;
        std::int32_t righe = 0;
        ApriRidProgramma(s, righe);
        if (righe == 0) continue;  // a file of the data folder, or a table still missing
        EXPECT_EQ(ColonneLineaCruciverba(l, codice, f), righe)
            << CodiceRidottoLinea(codice, l - f, f);
        ++confrontati;
      }
  EXPECT_GT(confrontati, 400);
}

// Entries on tables that ship grown count the rows the data holds; their neighbours at their own
// count, those taken from a file and those of a table not shipped keep the figures of the table's
// own size.
TEST(TabellaColonneCruciverba, TabelleCresciute) {
  struct Caso {
    int l, codice, f;
    const char* tabella;   // the table the line system is developed with
    std::int32_t proprie;  // the table's own count
  };
  for (const Caso& k : std::initializer_list<Caso>{{19, 2, 0, "R6N19F0G46V01", 54},
                                                   {20, 2, 0, "R6N20F0G46V01", 66},
                                                   {21, 2, 0, "R6N21F0G46V01", 80},
                                                   {23, 2, 0, "R6N23F0G46V01", 121},
                                                   {24, 2, 0, "R6N24F0G46V01", 143},
                                                   {19, 1, 1, "R5N18F0G45V01", 214},
                                                   {18, 1, 1, "R5N17F0G45V01", 176},
                                                   {21, 2, 1, "R5N20F0G35V01", 32},
                                                   {12, 4, 0, "O6N12F0G55V01", 132},
                                                   {16, 6, 0, "O6N16F0G33V01", 38}}) {
    EXPECT_EQ(ColonneLineaCruciverba(k.l, k.codice, k.f),
              verifica::RigheNeiDati(k.tabella, k.proprie))
        << k.tabella;
  }
  // Read from a file of the data folder: the table's own count.
  EXPECT_EQ(ColonneLineaCruciverba(25, 1, 0), 3155);
  EXPECT_EQ(ColonneLineaCruciverba(20, 4, 0), 2850);
}

// A scheme with line systems on a grown table: the columns and cost shown follow its rows.
TEST(SchemaCruciverba, ColonneECostoDiUnaTabellaCresciuta) {
  test::StatoInMemoria t;
  Stato& s = t.s;
  StatoCruciverba& c = s.cruciverba;
  c = Pieno(6, 20);  // 6 rows of 20, 20 columns of 6
  ContaSistemiCruciverba(c);
  c.ModoImpostazioneCruciverba = 1;
  c.CodiciGaranziaCruciverba[5] = 2;  // 4 if 6
  const std::int64_t righe = verifica::RigheNeiDati("R6N20F0G46V01", 66);
  const ColonneCruciverba r = RicontaColonneSchema(s);
  EXPECT_EQ(r.totale, 6 * righe + 20);
  EXPECT_EQ(c.ColonneSchema, 6 * righe + 20);
  EXPECT_EQ(s.esecuzione.CostoSistema, TestoCostoSistema(s, 6 * righe + 20));
}

// A recount that changes the scheme's columns or their cost tells the windows once (CambioSchema),
// with the new figures in place; one that changes nothing tells nothing, so a window may recount
// as it redraws. Inside an edit it is told with the edit, once.
TEST(SchemaCruciverba, IlRicontoDiceColonneECostoNuovi) {
  test::StatoInMemoria t;
  Stato& s = t.s;
  StatoCruciverba& c = s.cruciverba;
  c = Pieno(6, 8);
  ContaSistemiCruciverba(c);
  c.ModoImpostazioneCruciverba = 1;
  c.CodiciGaranziaCruciverba[5] = 2;  // 14 columns
  s.opzioni.CostoColonna = 10000;
  std::vector<std::uint32_t> detti;
  std::vector<std::string> costi;
  const Ascolto a(s.notifiche, [&](std::uint32_t cambi) {
    detti.push_back(cambi);
    costi.push_back(s.esecuzione.CostoSistema);
  });
  struct Caso {
    const char* nome;
    std::function<void()> fai;
    std::size_t notizie;
    std::int64_t colonne;  // the cost's count
  };
  for (const Caso& k : std::initializer_list<Caso>{
           {"first count", [&] { RicontaColonneSchema(s); }, 1, 14},
           {"same count", [&] { RicontaColonneSchema(s); }, 0, 14},
           {"price changed",
            [&] {
              s.opzioni.CostoColonna = 20000;
              RicontaColonneSchema(s);
            },
            1, 14},
           {"kind changed in an edit",
            [&] {
              ModificaSchema m(s);
              m.Schema().ModoImpostazioneCruciverba = 2;
              RicontaColonneSchema(s);
            },
            1, 6 * 28 + 8},
           {"developed columns",
            [&] {
              s.colonne.ColonneInMemoria = 3;
              EXPECT_EQ(RicontaColonneSviluppate(s), 3);
            },
            1, 3},
           {"developed, same", [&] { RicontaColonneSviluppate(s); }, 0, 3}}) {
    SCOPED_TRACE(k.nome);
    detti.clear();
    costi.clear();
    k.fai();
    EXPECT_EQ(s.esecuzione.CostoSistema, TestoCostoSistema(s, k.colonne));
    ASSERT_EQ(detti.size(), k.notizie);
    if (k.notizie == 0) continue;
    EXPECT_EQ(detti[0], CambioSchema);
    EXPECT_EQ(costi[0], s.esecuzione.CostoSistema);
  }
}

TEST(SchemaCruciverba, ColonneDelloSchemaNeiTreModi) {
  test::StatoInMemoria t;
  Stato& s = t.s;
  StatoCruciverba& c = s.cruciverba;
  c = Pieno(6, 8);  // 6 rows of 8, 8 columns of 6
  ContaSistemiCruciverba(c);
  c.CodiciGaranziaCruciverba[1] = 0;                        // rows integral: 28 each
  c.CodiciGaranziaCruciverba[2] = 4;                        // columns of 6: 1 each
  c.CodiciGaranziaCruciverba[5] = 2;                        // all: 4 if 6 -> rows 1, columns 1
  c.GaranzieSistemiCruciverba[GruppoCruciverba(8, 0)] = 1;  // 4 columns per row
  struct Caso {
    int modo;
    std::int64_t totale;
  };
  for (const Caso& k : std::initializer_list<Caso>{{1, 14}, {2, 6 * 28 + 8}, {3, 6 * 4 + 8}}) {
    SCOPED_TRACE(testing::Message() << "row " << k.modo);
    c.ModoImpostazioneCruciverba = k.modo;
    const ColonneCruciverba r = RicontaColonneSchema(s);
    EXPECT_EQ(r.totale, k.totale) << "mode " << k.modo;
    EXPECT_EQ(c.ColonneSchema, k.totale);
    EXPECT_EQ(r.perTipo[1], 6 * 28);
    EXPECT_EQ(r.perTipo[2], 8);
    EXPECT_EQ(r.perTipo[5], 14);
    EXPECT_EQ(r.perGruppo[GruppoCruciverba(8, 0)], 24);
    EXPECT_EQ(r.perGruppo[GruppoCruciverba(7, 0)], 0);
  }
  // Mode 0 (a computer fill runs) leaves the total alone.
  c.ModoImpostazioneCruciverba = 0;
  RicontaColonneSchema(s);
  EXPECT_EQ(c.ColonneSchema, 32);

  // The capacity check: equal passes, one more shows the notice.
  s.colonne.CapacitaColonne = 32;
  EXPECT_TRUE(VerificaCapacitaSchema(s));
  s.colonne.CapacitaColonne = 31;
  EXPECT_FALSE(VerificaCapacitaSchema(s));
  ASSERT_EQ(t.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(t.avvisi.mostrati[0].titolo, "Memoria Insufficiente:");
  EXPECT_EQ(t.avvisi.mostrati[0].righe[1], "Troppe Colonne 32");
  EXPECT_EQ(t.avvisi.mostrati[0].righe[3], "memorizzare Max =  31   Colonne");
  // A way out is handed the scheme's name, only when the scheme fits; the current name is left
  // alone.
  s.esecuzione.NomeSistema = "mio";
  c.NomeSchema = "schema";
  c.CodiciGaranziaCruciverba[6] = 1;
  int uscite = 0;
  EXPECT_FALSE(UscitaSchema(s, [&](const std::string&) { ++uscite; }));
  EXPECT_EQ(uscite, 0);
  s.colonne.CapacitaColonne = 32;
  EXPECT_TRUE(UscitaSchema(s, [&](const std::string& nome) {
    ++uscite;
    EXPECT_EQ(nome, "schema");
    EXPECT_EQ(s.esecuzione.NomeSistema, "mio");
  }));
  EXPECT_EQ(uscite, 1);
  EXPECT_EQ(s.esecuzione.NomeSistema, "mio");
  EXPECT_EQ(c.CodiciGaranziaCruciverba[6], 0);
}

TEST(SchemaCruciverba, DimensioniERegole) {
  StatoCruciverba c = Pieno(10, 10);
  CambiaDimensioneSchema(c, 0);
  EXPECT_EQ(c.ColonneCruciverba, 9);
  EXPECT_EQ(c.CruciverbaModificato, 1);
  CambiaDimensioneSchema(c, 1);
  EXPECT_EQ(c.ColonneCruciverba, 10);
  for (int r = 0; r < 10; ++r) EXPECT_EQ(c.CelleCruciverba[r][9], 0);  // the column came back empty
  c.RigheCruciverba = 25;
  CambiaDimensioneSchema(c, 3);
  EXPECT_EQ(c.RigheCruciverba, 25);
  c.RigheCruciverba = 6;
  CambiaDimensioneSchema(c, 2);
  EXPECT_EQ(c.RigheCruciverba, 6);

  c = Pieno(6, 6);
  EXPECT_TRUE(RegoleSchemaRispettate(c));
  c.CelleCruciverba[0][5] = c.CelleCruciverba[0][0];  // a number twice in row 0
  EXPECT_FALSE(RegoleSchemaRispettate(c));
  c = Pieno(6, 6);
  for (int k = 0; k < 4; ++k) c.CelleCruciverba[2][k] += 100;  // four fixed in a row
  EXPECT_FALSE(RegoleSchemaRispettate(c));
  c.CelleCruciverba[2][3] += 200;  // a block cuts the row into runs of 3 and 2
  EXPECT_TRUE(RegoleSchemaRispettate(c));

  EXPECT_TRUE(SchemaHaNumeri(c));
  SvuotaNumeriSchema(c);
  EXPECT_FALSE(SchemaHaNumeri(c));
  EXPECT_EQ(c.CelleCruciverba[2][3], 324);  // blocks stay
}

// The window's choices go through these: each marks the scheme changed only where a new
// development would differ, and refuses what is out of range.
TEST(SchemaCruciverba, SceltePerLaFinestra) {
  StatoCruciverba c = Pieno(6, 8);
  c.ModoImpostazioneCruciverba = 7;
  c.ConteggioSistemiCruciverba[1][6][0] = 5;
  c.CelleCruciverba[10][3] = 12;  // left outside the grid by an older size
  PreparaSchema(c);
  EXPECT_EQ(c.ModoImpostazioneCruciverba, 1);
  EXPECT_EQ(c.ConteggioSistemiCruciverba[1][6][0], 0);
  AdattaCelleAllaDimensione(c);
  EXPECT_EQ(c.CelleCruciverba[10][3], 0);
  EXPECT_NE(c.CelleCruciverba[5][7], 0);
  EXPECT_EQ(c.CruciverbaModificato, 1);

  c.CruciverbaModificato = 0;
  ScegliDiagonaliSchema(c, false, false);
  EXPECT_EQ(c.CruciverbaModificato, 0);  // the same diagonals
  ScegliDiagonaliSchema(c, true, false);
  EXPECT_EQ(c.DiagonalePrincipale, 1);
  EXPECT_EQ(c.CruciverbaModificato, 1);

  ScegliGaranziaTipo(c, 2, -1);
  EXPECT_EQ(c.CodiciGaranziaCruciverba[2], 0);
  ScegliGaranziaTipo(c, 6, 1);  // the development flag is not a kind
  EXPECT_EQ(c.CodiciGaranziaCruciverba[6], 0);

  c.CruciverbaModificato = 0;
  ScegliModoSchema(c, 2);
  EXPECT_EQ(c.CruciverbaModificato, 1);
  EXPECT_FALSE(ScegliGaranziaGruppo(c, 4, 1));  // only in mode 3
  ScegliModoSchema(c, 3);
  for (const auto& [gruppo, codice] :
       {std::pair{0, 1}, std::pair{81, 1}, std::pair{4, -1}, std::pair{4, kTipiGaranzia}})
    EXPECT_FALSE(ScegliGaranziaGruppo(c, gruppo, codice)) << gruppo << " " << codice;
  EXPECT_TRUE(ScegliGaranziaGruppo(c, 4, 2));
  EXPECT_EQ(c.GaranzieSistemiCruciverba[4], 2);

  SopprimiAvvisoSchema(c, 2);
  SopprimiAvvisoSchema(c, 1);
  EXPECT_EQ(c.AvvisiSoppressi, (std::array<std::uint8_t, 2>{0, 1}));
}

// An edit through ModificaSchema changes the scheme of the state and tells the windows once, after
// the change: a listener sees the scheme as the edit left it, nested edits are one notice.
TEST(SchemaCruciverba, LaModificaDelloSchemaLoDice) {
  Stato s;
  s.cruciverba = Pieno(6, 6);
  s.cruciverba.CruciverbaModificato = 0;
  std::vector<std::pair<std::uint32_t, int>> detti;  // the bits and the size then
  Ascolto ascolto(s.notifiche, [&](std::uint32_t cambi) {
    detti.emplace_back(cambi, s.cruciverba.ColonneCruciverba);
  });

  CambiaDimensioneSchema(ModificaSchema(s).Schema(), 1);
  EXPECT_EQ(s.cruciverba.ColonneCruciverba, 7);
  EXPECT_EQ(s.cruciverba.CruciverbaModificato, 1);
  EXPECT_EQ(detti, (std::vector<std::pair<std::uint32_t, int>>{{CambioSchema, 7}}));

  detti.clear();
  {
    ModificaSchema fuori(s);
    ScegliDiagonaliSchema(fuori.Schema(), true, false);
    SopprimiAvvisoSchema(ModificaSchema(s).Schema(), 0);
    EXPECT_TRUE(detti.empty());  // told when the outer edit ends
  }
  EXPECT_EQ(s.cruciverba.DiagonalePrincipale, 1);
  EXPECT_EQ(s.cruciverba.AvvisiSoppressi[0], 1);
  EXPECT_EQ(detti, (std::vector<std::pair<std::uint32_t, int>>{{CambioSchema, 7}}));
}

TEST(SchemaCruciverba, CaratteriETotali) {
  struct Caso {
    int righe, colonne, griglia, stampa;
    bool grassetto;
  };
  for (const Caso& k : std::initializer_list<Caso>{{6, 6, 24, 26, true},
                                                   {13, 13, 14, 14, true},
                                                   {17, 16, 12, 16, true},
                                                   {16, 17, 12, 14, true},
                                                   {12, 11, 18, 18, true},
                                                   {6, 25, 8, 10, false}}) {
    StatoCruciverba c;
    c.RigheCruciverba = static_cast<std::uint8_t>(k.righe);
    c.ColonneCruciverba = static_cast<std::uint8_t>(k.colonne);
    const CaratteriSchema f = AdattaCaratteri(c);
    EXPECT_EQ(f.griglia, k.griglia) << k.righe << "x" << k.colonne;
    EXPECT_EQ(f.stampa, k.stampa) << k.righe << "x" << k.colonne;
    EXPECT_EQ(f.grassetto, k.grassetto) << k.righe << "x" << k.colonne;
  }
  StatoCruciverba c = Pieno(6, 7);
  c.DiagonalePrincipale = c.DiagonaleSecondaria = 1;
  ContaSistemiCruciverba(c);
  EXPECT_EQ(DidascaliaSistemi(c, 1), "6 Sist. Orizzontali:");
  EXPECT_EQ(DidascaliaSistemi(c, 3), "0  Diagonali");
  EXPECT_EQ(DidascaliaSistemi(c, 4), "4 Diagonali sec.");
  EXPECT_EQ(DidascaliaSistemi(c, 5), "17 Sistemi");
  EXPECT_EQ(TestoColonneSchema(0), "Colonne =  0");
}

TEST(SchemaCruciverba, DidascalieGaranzie) {
  StatoCruciverba c;
  c.CodiciGaranziaCruciverba[2] = 5;
  c.CodiciGaranziaCruciverba[3] = 9;
  c.GaranzieSistemiCruciverba[80] = 1;
  std::string t = "prima";
  TestoGaranziaTipo(c, 2, t);
  EXPECT_EQ(t, " Garanzia 4 punti  su 4 Numeri");
  t = "prima";
  TestoGaranziaTipo(c, 3, t);
  EXPECT_EQ(t, "prima");
  TestoGaranziaRiga(c, 80, t);
  EXPECT_EQ(t, " Garanzia 5 punti  su 6 Numeri");
  TestoGaranziaRiga(c, 1, t);
  EXPECT_EQ(t, " Garanzia integrale");
  EXPECT_EQ(VoceSceltaGaranzia(0), "Integrale        ");
}

}  // namespace
}  // namespace zef
