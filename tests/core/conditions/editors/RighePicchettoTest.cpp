// The rows of the box of condition 143: row text, first free row, deletion, checks, the build of
// the box and the saved box files.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/StratoGuasto.h"
#include "core/TestStato.h"
#include "core/conditions/editors/picchetto/RighePicchetto.h"

namespace zef {
namespace {

// Builds one row of the box. Numbers index their own slot, so slot 0 stays unused and a number
// must fit the array, since nothing checks it. A picchetto of 0, the default, means the plain sum.
RigaElencoPicchetto Riga(std::initializer_list<int> numeri, int picchetto = 0) {
  RigaElencoPicchetto r;
  for (int n : numeri) r.numeri[static_cast<size_t>(n)] = 1;
  r.picchetto = picchetto;
  return r;
}

// Replaces the whole range m of row r: slot 0 is unused, 1 and 2 hold Min and Max, 3 and 4 the
// recovery pair. Values are in hundredths, so 1000 stands for 10. Leaving out c and d also clears
// a recovery pair set before.
void Intervallo(ImpostazioneCondizioni& imp, int r, int m, int32_t a, int32_t b, int32_t c = 0,
                int32_t d = 0) {
  imp.IntervalliPicchettoSomma[static_cast<size_t>(r)][static_cast<size_t>(m)] = {0, a, b, c, d};
}

TEST(RighePicchetto, TestoAltezzaEScelta) {
  // A one-digit number takes six characters (a blank, the digit, four blanks) and a two-digit one
  // takes four, so 3, 12 and 40 give 6 + 4 + 4 = 14.
  EXPECT_EQ(TestoNumeriColonna(Riga({3, 12, 40}).numeri, 48), " 3    12  40  ");
  const std::string t = TestoNumeriColonna(Riga({5, 12, 48}).numeri, 48);
  EXPECT_EQ(t.size(), 14u);
  EXPECT_EQ(t.substr(1, 1), "5");
  EXPECT_EQ(t.substr(6, 2), "12");
  EXPECT_EQ(t.substr(10, 2), "48");
  EXPECT_EQ(TestoNumeriColonna(Riga({}).numeri, 48), "");
  EXPECT_EQ(TestoNumeriColonna(Riga({7}).numeri, 48), " 7    ");
  // The height depends on how many numbers the row holds, and 16 against 17 pins the step to the
  // taller row.
  EXPECT_EQ(AltezzaRigaPicchetto(16), 230);
  EXPECT_EQ(AltezzaRigaPicchetto(17), 420);
  EXPECT_EQ(AltezzaRigaPicchetto(48), 630);
  EXPECT_EQ(TestoSceltaPicchetto(0), "Somma");
  EXPECT_EQ(TestoSceltaPicchetto(3), " 3");
  EXPECT_EQ(TestoSceltaPicchetto(-1), "");
}

TEST(RighePicchetto, SommaAmmessa) {
  ImpostazioneCondizioni imp;
  // Each number is worth 100 in picchetto 2, so the sums expected for that row simply count marked
  // numbers.
  for (int n = 1; n <= 48; ++n) imp.ValoriPicchetti[2][static_cast<size_t>(n)] = 100;
  RigaElencoPicchetto primi44;
  for (int n = 1; n <= 44; ++n) primi44.numeri[static_cast<size_t>(n)] = 1;
  struct Caso {
    int picchetto;
    RigaNumeri segnati;
    int64_t min, max;
  };
  // Six numbers make a draw. With 1..8 on the plain sum the least is 1+..+6 = 21 and the most
  // 3+..+8 = 33, in hundredths 2100 and 3300; four numbers leave one sum, 73. On picchetto 2 with
  // 1..44 marked, at most four of the six can be the unmarked 45..48, so at least two count: 200
  // to 600. With two marked, none need be drawn, hence 0 to 200.
  for (const Caso& c :
       std::initializer_list<Caso>{{0, Riga({3, 9, 20, 41}).numeri, 7300, 7300},
                                   {0, Riga({1, 2, 3, 4, 5, 6, 7, 8}).numeri, 2100, 3300},
                                   {0, Riga({}).numeri, 0, 0},
                                   {2, primi44.numeri, 200, 600},
                                   {2, Riga({1, 2}).numeri, 0, 200}}) {
    SCOPED_TRACE(testing::Message() << "row " << c.picchetto);
    const SommaAmmessa s = CalcolaSommaAmmessa(imp, c.picchetto, c.segnati, 48);
    EXPECT_EQ(s.min, c.min);
    EXPECT_EQ(s.max, c.max);
  }
}

// RigaDaScrivere returns the row a write really lands on and raises the last row in use through
// its reference argument, so writing far down the list never leaves a gap.
TEST(RighePicchetto, PrimaRigaLibera) {
  ElencoPicchetto e{};
  for (int r = 1; r <= 3; ++r) e[static_cast<size_t>(r)] = Riga({r});
  int ultima = 3;
  // A write to row 9 goes to row 4.
  EXPECT_EQ(RigaDaScrivere(e, 9, ultima), 4);
  EXPECT_EQ(ultima, 4);
  // Row 4 still empty (its text not written yet): the next write stays on it.
  EXPECT_EQ(RigaDaScrivere(e, 7, ultima), 4);
  // Within the rows in use nothing moves.
  EXPECT_EQ(RigaDaScrivere(e, 2, ultima), 2);
  // In an empty box any row asked for becomes row 1.
  int vuota = 0;
  EXPECT_EQ(RigaDaScrivere(ElencoPicchetto{}, 5, vuota), 1);
  EXPECT_EQ(vuota, 1);
}

// A row lives in several parallel arrays: numbers, ranges, levels and picchetto. Each row gets
// values derived from its own index, so a row that moved without one of its parts would show.
TEST(RighePicchetto, EliminaSpostaRigheEDati) {
  ElencoPicchetto e{};
  ImpostazioneCondizioni imp;
  for (int r = 1; r <= 6; ++r) {
    e[static_cast<size_t>(r)] = Riga({r}, r);
    Intervallo(imp, r, 1, 100 * r, 200 * r);
    imp.LivelliPicchettoSomma[static_cast<size_t>(r)][2] = static_cast<uint8_t>(r);
    imp.PicchettoDellaRiga[static_cast<size_t>(r)] = static_cast<uint8_t>(r);
  }
  // Bounds given in reverse are put in order: 4 and 2 delete rows 2..4, three in all, and rows 5
  // and 6 become 2 and 3. The columns of an AND/OR box behave differently, as there an end below
  // the start deletes the start alone.
  EXPECT_EQ(EliminaRighePicchetto(e, imp, 4, 2, false), 3);
  EXPECT_EQ(e[2], Riga({5}, 5));
  EXPECT_EQ(e[3], Riga({6}, 6));
  EXPECT_FALSE(e[4].HaNumeri());
  EXPECT_EQ(imp.IntervalliPicchettoSomma[2][1][1], 500);
  EXPECT_EQ(imp.LivelliPicchettoSomma[3][2], 6);
  EXPECT_EQ(imp.PicchettoDellaRiga[3], 6);
  // The rows vacated at the end must be zeroed, or the old ranges would come back with the next
  // row written there.
  EXPECT_EQ(imp.IntervalliPicchettoSomma[4][1][1], 0);
  // An empty row below the rows in use counts nothing, unless it is the silent delete.
  EXPECT_EQ(EliminaRighePicchetto(e, imp, 10, 10, false), 0);
  EXPECT_EQ(EliminaRighePicchetto(e, imp, 10, 10, true), 1);
  // Deleting row 50 clears it.
  Intervallo(imp, 50, 3, 1, 2);
  EliminaRighePicchetto(e, imp, 50, 50, false);
  EXPECT_EQ(imp.IntervalliPicchettoSomma[50][3][2], 0);
}

TEST(RighePicchetto, CostruisciEControllaIntervalli) {
  ElencoPicchetto e{};
  ImpostazioneCondizioni imp;
  for (int r = 1; r <= 50; ++r) {
    // The remainders keep the values in range: numbers stay within 1..48 (row 48 gets 1) and
    // picchetti within 0..10 (row 11 gets 0).
    e[static_cast<size_t>(r)] = Riga({r % 48 + 1}, r % 11);
    Intervallo(imp, r, 1, 0, 100);
  }
  CostruisciRighe(e, imp);
  EXPECT_EQ(imp.RighePicchettoSomma, 50);
  EXPECT_EQ(imp.PicchettoDellaRiga[10], 10);
  EXPECT_EQ(imp.PicchettoDellaRiga[11], 0);
  EXPECT_EQ(imp.MarchePicchettoSomma[3][4], 1);
  // A row without any range value ends the box before it.
  Intervallo(imp, 7, 1, 0, 0);
  CostruisciRighe(e, imp);
  EXPECT_EQ(imp.RighePicchettoSomma, 6);
  EXPECT_EQ(imp.MarchePicchettoSomma[7][8], 0);
  // The first row without numbers loses its ranges.
  e[3] = {};
  Intervallo(imp, 7, 1, 0, 100);
  CostruisciRighe(e, imp);
  // Row 3 has no numbers, so the box ends at row 2 even though the later rows are complete.
  EXPECT_EQ(imp.RighePicchettoSomma, 2);
  EXPECT_EQ(imp.IntervalliPicchettoSomma[3][1][2], 0);
  EXPECT_FALSE(ControllaIntervalli(imp));
  Intervallo(imp, 2, 2, 2000, 1000);
  EXPECT_EQ(ControllaIntervalli(imp), 2);
  // A Max of 0 passes here.
  Intervallo(imp, 2, 2, 2000, 0);
  // ConvalidaRighe is stricter: there the same Min of 2000 with a Max of 0 is MinSopraMax.
  EXPECT_FALSE(ControllaIntervalli(imp));
}

TEST(RighePicchetto, ConvalidaInOrdine) {
  using T = ProblemaRighe::Tipo;
  // Fills rows that pass each check, so that a block below fails only for what it changes
  // afterwards.
  auto base = [](ElencoPicchetto& e, ImpostazioneCondizioni& imp, int righe) {
    for (int r = 1; r <= righe; ++r) {
      e[static_cast<size_t>(r)] = Riga({r}, 0);
      Intervallo(imp, r, 1, 100, 200);
    }
  };
  {
    // A gap: row 3 empty, row 5 with numbers.
    ElencoPicchetto e{};
    ImpostazioneCondizioni imp;
    base(e, imp, 5);
    e[3] = {};
    e[4] = {};
    const ProblemaRighe p = ConvalidaRighe(e, imp, {});
    EXPECT_EQ(p.tipo, T::RigaVuota);
    EXPECT_EQ(p.riga, 3);
    // The next filled row is reported, not just the next one: row 4 is empty as well and is
    // skipped.
    EXPECT_EQ(p.seguente, 5);
    // A refused box is not built, so the row count keeps its old value.
    EXPECT_EQ(imp.RighePicchettoSomma, 0);
  }
  {
    // Min above Max names the range; a Min with Max 0 is such an error too.
    ElencoPicchetto e{};
    ImpostazioneCondizioni imp;
    base(e, imp, 4);
    Intervallo(imp, 4, 2, 2000, 1000);
    ProblemaRighe p = ConvalidaRighe(e, imp, {});
    EXPECT_EQ(p.tipo, T::MinSopraMax);
    EXPECT_EQ(p.riga, 4);
    EXPECT_EQ(p.intervallo, 2);
    // Range 2 of row 4 is put right first, so that the error expected next can only come from row
    // 1.
    Intervallo(imp, 4, 2, 0, 0);
    Intervallo(imp, 1, 1, 2000, 0);
    EXPECT_EQ(ConvalidaRighe(e, imp, {}).tipo, T::MinSopraMax);
  }
  {
    // No Max at all.
    ElencoPicchetto e{};
    ImpostazioneCondizioni imp;
    base(e, imp, 2);
    Intervallo(imp, 2, 1, 100, 0);
    Intervallo(imp, 2, 1, 0, 0);
    const ProblemaRighe p = ConvalidaRighe(e, imp, {});
    // CostruisciRighe would quietly end the box before such a row; the check names it instead.
    EXPECT_EQ(p.tipo, T::PuntiMancanti);
    EXPECT_EQ(p.riga, 2);
  }
  {
    // A recovery range without a level: "Sì" stops, "No" keeps level 0 and builds.
    for (bool si : {true, false}) {
      SCOPED_TRACE(testing::Message() << "si=" << si);
      ElencoPicchetto e{};
      ImpostazioneCondizioni imp;
      base(e, imp, 2);
      // Level 3 of row 2 is still 0 while its recovery pair is 5..9, which is what triggers the
      // question, once.
      Intervallo(imp, 2, 3, 0, 0, 500, 900);
      imp.LivelliPicchettoSomma[1][4] = 7;  // a level without a recovery pair is dropped
      int chiesto = 0;
      const ProblemaRighe p = ConvalidaRighe(e, imp, [&](int r, int m) {
        ++chiesto;
        EXPECT_EQ(r, 2);
        EXPECT_EQ(m, 3);
        return si;
      });
      EXPECT_EQ(chiesto, 1);
      EXPECT_EQ(p.tipo, si ? T::LivelloDaInserire : T::Nessuno);
      EXPECT_EQ(imp.RighePicchettoSomma, si ? 0 : 2);
      // The stray level of row 1 is dropped whatever the answer, even when the box is not built.
      EXPECT_EQ(imp.LivelliPicchettoSomma[1][4], 0);
    }
  }
}

TEST(RighePicchetto, FileDelQuadro) {
  test::StatoDiProva p;
  ImpostazioneCondizioni imp;
  // The worked example: one row, plain sum of 3 and 7, range 1 10..20, active.
  imp.RighePicchettoSomma = 1;
  imp.CondizioneAttiva[143] = 1;
  imp.MarchePicchettoSomma[1][3] = imp.MarchePicchettoSomma[1][7] = 1;
  Intervallo(imp, 1, 1, 1000, 2000);
  ASSERT_TRUE(ScriviQuadroPicchetto(p.s, "picchetto/uno.txt", QuadroDaImpostazione(imp)));
  const std::string t = p.Leggi("picchetto/uno.txt");
  // One line for the header, then 74 for a row: five ranges of four limits and a level (25), 48
  // marks and the picchetto. Fifty rows give 50 * 74 + 1 = 3701.
  EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 75);
  // Searching backwards from position 0 can match only at the start, so this tests the beginning
  // of the text.
  EXPECT_EQ(t.rfind(" 1  1 \r\n 1000 \r\n 2000 \r\n 0 \r\n", 0), 0u);

  // Full box: 3701 lines, read back whole.
  ImpostazioneCondizioni pieno;
  pieno.RighePicchettoSomma = 50;
  for (int r = 1; r <= 50; ++r) {
    Intervallo(pieno, r, 5, -3, 1250 * r, 7, 8);
    // Levels run from 0 to 40 here, and a negative Min must survive the trip too.
    pieno.LivelliPicchettoSomma[static_cast<size_t>(r)][5] = static_cast<uint8_t>(r % 41);
    pieno.MarchePicchettoSomma[static_cast<size_t>(r)][static_cast<size_t>(r % 48 + 1)] = 1;
    pieno.PicchettoDellaRiga[static_cast<size_t>(r)] = static_cast<uint8_t>(r % 11);
  }
  ASSERT_TRUE(ScriviQuadroPicchetto(p.s, kFileRiservaPicchetto, QuadroDaImpostazione(pieno)));
  const std::string tp = p.Leggi(kFileRiservaPicchetto);
  EXPECT_EQ(std::count(tp.begin(), tp.end(), '\n'), 3701);
  auto q = LeggiQuadroPicchetto(p.s, kFileRiservaPicchetto);
  ASSERT_TRUE(q);
  ImpostazioneCondizioni letto;
  ASSERT_TRUE(AccodaQuadroPicchetto(letto, *q));
  // Appending to an empty setting must rebuild the first one in full, so the comparison covers the
  // whole setting.
  EXPECT_EQ(letto, pieno);

  // Values split by any blanks, commas and line ends read the same.
  {
    std::vector<int> valori = {1, 1, 1250, 2000};
    // Two header values, 25 for the ranges and 48 marks; the picchetto pushed next is the last
    // value of the row.
    valori.resize(2 + 25 + 48, 0);
    valori.push_back(4);
    const char* separatori[] = {" ", ",", "\r\n", "   ", "\n"};
    std::string testo;
    for (size_t i = 0; i < valori.size(); ++i)
      testo += std::to_string(valori[i]) + separatori[i % 5];
    p.Scrivi("picchetto/sparso.txt", testo);
    auto s = LeggiQuadroPicchetto(p.s, "picchetto/sparso.txt");
    ASSERT_TRUE(s);
    // Rows of the box read from a file count from 0, while those of the setting count from 1.
    EXPECT_EQ(s->intervalli[0][1][1], 1250);
    EXPECT_EQ(s->intervalli[0][1][2], 2000);
    EXPECT_EQ(s->picchetto[0], 4);
  }

  // Empty box: a single line, read back empty.
  ASSERT_TRUE(ScriviQuadroPicchetto(p.s, "picchetto/vuoto.txt", QuadroDaImpostazione({})));
  EXPECT_EQ(p.Leggi("picchetto/vuoto.txt"), " 0  0 \r\n");
  EXPECT_EQ(LeggiQuadroPicchetto(p.s, "picchetto/vuoto.txt")->righe, 0);
}

TEST(RighePicchetto, FileGuastiRifiutati) {
  test::StatoDiProva p;
  ImpostazioneCondizioni imp;
  imp.RighePicchettoSomma = 1;
  imp.MarchePicchettoSomma[1][3] = 1;
  ASSERT_TRUE(ScriviQuadroPicchetto(p.s, "picchetto/buono.txt", QuadroDaImpostazione(imp)));
  const std::string buono = p.Leggi("picchetto/buono.txt");
  struct Caso {
    const char* perche;
    std::string testo;
  };
  // The first 8 characters are the header with its line end, and the last 5 are the picchetto's
  // line, so the cuts replace exactly those.
  for (const Caso& c : std::initializer_list<Caso>{
           {"51 rows", " 51  0 \r\n" + buono.substr(8)},
           {"cut short", buono.substr(0, buono.size() / 2)},
           {"level 41", " 1  0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 41 \r\n" + buono.substr(39)},
           {"not a number", " 1  x \r\n"},
           {"picchetto 11", buono.substr(0, buono.size() - 5) + " 11 \r\n"}}) {
    p.Scrivi("picchetto/guasto.txt", c.testo);
    EXPECT_FALSE(LeggiQuadroPicchetto(p.s, "picchetto/guasto.txt")) << c.perche;
  }
  EXPECT_FALSE(LeggiQuadroPicchetto(p.s, "picchetto/manca.txt"));
  // A failed write keeps the old file.
  test::StratoGuasto guasto(1);
  // The failing layer goes in only now, since the files above had to be written normally.
  p.s.dati.UsaStrato(guasto);
  EXPECT_FALSE(ScriviQuadroPicchetto(p.s, "picchetto/buono.txt", QuadroDaImpostazione({})));
  EXPECT_EQ(p.Leggi("picchetto/buono.txt"), buono);
}

TEST(RighePicchetto, ImportAccodaFinoA50) {
  ImpostazioneCondizioni imp;
  imp.RighePicchettoSomma = 3;
  ImpostazioneCondizioni due;
  due.RighePicchettoSomma = 2;
  due.CondizioneAttiva[143] = 1;
  Intervallo(due, 2, 4, 10, 20, 30, 40);
  due.LivelliPicchettoSomma[2][4] = 9;
  due.PicchettoDellaRiga[1] = 6;
  const QuadroPicchetto q = QuadroDaImpostazione(due);
  ASSERT_TRUE(AccodaQuadroPicchetto(imp, q));
  EXPECT_EQ(imp.RighePicchettoSomma, 5);
  EXPECT_EQ(imp.CondizioneAttiva[143], 1);
  // Imported rows follow the three in use: row 1 becomes row 4 and row 2 becomes row 5, with
  // ranges, levels and picchetto.
  EXPECT_EQ(imp.PicchettoDellaRiga[4], 6);
  EXPECT_EQ(imp.IntervalliPicchettoSomma[5][4][4], 40);
  EXPECT_EQ(imp.LivelliPicchettoSomma[5][4], 9);
  // 49 + 2 would pass 50, so the import is refused whole: no row is added and the setting stays
  // equal to its copy.
  imp.RighePicchettoSomma = 49;
  const ImpostazioneCondizioni prima = imp;
  EXPECT_FALSE(AccodaQuadroPicchetto(imp, q));
  EXPECT_EQ(imp, prima);
}

TEST(RighePicchetto, NomiRiservati) {
  EXPECT_TRUE(NomeQuadroPicchettoRiservato("picchetto"));
  EXPECT_TRUE(NomeQuadroPicchettoRiservato("SalvPicchetto"));
  // A name that leads out of the folder is turned away like the fixed names, while a blank inside
  // a name is accepted.
  EXPECT_TRUE(NomeQuadroPicchettoRiservato("../x"));
  EXPECT_FALSE(NomeQuadroPicchettoRiservato("mio quadro"));
}

}  // namespace
}  // namespace zef
