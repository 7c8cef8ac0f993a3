// The winning-column debug list: the values of its 90 rows on known columns, the file of the
// marked numbers, the text export and the lines of the printed sheet.
#include <gtest/gtest.h>

#include "core/StratoGuasto.h"
#include "core/TestStato.h"
#include "core/conditions/analysis/diagnostics/debug/ColonnaDebug.h"
#include "core/state/Stato.h"

namespace zef::test {
namespace {

// The index is the number itself, so slot 0 stays unused and numbers not listed remain 0,
// unchosen.
NumeriDebug Scegli(std::initializer_list<int> numeri) {
  NumeriDebug n{};
  for (int x : numeri) n[static_cast<size_t>(x)] = 1;
  return n;
}

TEST(ColonnaDebug, ValoriDelleRighe) {
  StatoInMemoria p;
  p.s.gioco.NumeriGioco = 48;
  std::array<int32_t, 91> ritardi{};
  // Known delays make the delay rows predictable: numbers 1..6 have 1, 2, 3, 4, 0 and 1, which add
  // up to the 11 expected in row 51.
  for (int x = 1; x <= 48; ++x) ritardi[static_cast<size_t>(x)] = x % 5;
  struct Caso {
    std::initializer_list<int> colonna;
    std::vector<std::pair<int, int64_t>> righe;  // row, value
  };
  // Each case lists just the rows it is about. Row 58 is rounded to the nearest integer: 3 and 48
  // as extremes give (48 - 3 - 1) / 5 = 8.8, shown as 9, while 1 and 34 give 6.4, shown as 6.
  for (const Caso& k : std::initializer_list<Caso>{
           {{1, 2, 3, 4, 5, 6}, {{1, 3},   {2, 1},
                                 {3, 3},   {4, 1},
                                 {5, 3},   {6, 4},
                                 {7, 5},   {8, 3},
                                 {13, 0},  {14, 0},
                                 {15, 5},  {16, 3},
                                 {17, 2},  {18, 5},
                                 {21, 0},  {22, 6},
                                 {23, 4},  {24, 3},
                                 {25, 3},  {26, 3},
                                 {27, 0},  {28, 0},
                                 {29, 0},  {30, 0},
                                 {48, 21}, {51, 1 + 2 + 3 + 4 + 0 + 1},
                                 {59, 1},  {64, 6},
                                 {65, 1},  {72, 3}}},
           {{2, 4, 6, 8, 10, 12},
            {{13, 5}, {14, 3}, {23, 4}, {24, 5}, {25, 3}, {26, 5}, {21, 1}, {27, 6}, {54, 0}}},
           {{3, 17, 22, 30, 41, 48},
            {{58, 9}, {33, 5}, {32, 6}, {31, 11}, {37, 7}, {55, 45}, {89, 7}, {75, 14}}},
           {{10, 20, 30, 40, 41, 42}, {{38, 4}, {35, 18}, {36, 3}, {34, 21}}},
           // The mean gap is the window's own: (41 - 3 - 1) / 5 = 7.4 where the condition has 8.
           {{3, 12, 13, 14, 30, 41}, {{58, 7}, {55, 38}}},
           {{1, 2, 3, 4, 5, 34}, {{58, 6}}},
       }) {
    SCOPED_TRACE(testing::Message() << "row " << testing::PrintToString(k.colonna));
    const auto v = ValoriColonnaDebug(p.s, Scegli(k.colonna), ritardi);
    // The loop below dereferences the result, so a missing one has to end the test here.
    ASSERT_TRUE(v);
    for (const auto& [riga, valore] : k.righe)
      EXPECT_EQ((*v)[static_cast<size_t>(riga)], valore)
          << "riga " << riga << " (" << EtichettaDebug(riga) << ") di " << *k.colonna.begin();
  }
  // Only with exactly six numbers; a value of 2 from a hand-edited file counts as chosen.
  EXPECT_FALSE(ValoriColonnaDebug(p.s, Scegli({1, 2, 3, 4, 5}), ritardi));
  EXPECT_FALSE(ValoriColonnaDebug(p.s, Scegli({1, 2, 3, 4, 5, 6, 7}), ritardi));
  NumeriDebug due = Scegli({1, 2, 3, 4, 5});
  due[9] = 2;
  EXPECT_TRUE(ValoriColonnaDebug(p.s, due, ritardi));
  // ContaScelti counts only the slots equal to 1. It gives 5 for the same list that has just
  // passed as six numbers, so the two counts are not interchangeable.
  EXPECT_EQ(ContaScelti(due), 5);

  // The labels are compared to the exact character, including double, leading and trailing spaces.
  EXPECT_EQ(EtichettaDebug(8), "Consecutivi 2  P.n ");
  EXPECT_EQ(EtichettaDebug(47), "Presenza Cifra N° 9");
  EXPECT_EQ(EtichettaDebug(59), " 1° Casella");
  EXPECT_EQ(EtichettaDebug(76), "Distanza tra Numeri 1 3");
  EXPECT_EQ(EtichettaDebug(90), "Ritardo somma Ambata");
  // A row number is not a condition number: row 90 belongs to condition 141.
  EXPECT_EQ(CondizioneDebug(90), 141);
}

TEST(ColonnaDebug, FileDeiNumeri) {
  StatoDiProva p;
  p.s.gioco.NumeriGioco = 48;
  EXPECT_EQ(LeggiColonnaDebug(p.s), NumeriDebug{});  // no file
  // One line per number, 48 in all. The lines of 3, 4 and 5 hold values other than 0 and 1, or no
  // number at all, and have to be read as unchosen without shifting the lines after them.
  std::string file;
  for (int x = 1; x <= 48; ++x)
    file += x == 3   ? " 77 \r\n"
            : x == 4 ? "-1\r\n"
            : x == 5 ? "x\r\n"
            : x <= 9 ? " 1 \r\n"
                     : " 0 \r\n";
  p.Scrivi(kFileColonnaDebug, file);
  NumeriDebug n = LeggiColonnaDebug(p.s);
  EXPECT_EQ(n, Scegli({1, 2, 6, 7, 8, 9}));
  // Bare line feeds and a last line without an ending are accepted too.
  p.Scrivi(kFileColonnaDebug, " 1 \n 0\n 1");  // short: the rest unchosen
  EXPECT_EQ(LeggiColonnaDebug(p.s), Scegli({1, 3}));

  n = Scegli({5, 11, 48});
  ASSERT_TRUE(ScriviColonnaDebug(p.s, n));
  // Each line takes 5 bytes, so the first 25 cover numbers 1 to 5, and only the fifth is chosen.
  EXPECT_EQ(p.Leggi(kFileColonnaDebug).substr(0, 25), " 0 \r\n 0 \r\n 0 \r\n 0 \r\n 1 \r\n");
  EXPECT_EQ(LeggiColonnaDebug(p.s), n);
  // A write that fails keeps the old file.
  StratoGuasto guasto(1);
  p.s.dati.UsaStrato(guasto);
  EXPECT_FALSE(ScriviColonnaDebug(p.s, Scegli({1})));
  // The disk layer goes back in before the read, so that the next check sees the stored file and
  // not the failing layer.
  p.s.dati.UsaStrato(StratoDisco());
  EXPECT_EQ(LeggiColonnaDebug(p.s), n);
}

TEST(ColonnaDebug, TestoEFoglio) {
  StatoDiProva p;
  TestiDebug etichette, valori;
  for (int k = 1; k <= kRigheDebug; ++k) {
    etichette[static_cast<size_t>(k)] = EtichettaDebug(k);
    // Row 48 gets three digits to show that a longer value takes its space from the padding and
    // leaves the line length unchanged.
    valori[static_cast<size_t>(k)] = std::to_string(k == 48 ? 273 : k % 10);
  }
  const std::string t = TestoEsportazioneDebug(etichette, valori);
  // An exported line is a label padded to 35 characters, a value padded to 8 and the line ending,
  // 45 in all.
  EXPECT_EQ(t.substr(0, 45),
            "Segni Pari" + std::string(25, ' ') + "1" + std::string(7, ' ') + "\r\n");
  // Padding counts characters, not bytes, so each two-byte character makes its line one byte
  // longer in this UTF-8 text.
  EXPECT_EQ(t.size(), 90u * 45u + 19u);  // 19 labels carry a "°" or an "à", two bytes each
  EXPECT_NE(t.find("Somma Unita+Decine Differenti      1       \r\n"), std::string::npos);
  EXPECT_NE(t.find("Somma Totale" + std::string(23, ' ') + "273     \r\n"), std::string::npos);

  const auto file = p.s.dati.Percorso("debug.txt");
  ASSERT_TRUE(EsportaDebugTesto(p.s, file, etichette, valori));
  const std::string scritto = p.Leggi("debug.txt");
  EXPECT_EQ(scritto.size(), 90u * 45u);  // one byte a character in the code page
  // The space after the escape matters: a hex escape takes in every hex digit that follows, so a
  // digit placed directly after B0 would become part of it.
  EXPECT_NE(scritto.find("Presenza Cifra N\xB0 0"), std::string::npos);

  const auto righe = RigheFoglioDebug(Scegli({3, 17, 22, 30, 41, 48}), 48, etichette, valori);
  ASSERT_EQ(righe.size(), 30u);
  EXPECT_EQ(righe[1], std::string(35, ' ') + "DEBUG");
  EXPECT_EQ(righe[3], std::string(24, ' ') + "- 3 - 17 - 22 - 30 - 41 - 48 -");
  EXPECT_EQ(righe[5].substr(0, 31), "Segni Pari" + std::string(15, ' ') + "1     ");
  EXPECT_EQ(righe[5].size(), 93u);
  // Table lines start at index 5 and hold three cells of 31 characters, 25 for the label and 6 for
  // the value. Rows run down the cells, 25 to each: the second cell starts with row 26 at index 5,
  // so index 10 shows row 31.
  EXPECT_EQ(righe[10].substr(31, 31), "Somma Unita+Decine Differ1     ");  // row 31 cut to 25
  EXPECT_EQ(righe[29].substr(62, 31), "Distanza tra Numeri 1 2  5     ");  // row 75
}

}  // namespace
}  // namespace zef::test
