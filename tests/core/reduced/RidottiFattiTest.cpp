#include <gtest/gtest.h>

#include <set>

#include "core/StratoGuasto.h"
#include "core/TestStato.h"
#include "core/reduced/RidottiFatti.h"
#include "core/reduced/tables/TabelleRidotti.h"

namespace zef {
namespace {

// Positions marked in row r of the position matrix.
std::vector<int> Posizioni(const Stato& s, std::int64_t r) {
  std::vector<int> p;
  for (int q = 1; q <= 49; ++q)
    if (s.ridotti.ColonneLavoro.Cella(r, q)) p.push_back(q);
  return p;
}

struct Lookup : ::testing::Test {
  test::StatoDiProva t;
  Stato& s = t.s;
  std::int32_t Apri(const std::string& codice, int fisse, std::int32_t preset = 200'000) {
    s.sistemi.SorgenteColonne = codice;
    s.comandi.FisseRidotto = fisse;
    std::int32_t n = preset;
    ApriRidProgramma(s, n);
    return n;
  }
};

TEST_F(Lookup, ShortCodeGetsVariantAndEmptyCodesAnswerOneRow) {
  // The first dispatcher answers: the code gets "V01", the source text stays as it was.
  EXPECT_EQ(Apri("R6N07F0G36", 0), 1);
  EXPECT_EQ(s.sistemi.SorgenteColonne, "R6N07F0G36");
  EXPECT_EQ(Posizioni(s, 1), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_TRUE(Posizioni(s, 2).empty());
  EXPECT_EQ(s.ridotti.ColonneLavoro.Righe(), 1 + 20'500);
  // The rows live only during the call.
  EXPECT_EQ(s.ridotti.RigheRidotto.size(), 1u);

  for (const char* vuoto : {"R0N00F0G00V00", "O0N00F0G00V00"}) {
    SCOPED_TRACE(testing::Message() << "vuoto=\"" << vuoto << "\"");
    EXPECT_EQ(Apri(vuoto, 0), 1);
    EXPECT_EQ(Posizioni(s, 1), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  }
}

TEST_F(Lookup, CodesNobodyAnswers) {
  // Eleven characters: nothing appended, and no catalogue lists it.
  EXPECT_EQ(Apri("R6N07F0G36V", 0), 200'000);
  EXPECT_EQ(s.sistemi.SorgenteColonne, "R6N07F0G36V");
  // The retry code stands only in the first dispatcher, which the retry skips.
  EXPECT_EQ(Apri("O6N20F0G36V01", 0, 0), 0);
  EXPECT_EQ(s.sistemi.SorgenteColonne, "R6N20F0G36V01");
  EXPECT_EQ(Apri("O6N38F0G35V01", 0), 200'000);
  EXPECT_EQ(Apri("o6n07f0g22v01", 0), 200'000);
  // Empty source: nothing happens.
  s.ridotti.ColonneLavoro.Ridimensiona(3);
  EXPECT_EQ(Apri("", 0, 77), 77);
  EXPECT_EQ(s.ridotti.ColonneLavoro.Righe(), 3);
}

TEST_F(Lookup, RetryWithLetterRAndFixedShift) {
  const auto* base = RigheTabellaRidotto("R5N10F0G25V01");
  if (!base) GTEST_SKIP() << "table R5N10F0G25V01 not in the data yet";
  const std::int32_t n = Apri("O6N10F1G36V01", 1);
  EXPECT_EQ(s.sistemi.SorgenteColonne, "R6N10F1G36V01");
  ASSERT_EQ(n, static_cast<std::int32_t>(base->size()));
  for (std::int32_t r = 1; r <= n; ++r) {
    const auto p = Posizioni(s, r);
    ASSERT_EQ(p.size(), 6u);
    EXPECT_EQ(p[0], 1);
    for (int q : p) EXPECT_LE(q, 11);
  }
}

// The rows the program alone gives for a code agree with the lookup: a table (after the retry with
// the letter R too), one row, and nothing where the rows come from a file, the generator, nowhere
// or a table still missing.
TEST_F(Lookup, RowsFromTheProgramAlone) {
  struct Caso {
    const char* codice;
    int fisse;
  };
  for (const Caso& k : std::initializer_list<Caso>{{"R6N07F0G36", 0},
                                                   {"R0N00F0G00V00", 0},
                                                   {"O6N10F1G36V01", 1},
                                                   {"R6N20F0G46V01", 0},
                                                   {"R6N18F1G56V01", 1},
                                                   {"R6N28F0G46V01", 0},
                                                   {"O6N20F0G12V01", 0},
                                                   {"R5N49F0G25V01", 0},
                                                   {"O6N38F0G35V01", 0},
                                                   {"R6N24F0G46V01", 0},
                                                   {"R6N25F0G46V01", 0},
                                                   {"R6N27F0G46V01", 0}}) {
    const std::int32_t n = Apri(k.codice, k.fisse, 0);
    const auto righe = RigheRidottoIncorporato(k.codice);
    const auto chi = ChiRisponde(k.codice);
    const bool programma = chi && (chi->voce->bersaglio == Bersaglio::RigaUnica ||
                                   (chi->voce->bersaglio == Bersaglio::Tabella && n > 0));
    ASSERT_EQ(righe.has_value(), programma) << k.codice;
    if (righe) {
      EXPECT_EQ(*righe, n) << k.codice;
    }
  }
  EXPECT_TRUE(ChiRisponde("O6N10F1G36V01")->conR);
  EXPECT_EQ(ChiRisponde("R6N07F0G36")->dispatcher, Dispatcher::SeiSei2);
  EXPECT_FALSE(ChiRisponde("O6N38F0G35V01"));
}

TEST_F(Lookup, PrefixAndShiftOfShortRows) {
  // Four-number one-row table "1 2 3 4" with two fixed numbers.
  EXPECT_EQ(Apri("R6N07F2G36V01", 2), 1);
  EXPECT_EQ(Posizioni(s, 1), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  // Five-number one-row table with one fixed number.
  EXPECT_EQ(Apri("R6N05F1G26V01", 1), 1);
  EXPECT_EQ(Posizioni(s, 1), (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(Lookup, TooManyFixedNumbersGiveOneNoticeAndNoAnswer) {
  Apri("R6N07F0G36", 0);
  const auto prima = Posizioni(s, 1);
  EXPECT_EQ(Apri("R2N10F0G12V01", 6), 200'000);
  ASSERT_EQ(t.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(t.avvisi.mostrati[0].titolo, "Ridotto non compatibile:");
  EXPECT_EQ(t.avvisi.mostrati[0].righe[1], "Ridotto non compatibile al");
  EXPECT_EQ(t.avvisi.mostrati[0].righe[2], "pronostico inserito!");
  EXPECT_EQ(Posizioni(s, 1), prima);
}

TEST_F(Lookup, TwelveNumbersTwoOutOfFiveHoldOnEveryDraw) {
  // One fixed number (position 1) and 12 played: every draw of the fixed number and five of the 12
  // scores 3 in some column; without the fixed number, every five of 12 score 2.
  for (int fisse : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "fisse=" << fisse);
    const std::int32_t n = Apri(fisse ? "R6N12F1G36V01" : "R5N12F0G25V01", fisse);
    ASSERT_EQ(n, 2);
    int draws = 0, scarse = 0;
    for (int m = 0; m < (1 << 12); ++m) {
      if (__builtin_popcount(static_cast<unsigned>(m)) != 5) continue;
      ++draws;
      int meglio = 0;
      for (std::int64_t r = 1; r <= n; ++r) {
        int punti = 0;
        for (int q : Posizioni(s, r))
          if (q <= fisse || (m >> (q - fisse - 1) & 1)) ++punti;
        meglio = std::max(meglio, punti);
      }
      if (meglio < 2 + fisse) ++scarse;
    }
    EXPECT_EQ(draws, 792);
    EXPECT_EQ(scarse, 0) << fisse;
  }
}

TEST_F(Lookup, AnsweredWithoutRowsKeepsThePreset) {
  EXPECT_EQ(Apri("R5N49F0G25V01", 0), 200'000);
  EXPECT_EQ(Apri("R6N49F1G36V01", 1, 3), 3);
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(Posizioni(s, r), (std::vector<int>{1}));
}

TEST_F(Lookup, MissingTableIsNoAnswer) {
  // An entry whose table the program does not hold answers as a failed table: nothing found,
  // the code, the count and the matrix as they were.
  const VoceCatalogo assente{"O5N99F0G34V01", Bersaglio::Tabella, "O5N99F0G34V01"};
  ASSERT_EQ(RigheTabellaRidotto(assente.tabella), nullptr);
  for (Dispatcher d : {Dispatcher::Cinque, Dispatcher::SeiSei}) {
    SCOPED_TRACE(testing::Message() << "dispatcher " << static_cast<int>(d));
    std::string codice = assente.codice;
    std::int32_t n = 5;
    s.ridotti.ColonneLavoro.Ridimensiona(2);
    EXPECT_EQ(RispondiVoce(s, d, assente, codice, n), EsitoRicerca::Errore);
    EXPECT_EQ(codice, assente.codice);
    EXPECT_EQ(n, 5);
    EXPECT_EQ(s.ridotti.ColonneLavoro.Righe(), 2);
  }
}

TEST_F(Lookup, DispatchersAskedDirectly) {
  std::string c = "R0N00F0G00V00";
  std::int32_t n = 0;
  CercaRidottoDue(s, c, n);
  EXPECT_EQ(c, "OK");
  EXPECT_EQ(n, 1);
  EXPECT_EQ(s.ridotti.RigheRidotto[1], "1 2");

  // A ten-character code is never answered by the others.
  c = "R2N04F0G12";
  n = 9;
  CercaRidottoDue(s, c, n);
  EXPECT_EQ(c, "R2N04F0G12");
  EXPECT_EQ(n, 9);

  // The second dispatcher takes its code from the source text.
  s.sistemi.SorgenteColonne = "O6N07F0G22";
  c = "whatever";
  CercaRidottoSeiSei(s, c, n);
  EXPECT_EQ(s.sistemi.SorgenteColonne, "O6N07F0G22V01");
  if (RigheTabellaRidotto("O6N07F0G22V01")) {
    EXPECT_EQ(c, "OK");
  } else {
    EXPECT_EQ(c, "O6N07F0G22V01");
  }

  c = "R5N49F0G25V01";
  n = 4;
  CercaRidottoCinque(s, c, n);
  EXPECT_EQ(c, "OK");
  EXPECT_EQ(n, 4);

  // Listed in both; asked alone, each answers with its own target.
  c = "O4N04F1G33V01";
  CercaRidottoQuattro(s, c, n);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(s.ridotti.RigheRidotto[1], "1 2 3 4");
}

// The spare rows are the caller's argument: a value another window left in the state (here the
// board's swallowed-click mark) does not grow the matrix.
TEST_F(Lookup, SpareRowsComeFromTheCallerOnly) {
  struct Caso {
    const char* nome;
    std::int64_t inPiu;
    std::int64_t righe;
  };
  for (const Caso& k : std::initializer_list<Caso>{
           {"none", 0, 1 + 20'500}, {"seven", 7, 1 + 20'500 + 7}, {"negative", -3, 1 + 20'500}}) {
    SCOPED_TRACE(k.nome);
    s.sistemi.SorgenteColonne = "R6N07F0G36";
    s.comandi.FisseRidotto = 0;
    std::int32_t n = 200'000;
    ApriRidProgramma(s, n, k.inPiu);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(s.ridotti.ColonneLavoro.Righe(), k.righe);
  }
}

TEST_F(Lookup, ThroughTheChainTheFourNumberDispatcherComesFirst) {
  EXPECT_EQ(Apri("O4N04F1G33V01", 1), 1);
  EXPECT_EQ(Posizioni(s, 1), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(Lookup, MarkingStopsAtAPositionOutsideTheMatrix) {
  s.ridotti.RigheRidotto = {"", "1 2 3 4 5 6", "1 2 3 4 5049", "7 8 9 101112"};
  EXPECT_FALSE(SegnaPosizioniRidotto(s, 3));
  EXPECT_EQ(Posizioni(s, 1), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(Posizioni(s, 2), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_TRUE(Posizioni(s, 3).empty());
  // A trailing one-digit field reads as the last field.
  s.ridotti.RigheRidotto = {"", "1 2 3 1112", "1 2 3 4 5 9"};
  EXPECT_TRUE(SegnaPosizioniRidotto(s, 2));
  EXPECT_EQ(Posizioni(s, 1), (std::vector<int>{1, 2, 3, 11, 12}));
  EXPECT_EQ(Posizioni(s, 2), (std::vector<int>{1, 2, 3, 4, 5, 9}));
}

// --- the random partition ---

std::vector<std::string> Genera(Stato& s, int N, int F) {
  s.ridotti.RigheRidotto.assign(1, "");
  std::int32_t n = 0;
  GeneraRidottoCasuale(s, n, N, F);
  return {s.ridotti.RigheRidotto.begin() + 1, s.ridotti.RigheRidotto.begin() + 1 + n};
}

std::vector<int> Campi(const std::string& r) {
  std::vector<int> v;
  for (std::size_t j = 0; j < r.size(); j += 2) v.push_back(std::stoi(r.substr(j, 2)));
  return v;
}

TEST_F(Lookup, RandomPartitionDealsEveryPositionOnce) {
  EXPECT_EQ(Genera(s, 6, 0), (std::vector<std::string>{"1 2 3 4 5 6 "}));
  struct Caso {
    int N, F, righe;
  };
  for (const Caso& k : std::initializer_list<Caso>{
           {10, 0, 2}, {13, 0, 3}, {12, 2, 3}, {48, 0, 8}, {47, 1, 10}, {90, 4, 45}, {7, 4, 4}}) {
    SCOPED_TRACE(k.N * 10 + k.F);
    const auto righe = Genera(s, k.N, k.F);
    ASSERT_EQ(static_cast<int>(righe.size()), k.righe);
    std::multiset<int> prime;
    for (std::size_t r = 0; r < righe.size(); ++r) {
      const auto c = Campi(righe[r]);
      ASSERT_EQ(static_cast<int>(c.size()), 6 - k.F);
      EXPECT_TRUE(std::is_sorted(c.begin(), c.end()));
      EXPECT_EQ(std::set<int>(c.begin(), c.end()).size(), c.size());
      if (r + 1 < righe.size()) prime.insert(c.begin(), c.end());
    }
    // The rows before the last deal distinct positions; together with the last, all of 1..N.
    EXPECT_EQ(std::set<int>(prime.begin(), prime.end()).size(), prime.size());
    std::set<int> tutte(prime.begin(), prime.end());
    for (int q : Campi(righe.back())) tutte.insert(q);
    EXPECT_EQ(static_cast<int>(tutte.size()), k.N);
    EXPECT_EQ(*tutte.rbegin(), k.N);
    EXPECT_EQ(Genera(s, k.N, k.F), righe);
  }
  EXPECT_NE(Genera(s, 20, 0), Genera(s, 21, 0));
}

TEST_F(Lookup, GeneratorCodeWithFixedNumbersShiftsOnce) {
  // 12 free numbers, two fixed: every free position 3..14 stands in some row, beside 1 and 2.
  const std::int32_t n = Apri("O6N12F2G12V01", 2);
  ASSERT_EQ(n, 3);
  std::set<int> libere;
  for (int r = 1; r <= n; ++r) {
    const auto p = Posizioni(s, r);
    ASSERT_EQ(p.size(), 6u);
    EXPECT_EQ(p[0], 1);
    EXPECT_EQ(p[1], 2);
    libere.insert(p.begin() + 2, p.end());
  }
  EXPECT_EQ(libere.size(), 12u);
  EXPECT_EQ(*libere.begin(), 3);
  EXPECT_EQ(*libere.rbegin(), 14);
}

TEST_F(Lookup, GeneratorWithNinetyNumbersStopsMarkingAbove49) {
  const std::int32_t n = Apri("O6N90F0G12V01", 0);
  EXPECT_EQ(n, 15);
  int marcate = 0;
  for (int r = 1; r <= n; ++r) marcate += !Posizioni(s, r).empty();
  EXPECT_LT(marcate, 15);
}

// --- rows read from files ---

struct DaFile : Lookup {
  void File(const std::string& nome, const std::string& testo) {
    t.Scrivi("ridotti/" + nome + ".cna", testo);
  }
};

TEST_F(DaFile, RowsOfTheBaseCodeFile) {
  std::string testo;
  for (int i = 0; i < 37; ++i) testo += "  1 2 3 4 5 " + std::to_string(6 + i % 22) + "  \r\n";
  File("R6N28F0G46V01", testo);
  EXPECT_EQ(Apri("R6N28F0G46", 0), 37);
  EXPECT_EQ(s.sistemi.SorgenteColonne, "R6N28F0G46V01");
  EXPECT_EQ(Posizioni(s, 37), (std::vector<int>{1, 2, 3, 4, 5, 6 + 36 % 22}));

  // One fixed number: the five-number base file; a comma splits a line into two rows.
  File("R5N44F0G35V01", "1 2 3,4 5 6 7 8\n\"9 101112\"  ,  13141516 17\n");
  EXPECT_EQ(Apri("R6N44F1G46V01", 1), 0) << "rows of three fields are not five-number rows";
  ASSERT_EQ(t.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(t.avvisi.mostrati[0].codice, 114);
  EXPECT_EQ(t.avvisi.mostrati[0].righe[3], "Nome ridotto = R6N44F1G46V01");
  File("R5N44F0G35V01", "1 2 3 4 5,6 7 8 9 10\n\"1112131415\"  ,  1617181920\n");
  EXPECT_EQ(Apri("R6N44F1G46V01", 1), 4);
  EXPECT_EQ(Posizioni(s, 2), (std::vector<int>{1, 7, 8, 9, 10, 11}));
  EXPECT_EQ(Posizioni(s, 3), (std::vector<int>{1, 12, 13, 14, 15, 16}));
  EXPECT_EQ(Posizioni(s, 4), (std::vector<int>{1, 17, 18, 19, 20, 21}));
  EXPECT_EQ(t.avvisi.mostrati.size(), 1u);
}

// The rows file read with a fault at each step in turn: all of its rows or none, never a part.
TEST_F(DaFile, AFaultedReadGivesEveryRowOrNone) {
  std::string testo;
  for (int i = 0; i < 37; ++i) testo += "  1 2 3 4 5 " + std::to_string(6 + i % 22) + "  \r\n";
  File("R6N28F0G46V01", testo);
  test::FinoASenzaGuasto([&](const test::StratoGuasto& strato, int guasto) {
    s.dati.UsaStrato(strato);
    const std::int32_t n = Apri("R6N28F0G46", 0);
    s.dati.UsaStrato(StratoDisco());
    if (!strato.Guastato()) {
      EXPECT_EQ(n, 37);
      EXPECT_TRUE(t.avvisi.mostrati.empty());
      return;
    }
    EXPECT_EQ(n, 0) << guasto;
    // Not the silence of a missing file: the read error is told, with its number (EIO).
    ASSERT_EQ(t.avvisi.mostrati.size(), 1u) << guasto;
    EXPECT_EQ(t.avvisi.mostrati[0].titolo, "Errore di lettura:");
    EXPECT_EQ(t.avvisi.mostrati[0].righe[2], "ridotti/R6N28F0G46V01.cna");
    t.avvisi.mostrati.clear();
  });
  // The file is only read: it is there as it was.
  EXPECT_EQ(t.Leggi("ridotti/R6N28F0G46V01.cna"), testo);
}

TEST_F(DaFile, MissingOrOversizedFileGivesCountZero) {
  s.sistemi.SorgenteColonne = "O6N40F0G34";
  std::int32_t n = 99;
  CaricaRidottoDaFile(s, n);
  EXPECT_EQ(n, 0);
  EXPECT_TRUE(t.avvisi.mostrati.empty()) << "a missing file is no answer, not a fault";
  EXPECT_EQ(s.sistemi.SorgenteColonne, "O6N40F0G34V01");
  // Answered, so no retry: the count 0 comes back and the matrix is empty.
  EXPECT_EQ(Apri("O6N40F0G34V01", 0), 0);
  EXPECT_TRUE(Posizioni(s, 1).empty());

  std::string grande;
  grande.reserve(200'001 * 13);
  for (int i = 0; i <= 200'000; ++i) grande += "1 2 3 4 5 6\r\n";
  File("O6N40F0G34V01", grande);
  EXPECT_EQ(Apri("O6N40F0G34V01", 0), 0);
  grande.resize(200'000 * 13);
  File("O6N40F0G34V01", grande);
  EXPECT_EQ(Apri("O6N40F0G34V01", 0), 200'000);
}

TEST_F(DaFile, DamagedRowsAreRefused) {
  for (const char* riga :
       {"1 2 3 4 5 x", "1 2 3 4 5 5 ", "1 2 3 4 5 41", "1 2 3 4 5 6 7 ", "1 2  3 4 5"}) {
    t.avvisi.mostrati.clear();
    File("O6N40F0G34V01", std::string("1 2 3 4 5 6\n") + riga + "\n");
    EXPECT_EQ(Apri("O6N40F0G34V01", 0), 0) << riga;
    EXPECT_EQ(t.avvisi.mostrati.size(), 1u) << riga;
  }
}

}  // namespace
}  // namespace zef
