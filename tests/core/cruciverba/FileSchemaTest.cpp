/*
 * Checks how a crossword scheme and the systems index are written as text and read back, and how
 * schemes are saved, opened, listed and named. Esempio fills one known scheme; TestoSchema turns
 * it into lines and SchemaDaTesto reads them, so the tests can compare line positions, a full
 * round trip through disk, and the result of damaged text. Lines are counted from 0 and end in a
 * carriage return and line feed, so moving a line in the format breaks several tests at once.
 * Tests on disk use StatoDiProva, whose avvisi records the notices shown and answers them from
 * risposte.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/StratoGuasto.h"
#include "core/TestStato.h"
#include "core/base/FileTesto.h"
#include "core/base/Notifiche.h"
#include "core/cruciverba/FileSchema.h"
#include "core/cruciverba/IndiceSistemi.h"
#include "core/cruciverba/SchemaCruciverba.h"

namespace zef {
namespace {

// The cells run from 1 to 42 with no repeats, so the scheme obeys the row and column rules until a
// test breaks one on purpose.
void Esempio(StatoCruciverba& c) {
  c.RigheCruciverba = 6;
  c.ColonneCruciverba = 7;
  for (int r = 0; r < 6; ++r)
    for (int k = 0; k < 7; ++k) c.CelleCruciverba[r][k] = static_cast<std::int16_t>(r * 7 + k + 1);
  c.CelleCruciverba[0][0] = 101;
  // A block adds 200 to what the cell held: 2 * 7 + 3 + 1 = 18 becomes 218. The number 18 leaves
  // play, while the 101 above is still the number 1, only fixed.
  c.CelleCruciverba[2][3] = 200 + 18;
  // Entries 1 to 5 are the guarantee kinds that go into the file. Entry 0 holds the count of
  // systems and entry 6 the development flag, so neither is compared.
  c.CodiciGaranziaCruciverba = {0, 1, 2, 3, 4, 5, 0};
  c.ModoImpostazioneCruciverba = 3;
  c.GaranzieSistemiCruciverba[1] = 6;
  c.GaranzieSistemiCruciverba[80] = 2;
  c.DiagonaleSecondaria = 1;
  c.EliminazioneUguali = 1;
  c.SelezioneCasuali[0][4] = 1;
  c.SelezioneCasuali[8][9] = 2;
  c.CursoriFrequenza = {0, 10, 20, 30};
  c.PosizioneQuote = 7;
}

TEST(FileSchema, FormaDelleRighe) {
  StatoCruciverba c;
  Esempio(c);
  const std::string t = TestoSchema(c, 7);
  std::vector<std::string> righe;
  // Every line must end in a carriage return and line feed, the last one included; a tail without
  // them fails here instead of being dropped.
  for (size_t i = 0; i < t.size();) {
    const size_t f = t.find("\r\n", i);
    ASSERT_NE(f, std::string::npos);
    righe.push_back(t.substr(i, f - i));
    i = f + 2;
  }
  ASSERT_EQ(righe.size(), 107u);
  EXPECT_EQ(righe[0], " 6  7 ");
  EXPECT_EQ(righe[1], " 1  2  3  4  5 ");
  // Column 0 from the top row down, then column 1, ...; then the mode: 43 values.
  EXPECT_EQ(righe[2].substr(0, 15), " 101  8  15  22");
  LettoreTesto l;
  l.DaTesto(righe[2]);
  int valori = 0;
  while (!l.FineFile() && l.LeggiIntero()) ++valori;
  EXPECT_EQ(valori, 43);
  EXPECT_EQ(righe[2].substr(righe[2].size() - 3), " 3 ");
  // Main diagonals first, then the secondary ones.
  EXPECT_EQ(righe[4], " 0  1 ");
  EXPECT_EQ(righe[6], " 7 ");
  EXPECT_EQ(righe[7 + 4], " 1 ");
  EXPECT_EQ(righe[96], " 2 ");
  // Cursor 0 is not written, only 1 to 3.
  EXPECT_EQ(righe[97], " 10  20  30 ");
  EXPECT_EQ(righe[98], " 7 ");
  // The reserve begins here with a bare 0, without the spaces that surround the other values.
  EXPECT_EQ(righe[99], "0");
}

TEST(FileSchema, SalvaERiapre) {
  test::StatoDiProva t;
  Stato& s = t.s;
  Esempio(s.cruciverba);
  s.cruciverba.DiagonalePrincipale = 1;
  // Shares set through the shares dialog, the bar left where it was.
  s.stampa.QuoteSistema = 3;
  ASSERT_TRUE(SalvaSchema(s, "prova"));
  EXPECT_EQ(s.cruciverba.NomeSchema, "prova");
  // The state is wiped next, so whatever matches this copy afterwards must have come from the
  // file.
  const StatoCruciverba salvato = s.cruciverba;
  s.cruciverba = {};
  s.stampa.QuoteSistema = 1;
  std::vector<std::uint32_t> detti;
  const Ascolto a(s.notifiche, [&](std::uint32_t cambi) { detti.push_back(cambi); });
  ASSERT_TRUE(ApriSchema(s, "prova"));
  // The windows are told once of the scheme opened, and once of a new one.
  EXPECT_EQ(detti, std::vector<std::uint32_t>{CambioSchema});
  const StatoCruciverba& c = s.cruciverba;
  EXPECT_EQ(c.RigheCruciverba, 6);
  EXPECT_EQ(c.ColonneCruciverba, 7);
  EXPECT_EQ(c.CelleCruciverba, salvato.CelleCruciverba);
  // Entry 0 is left out because opening recounts the systems and puts their total there.
  for (int k = 1; k <= 5; ++k)
    EXPECT_EQ(c.CodiciGaranziaCruciverba[k], salvato.CodiciGaranziaCruciverba[k]);
  EXPECT_EQ(c.GaranzieSistemiCruciverba, salvato.GaranzieSistemiCruciverba);
  EXPECT_EQ(c.ModoImpostazioneCruciverba, 3);
  EXPECT_EQ(c.DiagonalePrincipale, 1);
  EXPECT_EQ(c.DiagonaleSecondaria, 1);
  EXPECT_EQ(c.EliminazioneUguali, 1);
  EXPECT_EQ(c.SelezioneCasuali, salvato.SelezioneCasuali);
  EXPECT_EQ(c.CursoriFrequenza, salvato.CursoriFrequenza);
  EXPECT_EQ(s.stampa.QuoteSistema, 3);
  EXPECT_EQ(c.PosizioneQuote, 3);  // the bar shows the shares
  EXPECT_EQ(c.NomeSchema, "prova");
  EXPECT_EQ(c.CruciverbaModificato, 1);
  // Opening recounts: 6 rows of 7 (one cut by the block), 7 columns of 6 (one cut).
  EXPECT_EQ(TotaleSistemi(c, 1), 5);
  EXPECT_EQ(TotaleSistemi(c, 2), 6);
  EXPECT_EQ(c.PresenzeNumeriSchema[1], 1);
  EXPECT_EQ(c.PresenzeNumeriSchema[18], 0);
  detti.clear();
  NuovoSchema(s);
  EXPECT_EQ(detti, std::vector<std::uint32_t>{CambioSchema});
}

TEST(FileSchema, ValoriTolleratiEFileDanneggiati) {
  StatoCruciverba c;
  Esempio(c);
  c.ModoImpostazioneCruciverba = 0;
  const std::string buono = TestoSchema(c, 7);
  // Gives the good text with one line replaced and its line ending kept, so each case has a single
  // fault. The line must exist, since the search for line ends is not checked.
  auto sostituisci = [&](int riga, const std::string& nuova) {
    size_t i = 0;
    for (int n = 0; n < riga; ++n) i = buono.find("\r\n", i) + 2;
    return buono.substr(0, i) + nuova + buono.substr(buono.find("\r\n", i));
  };
  // Tolerated: mode 0 opens as 1, shares out of range as 1, marks above 2 as 0, reserve lines
  // missing.
  auto r = SchemaDaTesto(buono.substr(0, buono.find("0\r\n0\r\n")), 48);
  // The cut above lands on the reserve lines: a padded value ends in a space before its line
  // ending, so it cannot match the pattern.
  ASSERT_TRUE(r);
  EXPECT_EQ(r->schema.ModoImpostazioneCruciverba, 1);
  for (const char* quote : {" 0 ", " 5000 "}) {
    r = SchemaDaTesto(sostituisci(6, quote), 48);
    ASSERT_TRUE(r) << quote;
    EXPECT_EQ(r->quote, 1) << quote;
  }
  r = SchemaDaTesto(sostituisci(7, " 3 "), 48);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->schema.SelezioneCasuali[0][0], 0);

  // Damaged: each of these reads as nothing.
  struct Caso {
    const char* nome;
    std::string testo;
  };
  const size_t fineRiga4 = [&] {
    size_t i = 0;
    for (int n = 0; n < 4; ++n) i = buono.find("\r\n", i) + 2;
    return i;
  }();
  for (const Caso& k : std::initializer_list<Caso>{{"empty", ""},
                                                   {"cut after line 4", buono.substr(0, fineRiga4)},
                                                   {"cut in the cells", buono.substr(0, 60)},
                                                   {"size 5", sostituisci(0, " 5  7 ")},
                                                   {"size 46", sostituisci(0, " 46  7 ")},
                                                   {"kind 7", sostituisci(1, " 7  2  3  4  5 ")},
                                                   {"diagonal flag 2", sostituisci(4, " 2  1 ")},
                                                   {"not a number", sostituisci(5, " x ")},
                                                   {"cell 49",
                                                    [&] {
                                                      // Each cell case damages its own copy of c, so
                                                      // faults do not add up. 49 is one above the 48
                                                      // handed to the reader.
                                                      StatoCruciverba d = c;
                                                      d.CelleCruciverba[3][3] = 49;
                                                      return TestoSchema(d, 1);
                                                    }()},
                                                   {"cell 150",
                                                    [&] {
                                                      // 150 is 50 with the fixed mark, still above 48 once
                                                      // the 100 is taken off.
                                                      StatoCruciverba d = c;
                                                      d.CelleCruciverba[3][3] = 150;
                                                      return TestoSchema(d, 1);
                                                    }()},
                                                   {"number twice in a row",
                                                    [&] {
                                                      // Row 1 holds 8 to 14; its last cell becomes a
                                                      // second 8.
                                                      StatoCruciverba d = c;
                                                      d.CelleCruciverba[1][6] =
                                                          d.CelleCruciverba[1][0];
                                                      return TestoSchema(d, 1);
                                                    }()},
                                                   {"four fixed in a column", [&] {
                                                      // This fixes 8, 15, 22 and 29; with the 101 at the
                                                      // top of the same column, the run holds more than
                                                      // the three fixed numbers allowed.
                                                      StatoCruciverba d = c;
                                                      for (int rr = 1; rr <= 4; ++rr)
                                                        d.CelleCruciverba[rr][0] += 100;
                                                      return TestoSchema(d, 1);
                                                    }()}}) {
    EXPECT_FALSE(SchemaDaTesto(k.testo, 48)) << k.nome;
  }
}

TEST(FileSchema, FileDanneggiatoONonScrivibileNonPerdeNulla) {
  test::StatoDiProva t;
  Stato& s = t.s;
  Esempio(s.cruciverba);
  s.cruciverba.NomeSchema = "attuale";
  ASSERT_TRUE(SalvaSchema(s, "attuale"));
  const std::string suDisco = t.Leggi("andor/attuale.sck");
  t.Scrivi("andor/rotto.sck", suDisco.substr(0, 100));
  const StatoCruciverba prima = s.cruciverba;
  // A cut file, a missing one and a name that leads out of the folder: each refusal shows one
  // notice and leaves the scheme and its name alone.
  EXPECT_FALSE(ApriSchema(s, "rotto"));
  EXPECT_FALSE(ApriSchema(s, "manca"));
  EXPECT_FALSE(ApriSchema(s, "../fuori"));
  EXPECT_EQ(s.cruciverba.CelleCruciverba, prima.CelleCruciverba);
  EXPECT_EQ(s.cruciverba.NomeSchema, "attuale");
  ASSERT_EQ(t.avvisi.mostrati.size(), 3u);
  EXPECT_EQ(t.avvisi.mostrati[0].titolo, "Schema danneggiato:");

  // Every failing write keeps the file on disk and the scheme in memory.
  s.cruciverba.CelleCruciverba[0][1] = 40;
  // Cell [0][1] now holds 40 where the saved file has 2, so a write that got through would change
  // the bytes compared below.
  for (int guasto = 1; guasto <= 2; ++guasto) {
    test::StratoGuasto strato(guasto);
    s.dati.UsaStrato(strato);
    EXPECT_FALSE(SalvaSchema(s, "attuale")) << guasto;
    // The ordinary disk layer goes back in before strato ends with this round.
    s.dati.UsaStrato(StratoDisco());
    EXPECT_EQ(t.Leggi("andor/attuale.sck"), suDisco);
    EXPECT_EQ(s.cruciverba.CelleCruciverba[0][1], 40);
    EXPECT_EQ(t.avvisi.mostrati.back().titolo, "Disco pieno:");
  }
}

// The fuzz seed is a whole scheme, so the fuzzer starts from files that read.
TEST(FileSchema, SemeDelFuzzer) {
  auto testo = LeggiFileIntero(
      std::filesystem::path(ZEF_TEST_DATA) / "../fuzz/semi/fuzz_schema_cruciverba/schema.sck",
      1u << 20, StratoDisco());
  ASSERT_TRUE(testo);
  auto r = SchemaDaTesto(*testo, 48);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->schema.ColonneCruciverba, 8);
  EXPECT_EQ(r->schema.CelleCruciverba[0][0], 101);
}

TEST(FileSchema, ColoriDelProspetto) {
  test::StatoDiProva t;
  EXPECT_EQ(LeggiColoriProspetto(t.s).primo, 0);
  t.Scrivi("piramide/cedolac.txt", "1\r\n2\r\n255\r\n4\r\n");
  EXPECT_EQ(LeggiColoriProspetto(t.s).primo, 255);
  EXPECT_EQ(LeggiColoriProspetto(t.s).secondo, 0);
  t.Scrivi("piramide/cedolac.txt", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n65535\r\n");
  EXPECT_EQ(LeggiColoriProspetto(t.s).primo, 3);
  EXPECT_EQ(LeggiColoriProspetto(t.s).secondo, 65535);
}

TEST(FileSchema, NomiEsovrascrittura) {
  test::StatoDiProva t;
  Stato& s = t.s;
  t.Scrivi("andor/kvz0.sck", "x");
  t.Scrivi("andor/kvz1.sck", "x");
  // The lowest number without a file is taken: 0 and 1 exist, so 2.
  EXPECT_EQ(NuovoNomeSchema(s), "kvz2");
  NuovoSchema(s);
  EXPECT_EQ(s.cruciverba.NomeSchema, "kvz2");
  EXPECT_EQ(s.cruciverba.RigheCruciverba, 6);
  // kvz2 is not listed, because a new scheme has no file until it is saved.
  EXPECT_EQ(ElencaSchemi(s), (std::vector<std::string>{"kvz0", "kvz1"}));

  EXPECT_TRUE(ConfermaSovrascritturaSchema(s, "nuovo"));
  EXPECT_TRUE(t.avvisi.mostrati.empty());
  // Answers are used in order: 2 declines the overwrite, 1 accepts it.
  t.avvisi.risposte = {2, 1};
  EXPECT_FALSE(ConfermaSovrascritturaSchema(s, "kvz1"));
  EXPECT_TRUE(ConfermaSovrascritturaSchema(s, "kvz1"));
  EXPECT_EQ(t.avvisi.mostrati[0].righe[1], "File gia esistente     =  kvz1");
}

TEST(IndiceSistemi, FormaELettura) {
  EXPECT_EQ(RigaMarcatoreIndice(1), " 1000" + std::string(10, ' ') + "0 ");
  EXPECT_EQ(RigaVoceIndice(3, 57), " 3 " + std::string(11, ' ') + " 57 ");
  const std::string tratto = TestoTrattoIndice(DescrizioneSistemaLinea(0), 7, 0);
  // 17 letters and 28 spaces, then 25 characters for the numbers, make a stretch of 70; an entry
  // with two stretches is 140 long.
  EXPECT_EQ(tratto, "Sistema Integrale" + std::string(28, ' ') + "Numeri 7  +  0 Fisse     ");
  EXPECT_EQ(tratto.size(), 70u);

  std::string t;
  for (int p = 1; p <= 2; ++p) t += RigaMarcatoreIndice(p) + "\r\n";
  t += RigaVoceIndice(2, 29) + "\r\n" + tratto + "\r\n";
  t += RigaVoceIndice(5, 30) + "\r\n" + TestoTrattoIndice(DescrizioneSistemaLinea(1), 6, 1) +
       tratto + "\r\n";
  for (int p = 3; p <= 5; ++p) t += RigaMarcatoreIndice(p) + "\r\n";
  auto r = IndiceDaTesto(t);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->passi, (std::vector<int>{1, 2, 3, 4, 5}));
  ASSERT_EQ(r->voci.size(), 2u);
  // An entry belongs to the last marker before it, here step 2.
  EXPECT_EQ(r->voci[0].passo, 2);
  EXPECT_EQ(r->voci[0].numero, 2);
  // An entry line carries the position after its own last one: 29 gives 1 to 28, then 30 gives 29
  // to 29.
  EXPECT_EQ(r->voci[0].prima, 1);
  EXPECT_EQ(r->voci[0].ultima, 28);
  EXPECT_EQ(r->voci[0].testo, tratto);
  EXPECT_EQ(r->voci[1].prima, 29);
  EXPECT_EQ(r->voci[1].ultima, 29);
  EXPECT_EQ(r->voci[1].testo.size(), 140u);
  // Cut after a complete line: read as far as it goes.
  EXPECT_TRUE(IndiceDaTesto(t.substr(0, t.find(" 5 "))));

  // In order: steps that start at 2, an entry before any marker, an entry numbered 27, a second
  // entry whose range would be empty (5 to 4), a marker that is not a whole thousand, and text in
  // place of a number.
  for (const std::string& rotto :
       {RigaMarcatoreIndice(2) + "\r\n", RigaVoceIndice(1, 5) + "\r\nx\r\n",
        RigaMarcatoreIndice(1) + "\r\n" + RigaVoceIndice(27, 5) + "\r\nx\r\n",
        RigaMarcatoreIndice(1) + "\r\n" + RigaVoceIndice(1, 5) + "\r\nx\r\n" +
            RigaVoceIndice(2, 5) + "\r\nx\r\n",
        std::string(" 1500  0 \r\n"), std::string(" abc \r\n")})
    EXPECT_FALSE(IndiceDaTesto(rotto)) << rotto;
}

}  // namespace
}  // namespace zef
