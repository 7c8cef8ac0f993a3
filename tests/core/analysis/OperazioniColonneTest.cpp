/*
 * Checks the operations on sets of columns in two stages. CalcolaOperazione runs in memory on
 * columns drawn with fixed seeds, and its result must equal, order included, what the slow
 * reference ForzaBruta builds from the same input. EseguiOperazioneColonne then runs on systems
 * saved under kvz/ as a pair of files, .sse for the settings and .cna for the columns. Those tests
 * look at the outcome, the notices shown and the files left behind, also after damage, read or
 * write faults, a kill or a stop. The Sistemi fixture holds the state they share, and its Esegui
 * writes to the name "terzo".
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "core/SalvataggioInterrotto.h"
#include "core/StratoGuasto.h"
#include "core/TestStato.h"
#include "core/analysis/ColonneCasuali.h"
#include "core/analysis/OperazioniColonne.h"
#include "core/base/Avanzamento.h"
#include "core/base/Casuale.h"
#include "core/base/Cp1252.h"
#include "core/base/FileTesto.h"
#include "core/systems/ElencoSistemi.h"
#include "core/systems/FileColonne.h"
#include "core/systems/FileSistema.h"

namespace zef {
namespace {

using Colonne = std::vector<Colonna6>;

using test::ColonneCasuali;

// Equality is position by position, so the same six numbers in another order would count as a
// different column.
bool In(const Colonne& v, const Colonna6& c) { return std::find(v.begin(), v.end(), c) != v.end(); }

using test::NumeriComuni;

// The longest block of common numbers standing at consecutive positions in both columns.
int Blocco(const Colonna6& x, const Colonna6& y) {
  // Positions matter, not values: 5, 20, 30 standing side by side in both columns make a block of
  // 3. Every pair of starting positions is tried, and the result is 0 when the columns share
  // nothing.
  int best = 0;
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) {
      int l = 0;
      while (i + l < 6 && j + l < 6 && x[i + l] == y[j + l]) ++l;
      // Shorter blocks inside a longer one are measured too, and the maximum discards them.
      best = std::max(best, l);
    }
  return best;
}

// The operations by their plain set definitions, one column at a time.
Colonne ForzaBruta(OperazioneColonne op, const Colonne& a, const Colonne& b,
                   const ParametriOperazione& p) {
  // The order of this vector is part of the expectation, since the tests compare it with the
  // result element by element.
  Colonne out;
  switch (op) {
    // A column in both sets comes from the second: {X, Y} with {Y, Z} gives X, Y, Z, where Y is
    // the one of b. Repeats inside either set stay.
    case OperazioneColonne::Or:
      for (const auto& c : a)
        if (!In(b, c)) out.push_back(c);
      out.insert(out.end(), b.begin(), b.end());
      break;
    // The order and the repeats of the first set are kept; the second only decides membership.
    case OperazioneColonne::And:
      for (const auto& c : a)
        if (In(b, c)) out.push_back(c);
      break;
    case OperazioneColonne::Sottrazione:
      for (const auto& c : a)
        if (!In(b, c)) out.push_back(c);
      break;
    // The survivors of the first set come before those of the second.
    case OperazioneColonne::Xor:
      for (const auto& c : a)
        if (!In(b, c)) out.push_back(c);
      for (const auto& c : b)
        if (!In(a, c)) out.push_back(c);
      break;
    // The search runs over what was already written, so the first copy of a column stays in its
    // place and later ones drop.
    case OperazioneColonne::EliminaUguali:
      for (const auto& c : a)
        if (!In(out, c)) out.push_back(c);
      break;
    case OperazioneColonne::Somma:
      out = a;
      out.insert(out.end(), b.begin(), b.end());
      break;
    // The bounds are 1-based and both included: da = 2 and a = 3 give the second and third
    // columns. A da of 0 starts from the first column, and an a past the end stops at the last.
    case OperazioneColonne::Spezza:
      for (std::int64_t l = 1; l <= static_cast<std::int64_t>(a.size()); ++l)
        if (l >= p.da && l <= p.a) out.push_back(a[l - 1]);
      break;
    case OperazioneColonne::Copertura1:
    case OperazioneColonne::Copertura2:
    case OperazioneColonne::Copertura3:
    case OperazioneColonne::Copertura4: {
      // The threshold falls by one per operation: Copertura1 gives 5, so only a column with all
      // six numbers in common covers, and Copertura4 gives 2, so three are enough. This needs the
      // four enumerators to follow one another in that order.
      const int soglia =
          5 - (static_cast<int>(op) - static_cast<int>(OperazioneColonne::Copertura1));
      // The reference starts as the first set and grows with each column kept, so a column of b
      // can also be covered by an earlier one of b. The order of b therefore decides which columns
      // stay.
      Colonne rif = a;
      for (const auto& c : b) {
        bool coperta = false;
        for (const auto& y : rif) coperta = coperta || NumeriComuni(c, y) > soglia;
        if (!coperta) {
          rif.push_back(c);
          // Only the additions go to the result; the columns of the first set serve as reference
          // and are not written.
          out.push_back(c);
        }
      }
      break;
    }
    // Each column of a is held against the columns da..a of b. n[q] counts the references sharing
    // q numbers with it whose block length is allowed by consecutivi[q], and the column stays when
    // each count lies within its bounds.
    case OperazioneColonne::Confronta: {
      // Blocks matter only if some set differs from its full run of digits, which for q = 2 is
      // "012". Just the first q + 1 characters are compared, so "0123456" at q = 5 still counts as
      // full.
      bool corse = false;
      for (int q = 0; q < 6; ++q)
        corse =
            corse || p.consecutivi[q].substr(0, q + 1) != std::string("0123456").substr(0, q + 1);
      for (const auto& x : a) {
        std::array<std::int64_t, 7> n{};
        // The range is cut to 1..b.size(), which keeps b[l - 1] inside the vector and leaves an
        // empty loop when b is empty.
        for (std::int64_t l = std::max<std::int64_t>(p.da, 1);
             l <= std::min<std::int64_t>(p.a, static_cast<std::int64_t>(b.size())); ++l) {
          const int q = NumeriComuni(x, b[l - 1]);
          // With blocks out of play the digit is '0', which each set then contains, because each
          // begins with the full run that starts with '0'.
          const char d = static_cast<char>('0' + (corse ? Blocco(x, b[l - 1]) : 0));
          // The test on q comes first because consecutivi has sets for 0 to 5 points only. An
          // empty set accepts no digit, so its count stays 0 and a minimum above 0 rejects the
          // column.
          if (q < 6 && p.consecutivi[q].find(d) != std::string::npos) ++n[q];
        }
        bool tiene = n[6] == 0;
        for (int q = 0; q < 6; ++q)
          tiene = tiene && n[q] >= p.minimoPunti[q] && n[q] <= p.massimoPunti[q];
        if (tiene) out.push_back(x);
      }
      break;
    }
    // These two have no reference here and give an empty result; their own tests state what they
    // expect.
    case OperazioneColonne::Mescola:
    case OperazioneColonne::SostituzioneSegni:
      break;
  }
  return out;
}

TEST(OperazioniColonne, EveryOperationMatchesItsSetDefinition) {
  std::mt19937 g(7);
  const OperazioneColonne ops[] = {
      OperazioneColonne::Or,    OperazioneColonne::And,           OperazioneColonne::Sottrazione,
      OperazioneColonne::Xor,   OperazioneColonne::EliminaUguali, OperazioneColonne::Somma,
      OperazioneColonne::Spezza};
  for (int giro = 0; giro < 40; ++giro) {
    // Every seventh round, the first included, the first set is empty; every fifth the second has
    // a single column. Rounds 0 and 35 combine the two.
    const Colonne a = ColonneCasuali(g, giro % 7 == 0 ? 0 : 1 + giro * 3);
    const Colonne b = ColonneCasuali(g, giro % 5 == 0 ? 1 : giro * 2);
    ParametriOperazione p;
    // These bounds matter to Spezza alone among the operations of this loop. Over the rounds da
    // goes through 0, 1, 2, 3, so a start before the first column is covered as well.
    p.da = giro % 4;
    p.a = giro * 2;
    for (OperazioneColonne op : ops) {
      ConteggiOperazione conta;
      const auto r = CalcolaOperazione(op, a, b, p, conta);
      ASSERT_TRUE(r);
      EXPECT_EQ(*r, ForzaBruta(op, a, b, p)) << "giro " << giro << " op " << int(op);
      // These two only drop columns of the first set, so the difference in size is exactly the
      // number eliminated.
      if (op == OperazioneColonne::Sottrazione || op == OperazioneColonne::EliminaUguali) {
        EXPECT_EQ(conta.eliminate, static_cast<std::int64_t>(a.size() - r->size()));
      }
    }
  }
}

TEST(OperazioniColonne, CoverageAndPointsMatchTheirPairwiseDefinitions) {
  std::mt19937 g(11);
  const OperazioneColonne coperture[] = {
      OperazioneColonne::Copertura1, OperazioneColonne::Copertura2, OperazioneColonne::Copertura3,
      OperazioneColonne::Copertura4};
  for (int giro = 0; giro < 24; ++giro) {
    // Few numbers make near columns common; 48 numbers make them rare.
    const int numeri = giro % 3 == 0 ? 48 : 9 + giro % 5;
    // The sizes grow with the round, up to 116 and 207 columns, and round 0 has an empty second
    // set.
    const Colonne a = ColonneCasuali(g, 1 + giro * 5, numeri),
                  b = ColonneCasuali(g, giro * 9, numeri);
    for (OperazioneColonne op : coperture) {
      ConteggiOperazione conta;
      const auto r = CalcolaOperazione(op, a, b, {}, conta);
      ASSERT_TRUE(r);
      EXPECT_EQ(*r, ForzaBruta(op, a, b, {})) << giro << " op " << int(op);
      // Coverage filters the second set, so the eliminated columns are counted from b, while the
      // points comparison below counts them from a.
      EXPECT_EQ(conta.eliminate, static_cast<std::int64_t>(b.size() - r->size()));
    }
    // The points comparison, with bounds around what the columns make, with and without runs
    // and with reference sets on both sides of the tallies' threshold.
    ParametriOperazione p;
    p.da = giro % 4;
    // Odd rounds compare with the second set up to its end; even ones stop at giro * 4 of its giro
    // * 9 columns.
    p.a = giro % 2 ? static_cast<std::int64_t>(b.size()) : giro * 4;
    for (int q = 0; q < 6; ++q) {
      p.minimoPunti[q] = static_cast<std::int64_t>(g() % 3);
      // The + 2 avoids a modulus of zero when b is empty and lets a maximum exceed any possible
      // count. A maximum may also fall below its minimum, and then no column can stay.
      p.massimoPunti[q] = static_cast<std::int64_t>(g() % (b.size() + 2));
    }
    // Sets with gaps, such as "02" and "013", an empty one and one longer than needed make the
    // block length count.
    if (giro % 4 == 1) p.consecutivi = {"0", "01", "02", "013", "", "0123456"};
    if (giro % 4 == 2) p.consecutivi = {"0", "1", "012", "0123", "04", "0135"};
    // No tally can pass 207, so with these bounds every column of a must stay, whatever the sets
    // say.
    if (giro % 5 == 0) p.minimoPunti.fill(0), p.massimoPunti.fill(1 << 20);
    ConteggiOperazione conta;
    const auto r = CalcolaOperazione(OperazioneColonne::Confronta, a, b, p, conta);
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, ForzaBruta(OperazioneColonne::Confronta, a, b, p)) << giro;
    EXPECT_EQ(conta.eliminate, static_cast<std::int64_t>(a.size() - r->size()));
  }
}

TEST(OperazioniColonne, PointsRunsAndShuffleCases) {
  int punti = 0, corsa = 0;
  // 2, 3, 4 are adjacent in both columns: three points and a block of three.
  PuntiECorsa({1, 2, 3, 4, 5, 6}, {2, 3, 4, 10, 11, 12}, true, punti, corsa);
  EXPECT_EQ(punti, 3);
  EXPECT_EQ(corsa, 3);
  // 2 and 6 are neighbours in the second column but have 5 between them in the first, so two
  // points give a block of only 1.
  PuntiECorsa({1, 2, 5, 6, 7, 8}, {2, 6, 20, 30, 40, 45}, true, punti, corsa);
  EXPECT_EQ(punti, 2);
  EXPECT_EQ(corsa, 1);
  // Each set holds all the digits from 0 to its index, so no block length is excluded.
  std::array<std::string, 6> cifre{"0", "01", "012", "0123", "01234", "012345"};
  EXPECT_FALSE(ConsecutivitaDifferenziata(cifre));
  // Without the 2, a block of two among three common numbers would be refused, so the blocks now
  // have to be measured.
  cifre[3] = "013";
  EXPECT_TRUE(ConsecutivitaDifferenziata(cifre));

  // "Copertura N.4": of two columns sharing 3 numbers, far from the first system, the first stays.
  ConteggiOperazione conta;
  // The threshold is 2. Neither column shares a number with 40..45, so the first is kept and joins
  // the reference; the second then meets 1, 2, 3 in it and is covered.
  auto r = CalcolaOperazione(OperazioneColonne::Copertura4, {{40, 41, 42, 43, 44, 45}},
                             {{1, 2, 3, 10, 11, 12}, {1, 2, 3, 20, 21, 22}}, {}, conta);
  ASSERT_TRUE(r);
  EXPECT_EQ(*r, (Colonne{{1, 2, 3, 10, 11, 12}}));

  // The shuffle writes every column once; one column ends the draws by the miss rule.
  std::mt19937 g(5);
  const Colonne a = ColonneCasuali(g, 3000, 48);
  Casuale caso(9);
  ParametriOperazione p;
  // The parameters hold only a pointer, so caso has to outlive both shuffles that use it.
  p.caso = &caso;
  r = CalcolaOperazione(OperazioneColonne::Mescola, a, {}, p, conta);
  ASSERT_TRUE(r);
  // Equality after sorting alone would also pass for a shuffle that moved nothing.
  EXPECT_NE(*r, a);
  // Sorted copies compare as multisets: a column lost or written twice would show up even though
  // the order differs.
  Colonne x = *r, y = a;
  std::sort(x.begin(), x.end());
  std::sort(y.begin(), y.end());
  EXPECT_EQ(x, y);
  r = CalcolaOperazione(OperazioneColonne::Mescola, {{1, 2, 3, 4, 5, 6}}, {}, p, conta);
  ASSERT_TRUE(r);
  EXPECT_EQ(*r, (Colonne{{1, 2, 3, 4, 5, 6}}));
}

TEST(OperazioniColonne, SignSubstitutionCases) {
  struct Caso {
    std::vector<std::pair<int, int>> coppie;
    Colonna6 colonna, attesa;
    int nonModificate;
  };
  // A result is sorted again, as 5 to 45 shows. A column that already holds a substitute stays
  // whole and is counted: with 5 to 7 and 9 to 10, a column with 5 and 10 does not even change its
  // 5. A column without the number to replace also stays, but is not counted.
  const Caso casi[] = {
      {{{5, 7}}, {1, 5, 9, 20, 30, 40}, {1, 7, 9, 20, 30, 40}, 0},
      {{{5, 7}}, {1, 5, 7, 20, 30, 40}, {1, 5, 7, 20, 30, 40}, 1},
      {{{5, 45}}, {1, 5, 9, 20, 30, 40}, {1, 9, 20, 30, 40, 45}, 0},
      {{{5, 5}}, {1, 5, 9, 20, 30, 40}, {1, 5, 9, 20, 30, 40}, 1},
      {{{5, 7}}, {1, 6, 9, 20, 30, 40}, {1, 6, 9, 20, 30, 40}, 0},
      {{{5, 7}, {9, 10}}, {1, 5, 10, 20, 30, 40}, {1, 5, 10, 20, 30, 40}, 1},
      {{{5, 7}, {9, 10}}, {1, 5, 9, 20, 30, 40}, {1, 7, 10, 20, 30, 40}, 0},
      // Two pairs giving one number would repeat it: the column stays.
      {{{5, 7}, {9, 7}}, {1, 5, 9, 20, 30, 40}, {1, 5, 9, 20, 30, 40}, 1},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(testing::Message() << "row " << testing::PrintToString(c.colonna));
    ParametriOperazione p;
    // The same column is passed three times with the range 2..2, so a range off by one would
    // change the wrong copy.
    p.da = 2;
    p.a = 2;
    // Pairs fill the slots from the front; the remaining ones keep the defaults of
    // ParametriOperazione.
    for (std::size_t i = 0; i < c.coppie.size(); ++i) {
      p.daSostituire[i] = c.coppie[i].first;
      p.sostituti[i] = c.coppie[i].second;
    }
    ConteggiOperazione conta;
    // Only the second column is in the range; the others pass unchanged.
    const auto r = CalcolaOperazione(OperazioneColonne::SostituzioneSegni,
                                     {c.colonna, c.colonna, c.colonna}, {}, p, conta);
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, (Colonne{c.colonna, c.attesa, c.colonna}));
    EXPECT_EQ(conta.nonModificate, c.nonModificate);
  }
}

// A temporary state with 48 numbers in play and room for 1000 columns; the tests of the limits use
// 1001 to go just over it.
struct Sistemi : test::StatoDiProva {
  AvanzamentoMuto av;
  Sistemi() {
    s.gioco.NumeriGioco = 48;
    s.colonne.CapacitaColonne = 1000;
  }
  // An intestazione of 0 or more is written as the header count in place of the real one, which
  // makes a settings file that disagrees with its columns.
  void Salva(const std::string& nome, const Colonne& colonne, std::int64_t intestazione = -1) {
    ContenutoSistema c;
    c.ColonneInMemoria = c.ColonneTotali = intestazione < 0 ? colonne.size() : intestazione;
    // One number gets a state other than 0, so a test can see whether the forecast of the first
    // system reaches the result.
    c.StatoNumeri[3] = 1;
    Scrivi("kvz/" + nome + ".sse", Cp1252DaUtf8(TestoFileSistema(c, 48, true)));
    Scrivi("kvz/" + nome + ".cna", TestoFileColonne(colonne));
  }
  // The result name is fixed, which is why the tests look for kvz/terzo. Operations on one system
  // pass an empty b.
  RisultatoOperazione Esegui(OperazioneColonne op, const std::string& a, const std::string& b) {
    RichiestaOperazione r;
    r.op = op;
    r.primo = a;
    r.secondo = b;
    r.risultato = "terzo";
    return EseguiOperazioneColonne(s, r, av);
  }
  bool Esiste(const std::string& rel) { return std::filesystem::exists(s.dati.Percorso(rel)); }
};

TEST(OperazioniColonne, ResultIsSavedAndReopensAsASystem) {
  Sistemi t;
  std::mt19937 g(3);
  const Colonne a = ColonneCasuali(g, 50), b = ColonneCasuali(g, 30);
  t.Salva("primo", a);
  t.Salva("secondo", b);
  const auto r = t.Esegui(OperazioneColonne::Xor, "primo", "secondo");
  ASSERT_EQ(r.esito, EsitoOperazione::Fatta);
  const Colonne attese = ForzaBruta(OperazioneColonne::Xor, a, b, {});
  EXPECT_EQ(r.colonne, static_cast<std::int64_t>(attese.size()));

  VoceSistema v;
  // The saved pair is read back with the readers for stored systems: first the head, then the
  // settings text, then the columns.
  ASSERT_TRUE(LeggiTestaSistema(t.s.dati.Percorso("kvz/terzo.sse"), v, StratoDisco()));
  EXPECT_EQ(v.colonne, r.colonne);
  EXPECT_EQ(v.tipo, "Sistema Colonnare");
  ContenutoSistema c;
  LettoreTesto lt;
  ASSERT_TRUE(lt.Apri(t.s.dati.Percorso("kvz/terzo.sse"), kMassimoFileTesto, StratoDisco()));
  FineSistema fine;
  ASSERT_TRUE(LeggiTestoSistema(lt, c, 48, 1 << 20, false, &fine, nullptr));
  EXPECT_EQ(fine, FineSistema::DopoTipo);
  // Salva gave number 3 this state in both sources, and the result must carry it on.
  EXPECT_EQ(c.StatoNumeri[3], 1);
  Colonne lette;
  ASSERT_EQ(
      LeggiFileColonne(t.s.dati.Percorso("kvz/terzo.cna"), r.colonne, 48, lette, StratoDisco()),
      EsitoFileColonne::Letto);
  EXPECT_EQ(lette, attese);
  EXPECT_TRUE(t.avvisi.mostrati.empty());
}

// Line 1 of the result: the header with a print-zone gap after its 10th value. Line 2: a copy
// keeps the first system's forecast line as it stands, a merge writes the states.
TEST(OperazioniColonne, ResultSettingsLines) {
  // The second system repeats the first column of the first, so the subtraction leaves 1 column
  // and the union 2, the counts expected in the header.
  const Colonne a{{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}}, b{{1, 2, 3, 4, 5, 6}};
  std::string stati = "0,0,1";
  for (int n = 4; n <= 48; ++n) stati += n == 9 ? ",2" : ",0";
  struct Caso {
    OperazioneColonne op;
    std::string colonne, riga2;
  };
  std::string unione;
  for (int n = 1; n <= 48; ++n) unione += n == 3 ? " 1 " : n == 9 ? " 2 " : " 0 ";
  for (const Caso& k : {Caso{OperazioneColonne::Sottrazione, " 1 ", stati},
                        Caso{OperazioneColonne::Or, " 2 ", unione}}) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(k.op));
    Sistemi t;
    t.Salva("primo", a);
    t.Salva("secondo", b);
    // The first system's forecast written by another hand, with commas.
    std::string sse = t.Leggi("kvz/primo.sse");
    // The second line runs from just after the first line break to the next one, so the
    // replacement leaves the line ends and the other lines as they were.
    const std::size_t da = sse.find("\r\n") + 2, a2 = sse.find("\r\n", da);
    sse.replace(da, a2 - da, stati);
    t.Scrivi("kvz/primo.sse", sse);
    ASSERT_EQ(t.Esegui(k.op, "primo", "secondo").esito, EsitoOperazione::Fatta);
    // Values 6, 8 and 9 hold the count; the 11th starts at column 43.
    std::string atteso = " 0  0  0  0  0 ";
    atteso += k.colonne;
    atteso += " 0 ";
    atteso += k.colonne;
    atteso += k.colonne;
    atteso += " 0 ";
    // Ten values of three characters fill 30 columns, and 12 blanks bring the line to 42.
    atteso.append(12, ' ');
    for (int v = 11; v <= 20; ++v) atteso += " 0 ";
    atteso += "\r\n";
    atteso += k.riga2;
    atteso += "\r\nSistema Colonnare\r\n";
    EXPECT_EQ(t.Leggi("kvz/terzo.sse"), atteso);
  }
}

TEST(OperazioniColonne, DamagedOrMissingSystemsWriteNothing) {
  const Colonne a{{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}};
  struct Caso {
    const char* nome;
    std::function<void(Sistemi&)> prepara;
    const char* titolo;
  };
  const Caso casi[] = {
      {"missing second", [](Sistemi&) {}, "Sistema non....?"},
      {"damaged line", [](Sistemi& t) { t.Scrivi("kvz/secondo.cna", " 1  2  3  x  5  6\r\n"); },
       "Sistema non....?"},
      {"number out of range",
       [](Sistemi& t) { t.Scrivi("kvz/secondo.cna", " 1  2  3  4  5  99\r\n"); },
       "Sistema non....?"},
      {"second shorter than its header", [&](Sistemi& t) { t.Salva("secondo", a, 5); },
       "Sistema non....?"},
      {"saved without columns", [&](Sistemi& t) { t.Salva("secondo", {}, 0); },
       "Un sistema non e stato elaborato:"},
  };
  for (const Caso& c : casi) {
    Sistemi t;
    t.Salva("primo", a);
    t.Salva("secondo", a);
    // Both files of the second system go away, and all cases but the first write them again before
    // their own damage, so each case has one defect.
    std::filesystem::remove(t.s.dati.Percorso("kvz/secondo.sse"));
    std::filesystem::remove(t.s.dati.Percorso("kvz/secondo.cna"));
    // The conversion to std::string compares the text; two const char* would compare addresses.
    if (std::string(c.nome) != "missing second") t.Salva("secondo", a);
    c.prepara(t);
    const auto r = t.Esegui(OperazioneColonne::And, "primo", "secondo");
    EXPECT_EQ(r.esito, EsitoOperazione::Fallita) << c.nome;
    ASSERT_EQ(t.avvisi.mostrati.size(), 1u) << c.nome;
    EXPECT_EQ(t.avvisi.mostrati[0].titolo, c.titolo) << c.nome;
    EXPECT_FALSE(t.Esiste("kvz/terzo.cna")) << c.nome;
    EXPECT_FALSE(t.Esiste("kvz/terzo.sse")) << c.nome;
  }
}

// A file of either system that the disk will not give: the read notice that names it, never the
// tampered-system one, and no result.
TEST(OperazioniColonne, AnUnreadableSystemFileSaysReadingFailed) {
  const Colonne a{{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}};
  for (const char* file : {"primo.sse", "primo.cna", "secondo.sse", "secondo.cna"}) {
    SCOPED_TRACE(file);
    Sistemi t;
    t.Salva("primo", a);
    t.Salva("secondo", a);
    const test::StratoLetturaGuasta guasto(file);
    t.s.dati.UsaStrato(guasto);
    EXPECT_EQ(t.Esegui(OperazioneColonne::And, "primo", "secondo").esito, EsitoOperazione::Fallita);
    // guasto is declared after t and so destroyed before it; the state goes back to the disk layer
    // while guasto still exists.
    t.s.dati.UsaStrato(StratoDisco());
    ASSERT_EQ(t.avvisi.mostrati.size(), 1u);
    EXPECT_EQ(t.avvisi.mostrati[0].titolo, "Errore di lettura:");
    // The third line of the notice names the file relative to the data folder.
    EXPECT_EQ(t.avvisi.mostrati[0].righe[2], std::string("kvz/") + file);
    EXPECT_FALSE(t.Esiste("kvz/terzo.cna"));
    EXPECT_FALSE(t.Esiste("kvz/terzo.sse"));
  }
}

TEST(OperazioniColonne, FailedWriteOrStopKeepsTheOldResult) {
  // A fault at each step in turn: the reads of the system, the writes of the result, the second
  // names of the old result.
  std::string nuovo;  // the result's settings file, as a run without faults writes it
  {
    Sistemi t;
    t.Salva("primo", {{1, 2, 3, 4, 5, 6}});
    ASSERT_EQ(t.Esegui(OperazioneColonne::EliminaUguali, "primo", "").esito,
              EsitoOperazione::Fatta);
    nuovo = t.Leggi("kvz/terzo.sse");
  }
  test::FinoASenzaGuasto([&](const test::StratoGuasto& strato, int guasto) {
    Sistemi t;
    t.Salva("primo", {{1, 2, 3, 4, 5, 6}});
    t.Salva("terzo", {{7, 8, 9, 10, 11, 12}});
    const std::string prima = t.Leggi("kvz/terzo.cna"), primaSse = t.Leggi("kvz/terzo.sse");
    // The faulty layer goes in after both systems are saved, so the faults hit the operation and
    // not its preparation.
    t.s.dati.UsaStrato(strato);
    const auto r = t.Esegui(OperazioneColonne::EliminaUguali, "primo", "");
    // A run that succeeds must leave both files new: a new column file beside the old settings
    // would be a mixed pair.
    if (r.esito == EsitoOperazione::Fatta) {
      EXPECT_NE(t.Leggi("kvz/terzo.cna"), prima) << guasto;
      EXPECT_EQ(t.Leggi("kvz/terzo.sse"), nuovo) << guasto;
      return;
    }
    // A failure counts only if the injected fault really struck; otherwise the operation failed
    // for another reason.
    EXPECT_TRUE(strato.Guastato()) << guasto;
    EXPECT_EQ(r.esito, EsitoOperazione::Fallita) << guasto;
    // The old pair is compared only after the steps of the next start, so what a failed run left
    // half done may be put right there.
    test::AlProssimoAvvio(t.s);
    EXPECT_EQ(t.Leggi("kvz/terzo.cna"), prima) << guasto;
    EXPECT_EQ(t.Leggi("kvz/terzo.sse"), primaSse) << guasto;
  });
  {
    // Killed at any point of its writes: the old result or the new one.
    Sistemi k;
    k.Salva("primo", {{1, 2, 3, 4, 5, 6}});
    k.Salva("terzo", {{7, 8, 9, 10, 11, 12}});
    test::UccidiAOgniPunto(k.s, k.s.dati.Percorso("kvz"), {"terzo.cna", "terzo.sse"}, [&](Stato&) {
      return k.Esegui(OperazioneColonne::EliminaUguali, "primo", "").esito ==
             EsitoOperazione::Fatta;
    });
  }
  // A stop asked at the first yield.
  struct Ferma : Avanzamento {
    Stato* s;
    // The pointer has no initial value, so s must be set before the run that yields.
    void Cedi() override { s->esecuzione.CalcoloAnnullato = 1; }
  };
  Sistemi t;
  std::mt19937 g(1);
  // The set is large so that the run yields at least once before it ends.
  t.Salva("primo", ColonneCasuali(g, 200000));
  Ferma f;
  f.s = &t.s;
  // The request is built by hand because Esegui passes the fixture's own progress object, which
  // asks for no stop.
  RichiestaOperazione r;
  r.op = OperazioneColonne::EliminaUguali;
  r.primo = "primo";
  r.risultato = "terzo";
  EXPECT_EQ(EseguiOperazioneColonne(t.s, r, f).esito, EsitoOperazione::Fermata);
  EXPECT_FALSE(t.Esiste("kvz/terzo.cna"));
  EXPECT_TRUE(t.avvisi.mostrati.empty());
}

TEST(OperazioniColonne, RefusedNamesAndLimitsWriteNothing) {
  const Colonne a{{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}};
  struct Caso {
    OperazioneColonne op;
    const char* risultato;
    const char* titolo;  // nullptr: refused without a notice
  };
  // "Primo" and "SECONDO" match the source names, and "Caricato" the loaded system, despite the
  // different case: names are compared without regard to it.
  const Caso casi[] = {
      {OperazioneColonne::And, "", nullptr},
      {OperazioneColonne::And, "ARCHIVIO", "Avviso:"},
      {OperazioneColonne::And, "Primo", "Unisci sistemi:"},
      {OperazioneColonne::And, "SECONDO", "Unisci sistemi:"},
      {OperazioneColonne::And, "Caricato", "Avviso:"},
      {OperazioneColonne::Copertura1, "terzo", "Colonne N° =  1001"},
      {OperazioneColonne::Confronta, "terzo", "Colonne N° =  1001"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(testing::Message() << "row " << c.risultato);
    Sistemi t;
    t.s.esecuzione.NomeSistema = "caricato";
    // Coverage bounds the first system, the points comparison the second.
    t.Salva("primo", a, c.op == OperazioneColonne::Copertura1 ? 1001 : -1);
    // Only the header says 1001; the column file holds two columns. The limit is therefore judged
    // on the declared count.
    t.Salva("secondo", a, c.op == OperazioneColonne::Confronta ? 1001 : -1);
    RichiestaOperazione r;
    r.op = c.op;
    r.primo = "primo";
    r.secondo = "secondo";
    r.risultato = c.risultato;
    EXPECT_EQ(EseguiOperazioneColonne(t.s, r, t.av).esito, EsitoOperazione::Fallita);
    ASSERT_EQ(t.avvisi.mostrati.size(), c.titolo ? 1u : 0u) << c.risultato;
    if (c.titolo) {
      EXPECT_EQ(t.avvisi.mostrati[0].titolo, std::string(c.titolo)) << c.risultato;
    }
    // The two sources are still the only systems listed, so nothing was written under any name.
    EXPECT_EQ(ElencaSistemiConfrontabili(t.s).size(), 2u);
  }
  // A run-length digit beyond 6 is damage, not a set.
  Sistemi t;
  t.Salva("primo", a);
  t.Salva("secondo", a);
  RichiestaOperazione r;
  r.op = OperazioneColonne::Confronta;
  r.primo = "primo";
  r.secondo = "secondo";
  r.risultato = "terzo";
  r.parametri.consecutivi[2] = "019";
  EXPECT_EQ(EseguiOperazioneColonne(t.s, r, t.av).esito, EsitoOperazione::Fallita);
  ASSERT_EQ(t.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(t.avvisi.mostrati[0].titolo, "Sistema non....?");
  EXPECT_FALSE(t.Esiste("kvz/terzo.cna"));
}

TEST(OperazioniColonne, CoverageTakesShortFilesAndSignsAreCounted) {
  Sistemi t;
  // Both files hold fewer columns than their headers declare, 1 of 3 and 3 of 5. Coverage accepts
  // this, while the And of the damage test refuses it.
  t.Salva("primo", {{1, 2, 3, 4, 5, 6}}, 3);
  t.Salva("secondo", {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}, {10, 11, 12, 13, 14, 15}}, 5);
  const auto r = t.Esegui(OperazioneColonne::Copertura2, "primo", "secondo");
  ASSERT_EQ(r.esito, EsitoOperazione::Fatta);
  // Copertura2 covers from five common numbers up: the first two columns share 6 and 5 with the
  // first system and drop out, the third shares none and stays.
  EXPECT_EQ(r.colonne, 1);
  EXPECT_EQ(r.conta.eliminate, 2);
  const auto elenco = ElencaSistemiConfrontabili(t.s);
  ASSERT_EQ(elenco.size(), 3u);
  EXPECT_EQ(elenco[2].nome, "terzo");
  EXPECT_EQ(elenco[2].colonne, 1);
  // The sign count reads what the file holds, up to its header count.
  const auto segni = ContaSegniSistema(t.s, "secondo");
  ASSERT_TRUE(segni);
  EXPECT_EQ((*segni)[1], 2);
  EXPECT_EQ((*segni)[7], 1);
  EXPECT_EQ((*segni)[15], 1);
  std::int64_t somma = 0;
  for (auto v : *segni) somma += v;
  // Three columns of six numbers give 18, so the two columns missing from the declared five add
  // nothing.
  EXPECT_EQ(somma, 18);
  EXPECT_FALSE(ContaSegniSistema(t.s, "manca"));
}

TEST(OperazioniColonne, IncompletePairEndsBeforeReading) {
  Sistemi t;
  RichiestaOperazione r;
  r.op = OperazioneColonne::SostituzioneSegni;
  r.primo = "inesistente";
  r.risultato = "terzo";
  // The third slot has a number to replace but no substitute. The source does not exist either, so
  // the title of the notice shows that the pair is checked before any file is opened.
  r.parametri.daSostituire[2] = 5;
  EXPECT_EQ(EseguiOperazioneColonne(t.s, r, t.av).esito, EsitoOperazione::Fallita);
  ASSERT_EQ(t.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(t.avvisi.mostrati[0].titolo, "Segno Mancante o Uguale");
  EXPECT_FALSE(t.Esiste("kvz/terzo.cna"));
}

}  // namespace
}  // namespace zef
