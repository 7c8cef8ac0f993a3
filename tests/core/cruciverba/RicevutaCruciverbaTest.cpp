/*
 * Checks the texts that ComponiRicevutaCruciverba builds for the receipt from the scheme, the
 * window's captions, the shares and the retailer's data. One scheme is changed step by step
 * through a single test, so each block starts from what the previous one left.
 */
#include <gtest/gtest.h>

#include "core/TestStato.h"
#include "core/cruciverba/RicevutaCruciverba.h"
#include "core/cruciverba/SchemaCruciverba.h"

namespace zef {
namespace {

TEST(RicevutaCruciverba, TestiDellaCedolina) {
  test::StatoInMemoria m;
  Stato& s = m.s;
  StatoCruciverba& c = s.cruciverba;
  c.RigheCruciverba = 9;
  c.ColonneCruciverba = 7;
  c.NomeSchema = "kvz2";
  c.CelleCruciverba[0][0] = 5;
  c.CelleCruciverba[3][6] = 112;  // the fixed 12
  c.CelleCruciverba[8][0] = 230;  // a block is not in play
  c.CelleCruciverba[4][4] = 5;
  // These counts do not come from the grid, which is mostly empty: the receipt takes the stored
  // counts and does not recount.
  c.ConteggioSistemiCruciverba[1][7][0] = 123;
  c.ConteggioSistemiCruciverba[2][9][1] = 7;
  c.ModoImpostazioneCruciverba = 1;
  c.CodiciGaranziaCruciverba[5] = 2;
  DidascalieCruciverba e{"Colonne =  100", "Euro:     =   100,00"};
  TestiRicevutaCruciverba t = ComponiRicevutaCruciverba(s, e);
  EXPECT_EQ(t.dimensioni, " 9  X  7");
  // 5 appears twice but counts once, and with the fixed 12 makes 2.
  EXPECT_EQ(t.numeriInGioco, "Numeri in Gioco 2");
  // 1 marks a number in play, 2 a fixed one, 0 one not in play, such as the 30 under the block.
  EXPECT_EQ(t.statoNumeri[5], 1);
  EXPECT_EQ(t.statoNumeri[12], 2);
  EXPECT_EQ(t.statoNumeri[30], 0);
  EXPECT_EQ(t.sistemi, "130");
  EXPECT_EQ(t.perTipo[1], "123");
  EXPECT_EQ(t.perTipo[2], "7");
  EXPECT_EQ(t.sviluppo, "Globale    Garanzia 4 punti  su 6 Numeri");
  EXPECT_EQ(t.principali, "No");
  EXPECT_EQ(t.colonne, "100");
  EXPECT_EQ(t.costo, "100,00");
  EXPECT_EQ(t.importo, "€ 100,00");
  EXPECT_EQ(t.quote, "1");
  EXPECT_EQ(t.uguali, "0");
  EXPECT_EQ(t.titolo.substr(0, 57), "Nome Sistema: kvz2            CRUCIVERBA              KVZ");
  EXPECT_EQ(t.rivenditore, "");

  // Shares: 100 columns at 1,00 by 3.
  s.stampa.QuoteSistema = 3;
  s.opzioni.CostoColonna = kUnitaValuta;
  t = ComponiRicevutaCruciverba(s, e);
  EXPECT_EQ(t.quote, "3");
  // 100,00 over three shares, with the fraction of a cent dropped.
  EXPECT_EQ(t.importo, "€  33,33");
  // A caption without a count takes the conditioned columns.
  s.colonne.ColonneCondizionate = 10;
  // Ten conditioned columns at 1,00 over three shares give 3,33; with none at all the amount stays
  // blank.
  EXPECT_EQ(ComponiRicevutaCruciverba(s, {"Colonne = ", ""}).importo, "€  3,33");
  s.colonne.ColonneCondizionate = 0;
  EXPECT_EQ(ComponiRicevutaCruciverba(s, {"Colonne = ", ""}).importo, "€ ");

  // Normal mode: each kind with its columns and guarantee; the retailer block.
  c.ModoImpostazioneCruciverba = 2;
  c.CodiciGaranziaCruciverba[1] = 0;
  c.CodiciGaranziaCruciverba[2] = 9;  // outside the table: the previous kind's text stays
  c.EliminazioneUguali = 1;
  c.ColonneUgualiEliminate = 14;
  s.stampa.IntestazioneNome = "Da Gino";
  s.stampa.TipoIntestazione = 1;
  s.stampa.IntestazioneCitta = "Roma";
  t = ComponiRicevutaCruciverba(s, e);
  const ColonneCruciverba colonne = ContaColonneSchema(c);
  EXPECT_EQ(t.perTipo[1],
            "123 - Colonne " + std::to_string(colonne.perTipo[1]) + " -    Garanzia integrale");
  EXPECT_EQ(t.perTipo[2],
            "7 - Colonne " + std::to_string(colonne.perTipo[2]) + " -    Garanzia integrale");
  EXPECT_EQ(t.sviluppo, "Normale");
  EXPECT_EQ(t.uguali, " 14");
  // Labels are printed even where the street and telephone are empty.
  EXPECT_EQ(t.rivenditore, "Ricevitoria di:\nDa Gino\nVia: \n Roma\nTel. ");
}

}  // namespace
}  // namespace zef
