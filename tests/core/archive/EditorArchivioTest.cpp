/*
 * Checks the archive editor from text to text: CaricaEstrazioni turns archive lines into rows
 * holding cells and measures, typed fields become the same cells through ValidaEstrazione, and
 * RiscriviArchivio writes the cells back. The measures depend on a delay table that
 * CalcolaMisureEstrazione advances at each call, so draws must be passed in date order and each
 * independent case needs a fresh table. The last test covers StatisticheDiSerie, which works on
 * plain integer series and needs no archive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TestStato.h"
#include "core/archive/EditorArchivio.h"
#include "core/conditions/analysis/StatisticheValori.h"

namespace zef {
namespace {

// Numbers go into slots 1 to 6. Slot 0 keeps the zero given by the braces.
ColonnaInEsame Col(std::array<std::int32_t, 6> n) {
  ColonnaInEsame c{};
  for (std::size_t k = 0; k < 6; ++k) c[k + 1] = n[k];
  return c;
}

// The measures start at column 3, so column 3 is index 0 and column 51 is index 48.
std::int32_t Misura(const std::array<std::int32_t, kMisureEstrazione>& m, int colonna) {
  return m[static_cast<std::size_t>(colonna - 3)];
}

TEST(EditorArchivio, MisureDellaPrimaEstrazione) {
  RitardiProgressivi rit{};
  const auto m = CalcolaMisureEstrazione(Col({2, 4, 13, 14, 15, 40}), rit);
  // Some values can be checked by hand: column 51 is the sum 88, split into 60 for the even
  // numbers (2+4+14+40) and 28 for the odd (13+15) in columns 52 and 53. Column 54, the sum of
  // delays, is 0 because the table starts empty.
  const std::array<std::int32_t, kMisureEstrazione> attese = {
      14, 15, 14, 3, 3, 0, 1,  2,  1,  8, 23, 2,  1,  38, 1, 25, 8, 1, 4, 4, 1,
      4,  4,  2,  2, 4, 6, 4,  2,  1,  1, 1,  3,  1,  1,  3, 1,  0, 0, 0, 0, 2,
      1,  1,  3,  0, 1, 0, 88, 60, 28, 0, 7,  18, 25, 3,  5, 8,  3, 4, 3, 4};
  EXPECT_EQ(m, attese);
  // The draw's numbers are now at delay 0, the others at 1.
  EXPECT_EQ(rit[2], 0);
  EXPECT_EQ(rit[3], 1);
}

TEST(EditorArchivio, MisureDeiCasiLimite) {
  struct Caso {
    std::array<std::int32_t, 6> n;
    std::vector<std::pair<int, int>> colonne;  // column, value
  };
  // Each case checks just the columns it lists. In 1, 5, 9, 20, 30, 40 no two numbers are
  // consecutive, yet columns 6 and 7 give 1, not 0.
  for (const Caso& k :
       std::initializer_list<Caso>{{{1, 2, 3, 4, 5, 6},
                                    {{6, 6},
                                     {7, 6},
                                     {8, 3},
                                     {9, 4},
                                     {10, 5},
                                     {11, 3},
                                     {47, 0},
                                     {48, 0},
                                     {49, 0},
                                     {50, 0},
                                     {28, 5},
                                     {61, 4},
                                     {62, 3}}},
                                   {{1, 5, 9, 20, 30, 40}, {{6, 1}, {7, 1}}},
                                   {{2, 4, 6, 8, 10, 12}, {{32, 5}, {33, 1}, {5, 0}, {15, 0}}},
                                   {{1, 10, 11, 12, 13, 14}, {{35, 6}}}}) {
    // A new table per case, or the delays of one case would leak into the next.
    RitardiProgressivi rit{};
    const auto m = CalcolaMisureEstrazione(Col(k.n), rit);
    for (auto [colonna, valore] : k.colonne)
      EXPECT_EQ(Misura(m, colonna), valore) << k.n[0] << " colonna " << colonna;
  }
  // Same heading, different values: the sum of the tens digits and the count of decades.
  EXPECT_STREQ(IntestazioniEditorArchivio()[55], IntestazioniEditorArchivio()[58]);
}

TEST(EditorArchivio, SommaRitardiLungoIlCaricamento) {
  RitardiProgressivi rit{};
  // These two calls matter for their effect on the table alone. The third draw must sum the delays
  // as they stood before it: read after its own update, its six numbers would all be at 0 and the
  // sum would be 0 instead of 9.
  CalcolaMisureEstrazione(Col({1, 2, 3, 4, 5, 6}), rit);
  CalcolaMisureEstrazione(Col({1, 7, 8, 9, 10, 11}), rit);
  // 1 came in the previous draw (0); 2 in the first of two (1); 12 in none of two (2).
  EXPECT_EQ(Misura(CalcolaMisureEstrazione(Col({1, 2, 12, 20, 30, 40}), rit), 54), 0 + 1 + 2 * 4);
}

std::string Linea(int i) {
  const int a = 1 + i % 40;
  char b[40];
  std::snprintf(b, sizeof b, "%02d-%02d-%02d-%02d-%02d-%02d0701-01-2016", a, a + 1, a + 2, a + 3,
                a + 4, a + 5);
  return b;
}

// Both ends are included: Righe(1, 5000) is 5000 lines.
std::string Righe(int da, int a) {
  std::string t;
  for (int i = da; i <= a; ++i) t += Linea(i) + "\r\n";
  return t;
}

TEST(EditorArchivio, CaricaLeUltimeCinquemila) {
  test::StatoDiProva p;
  p.Scrivi("garv/archivio.cna", Righe(1, 5000));
  CaricamentoEditor c = CaricaEstrazioni(p.s);
  EXPECT_TRUE(c.letto);
  EXPECT_EQ(c.righe.size(), 5000u);
  EXPECT_EQ(c.saltate, 0);
  EXPECT_EQ(c.UltimaRigaEsclusa, "");

  p.Scrivi("garv/archivio.cna", Righe(1, 5001));
  c = CaricaEstrazioni(p.s);
  EXPECT_EQ(c.righe.size(), 5000u);
  EXPECT_EQ(c.saltate, 1);
  EXPECT_EQ(c.UltimaRigaEsclusa, Linea(1));
  // A line is 17 characters of numbers, two of bonus and ten of date, with no separator between
  // the three parts.
  EXPECT_EQ(c.righe[0].celle.numeri, Linea(2).substr(0, 17));
  EXPECT_EQ(c.righe[0].celle.bonus, "07");
  EXPECT_EQ(c.righe[0].celle.data, "01-01-2016");
  EXPECT_EQ(c.rigaDanneggiata, 0);

  p.Scrivi("garv/archivio.cna", "");
  c = CaricaEstrazioni(p.s);
  EXPECT_TRUE(c.letto);
  EXPECT_TRUE(c.righe.empty());
}

TEST(EditorArchivio, RigheDanneggiateFermanoIlCaricamento) {
  test::StatoDiProva p;
  for (const char* guasta :
       {"01-02-03-04-05-990701-01-2016", "05-04-03-02-01-000701-01-2016", "garbage", "01-02-03"}) {
    // The damaged line is the fourth, counted from 1, so 0 is free to mean that none was found.
    // The two good lines after it are not loaded either: the count stays at 3.
    p.Scrivi("garv/archivio.cna", Righe(1, 3) + guasta + "\r\n" + Righe(4, 5));
    const CaricamentoEditor c = CaricaEstrazioni(p.s);
    EXPECT_EQ(c.righe.size(), 3u) << guasta;
    EXPECT_EQ(c.rigaDanneggiata, 4) << guasta;
  }
  // The viewer's prefix is read past.
  p.Scrivi("garv/archivio.cna", "xx " + Linea(1) + "\r\n");
  const CaricamentoEditor c = CaricaEstrazioni(p.s);
  ASSERT_EQ(c.righe.size(), 1u);
  EXPECT_EQ(c.righe[0].celle.data, "01-01-2016");
  EXPECT_EQ(c.rigaDanneggiata, 0);
  // No archive yet: an empty one, which the first typed draw starts.
  std::filesystem::remove(p.s.dati.Percorso("garv/archivio.cna"));
  const CaricamentoEditor vuoto = CaricaEstrazioni(p.s);
  EXPECT_TRUE(vuoto.letto);
  EXPECT_TRUE(vuoto.righe.empty());
  CampiEstrazione prima{{"7", "6", "2016"}, {"3", "11", "17", "25", "40", "48", "5"}};
  ASSERT_TRUE(RiscriviArchivio(p.s, 0, {*ValidaEstrazione(prima)}));
  // Single digits are padded to two places, in the date as in the numbers, to keep the fixed
  // positions the loader reads.
  EXPECT_EQ(p.Leggi("garv/archivio.cna"), "03-11-17-25-40-480507-06-2016\r\n");
  ASSERT_EQ(CaricaEstrazioni(p.s).righe.size(), 1u);
}

TEST(EditorArchivio, EstrazioneDigitata) {
  CampiEstrazione buona{{"7", "6", "2016"}, {"3", "11", "17", "25", "40", "48", "5"}};
  const auto r = ValidaEstrazione(buona);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->data, "07-06-2016");
  EXPECT_EQ(r->numeri, "03-11-17-25-40-48");
  EXPECT_EQ(r->bonus, "05");
  // A bonus among the numbers and a 31st of a 30-day month are accepted.
  CampiEstrazione ammessa{{"31", "4", "2016"}, {"3", "11", "17", "25", "40", "48", "3"}};
  EXPECT_TRUE(ValidaEstrazione(ammessa));

  struct Guasto {
    int campo;  // 0..2 date, 3..9 numbers
    const char* testo;
  };
  // One field at a time is spoiled. In field 4, "3" repeats the first number and "2" falls below
  // it, so equal and descending neighbours are both refused.
  for (const Guasto& g : std::initializer_list<Guasto>{{0, "32"},
                                                       {0, ""},
                                                       {1, "13"},
                                                       {1, "0"},
                                                       {2, "999"},
                                                       {3, "0"},
                                                       {8, "49"},
                                                       {9, "0"},
                                                       {9, "49"},
                                                       {4, "3"},
                                                       {4, "2"},
                                                       {6, ""}}) {
    CampiEstrazione c = buona;
    if (g.campo < 3)
      c.data[static_cast<std::size_t>(g.campo)] = g.testo;
    else
      c.numeri[static_cast<std::size_t>(g.campo - 3)] = g.testo;
    EXPECT_FALSE(ValidaEstrazione(c)) << g.campo << " " << g.testo;
  }
}

// The notice names the field and the value that are wrong.
TEST(EditorArchivio, ErroreDellEstrazioneDigitata) {
  const CampiEstrazione buona{{"7", "6", "2016"}, {"3", "11", "17", "25", "40", "48", "5"}};
  EXPECT_FALSE(VerificaEstrazione(buona));
  struct Caso {
    int campo;  // 0..2 date, 3..9 numbers
    const char* testo;
    int campoErrato;
    const char* errore;
  };
  // For a repeated number the error points to its second place. With 3 in field 7 the order is
  // broken too, but the repetition is what gets reported. In the last case the typed field is 4,
  // while the error falls on field 5, whose 17 is smaller than the 20 before it.
  for (const Caso& k : std::initializer_list<Caso>{
           {0, "32", 0, "Giorno = 32: deve essere da 1 a 31."},
           {0, "", 0, "Manca il giorno."},
           {1, "0", 1, "Mese = 0: deve essere da 1 a 12."},
           {2, "999", 2, "Anno = 999: deve essere di quattro cifre."},
           {3, "0", 3, "1° numero = 0: deve essere da 1 a 48."},
           {8, "49", 8, "6° numero = 49: deve essere da 1 a 48."},
           {6, "", 6, "Manca il 4° numero."},
           {9, "49", 9, "Zusatzzahl = 49: deve essere da 1 a 48."},
           {9, "", 9, "Manca lo Zusatzzahl."},
           {5, "11", 5, "Il numero 11 è scritto due volte: 2° e 3° numero."},
           {7, "3", 7, "Il numero 3 è scritto due volte: 1° e 5° numero."},
           {4, "20", 5, "Numeri non in ordine crescente: il 3° (17) è minore del 2° (20)."}}) {
    SCOPED_TRACE(testing::Message() << "campo " << k.campo << " \"" << k.testo << "\"");
    CampiEstrazione c = buona;
    if (k.campo < 3)
      c.data[static_cast<std::size_t>(k.campo)] = k.testo;
    else
      c.numeri[static_cast<std::size_t>(k.campo - 3)] = k.testo;
    const auto e = VerificaEstrazione(c);
    ASSERT_TRUE(e) << k.errore;
    EXPECT_EQ(e->campo, k.campoErrato) << k.errore;
    EXPECT_EQ(e->testo, k.errore);
  }
}

TEST(EditorArchivio, ModificheSalvateERilette) {
  test::StatoDiProva p;
  p.Scrivi("garv/archivio.cna", Righe(1, 5001));
  CaricamentoEditor c = CaricaEstrazioni(p.s);
  std::vector<RigaEditorArchivio> righe;
  for (const auto& e : c.righe) righe.push_back(e.celle);
  righe.pop_back();  // "Elimina"
  CampiEstrazione nuova{{"7", "6", "2016"}, {"3", "11", "17", "25", "40", "48", "5"}};
  righe.push_back(*ValidaEstrazione(nuova));
  ASSERT_TRUE(RiscriviArchivio(p.s, c.saltate, righe));
  EXPECT_EQ(p.Leggi("garv/archivio.cna"), Righe(1, 5000) + "03-11-17-25-40-480507-06-2016\r\n");
  c = CaricaEstrazioni(p.s);
  ASSERT_EQ(c.righe.size(), 5000u);
  EXPECT_EQ(c.righe.back().celle.numeri, "03-11-17-25-40-48");
  // 3+11+17+25+40+48 = 144: the measures are computed anew from the reloaded cells.
  EXPECT_EQ(Misura(c.righe.back().misure, 51), 144);
}

TEST(EditorArchivio, StatisticheDiUnaSerie) {
  // Value 1 in draws 3 and 8 of ten: two earlier draws, then the draws 4 to 7.
  std::vector<int> v(10, 0);
  v[2] = v[7] = 1;
  const StatisticheValori t = StatisticheDiSerie(0, 48, v, 1);
  EXPECT_EQ(t.concorsi, 10);
  EXPECT_EQ(t.Valore(1).usciti, 2);
  // The current delay counts the draws after the last hit, here 9 and 10. A value that never came,
  // such as 2, has the whole series as its delay.
  EXPECT_EQ(t.Valore(1).ritardo, 2);
  EXPECT_EQ(t.Valore(1).ritardoMassimo, 4);
  EXPECT_EQ(t.Valore(2).ritardo, 10);
  EXPECT_EQ(t.Valore(0).ritardo, 0);
  // Six numbers a draw: one delay step per draw.
  const std::vector<int> numeri = {1, 2, 3, 4, 5, 6, 1, 7, 8, 9, 10, 11};
  // Twelve values at six per draw make two draws. Number 2 is missing from just the second, so its
  // delay is 1, however many values follow it. Number 7 waited one draw before its first hit, and
  // that wait counts towards the maximum.
  const StatisticheValori n = StatisticheDiSerie(1, 48, numeri, 6);
  EXPECT_EQ(n.concorsi, 2);
  EXPECT_EQ(n.Valore(1).usciti, 2);
  EXPECT_EQ(n.Valore(2).ritardo, 1);
  EXPECT_EQ(n.Valore(7).ritardoMassimo, 1);
  EXPECT_DOUBLE_EQ(n.Frequenza(1), 1.0);
}

}  // namespace
}  // namespace zef
