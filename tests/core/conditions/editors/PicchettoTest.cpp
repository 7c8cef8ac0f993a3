// The picchetto tables: value texts, their file, the compaction and the generation from the
// archive in play.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/ArchivioDiProva.h"
#include "core/TestStato.h"
#include "core/archive/Archivio.h"
#include "core/base/Notifiche.h"
#include "core/conditions/editors/picchetto/TabellePicchetto.h"

namespace zef {
namespace {

// The first call only tidies the text: leading zeros go, a dot becomes a comma, and decimals past
// the second are cut, not rounded (12,345 gives 12,34). The second also turns 0,00 into 0 and
// replaces too large a value with 9999: 10001 is replaced, while 10000 and even 10000,5 pass.
TEST(Picchetto, TestoDeiValori) {
  struct Caso {
    const char* dentro;
    const char* normale;
    const char* accettato;
  };
  for (const Caso& c : std::initializer_list<Caso>{{"007", "7", "7"},
                                                   {"0,5", "0,5", "0,5"},
                                                   {"12.345", "12,34", "12,34"},
                                                   {"12,345", "12,34", "12,34"},
                                                   {"", "0", "0"},
                                                   {",5", "0,5", "0,5"},
                                                   {"3,", "3,", "3,"},
                                                   {"0,00", "0,00", "0"},
                                                   {"10000", "10000", "10000"},
                                                   {"10001", "10001", "9999"},
                                                   {"10000,5", "10000,5", "10000,5"},
                                                   {"123456789", "123456789", "9999"}}) {
    EXPECT_EQ(NormalizzaValore(c.dentro), c.normale) << c.dentro;
    EXPECT_EQ(AccettaValore(c.dentro), c.accettato) << c.dentro;
  }
  struct Centesimi {
    int32_t v;
    const char* testo;
  };
  // Values are whole hundredths: 1250 is 12,5, with the final zero left off, and 5 needs the
  // padding zero of 0,05. Each text must also read back to the same value, sign included.
  for (const Centesimi& c : std::initializer_list<Centesimi>{
           {1250, "12,5"}, {5, "0,05"}, {0, "0"}, {1234, "12,34"}, {300, "3"}, {-1250, "-12,5"}}) {
    SCOPED_TRACE(testing::Message() << "row " << c.v);
    EXPECT_EQ(TestoCentesimi(c.v), c.testo);
    EXPECT_EQ(CentesimiDaTesto(c.testo), c.v) << c.testo;
  }
  EXPECT_EQ(CentesimiDaTesto("3,"), 300);
  // Exponent notation is not taken for a number and gives 0.
  EXPECT_EQ(CentesimiDaTesto("1e5"), 0);
}

// Ten tables of 50 values, ten to a line, give the 50 lines. The -7 and 999999 show that the file
// holds raw hundredths, with the sign kept and no cap applied.
TEST(Picchetto, FileAndataERitorno) {
  test::StatoDiProva p;
  TabellaPicchetti v{};
  v[1][1] = 1250;
  v[1][2] = 0;
  v[1][3] = 300;
  v[10][50] = -7;
  v[4][48] = 999999;
  ASSERT_TRUE(ScriviFilePicchetto(p.s, v));
  const std::string testo = p.Leggi(kFilePicchetto);
  EXPECT_EQ(testo.rfind(" 1250  0  300 ", 0), 0u);
  EXPECT_EQ(std::count(testo.begin(), testo.end(), '\n'), 50);
  TabellaPicchetti letti{};
  EXPECT_TRUE(LeggiFilePicchetto(p.s, letti));
  EXPECT_EQ(letti, v);
}

TEST(Picchetto, FileCortoOGuasto) {
  test::StatoDiProva p;
  // 20 lines: picchetti 1..4; the others keep what they held.
  std::string righe;
  // Five lines make one table of 50, so 20 lines reach v[4][50], the last 10 of the last line. A
  // short file is still a successful read.
  for (int i = 0; i < 20; ++i) righe += " 1  2  3  4  5  6  7  8  9  10 \r\n";
  p.Scrivi(kFilePicchetto, righe);
  TabellaPicchetti v{};
  v[5][1] = 77;
  EXPECT_TRUE(LeggiFilePicchetto(p.s, v));
  EXPECT_EQ(v[4][50], 10);
  EXPECT_EQ(v[5][1], 77);
  // A group with a bad value is not taken; the groups before it are.
  p.Scrivi(kFilePicchetto, " 1  2  3  4  5  6  7  8  9  10 \r\n 1 x 3\r\n");
  TabellaPicchetti w{};
  EXPECT_FALSE(LeggiFilePicchetto(p.s, w));
  EXPECT_EQ(w[1][10], 10);
  // This is the first value of the second line: it stays 0 though a valid 1 stands before the x,
  // since a line is taken whole or not at all.
  EXPECT_EQ(w[1][11], 0);
  // No file: nothing changes.
  std::filesystem::remove(p.s.dati.Percorso(kFilePicchetto));
  TabellaPicchetti z{};
  z[2][2] = 5;
  EXPECT_FALSE(LeggiFilePicchetto(p.s, z));
  EXPECT_EQ(z[2][2], 5);
}

TEST(Picchetto, CompattaSpostaIVuotiInFondo) {
  struct Caso {
    std::vector<int> pieni;
    std::vector<int> dopo;  // where each filled one ends, in order
  };
  for (const Caso& c : std::initializer_list<Caso>{
           {{3}, {1}}, {{10}, {4}}, {{2, 5}, {1, 2}}, {{1, 2, 3}, {1, 2, 3}}}) {
    SCOPED_TRACE(testing::Message() << "row " << testing::PrintToString(c.pieni));
    TabellaPicchetti v{};
    // The value 100 * p marks the table it came from, so moves can be followed: 300 found in table
    // 1 came from table 3.
    for (int p : c.pieni) v[static_cast<size_t>(p)][7] = 100 * p;
    // Goes into a table the case leaves unfilled: 9 when table 1 is in use, otherwise 1.
    v[static_cast<size_t>(c.pieni[0] == 1 ? 9 : 1)][3] = -5;  // negative only: empty
    CompattaPicchetti(v, 48);
    for (size_t i = 0; i < c.pieni.size(); ++i)
      EXPECT_EQ(v[static_cast<size_t>(c.dopo[i])][7], 100 * c.pieni[i]);
    int pieni = 0;
    // Counting the filled tables shows that a move leaves no copy behind.
    for (int p = 1; p <= 10; ++p) pieni += v[static_cast<size_t>(p)][7] > 0 ? 1 : 0;
    EXPECT_EQ(pieni, static_cast<int>(c.pieni.size()));
  }
}

// The window's close after an edit: compacted, told, written; a file that could not be read is
// not written over.
TEST(Picchetto, SalvaCompattaEDice) {
  for (const bool leggibile : {true, false}) {
    SCOPED_TRACE(leggibile);
    test::StatoDiProva p;
    auto& v = p.s.condizioni.ValoriPicchetti;
    v[3][7] = 250;
    // Marks the file as unread before the save, which must then refuse to write.
    if (!leggibile) FileNonLetto(p.s, kFilePicchetto, 5);
    std::uint32_t detti = 0;
    // Subscribed before the save and joined with OR, so the flag is seen however many notices
    // arrive.
    const Ascolto a(p.s.notifiche, [&](std::uint32_t cambi) { detti |= cambi; });
    EXPECT_EQ(SalvaPicchetti(p.s), leggibile);
    // Compaction happens in memory whether or not the file may be written.
    EXPECT_EQ(v[1][7], 250);
    EXPECT_EQ(v[3][7], 0);
    EXPECT_NE(detti & CambioCondizioni, 0u);
    // Emptied so that the next read shows what is on disk: 250 after a real write, 0 when the save
    // was refused.
    v = {};
    EXPECT_EQ(LeggiFilePicchetto(p.s, v), leggibile);
    EXPECT_EQ(v[1][7], leggibile ? 250 : 0);
  }
}

// C draws; number 5 in the given draws (1-based), the other numbers fixed filler that never
// includes 5.
void ScriviArchivio(test::StatoDiProva& p, int C, const std::vector<int>& con5) {
  std::vector<std::string> righe;
  for (int k = 1; k <= C; ++k) {
    Estrazione e;
    const bool c5 = std::find(con5.begin(), con5.end(), k) != con5.end();
    e.numeri = {1, 2, 3, 4, static_cast<uint8_t>(c5 ? 5 : 6), 40};
    e.bonus = 7;
    e.data = "01-01-2020";
    righe.push_back(RigaArchivio(e));
  }
  ASSERT_TRUE(ScriviRigheFile(p.s, kFileArchivioInGioco, righe));
  // Generation works on this many draws, so it has to agree with the lines just written. A failed
  // ASSERT_TRUE above ends only this helper, not the calling test, and leaves the count unset.
  p.s.ConcorsiInGioco = C;
}

TEST(Picchetto, GenerazioneDallArchivio) {
  using M = MetodoGenerazione;
  {
    test::StatoDiProva p;
    ScriviArchivio(p, 100, {10, 30, 60, 90});
    // Number 5 came out 4 times in 100 draws: frequency 100 / 4 = 25, delay 100 - 90 = 10, cycle 4
    // * 10 / 100 = 0,4.
    EXPECT_EQ(GeneraPicchetto(p.s, M::Usciti).value()[5], "4");
    EXPECT_EQ(GeneraPicchetto(p.s, M::Frequenza).value()[5], "25");
    EXPECT_EQ(GeneraPicchetto(p.s, M::Ritardo).value()[5], "10");
    EXPECT_EQ(GeneraPicchetto(p.s, M::Ciclo).value()[5], "0,4");
    EXPECT_EQ(GeneraPicchetto(p.s, M::Usciti).value()[1], "100");
    // Never drawn: delay C, longest gap 0.
    EXPECT_EQ(GeneraPicchetto(p.s, M::Ritardo).value()[33], "100");
    EXPECT_EQ(GeneraPicchetto(p.s, M::RitardoMassimo).value()[33], "0");
  }
  {
    test::StatoDiProva p;
    ScriviArchivio(p, 20, {3, 10});
    // There are 6 draws strictly between 3 and 10, more than the 2 before draw 3. The 10 draws
    // since the last one belong to Ritardo and do not count here.
    EXPECT_EQ(GeneraPicchetto(p.s, M::RitardoMassimo).value()[5], "6");
    EXPECT_EQ(GeneraPicchetto(p.s, M::Ritardo).value()[5], "10");
  }
  {
    test::StatoDiProva p;
    ScriviArchivio(p, 2000, {1, 2, 3});
    // 2000 / 3 is cut to two decimals, not rounded to 666,67.
    EXPECT_EQ(GeneraPicchetto(p.s, M::Frequenza).value()[5], "666,66");
    ScriviArchivio(p, 3, {1, 2});
    EXPECT_EQ(GeneraPicchetto(p.s, M::Frequenza).value()[5], "1,5");
  }
  {
    // No draws in play: "0" everywhere; a damaged line counts as a draw without numbers.
    test::StatoDiProva p;
    ScriviArchivio(p, 0, {});
    for (int n = 1; n <= 48; ++n)
      EXPECT_EQ(GeneraPicchetto(p.s, M::Frequenza).value()[static_cast<size_t>(n)], "0");
    p.Scrivi(kFileArchivioInGioco, "99-xx-03-04-05-06-07-01-01-2020\r\n");
    p.s.ConcorsiInGioco = 1;
    // The fields that can be read still count: 3 is drawn once. Number 1 occurs only in the date,
    // so its delay is the one draw.
    EXPECT_EQ(GeneraPicchetto(p.s, M::Usciti).value()[3], "1");
    EXPECT_EQ(GeneraPicchetto(p.s, M::Ritardo).value()[1], "1");
  }
}

// Every line in play counts, a line that is no draw field by field: the first C lines, and all
// of them with more draws in play than lines.
TEST(Picchetto, GenerazioneConRigheGuaste) {
  using M = MetodoGenerazione;
  struct Caso {
    int C;
    // Each string holds 48 values in number order. Number 1 with C = 9 came out 3 times: frequency
    // 9 / 3 = 3, delay 2, longest gap 4, cycle 3 * 2 / 9 = 0,66. With C = 12 the count and the gap
    // stay, but the rest follows C: 12 / 3 = 4, delay 5, cycle 3 * 5 / 12 = 1,25.
    std::array<std::string, 5> attesi;  // Usciti, Frequenza, Ritardo, Rit.Max, Ciclo of 1..48
  };
  for (const Caso& k : std::initializer_list<Caso>{
           {9,
            {"3 4 2 3 4 3 1 1 1 1 2 2 2 1 1 1 1 1 1 1 1 1 0 1 0 0 0 0 0 0 0 0 0 0 1 0 0 0 0 0 0 0 "
             "0 0 0 1 0 1 ",
             "3 2,25 4,5 3 2,25 3 9 9 9 9 4,5 4,5 4,5 9 9 9 9 9 9 9 9 9 0 9 0 0 0 0 0 0 0 0 0 0 9 "
             "0 0 0 0 0 0 0 0 0 0 9 0 9 ",
             "2 0 2 2 1 1 3 3 3 3 3 3 0 6 6 6 1 1 1 1 4 4 9 0 9 9 9 9 9 9 9 9 9 9 0 9 9 9 9 9 9 9 "
             "9 9 9 0 9 0 ",
             "4 4 5 4 4 5 5 5 5 5 2 2 5 2 2 2 7 7 7 7 4 4 0 8 0 0 0 0 0 0 0 0 0 0 8 0 0 0 0 0 0 0 "
             "0 0 0 8 0 8 ",
             "0,66 0 0,44 0,66 0,44 0,33 0,33 0,33 0,33 0,33 0,66 0,66 0 0,66 0,66 0,66 0,11 0,11 "
             "0,11 0,11 0,44 0,44 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "}},
           {7,
            {"3 3 2 3 3 2 1 1 1 1 2 2 1 1 1 1 0 0 0 0 1 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "
             "0 0 0 0 0 0 ",
             "2,33 2,33 3,5 2,33 2,33 3,5 7 7 7 7 3,5 3,5 7 7 7 7 0 0 0 0 7 7 0 0 0 0 0 0 0 0 0 0 "
             "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 ",
             "0 0 0 0 0 5 1 1 1 1 1 1 4 4 4 4 7 7 7 7 2 2 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 "
             "7 7 7 7 7 7 ",
             "4 4 5 4 4 0 5 5 5 5 2 2 2 2 2 2 0 0 0 0 4 4 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "
             "0 0 0 0 0 0 ",
             "0 0 0 0 0 1,42 0,14 0,14 0,14 0,14 0,28 0,28 0,57 0,57 0,57 0,57 0 0 0 0 0,28 0,28 0 "
             "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "}},
           {12,
            {"3 4 2 3 4 3 1 1 1 1 2 2 2 1 1 1 1 1 1 1 1 1 0 1 0 0 0 0 0 0 0 0 0 0 1 0 0 0 0 0 0 0 "
             "0 0 0 1 0 1 ",
             "4 3 6 4 3 4 12 12 12 12 6 6 6 12 12 12 12 12 12 12 12 12 0 12 0 0 0 0 0 0 0 0 0 0 12 "
             "0 0 0 0 0 0 0 0 0 0 12 0 12 ",
             "5 3 5 5 4 4 6 6 6 6 6 6 3 9 9 9 4 4 4 4 7 7 12 3 12 12 12 12 12 12 12 12 12 12 3 12 "
             "12 12 12 12 12 12 12 12 12 3 12 3 ",
             "4 4 5 4 4 5 5 5 5 5 2 2 5 2 2 2 7 7 7 7 4 4 0 8 0 0 0 0 0 0 0 0 0 0 8 0 0 0 0 0 0 0 "
             "0 0 0 8 0 8 ",
             "1,25 1 0,83 1,25 1,33 1 0,5 0,5 0,5 0,5 1 1 0,5 0,75 0,75 0,75 0,33 0,33 0,33 0,33 "
             "0,58 0,58 0 0,25 0 0 0 0 0 0 0 0 0 0 0,25 0 0 0 0 0 0 0 0 0 0 0,25 0 0,25 "}}}) {
    test::StatoDiProva p;
    p.s.gioco.NumeriGioco = 48;
    p.Scrivi(kFileArchivioInGioco, test::ArchivioConRigheGuaste());
    p.s.ConcorsiInGioco = k.C;
    for (int m = 0; m < 5; ++m) {
      // The loop index is cast to the method, so the enum must keep the order of the strings; a
      // reordered enum would be compared with the wrong one.
      const auto t = GeneraPicchetto(p.s, static_cast<M>(m));
      ASSERT_TRUE(t) << k.C << " " << m;
      std::string v;
      // The blank after every value, the last included, matches the strings above.
      for (int n = 1; n <= 48; ++n) v += (*t)[static_cast<size_t>(n)] + " ";
      EXPECT_EQ(v, k.attesi[static_cast<size_t>(m)]) << k.C << " " << m;
    }
  }
}

}  // namespace
}  // namespace zef
