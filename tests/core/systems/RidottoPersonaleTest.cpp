/*
 * Writes files of personal reduced systems, reads them whole, damaged or unreadable, and puts them
 * into a system in memory. A file is four header rows (C, P, F, G), optional extra rows, a "*" row
 * and then one row for each column of six numbers. File builds such texts, and test::StatoDiProva
 * gives the folder they go to and collects the notices shown. The later tests follow the way of an
 * insertion: count the numbers, check the guarantee, map the stored numbers onto the played ones
 * and load the columns, or leave the old columns in place on failure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "core/StratoGuasto.h"
#include "core/TestStato.h"
#include "core/systems/RidottoPersonale.h"

namespace zef {
namespace {

// A path under /proc, where no ordinary file can be made, so the read must report a missing file
// whatever is on the disk.
const std::filesystem::path& Nessuno() {
  static const std::filesystem::path p = "/proc/zef-nessun-file.rid";
  return p;
}

// The header values are written as given and not checked against righe, so a test can declare 3
// columns and supply 2. The text in prima goes between the header and the "*" and must bring its
// own line ends.
std::string File(int c, int p, int f, int g, const std::vector<std::string>& righe,
                 const std::string& prima = "") {
  std::string t = " " + std::to_string(c) + " \r\n " + std::to_string(p) + " \r\n " +
                  std::to_string(f) + " \r\n " + std::to_string(g) + " \r\n" + prima + "*\r\n";
  for (const auto& r : righe) t += r + "\r\n";
  return t;
}

TEST(RidottoPersonale, TestoDelFile) {
  FileRidottoPersonale r;
  r.colonne = {{1, 2, 3, 4, 5, 6}, {1, 2, 7, 8, 9, 10}};
  r.P = 10;
  r.F = 2;
  r.G = 3;
  // The layout is pinned to the byte, including the end of a row: a closing 6 is followed by a
  // space, a closing 10 is not.
  EXPECT_EQ(TestoRidottoPersonale(r),
            " 2 \r\n 10 \r\n 2 \r\n 3 \r\n*\r\n"
            " 1  2  3  4  5  6 \r\n"
            " 1  2  7  8  9  10\r\n");
  FileRidottoPersonale vuoto;
  // An empty system still has its four header rows and the "*", with 5 as the default for G.
  EXPECT_EQ(TestoRidottoPersonale(vuoto), " 0 \r\n 0 \r\n 0 \r\n 5 \r\n*\r\n");
}

TEST(RidottoPersonale, ScritturaELetture) {
  test::StatoDiProva t;
  FileRidottoPersonale r;
  r.colonne = {{1, 2, 3, 4, 5, 6}, {1, 2, 7, 8, 9, 48}};
  r.P = 10;
  r.F = 2;
  r.G = 3;
  const auto p = PercorsoRidottoPersonale(t.s.dati, "mio");
  ASSERT_TRUE(ScriviRidottoPersonale(t.s.dati.Strato(), p, r));
  // The arguments after the path are the most columns accepted, a limit on the rows searched for
  // the "*" and the highest number of the game, which the 48 in the second column just reaches.
  const auto l = LeggiRidottoPersonale(StratoDisco(), p, kColonneEditorRidotto, 5000, 48);
  ASSERT_EQ(l.esito, EsitoRidottoPersonale::Letto) << l.motivo;
  EXPECT_EQ(l.r.colonne, r.colonne);
  EXPECT_EQ(l.r.P, 10);
  EXPECT_EQ(l.r.F, 2);
  EXPECT_EQ(l.r.G, 3);
  // The header can be read by itself, without the columns, and must agree with the full read.
  auto h = LeggiTestataRidottoPersonale(StratoDisco(), p);
  ASSERT_TRUE(h);
  EXPECT_EQ(h->C, 2);
  EXPECT_EQ(h->G, 3);

  // A failed write keeps the old file whole.
  for (int guasto = 1; guasto <= 2; ++guasto) {
    // The write is made to fail in two different ways, and after each one the two columns saved
    // above must still read back, not the single column of altro.
    test::StratoGuasto g(guasto);
    FileRidottoPersonale altro;
    altro.colonne = {{11, 12, 13, 14, 15, 16}};
    EXPECT_FALSE(ScriviRidottoPersonale(g, p, altro));
    EXPECT_EQ(LeggiRidottoPersonale(StratoDisco(), p, kColonneEditorRidotto, 5000, 48).r.colonne,
              r.colonne);
  }
}

TEST(RidottoPersonale, LetturaDiFileDanneggiati) {
  test::StatoDiProva t;
  const std::string col = " 1  2  3  4  5  6 ";
  struct Caso {
    const char* nome;
    std::string testo;
    std::int32_t max;
    EsitoRidottoPersonale esito;
    size_t colonne;
  };
  // Exactly as many columns as the limit allows. They are all the same, which the reader accepts:
  // only a number repeated inside one column is an error.
  std::string diecimila = File(10000, 6, 6, 5, std::vector<std::string>(10000, col));
  std::string righeExtra;
  for (int i = 0; i < 4998; ++i) righeExtra += "x\r\n";
  // With 4998 extra rows the "*" is still found; with 5000 it is too far and the file counts as
  // damaged. The two cases of too many columns have no column rows at all, so the count in the
  // header decides before the rows are read. In the cases that fail, no column is handed back, not
  // even the two good ones of "corto".
  const Caso casi[] = {
      {"buono", File(1, 6, 6, 5, {col}), 10000, EsitoRidottoPersonale::Letto, 1},
      {"vuoto", "", 10000, EsitoRidottoPersonale::Vuoto, 0},
      {"righe prima della stella", File(1, 6, 6, 5, {col}, righeExtra), 10000,
       EsitoRidottoPersonale::Letto, 1},
      {"stella troppo lontana", File(1, 6, 6, 5, {col}, righeExtra + "y\r\ny\r\n"), 10000,
       EsitoRidottoPersonale::Danneggiato, 0},
      {"diecimila", diecimila, 10000, EsitoRidottoPersonale::Letto, 10000},
      {"diecimila e una", File(10001, 6, 6, 5, {}), 10000, EsitoRidottoPersonale::TroppeColonne, 0},
      {"quindicimila e una", File(15001, 6, 6, 5, {}), 15000, EsitoRidottoPersonale::TroppeColonne,
       0},
      {"corto", File(3, 6, 6, 5, {col, col}), 10000, EsitoRidottoPersonale::Danneggiato, 0},
      {"numero 49", File(1, 6, 6, 5, {" 1  2  3  4  5 49"}), 10000,
       EsitoRidottoPersonale::Danneggiato, 0},
      {"numero 0", File(1, 6, 6, 5, {" 0  2  3  4  5  6 "}), 10000,
       EsitoRidottoPersonale::Danneggiato, 0},
      {"ripetuto", File(1, 6, 6, 5, {" 1  1  3  4  5  6 "}), 10000,
       EsitoRidottoPersonale::Danneggiato, 0},
      {"lettere", File(1, 6, 6, 5, {" 1  a  3  4  5  6 "}), 10000,
       EsitoRidottoPersonale::Danneggiato, 0},
      {"garanzia 7", File(1, 6, 6, 7, {col}), 10000, EsitoRidottoPersonale::Danneggiato, 0},
      {"conteggio negativo", File(-1, 6, 6, 5, {col}), 10000, EsitoRidottoPersonale::Danneggiato,
       0},
      {"senza stella", " 1 \r\n 6 \r\n 6 \r\n 5 \r\n", 10000, EsitoRidottoPersonale::Danneggiato,
       0},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    // The same file is written anew for each case, so the outcome depends only on the text and on
    // k.max.
    t.Scrivi("ridotti/x.rid", k.testo);
    const auto l = LeggiRidottoPersonale(StratoDisco(), PercorsoRidottoPersonale(t.s.dati, "x"),
                                         k.max, 5000, 48);
    EXPECT_EQ(l.esito, k.esito) << l.motivo;
    EXPECT_EQ(l.r.colonne.size(), k.colonne);
  }
  EXPECT_EQ(LeggiRidottoPersonale(StratoDisco(), Nessuno(), 10000, 5000, 48).esito,
            EsitoRidottoPersonale::Mancante);
}

TEST(RidottoPersonale, ElencoDellaCartella) {
  test::StatoDiProva t;
  t.Scrivi("ridotti/Beta.RID", File(1, 6, 6, 4, {" 1  2  3  4  5  6 "}));
  t.Scrivi("ridotti/alfa.rid", File(2, 7, 5, 3, {}));  // listed: the "*" follows the header
  // Left out of the list: a header with no "*" after it. The next one stops before G, and the last
  // has another extension.
  t.Scrivi("ridotti/solotesta.rid", " 1 \r\n 6 \r\n 6 \r\n 4 \r\n");
  t.Scrivi("ridotti/tre.rid", " 1 \r\n 6 \r\n 6 \r\n");
  t.Scrivi("ridotti/altro.txt", File(1, 6, 6, 4, {}));
  const auto v = ElencaRidottiPersonali(t.s.dati);
  // Two of the five files are listed, under lower case names and in order of name: "Beta.RID"
  // comes back as "beta.rid" after "alfa.rid". Only the header counts here, for alfa.rid declares
  // 2 columns and has none.
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v[0].file, "alfa.rid");
  EXPECT_EQ(v[0].testata.P, 7);
  EXPECT_EQ(v[0].testata.G, 3);
  EXPECT_EQ(v[1].file, "beta.rid");
  EXPECT_EQ(NomeLiberoRidotto(t.s.dati), "rkvz0");
  // An empty file can't be read as a system but still takes its name, so the search goes on to the
  // next number.
  t.Scrivi("ridotti/rkvz0.rid", "");
  t.Scrivi("ridotti/rkvz1.rid", "");
  EXPECT_EQ(NomeLiberoRidotto(t.s.dati), "rkvz2");
}

TEST(RidottoPersonale, ConteggiDeiNumeri) {
  // P is how many different numbers are used and F how many stand in all the columns: here 1 to 10
  // are used and only 1 and 2 are shared. With a single column each number is shared, so both are
  // 6.
  const auto due = ContaNumeriRidotto({{1, 2, 3, 4, 5, 6}, {1, 2, 7, 8, 9, 10}});
  EXPECT_EQ(due.P, 10);
  EXPECT_EQ(due.F, 2);
  const auto una = ContaNumeriRidotto({{1, 2, 3, 4, 5, 6}});
  EXPECT_EQ(una.P, 6);
  EXPECT_EQ(una.F, 6);
  const auto nessuna = ContaNumeriRidotto({});
  EXPECT_EQ(nessuna.P, 0);
  EXPECT_EQ(nessuna.F, 0);
}

// The guarantee by brute force: every draw of six of the used numbers holding the numbers common
// to all columns meets a column in at least g numbers.
bool GaranziaAForzaBruta(const std::vector<Colonna6>& colonne, int g) {
  // Deliberately plain, as a yardstick for the real function. It tries each subset of the used
  // numbers as a bit mask, so the cost doubles with each number: 2048 masks for 11. The shift
  // needs fewer than 32 used numbers.
  std::vector<int> usati, comuni;
  for (int n = 1; n <= 48; ++n) {
    size_t k = 0;
    for (const auto& c : colonne) k += std::count(c.begin(), c.end(), n);
    if (k > 0) usati.push_back(n);
    // k counts appearances over all columns. It equals the number of columns only for a number in
    // each of them, provided that no column repeats a number.
    if (k == colonne.size()) comuni.push_back(n);
  }
  const int u = static_cast<int>(usati.size());
  for (unsigned maschera = 0; maschera < (1u << u); ++maschera) {
    if (__builtin_popcount(maschera) != 6) continue;
    std::vector<int> estratti;
    for (int i = 0; i < u; ++i)
      if (maschera & (1u << i)) estratti.push_back(usati[static_cast<size_t>(i)]);
    // std::includes needs both lists in ascending order. They are, because both are filled by
    // loops that go upward.
    if (!std::includes(estratti.begin(), estratti.end(), comuni.begin(), comuni.end())) continue;
    int migliore = 0;
    for (const auto& c : colonne) {
      int x = 0;
      for (int e : estratti) x += static_cast<int>(std::count(c.begin(), c.end(), e));
      migliore = std::max(migliore, x);
    }
    // One draw whose best column has fewer than g hits is enough to break the guarantee.
    if (migliore < g) return false;
  }
  return true;
}

TEST(RidottoPersonale, GaranziaComeAForzaBruta) {
  std::mt19937 rng(4242);
  int vere = 0, false_ = 0;
  for (int prova = 0; prova < 300; ++prova) {
    // At least 7 numbers, so there are always enough to fill a column: with 7 numbers and 2 fixed,
    // 5 remain for the 4 free places. The multiples of 4 leave gaps and stay within 48, as 11 * 4
    // is 44.
    const int numeri = 7 + static_cast<int>(rng() % 5);  // 7..11 numbers
    const int fisse = static_cast<int>(rng() % 3);
    std::vector<int> pool;
    for (int n = 1; n <= numeri; ++n) pool.push_back(n * 4);
    std::vector<Colonna6> colonne;
    const int quante = 1 + static_cast<int>(rng() % 12);
    for (int c = 0; c < quante; ++c) {
      // The first fisse numbers of the pool go in each column, and only the others are shuffled.
      // This gives columns with common numbers, the case in which the guarantee looks at fewer
      // draws.
      std::vector<int> resto(pool.begin() + fisse, pool.end());
      std::shuffle(resto.begin(), resto.end(), rng);
      Colonna6 col{};
      for (int i = 0; i < fisse; ++i)
        col[static_cast<size_t>(i)] = static_cast<uint8_t>(pool[static_cast<size_t>(i)]);
      for (int i = fisse; i < 6; ++i)
        col[static_cast<size_t>(i)] = static_cast<uint8_t>(resto[static_cast<size_t>(i - fisse)]);
      // The fixed numbers come first and the others in shuffled order, so the column has to be
      // sorted here.
      std::sort(col.begin(), col.end());
      colonne.push_back(col);
    }
    for (int g = 2; g <= 6; ++g) {
      const bool attesa = GaranziaAForzaBruta(colonne, g);
      EXPECT_EQ(GaranziaRidottoRispettata(colonne, g), attesa) << "prova " << prova << " g " << g;
      (attesa ? vere : false_)++;
    }
  }
  // Of the 1500 comparisons both answers must occur often, or a function that gives one fixed
  // answer could pass. The bounds are loose because std::shuffle may give another order with
  // another library.
  EXPECT_GT(vere, 50);
  EXPECT_GT(false_, 50);
}

TEST(RidottoPersonale, MappaturaSulPronostico) {
  // A system over 1..8 with 1 in every column, on the fixed 17 and the played 3 5 9 20 31 40 44.
  std::vector<Colonna6> c = {{1, 2, 3, 4, 5, 6}, {1, 3, 5, 6, 7, 8}, {1, 2, 4, 6, 7, 8}};
  // The values changed are those with no place in the forecast, plus the 1, which takes the fixed
  // number. In the third column 1 2 4 6 7 8 become 17 9 20 31 40 44, and the column is then sorted
  // again.
  ASSERT_TRUE(MappaRidottoSuPronostico(c, {3, 5, 9, 17, 20, 31, 40, 44}, {17}, 48));
  // 1 -> 17; 3 and 5 stay; 2 4 6 7 8 -> 9 20 31 40 44 by first appearance.
  const std::vector<Colonna6> attese = {
      {3, 5, 9, 17, 20, 31}, {3, 5, 17, 31, 40, 44}, {9, 17, 20, 31, 40, 44}};
  EXPECT_EQ(c, attese);
  // Too few played numbers for the stored values: nothing maps them.
  std::vector<Colonna6> d = {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}};
  // Seven different stored values, 1 to 7, against six played numbers.
  EXPECT_FALSE(MappaRidottoSuPronostico(d, {10, 11, 12, 13, 14, 15}, {}, 48));
}

// A new state for each test, with a game of 48 numbers and room for 100,000 columns. A test sets
// the forecast first, since an insertion maps the file onto it.
struct Inserimento : ::testing::Test {
  test::StatoDiProva t;
  Inserimento() {
    t.s.gioco.NumeriGioco = 48;
    t.s.colonne.CapacitaColonne = 100'000;
  }
  void Pronostico(std::initializer_list<int> giocati, std::initializer_list<int> fisse = {}) {
    // Clears the forecast before, so a second call replaces the first. Fixed numbers are written
    // after the played ones, so a number in both lists ends as fixed, and NumeroFisse is kept in
    // step with the list.
    t.s.pronostico.StatoNumeri = {};
    for (int x : giocati) t.s.pronostico.StatoNumeri[static_cast<size_t>(x)] = 1;
    for (int x : fisse) t.s.pronostico.StatoNumeri[static_cast<size_t>(x)] = 2;
    t.s.pronostico.NumeroFisse = static_cast<int>(fisse.size());
  }
  std::vector<Colonna6> Colonne() {
    std::vector<Colonna6> v;
    // The rows in memory count from 1, and six values are copied from each, so a test can compare
    // the loaded columns as a whole.
    for (int r = 1; r <= t.s.colonne.ColonneInMemoria; ++r) {
      Colonna6 c;
      std::copy(t.s.colonne.Riga(r), t.s.colonne.Riga(r) + 6, c.begin());
      v.push_back(c);
    }
    return v;
  }
};

TEST_F(Inserimento, SulPronosticoConLaGaranzia) {
  // The integral system of 7 numbers: guarantee 6.
  t.Scrivi(
      "ridotti/sette.rid",
      File(7, 7, 0, 6,
           {" 1  2  3  4  5  6 ", " 1  2  3  4  5  7 ", " 1  2  3  4  6  7 ", " 1  2  3  5  6  7 ",
            " 1  2  4  5  6  7 ", " 1  3  4  5  6  7 ", " 2  3  4  5  6  7 "}));
  // As many played numbers as the file uses, so 1 to 7 are moved to 10 to 16.
  Pronostico({10, 11, 12, 13, 14, 15, 16});
  ASSERT_EQ(InserisciRidottoPersonale(t.s, "sette.rid"), EsitoInserimento::Inserito);
  EXPECT_EQ(t.s.colonne.ColonneInMemoria, 7);
  EXPECT_EQ(t.s.sviluppo.CodiceGaranzia, 6);
  // The difference between columns is 1, unlike the guarantee of 6, and the labels on the screen
  // must show the new values too.
  EXPECT_EQ(t.s.sviluppo.DifferenzaColonne, 1);
  EXPECT_EQ(t.s.schermo.Labba[7], " 6");
  EXPECT_EQ(t.s.schermo.Labba[10], "6");
  EXPECT_EQ(t.s.schermo.Labba[3], " 7");
  const auto prima = Colonne();
  for (const auto& c : prima) {
    EXPECT_TRUE(std::is_sorted(c.begin(), c.end()));
    EXPECT_GE(c[0], 10);
    EXPECT_LE(c[5], 16);
  }
  // Checked again on the loaded columns: mapping renames the numbers one to one, so it can't
  // change what the system guarantees.
  EXPECT_TRUE(GaranziaRidottoRispettata(prima, 6));
  // The same file twice gives the same columns.
  ASSERT_EQ(InserisciRidottoPersonale(t.s, "sette.rid"), EsitoInserimento::Inserito);
  // The second insertion starts from the state the first one left, so this also shows that old
  // columns are replaced and not added to.
  EXPECT_EQ(Colonne(), prima);
}

TEST_F(Inserimento, FallimentiLascianoIlSistema) {
  const std::string col = " 1  2  3  4  5  6 ";
  // Asks for one fixed number, while the forecast below has none.
  t.Scrivi("ridotti/fissa.rid", File(1, 6, 1, 5, {col}));
  t.Scrivi("ridotti/tanti.rid", File(15001, 6, 0, 5, {col}));
  t.Scrivi("ridotti/guasto.rid", File(2, 6, 0, 5, {col}));
  Pronostico({20, 21, 22, 23, 24, 25});
  // Room for the row must exist before Riga(1) is written. This one old column is what each
  // failure below has to leave in place.
  t.s.colonne.DimensionaPerSviluppo(1);
  t.s.colonne.ColonneInMemoria = 1;
  const Colonna6 vecchia = {20, 21, 22, 23, 24, 25};
  std::copy(vecchia.begin(), vecchia.end(), t.s.colonne.Riga(1));
  struct Caso {
    const char* file;
    EsitoInserimento esito;
  };
  // Four causes with one outcome: a fixed number that is not in the forecast, a file that does not
  // exist, one with fewer rows than it declares, and a name that leads out of the folder.
  for (const Caso& k : {Caso{"fissa.rid", EsitoInserimento::Inesistente},
                        Caso{"nessuno.rid", EsitoInserimento::Inesistente},
                        Caso{"guasto.rid", EsitoInserimento::Inesistente},
                        Caso{"../fuori.rid", EsitoInserimento::Inesistente}}) {
    SCOPED_TRACE(k.file);
    t.avvisi.messaggi.clear();
    EXPECT_EQ(InserisciRidottoPersonale(t.s, k.file), k.esito);
    ASSERT_EQ(t.avvisi.messaggi.size(), 1u);
    // rfind with position 0 can only match at the start, so this asks whether the message begins
    // with the text.
    EXPECT_EQ(t.avvisi.messaggi[0].rfind("Ridotto inesistente:", 0), 0u);
    EXPECT_EQ(Colonne(), std::vector<Colonna6>{vecchia});
  }
  // One the disk will not give: the read notice that names it, not "Ridotto inesistente:".
  t.Scrivi("ridotti/letto.rid", File(1, 6, 0, 5, {col}));
  for (const int errore : {EIO, EACCES}) {
    // Lives for one pass of the loop, so the disk layer is put back right after the call, before
    // this object is gone.
    const test::StratoLetturaGuasta guasto("letto.rid", errore);
    t.s.dati.UsaStrato(guasto);
    t.avvisi.messaggi.clear();
    t.avvisi.mostrati.clear();
    EXPECT_EQ(InserisciRidottoPersonale(t.s, "letto.rid"), EsitoInserimento::Inesistente);
    t.s.dati.UsaStrato(StratoDisco());
    // Two lists are checked, because the notice for a read error goes to mostrati, while the
    // messages of the cases above go to messaggi.
    EXPECT_TRUE(t.avvisi.messaggi.empty());
    ASSERT_EQ(t.avvisi.mostrati.size(), 1u);
    EXPECT_EQ(t.avvisi.mostrati[0].titolo, "Errore di lettura:");
    EXPECT_EQ(t.avvisi.mostrati[0].righe[2], "ridotti/letto.rid");
    EXPECT_EQ(Colonne(), std::vector<Colonna6>{vecchia});
  }
  Pronostico({20, 21, 22, 23, 24, 25});
  t.Scrivi("ridotti/tanti.rid", File(15001, 6, 0, 5, {col}));
  // More columns than are allowed gives its own outcome and notice, apart from a file that is
  // missing or damaged.
  EXPECT_EQ(InserisciRidottoPersonale(t.s, "tanti.rid"), EsitoInserimento::Manomesso);
  ASSERT_FALSE(t.avvisi.mostrati.empty());
  EXPECT_EQ(t.avvisi.mostrati.back().titolo, "Ridotto manomesso:");
  EXPECT_EQ(t.avvisi.mostrati.back().righe[3], "Nome ridotto = tanti.rid");
  // Two columns apart cannot give 5 for the draw of three numbers of each.
  Pronostico({20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31});
  t.Scrivi("ridotti/falsa.rid", File(2, 12, 0, 5, {" 1  2  3  4  5  6 ", " 7  8  9 10 11 12"}));
  // A draw of 1 2 3 7 8 9 has three numbers in each column, less than the 5 in the header, so the
  // promise is checked and not taken from the file.
  EXPECT_EQ(InserisciRidottoPersonale(t.s, "falsa.rid"), EsitoInserimento::GaranziaFalsa);
  EXPECT_EQ(t.avvisi.mostrati.back().titolo, "Ridotto personale:");
  // The refusal comes after the file was read in full, and the old column is still the only one in
  // memory.
  EXPECT_EQ(Colonne(), std::vector<Colonna6>{vecchia});
}

}  // namespace
}  // namespace zef
