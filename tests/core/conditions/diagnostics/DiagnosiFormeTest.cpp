// Column diagnosis rows of the parity, run, symmetry and shape conditions, the sequele and
// odd/even pattern blocks, decades, units, forecast windows, digits per position, remainders and
// digit presence.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/TestStato.h"
#include "core/conditions/analysis/diagnostics/column/DiagnosiCasi.h"
#include "core/conditions/analysis/diagnostics/column/DiagnosiColonna.h"

namespace zef {
namespace {

// Checks the values, labels, codes and failure marks that a column diagnosis produces for many
// conditions. The fixture owns an in-memory state: a test switches conditions on, fills their
// tables of allowed values, sets a column, then runs the diagnosis and looks rows up by label or
// index. Most tests run the whole loop through DiagnosiColonna; those that need level or link
// counters build a Diagnosi by hand and call ApriRiga before the case handler. Settings persist
// between runs of one fixture, while setting a column or a forecast replaces the previous one. The
// members s and imp refer into p, so p must stay declared first.
struct Prova {
  test::StatoInMemoria p;
  Stato& s = p.s;
  ImpostazioneCondizioni& imp = s.condizioni;

  Prova() {
    // With all of 1 to 48 in the forecast, forecast neighbours are simply consecutive numbers;
    // tests that need gaps call Pronostico.
    for (int n = 1; n <= 48; ++n) s.pronostico.StatoNumeri[n] = 1;
  }
  void Colonna(const std::vector<int>& numeri) {
    // The column is held as one flag per number, so the flags of the previous column must be
    // cleared first, and the order of the list doesn't matter.
    s.spoglio.NumeriEstratti.fill(0);
    for (int n : numeri) s.spoglio.NumeriEstratti[n] = 1;
  }
  void Pronostico(const std::vector<int>& numeri) {
    s.pronostico.StatoNumeri.fill(0);
    for (int n : numeri) s.pronostico.StatoNumeri[n] = 1;
  }
  // Active with every value 0..6 allowed.
  void Attiva(int c) {
    imp.CondizioneAttiva[c] = 1;
    // Conditions above 100 are just switched on here. They, and some lower ones such as 79 and 88
    // to 99, take their marks from tables of their own, which the tests fill separately.
    if (c <= 100) imp.ValoriCondizione[c].fill(1);
  }
  RisultatoDiagnosi Esegui() { return DiagnosiColonna(s, false); }
};

// Returns the first row with that label, or null. The pointer goes into r, so it must not be used
// once r is reassigned or destroyed.
const RigaDiagnosi* Cerca(const RisultatoDiagnosi& r, const std::string& etichetta) {
  for (const RigaDiagnosi& riga : r.righe)
    if (riga.Etichetta == etichetta) return &riga;
  return nullptr;
}

// Each label's value on the column; every row allowed and coded with its condition.
void Verifica(const RisultatoDiagnosi& r, const std::vector<std::pair<const char*, int>>& attesi,
              const std::string& colonna) {
  for (const auto& [etichetta, valore] : attesi) {
    const RigaDiagnosi* riga = Cerca(r, etichetta);
    // A fatal assertion leaves this helper alone: the remaining labels of the column are skipped,
    // but the calling test goes on.
    ASSERT_NE(riga, nullptr) << colonna << ": " << etichetta;
    EXPECT_EQ(riga->Valore, TestoDiagnosi(valore)) << colonna << ": " << etichetta;
    EXPECT_FALSE(riga->Fallita) << colonna << ": " << etichetta;
  }
}

TEST(DiagnosiForme, ValoriDelleFormeSullaColonna) {
  struct Caso {
    std::vector<int> colonna;
    std::vector<std::pair<const char*, int>> attesi;
  };
  // The plain counts overlap and the "Passo n" ones do not: 1 to 6 holds five consecutive pairs,
  // but three when each number is used once (1-2, 3-4, 5-6). Likewise 2, 4, ..., 12 has five
  // bridges and three separate ones.
  const std::vector<Caso> casi{
      {{1, 2, 3, 4, 5, 6},
       {{"Numeri pari", 3},
        {"Pari consecutivi", 1},
        {"Numeri dispari", 3},
        {"Dispari consecutivi", 1},
        {"Consecutivi 4", 3},
        {"Consecutivi 3", 4},
        {"Consecutivi 2", 5},
        {"Consecutivi Passo n", 3},
        {"Interruzioni", 5},
        {"Interruzioni pari", 3},
        {"Interruzioni dispari", 2},
        {"Interruzioni consecutivi", 5},
        {"Distanze pari", 0},
        {"Distanze dispari", 5},
        {"Gemelli", 1},
        {"Gruppi dispari", 6},
        {"Gruppi pari", 0},
        {"Sequenze uno", 0},
        {"Sequenze due", 0},
        {"Sequenze tre", 0},
        {"Sequenze quattro", 0},
        {"Vortice diretto", 4},
        {"Vortice diretto bracci", 3},
        {"Vortice inverso", 3},
        {"Vortice inverso bracci", 3}}},
      {{2, 4, 6, 8, 10, 12},
       {{"Ponte", 5},
        {"Ponte Passo n", 3},
        {"Simmetrie totale", 6},
        {"Simmetrie dirette", 3},
        {"Simmetrie inverse", 3},
        {"Interruzioni", 0},
        {"Pari consecutivi", 6},
        {"Gruppi pari", 1},
        {"Gruppi dispari", 0},
        {"Sequenze uno", 6},
        {"Vortice diretto", 4},
        {"Vortice diretto bracci", 5},
        {"Vortice inverso", 3},
        {"Vortice inverso bracci", 5}}},
      // A run of five counts under no length; bridges chained as 1, 3, 5, 7.
      {{1, 2, 3, 4, 5, 9},
       {{"Sequenze uno", 1}, {"Sequenze due", 0}, {"Sequenze quattro", 0}, {"Gemelli", 2}}},
      {{1, 3, 5, 7, 20, 40}, {{"Ponte", 3}, {"Ponte Passo n", 2}, {"Consecutivi 2", 0}}},
  };
  Prova t;
  // Leaves out 23 to 33, which takes in the sequele block tested on its own below. That makes 22 +
  // 8 = 30 active conditions, hence at least 31 rows with row 0, and condition 34 right after 22
  // at index 23.
  for (int c = 1; c <= 41; ++c)
    if (c < 23 || c > 33) t.Attiva(c);
  for (const Caso& k : casi) {
    // Three of the four columns start with 1, so the short name is ambiguous and the trace prints
    // the whole column.
    SCOPED_TRACE(testing::Message() << "row " << testing::PrintToString(k.colonna));
    t.Colonna(k.colonna);
    const RisultatoDiagnosi r = t.Esegui();
    const std::string nome = std::to_string(*k.colonna.begin()) + "..";
    Verifica(r, k.attesi, nome);
    // Rows in condition order, each coded with its number.
    ASSERT_GE(r.righe.size(), 31u) << nome;
    EXPECT_EQ(r.righe[1].Codice, 1);
    EXPECT_EQ(r.righe[22].Codice, 22);
    EXPECT_EQ(r.righe[23].Codice, 34);
    EXPECT_EQ(r.righe[30].Codice, 41);
  }
}

TEST(DiagnosiForme, MarcaZeroFallisceMarcaDueNo) {
  Prova t;
  t.Colonna({1, 2, 3, 4, 5, 6});  // three even numbers
  // Switched on without Attiva, so its value table is not filled: the value 3 keeps mark 0 and the
  // row must fail.
  t.imp.CondizioneAttiva[1] = 1;
  t.imp.CondizioneAttiva[3] = 1;
  t.imp.ValoriCondizione[3][3] = 2;  // recovery, level 0
  const RisultatoDiagnosi r = t.Esegui();
  EXPECT_TRUE(Cerca(r, "Numeri pari")->Fallita);
  EXPECT_FALSE(Cerca(r, "Numeri dispari")->Fallita);
}

TEST(DiagnosiForme, SequeleInUnBlocco) {
  Prova t;
  t.Colonna({2, 3, 4, 5, 6, 7});
  t.Attiva(25);
  t.Attiva(29);
  t.Attiva(34);
  // Element 0 is the pattern length and the rest are the parities: 1 for even, 0 for odd, 2 for
  // either. The pattern number is the condition minus 22, so 25 reads pattern 3 and 29 reads
  // pattern 7.
  t.imp.SchemiSequele[3] = {1, 2, 0, 0, 0, 0, 0};  // either parity, length 1: every position
  // Found at 2-3, 4-5 and 6-7, hence the value 3.
  t.imp.SchemiSequele[7] = {2, 1, 0, 0, 0, 0, 0};  // even then odd
  // Must follow Attiva(29), which sets every mark of the condition to 1. It makes exactly the
  // value 3 fail.
  t.imp.ValoriCondizione[29][3] = 0;
  RisultatoDiagnosi r = t.Esegui();
  ASSERT_GE(r.righe.size(), 4u);
  EXPECT_EQ(r.righe[1].Etichetta, "Sequele pari dispari  = 3");
  EXPECT_EQ(r.righe[1].Valore, " 6");
  EXPECT_EQ(r.righe[1].Codice, 25);
  EXPECT_FALSE(r.righe[1].Fallita);
  // The second member gets a new row and paints its own value cell.
  EXPECT_EQ(r.righe[2].Etichetta, "Sequele pari dispari  = 7");
  EXPECT_EQ(r.righe[2].Valore, " 3");
  EXPECT_EQ(r.righe[2].Codice, 29);
  EXPECT_TRUE(r.righe[2].Fallita);
  // Shows that the loop resumes with the next active condition after the block has written its
  // rows.
  EXPECT_EQ(r.righe[3].Codice, 34);
  EXPECT_EQ(r.righe[3].Etichetta, "Vortice diretto");

  // A pattern of length 0 or above 6 matches nowhere.
  t.imp.SchemiSequele[3][0] = 0;
  t.imp.SchemiSequele[7][0] = 7;
  r = t.Esegui();
  EXPECT_EQ(r.righe[1].Valore, " 0");
  EXPECT_EQ(r.righe[2].Valore, " 0");
}

TEST(DiagnosiDecine, ValoriSullaColonna) {
  struct Caso {
    std::vector<int> colonna;
    std::vector<std::pair<const char*, int>> attesi;
  };
  // "Resti k" is the column's sum modulo k, not a count of remainders: 1 to 6 sums to 21, and 21
  // mod 8 = 5; the second column sums to 146, and 146 mod 9 = 2. In that column the tens are 0, 1,
  // 2, 4 and the units 9, 0, 8, so 4 + 3 = 7 for the combined row.
  const std::vector<Caso> casi{
      {{1, 2, 3, 4, 5, 6},
       {{"Decine Differenti", 1},
        {"Unita Differenti", 6},
        {"Somma Unita+Decine Diff.", 7},
        {"Consecutivita Tot.", 6},
        {"Consecutivita Max.", 6},
        {"Consecutivita Pronostico MMMM", 3},
        {"Consecutivita Pronostico MMM", 4},
        {"Consecutivita Pronostico MM", 5},
        {"Confronta Colonne Vin.", 0},
        {"Confronta Colonne Vin. +1 -1", 0},
        {"Posizione 1° Decina", 0},
        {"Posizione 1° Unita", 1},
        {"Posizione 4° Unita", 4},
        {"Posizione 6° Decina", 0},
        {"Posizione 6° Unita", 6},
        {"Resti 2", 1},
        {"Resti 3", 0},
        {"Resti 4", 1},
        {"Resti 5", 1},
        {"Resti 6", 3},
        {"Resti 7", 0},
        {"Resti 8", 5},
        {"Resti 9", 3}}},
      {{9, 10, 19, 20, 40, 48},
       {{"Decine Differenti", 4},
        {"Unita Differenti", 3},
        {"Somma Unita+Decine Diff.", 7},
        {"Consecutivita Tot.", 4},
        {"Consecutivita Max.", 2},
        {"Posizione 1° Decina", 0},
        {"Posizione 1° Unita", 9},
        {"Posizione 2° Decina", 1},
        {"Posizione 5° Unita", 0},
        {"Posizione 6° Decina", 4},
        {"Posizione 6° Unita", 8},
        {"Resti 2", 0},
        {"Resti 9", 2}}},
      // No two consecutive numbers: 1, not 0.
      {{3, 9, 17, 25, 33, 41}, {{"Consecutivita Tot.", 1}, {"Consecutivita Max.", 1}}},
  };
  Prova t;
  for (int c : {45, 46, 47, 48, 49, 50, 62, 63, 64}) t.Attiva(c);
  t.imp.CondizioneAttiva[79] = 1;
  t.imp.ValoriDecinePiuUnita.fill(1);
  // Two conditions per position, tens then units: 88 and 89 for the first number, up to 98 and 99
  // for the sixth.
  for (int c = 88; c <= 99; ++c) {
    t.imp.CondizioneAttiva[c] = 1;
    t.imp.ValoriCifrePosizione[c - 88].fill(1);
  }
  // The divisor is the condition minus 98, so 100 to 107 cover 2 to 9.
  for (int c = 100; c <= 107; ++c) {
    t.imp.CondizioneAttiva[c] = 1;
    t.imp.ValoriResti[c - 100].fill(1);
  }
  for (const Caso& k : casi) {
    t.Colonna(k.colonna);
    Verifica(t.Esegui(), k.attesi, std::to_string(*k.colonna.begin()) + "..");
  }
}

TEST(DiagnosiDecine, FinestreDelPronosticoEConfronto) {
  struct Caso {
    std::vector<int> pronostico, colonna;
    int mm, mmm, mmmm;
  };
  Prova t;
  for (int c : {46, 47, 48, 49, 50}) t.Attiva(c);
  // Windows are runs of neighbours in the forecast's order. In the second case 15 is missing from
  // the column, leaving 3-7, 7-11, 19-23 and 23-30 as pairs, 3-7-11 and 19-23-30 as triples, and
  // no run of four.
  for (const Caso& k : std::initializer_list<Caso>{
           {{3, 7, 11, 15, 19, 23, 30}, {3, 7, 11, 15, 19, 23}, 5, 4, 3},
           {{3, 7, 11, 15, 19, 23, 30}, {3, 7, 11, 19, 23, 30}, 4, 2, 0},
           // 8 is out of play: 7 and 11 are forecast neighbours, but not in this column.
           {{3, 7, 11, 15, 19, 23}, {3, 7, 8, 11, 15, 19}, 3, 1, 0},
           // A number out of play inside a window breaks it, though its ends are three and four
           // places apart.
           {{3, 7, 11, 15, 19, 23}, {3, 8, 11, 15, 20, 23}, 1, 0, 0},
       }) {
    t.Pronostico(k.pronostico);
    t.Colonna(k.colonna);
    const std::string nome = std::to_string(*(k.colonna.begin() + 1)) + "..";
    const RisultatoDiagnosi r = t.Esegui();
    Verifica(r,
             {{"Consecutivita Pronostico MM", k.mm},
              {"Consecutivita Pronostico MMM", k.mmm},
              {"Consecutivita Pronostico MMMM", k.mmmm}},
             nome);
  }
  t.Pronostico({11, 12, 13, 20, 30, 40});
  t.Colonna({11, 12, 13, 20, 30, 40});
  // Flags 12 alone: the first row counts 12 itself, the second counts its neighbours 11 and 13,
  // without 12.
  t.imp.NumeriUguVerticale[12] = 1;
  Verifica(t.Esegui(), {{"Confronta Colonne Vin.", 1}, {"Confronta Colonne Vin. +1 -1", 2}},
           "11..");
}

TEST(DiagnosiDecine, TavoleDiMarcheELivelli) {
  Prova t;
  t.Colonna({1, 2, 3, 4, 5, 6});  // sum 21
  // The remainders share one level per condition, whatever the remainder.
  t.imp.CondizioneAttiva[103] = 1;
  // 103 is the remainder by 5, and 21 mod 5 = 1, so this recovery mark is the one that gets read.
  t.imp.ValoriResti[3][1] = 2;
  t.imp.LivelloCondizione[103] = 7;
  // Digits per position and 79 read their own tables.
  t.imp.CondizioneAttiva[89] = 1;
  t.imp.ValoriCifrePosizione[1][1] = 2;
  t.imp.LivelliCifrePosizione[1][1] = 4;
  t.imp.CondizioneAttiva[79] = 1;
  // One distinct ten plus six distinct units gives 7, the index of both the mark and its level.
  t.imp.ValoriDecinePiuUnita[7] = 2;
  t.imp.LivelliDecinePiuUnita[7] = 4;
  t.imp.CondizioneAttiva[98] = 1;  // nothing allowed

  // Driven by hand because the level counters are read from the Diagnosi itself.
  Diagnosi d(t.s);
  // Positions are numbered from 1; slot 0 is filler.
  d.col = {0, 1, 2, 3, 4, 5, 6};
  for (int c : {79, 89, 98, 103}) {
    SCOPED_TRACE(testing::Message() << "c=" << c);
    d.ApriRiga(c);
    int n = c;
    ASSERT_TRUE(DiagnosiDecine(d, n));
  }
  EXPECT_EQ(d.ContatoriLivello[7], 1);
  // Conditions 79 and 89 each recover on level 4, through separate tables.
  EXPECT_EQ(d.ContatoriLivello[4], 2);
  EXPECT_EQ(d.righe[1].Etichetta, "Somma Unita+Decine Diff.");
  EXPECT_FALSE(d.righe[1].Fallita);
  EXPECT_FALSE(d.righe[2].Fallita);
  EXPECT_EQ(d.righe[3].Etichetta, "Posizione 6° Decina");
  EXPECT_TRUE(d.righe[3].Fallita);
  EXPECT_EQ(d.righe[4].Etichetta, "Resti 5");
  EXPECT_EQ(d.righe[4].Valore, " 1");
  EXPECT_FALSE(d.righe[4].Fallita);
}

TEST(DiagnosiPresenze, PresenzaDelleCifre) {
  Prova t;
  for (int c = 131; c <= 140; ++c) {
    t.imp.CondizioneAttiva[c] = 1;
    t.imp.ValoriPresenzaCifra[c - 131].fill(1);
  }
  t.Colonna({10, 11, 20, 30, 40, 44});
  RisultatoDiagnosi r = t.Esegui();
  // Occurrences are counted, not numbers: 11 adds two ones and 10 adds one, giving 3. The zeros
  // come from 10, 20, 30 and 40.
  const int attesi[10] = {4, 3, 1, 1, 3, 0, 0, 0, 0, 0};
  for (int k = 0; k <= 9; ++k) {
    const RigaDiagnosi& riga = r.righe[static_cast<size_t>(k + 1)];
    EXPECT_EQ(riga.Etichetta, "Presenza Cifra N°" + TestoDiagnosi(k));
    EXPECT_EQ(riga.Valore, TestoDiagnosi(attesi[k])) << k;
    EXPECT_EQ(riga.Codice, 131 + k);
  }
  // Seven ones, the most a column can write; an absent digit is looked up like any value.
  t.Colonna({1, 10, 11, 12, 13, 14});
  // Digit 9 is absent, so its value is 0. With that mark removed its row fails, while digit 8,
  // equally absent, still passes.
  t.imp.ValoriPresenzaCifra[9][0] = 0;
  r = t.Esegui();
  EXPECT_EQ(Cerca(r, "Presenza Cifra N° 1")->Valore, " 7");
  EXPECT_TRUE(Cerca(r, "Presenza Cifra N° 9")->Fallita);
  EXPECT_FALSE(Cerca(r, "Presenza Cifra N° 8")->Fallita);
}

TEST(DiagnosiPresenze, SchemiPariDispariInUnBlocco) {
  struct Caso {
    std::array<uint8_t, 7> schema;
    std::vector<int> colonna;
    int v;
  };
  Prova t;
  t.Attiva(51);
  // Slot 0 is unused here and slots 1 to 6 go with the six positions: 1 asks for even, 0 for odd.
  // Unlike in the sequele patterns, a 2 adds nothing: the third case scores just its first two
  // positions, and a pattern made of 2s scores 0.
  for (const Caso& k : std::initializer_list<Caso>{
           {{0, 1, 0, 1, 0, 1, 0}, {2, 5, 8, 13, 20, 31}, 6},
           {{0, 1, 0, 1, 0, 1, 0}, {2, 5, 8, 13, 20, 30}, 5},
           {{0, 1, 1, 2, 2, 2, 2}, {2, 4, 5, 7, 9, 11}, 2},
           {{0, 1, 1, 2, 2, 2, 2}, {1, 4, 5, 7, 9, 11}, 1},
           {{0, 2, 2, 2, 2, 2, 2}, {1, 2, 3, 4, 5, 6}, 0},
       }) {
    SCOPED_TRACE(testing::Message() << "row " << testing::PrintToString(k.colonna));
    // The pattern number is the condition minus 50, so 51 reads pattern 1.
    t.imp.SchemiPariDispari[1] = k.schema;
    t.Colonna(k.colonna);
    const RisultatoDiagnosi r = t.Esegui();
    EXPECT_EQ(r.righe[1].Etichetta, "Pari dispari  = 1");
    EXPECT_EQ(r.righe[1].Valore, TestoDiagnosi(k.v)) << *k.colonna.begin();
  }

  // Only 53 and 57 of the block: the first takes the loop's row, the second a new one, then 62.
  Prova u;
  u.Attiva(53);
  u.Attiva(57);
  u.Attiva(62);
  // Even wanted in all six places: 2, 4 and 6 match, giving the value 3 whose mark is cleared
  // next.
  u.imp.SchemiPariDispari[7] = {0, 1, 1, 1, 1, 1, 1};
  u.imp.ValoriCondizione[57][3] = 0;
  u.Colonna({1, 2, 3, 4, 5, 6});
  const RisultatoDiagnosi r = u.Esegui();
  ASSERT_GE(r.righe.size(), 4u);
  EXPECT_EQ(r.righe[1].Codice, 53);
  EXPECT_EQ(r.righe[1].Etichetta, "Pari dispari  = 3");
  EXPECT_FALSE(r.righe[1].Fallita);
  EXPECT_EQ(r.righe[2].Codice, 57);
  EXPECT_EQ(r.righe[2].Etichetta, "Pari dispari  = 7");
  EXPECT_EQ(r.righe[2].Valore, " 3");
  EXPECT_TRUE(r.righe[2].Fallita);
  EXPECT_EQ(r.righe[3].Codice, 62);
  EXPECT_EQ(r.righe[3].Etichetta, "Unita Differenti");
}

// Several rows come out of one handler call, so each must settle its own links: a failure of 51
// must not be charged to link 1, which holds just 54.
TEST(DiagnosiPresenze, OgniRigaPariDispariContaPerIlSuoLink) {
  for (int fallisce : {51, 54}) {
    SCOPED_TRACE(testing::Message() << "fallisce=" << fallisce);
    Prova t;
    t.Attiva(51);
    t.Attiva(54);
    // Has to come after both Attiva calls, which would set the marks back to 1.
    t.imp.ValoriCondizione[fallisce].fill(0);
    t.imp.LinkAttivo[1] = 1;
    t.imp.MembriLink[1][54] = 1;
    // Built after link 1 is switched on, because construction counts the links and clears the
    // state of those not in use.
    Diagnosi d(t.s);
    d.col = {0, 1, 2, 3, 4, 5, 6};
    d.ApriRiga(51);
    int c = 51;
    ASSERT_TRUE(DiagnosiPresenze(d, c));
    // The handler takes the whole block in one call and moves the caller's condition number on to
    // 61, so the caller does not visit 54 again.
    EXPECT_EQ(c, 61);
    EXPECT_EQ(d.ErroriLink[1], fallisce == 54 ? 1 : 0) << fallisce;
    EXPECT_EQ(d.righe[fallisce == 51 ? 1 : 2].Fallita, true) << fallisce;
  }
}

}  // namespace
}  // namespace zef
