/*
 * Tests the board on which numbers are played, fixed or cleared by click, key and drag. Each input
 * changes the number states in the forecast, after which the counts and cost shown in Labba are
 * refreshed, any developed system is dropped and the Ricalcola callback runs. A drag puts that
 * work off until it ends. The tests drive the board through Banco, which counts the callbacks, so
 * they also catch a recalculation that is missing or doubled.
 */
#include <gtest/gtest.h>

#include "core/TestStato.h"
#include "core/forecast/TabelleBinomiali.h"
#include "core/forecast/Tabellone.h"
#include "core/shell/Avvio.h"

namespace zef {
namespace {

// Member order matters: s refers into p and t is built on s, so p must come first. The callback
// captures this, so a Banco must not be copied or moved.
struct Banco {
  test::StatoInMemoria p;
  Stato& s = p.s;
  TabellonePronostico t{s};
  int ricalcoli = 0;
  Banco() {
    PreparaStatoIniziale(s);
    // Column count and cost are looked up in this table, so it has to be filled before anything is
    // counted.
    TabellaColonneIntegrali(s);
    s.opzioni.CostoColonna = 5000;  // the default price, 0.50
    t.Ricalcola = [this] { ++ricalcoli; };
  }
  std::uint8_t& St(int n) { return s.pronostico.StatoNumeri[n]; }
  // The board has seven cells to a row: number 48 gives 47 / 7 = 6 and 47 % 7 = 5, so row 6,
  // column 5.
  static int Riga(int n) { return (n - 1) / 7; }
  static int Col(int n) { return (n - 1) % 7; }
  void Clic(int n, int pulsante) {
    // Click carries just the cell; the button is the one remembered from MouseUp, so the release
    // must come first.
    t.MouseUp(pulsante);
    t.Click(Riga(n), Col(n));
  }
  void Tasto(int n, int tasto) {
    // KeyPress works on the cursor's cell, so the cursor is placed there beforehand.
    t.Riga = Riga(n);
    t.Colonna = Col(n);
    t.KeyPress(tasto);
  }
};

struct Tabellone : ::testing::Test, Banco {};

TEST(TabelloneRegole, CelleENuoviStati) {
  EXPECT_EQ(NumeroCella(0, 0), 1);
  EXPECT_EQ(NumeroCella(1, 0), 8);
  EXPECT_EQ(NumeroCella(6, 5), 48);
  // The formula would give 6 * 7 + 6 + 1 = 49 here, past the last number, so the cell counts as
  // empty and returns 0.
  EXPECT_EQ(NumeroCella(6, 6), 0);
  EXPECT_EQ(NumeroCella(7, 0), 0);
  EXPECT_EQ(NumeroCella(-1, 3), 0);
  struct Caso {
    int modo;
    std::uint8_t vecchio;
    int fisse;
    std::uint8_t nuovo;
  };
  // fisse is how many numbers are fixed before the change. With 3 there is room for one more; with
  // 4 the alternating mode leaves the number at 0, and kFissa keeps whatever state it had.
  for (const Caso& c : std::initializer_list<Caso>{{kGiocato, 0, 0, 1},
                                                   {kGiocato, 2, 4, 1},
                                                   {kAlternaGiocato, 0, 0, 1},
                                                   {kAlternaGiocato, 1, 0, 0},
                                                   {kAlternaGiocato, 2, 1, 0},
                                                   {kAlternaFissa, 0, 3, 2},
                                                   {kAlternaFissa, 0, 4, 0},
                                                   {kAlternaFissa, 1, 0, 0},
                                                   {kAlternaFissa, 2, 1, 0},
                                                   {kFissa, 0, 3, 2},
                                                   {kFissa, 1, 3, 2},
                                                   {kFissa, 1, 4, 1},
                                                   {kFissa, 0, 4, 0},
                                                   {kTogli, 2, 1, 0},
                                                   {kFineTrascinamento, 1, 0, 1},
                                                   {kGiaDipinta, 0, 0, 0}}) {
    EXPECT_EQ(NuovoStatoNumero(c.modo, c.vecchio, c.fisse), c.nuovo)
        << c.modo << " " << int(c.vecchio) << " " << c.fisse;
  }
}

TEST_F(Tabellone, ClicSinistroEDestro) {
  Clic(5, kSinistro);
  EXPECT_EQ(St(5), 1);
  Clic(5, kSinistro);
  EXPECT_EQ(St(5), 0);
  Clic(5, kDestro);
  EXPECT_EQ(St(5), 2);
  Clic(5, kSinistro);  // a fixed number is cleared by the left button
  EXPECT_EQ(St(5), 0);
  Clic(6, kSinistro);
  Clic(6, kDestro);  // the right button clears a played number, it does not fix it
  EXPECT_EQ(St(6), 0);
  Clic(7, kCentrale);
  EXPECT_EQ(St(7), 2);
  EXPECT_EQ(s.esecuzione.ModificheNonSalvate, 1);
  // One recalculation for each of the seven clicks above, whether it set or cleared the number.
  EXPECT_EQ(ricalcoli, 7);
  // The empty cell takes no click.
  t.MouseUp(kSinistro);
  t.Click(6, 6);
  EXPECT_EQ(ricalcoli, 7);
}

TEST_F(Tabellone, QuattroFisseAlMassimo) {
  for (int n : {1, 2, 3, 4}) Clic(n, kDestro);
  EXPECT_EQ(s.pronostico.NumeroFisse, 4);
  // A fifth fixed number is refused and the cell stays empty; it does not fall back to played.
  Clic(10, kDestro);
  EXPECT_EQ(St(10), 0);
  Tasto(11, 'S');
  Tasto(11, 'F');  // "F" on a fifth number changes nothing, and the cursor still advances
  EXPECT_EQ(St(11), 1);
  EXPECT_EQ(t.Colonna, Col(12));
  EXPECT_EQ(s.pronostico.NumeroFisse, 4);
  EXPECT_EQ(s.schermo.Labba[6], "4");
  // The total takes in the fixed numbers: four fixed and number 11 played make 5.
  EXPECT_EQ(s.schermo.Labba[0], "5");
  EXPECT_TRUE(s.avvisi == &p.avvisi && p.avvisi.mostrati.empty());  // silently
}

TEST_F(Tabellone, Tasti) {
  struct Caso {
    int tasto;
    std::uint8_t prima, dopo;
  };
  for (const Caso& c : std::initializer_list<Caso>{{8, 1, 0},
                                                   {'-', 2, 0},
                                                   {'C', 1, 0},
                                                   {'c', 1, 0},
                                                   {' ', 0, 1},
                                                   {'+', 2, 1},
                                                   {'S', 0, 1},
                                                   {'s', 0, 1},
                                                   {'F', 0, 2},
                                                   {'f', 1, 2},
                                                   {'x', 1, 1},
                                                   {'7', 0, 0}}) {
    SCOPED_TRACE(testing::Message() << "row " << c.tasto);
    // The state is written directly, past the board, so that each row starts from its own value
    // whatever the previous key left.
    St(20) = c.prima;
    Tasto(20, c.tasto);
    EXPECT_EQ(St(20), c.dopo) << c.tasto;
    // The cursor moves on after every key of the table, even after those that have no meaning for
    // the board.
    EXPECT_EQ(t.Riga, Riga(21));
    EXPECT_EQ(t.Colonna, Col(21));
  }
  Tasto(7, 'x');  // end of a row: first cell of the next
  EXPECT_EQ(t.Riga, 1);
  EXPECT_EQ(t.Colonna, 0);
  Tasto(48, 'x');  // number 48: the empty cell
  EXPECT_EQ(t.Riga, 6);
  EXPECT_EQ(t.Colonna, 6);
  const int prima = ricalcoli;
  t.KeyPress('S');  // on the empty cell any key jumps to number 1 and changes nothing
  EXPECT_EQ(t.Riga, 0);
  EXPECT_EQ(t.Colonna, 0);
  EXPECT_EQ(St(1), 0);
  EXPECT_EQ(ricalcoli, prima);
}

TEST_F(Tabellone, TrascinamentoEClicFinale) {
  // Left drag over ten numbers plays them all; the release click does not toggle the last back.
  t.MouseMove(0, 0, 0);
  for (int n = 1; n <= 10; ++n) t.MouseMove(Riga(n), Col(n), kSinistro);
  EXPECT_EQ(ricalcoli, 0);  // the recalculation waits for the end of the drag
  // The release arrives as MouseUp and Click on the last cell. It has to end the drag and
  // recalculate once, without treating the click as a toggle.
  Clic(10, kSinistro);
  for (int n = 1; n <= 10; ++n) EXPECT_EQ(St(n), 1) << n;
  EXPECT_EQ(s.schermo.Labba[0], "10");
  // Ten numbers give 10 over 6 = 210 columns.
  EXPECT_EQ(s.schermo.Labba[1], "210");
  EXPECT_EQ(ricalcoli, 1);
  // Right drag clears.
  for (int n = 3; n <= 5; ++n) t.MouseMove(Riga(n), Col(n), kDestro);
  // Ends a drag whose release never reaches a cell; without it the pending recalculation would not
  // run.
  t.RilascioFuori();
  EXPECT_EQ(St(3) + St(4) + St(5), 0);
  EXPECT_EQ(ricalcoli, 2);
  // After the drag a plain click toggles again.
  t.MouseMove(Riga(30), Col(30), 0);
  Clic(30, kSinistro);
  EXPECT_EQ(St(30), 1);
}

TEST_F(Tabellone, OgniCambioScartaIlSistemaSviluppato) {
  struct Caso {
    const char* nome;
    std::function<void(Banco&)> cambia;
  };
  const std::vector<Caso> casi = {
      {"clic", [](Banco& f) { f.Clic(9, kSinistro); }},
      {"tasto", [](Banco& f) { f.Tasto(9, 'S'); }},
      {"trascinamento rilasciato fuori",
       [](Banco& f) {
         f.t.MouseMove(1, 1, kSinistro);
         f.t.RilascioFuori();
       }},
      {"tutti", [](Banco& f) { f.t.ImpostaTutti(1); }},
      {"nessuno", [](Banco& f) { f.t.ImpostaTutti(0); }},
  };
  for (const Caso& c : casi) {
    // A fresh board for each action, so that one case cannot pass on what another has already
    // cleared.
    Banco f;
    f.St(1) = 1;
    // A developed system is faked by setting its marks by hand; no development is run.
    f.s.esecuzione.SistemaSviluppato = true;
    f.s.colonne.ColonneCondizionate = 5;
    f.s.colonne.ColonneTotali = 5;
    f.s.schermo.Labba[4] = " 5";
    f.s.calcolo.MenuSistemaAbilitati = true;
    c.cambia(f);
    EXPECT_FALSE(f.s.esecuzione.SistemaSviluppato) << c.nome;
    EXPECT_EQ(f.s.colonne.ColonneTotali, 0) << c.nome;
    EXPECT_EQ(f.s.schermo.Labba[4], "0") << c.nome;
    EXPECT_FALSE(f.s.calcolo.MenuSistemaAbilitati) << c.nome;
    EXPECT_EQ(f.s.esecuzione.ModificheNonSalvate, 1) << c.nome;
  }
}

TEST_F(Tabellone, ClicIgnoratoDopoDoppioClic) {
  // The request holds for one click: the next is swallowed and lowers the flag, the one after
  // works as usual.
  IgnoraProssimoClickTabellone(s);
  Clic(12, kSinistro);
  EXPECT_EQ(St(12), 0);
  EXPECT_FALSE(s.esecuzione.ClickTabelloneDaIgnorare);
  Clic(12, kSinistro);
  EXPECT_EQ(St(12), 1);
}

TEST_F(Tabellone, ConteggiECosto) {
  struct Caso {
    int giocati;
    const char* integrali;
    const char* costo;
  };
  // Fewer than six numbers still count as one column. At 0,50 each, 7 columns cost 3,50 and
  // 12271512 cost 6.135.756,00.
  for (const Caso& c : std::initializer_list<Caso>{{5, "1", "0,50"},
                                                   {6, "1", "0,50"},
                                                   {7, "7", "3,50"},
                                                   {48, "12271512", "6.135.756,00"}}) {
    SCOPED_TRACE(testing::Message() << "row " << c.giocati);
    s.pronostico.StatoNumeri.fill(0);
    for (int n = 1; n <= c.giocati; ++n) St(n) = 1;
    // Writing the states does not refresh the labels, so the count is asked for explicitly.
    ContaPronostico(s);
    EXPECT_EQ(s.schermo.Labba[0], std::to_string(c.giocati));
    EXPECT_EQ(s.schermo.Labba[1], c.integrali);
    EXPECT_EQ(s.schermo.Labba[2], c.costo);
  }
  t.ImpostaTutti(1);
  EXPECT_EQ(s.schermo.Labba[1], "12271512");
  EXPECT_EQ(s.schermo.Labba[2], "6.135.756,00");
  St(3) = 2;
  t.ImpostaTutti(0);  // fixed numbers are lost
  EXPECT_EQ(s.pronostico.NumeroFisse, 0);
  EXPECT_EQ(s.schermo.Labba[0], "0");
}

}  // namespace
}  // namespace zef
