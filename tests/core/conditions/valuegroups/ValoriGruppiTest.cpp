// "Faccio Tutto io": the group values of a draw, the ranked combinations on a small archive, the
// insertion into the conditions, and the sheet files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "core/ArchivioDiProva.h"
#include "core/StratoGuasto.h"
#include "core/TestStato.h"
#include "core/base/Avanzamento.h"
#include "core/conditions/analysis/valuegroups/SchedaCondizioni.h"
#include "core/conditions/analysis/valuegroups/ValoriGruppi.h"
#include "core/conditions/core/CatalogoCondizioni.h"
#include "core/state/Stato.h"

namespace zef {
namespace {

// Slots run from 1 to 6 to match the draw positions, so n[0] lands in c[1]; slot 0 keeps the zero
// from the value initialisation.
ColonnaInEsame Col(std::array<int32_t, 6> n) {
  ColonnaInEsame c{};
  for (size_t p = 1; p <= 6; ++p) c[p] = n[p - 1];
  return c;
}

TEST(ValoriGruppi, MisureDiUnaEstrazione) {
  test::StatoInMemoria m;
  const ContestoControlli ctx = ContestoMisure(m.s);
  const auto v = MisureGruppi(Col({1, 2, 3, 4, 5, 6}), ctx);
  // This list starts at 0 while the measures and GruppiValori() start at 1, so group k is compared
  // with attesi[k - 1]. For 1 to 6, groups 1 and 3 both give 3: the even numbers 2, 4, 6 and the
  // odd numbers 1, 3, 5.
  const std::vector<int32_t> attesi{3, 1, 3, 1, 3, 4, 5, 3, 0, 0, 0, 1, 0, 0,
                                    5, 3, 2, 5, 0, 5, 0, 6, 6, 1, 4, 3, 3, 3};
  for (int k = 1; k <= kGruppiValori; ++k)
    EXPECT_EQ(v[static_cast<size_t>(k)], attesi[static_cast<size_t>(k - 1)])
        << GruppiValori()[static_cast<size_t>(k)].etichetta;

  // One row checks one group of one draw, so a draw is repeated for each group of interest. For 1
  // 3 6 8 10 12, group 13 gives 4 for the pairs 1-3, 6-8, 8-10 and 10-12, while group 14 gives 2
  // because the last three pairs form one chain.
  struct Caso {
    std::array<int32_t, 6> n;
    int gruppo, valore;
  };
  for (const Caso& k : std::initializer_list<Caso>{
           {{2, 4, 6, 8, 10, 12}, 13, 5},  // "Ponte"
           {{2, 4, 6, 8, 10, 12}, 14, 1},  // one chain of bridges
           {{2, 4, 6, 8, 10, 12}, 9, 6},
           {{2, 4, 6, 8, 10, 12}, 12, 1},
           {{2, 4, 6, 8, 10, 12}, 25, 4},
           {{2, 4, 6, 8, 10, 12}, 26, 5},
           {{2, 4, 6, 8, 10, 12}, 27, 3},
           {{2, 4, 6, 8, 10, 12}, 28, 5},
           {{1, 3, 6, 8, 10, 12}, 13, 4},
           {{1, 3, 6, 8, 10, 12}, 14, 2},   // 1-3 and 6-8-10-12
           {{2, 4, 9, 15, 33, 48}, 14, 1},  // the bridge at the start counts
           {{10, 20, 30, 40, 41, 48}, 23, 6},
           {{10, 20, 30, 40, 41, 48}, 24, 4},
       }) {
    EXPECT_EQ(MisureGruppi(Col(k.n), ctx)[static_cast<size_t>(k.gruppo)], k.valore)
        << GruppiValori()[static_cast<size_t>(k.gruppo)].etichetta << " on " << k.n[0];
  }
}

// Raises the stop flag from inside the first yield, so a test can stop a run at a known point
// without a second thread. The flag must be set before the run starts, since Cedi writes through
// it unchecked.
class Fermo : public Avanzamento {
 public:
  int32_t* flag = nullptr;
  int cedute = 0;
  void Cedi() override {
    ++cedute;
    *flag = 1;
  }
};

// Starts with every group off: in g a 1 means disabled, and the groups use places from 1. A test
// turns on the groups it wants by writing 0, which keeps the combinations short enough to work out
// by hand.
struct Archivio : test::StatoDiProva {
  GruppiDisattivi g{};
  AvanzamentoMuto muto;
  Archivio() {
    s.gioco.NumeriGioco = 48;
    for (int k = 1; k <= kGruppiValori; ++k) g[static_cast<size_t>(k)] = 1;
  }
};

TEST(ValoriGruppi, CombinazioniInOrdine) {
  Archivio a;
  // Even count / odd count by hand:
  //   1 3 5 7 9 11       0 / 6
  //   2 4 6 8 10 12      6 / 0
  //   damaged line       passed over
  //   1 2 3 4 20 30      4 / 2
  //   2 4 6 8 10 13      5 / 1
  //   13 15 17 19 21 23  0 / 6
  //   1 2 3 4 20 30      4 / 2
  //   21..26             beyond ConcorsiInGioco
  a.Scrivi(kFileArchivioInGioco, test::RigaEstrazione({1, 3, 5, 7, 9, 11}) +
                                     test::RigaEstrazione({2, 4, 6, 8, 10, 12}) + "xx yy\r\n" +
                                     test::RigaEstrazione({1, 2, 3, 4, 20, 30}) +
                                     test::RigaEstrazione({2, 4, 6, 8, 10, 13}) +
                                     test::RigaEstrazione({13, 15, 17, 19, 21, 23}) +
                                     test::RigaEstrazione({1, 2, 3, 4, 20, 30}) +
                                     test::RigaEstrazione({21, 22, 23, 24, 25, 26}));
  // The count is in file lines, damaged ones included. Of the eight lines written seven are in
  // play, and one of those is unreadable, which leaves the 6 draws expected in r.lette.
  a.s.ConcorsiInGioco = 7;
  // With just these two groups on, each combination is the pair even count, odd count.
  a.g[1] = a.g[3] = 0;
  const ValoriGruppi r = ValoriGruppiArchivio(a.s, a.g, a.muto);
  ASSERT_TRUE(r.letto && r.completo);
  EXPECT_FALSE(r.limitato);
  EXPECT_EQ(r.lette, 6);
  EXPECT_EQ(r.etichette, (std::vector<std::string>{"Segni Pari", "Segni Dispari"}));
  // The size must be right before the loop below indexes the rows. The four counts 2 + 2 + 1 + 1
  // add up to the 6 draws read.
  ASSERT_EQ(r.righe.size(), 4u);
  // Two draws each first, in the order their first draw came; then the single ones.
  const std::vector<std::pair<int64_t, std::vector<int32_t>>> attese{
      {2, {0, 6}}, {2, {4, 2}}, {1, {6, 0}}, {1, {5, 1}}};
  // Rows are compared by position, so ties are checked too: 0/6 comes from the first line and 4/2
  // from the fourth, and among the single ones 6/0 comes before 5/1.
  for (size_t i = 0; i < attese.size(); ++i) {
    EXPECT_EQ(r.righe[i].estrazioni, attese[i].first) << i;
    EXPECT_EQ(r.righe[i].valori, attese[i].second) << i;
  }

  // Every group off: one combination holding every draw, with no value.
  a.g[1] = a.g[3] = 1;
  const ValoriGruppi nulla = ValoriGruppiArchivio(a.s, a.g, a.muto);
  ASSERT_EQ(nulla.righe.size(), 1u);
  EXPECT_EQ(nulla.righe[0].estrazioni, 6);
  EXPECT_TRUE(nulla.righe[0].valori.empty() && nulla.etichette.empty());

  // No draws in play, and no file.
  a.s.ConcorsiInGioco = 0;
  EXPECT_TRUE(ValoriGruppiArchivio(a.s, a.g, a.muto).righe.empty());
  std::filesystem::remove(a.s.dati.Percorso(kFileArchivioInGioco));
  // The count goes back to 7 so that the empty result below comes from the absent file and not
  // from having no draws in play.
  a.s.ConcorsiInGioco = 7;
  const ValoriGruppi senza = ValoriGruppiArchivio(a.s, a.g, a.muto);
  EXPECT_FALSE(senza.letto);
  EXPECT_TRUE(senza.righe.empty());
}

TEST(ValoriGruppi, SoloLeUltimeEstrazioniEArresto) {
  Archivio a;
  std::string righe;
  // Five old draws with six odd numbers, then draws that always hold an even number.
  for (int i = 0; i < 5; ++i) righe += test::RigaEstrazione({1, 3, 5, 7, 9, 11});
  // The fixed seed repeats the same draws from run to run. The checks do not depend on the
  // shuffle, because 2 is put in each of these draws.
  std::mt19937 caso(3);
  std::array<uint8_t, 46> resto{};  // 3..48
  for (uint8_t k = 0; k < 46; ++k) resto[k] = static_cast<uint8_t>(k + 3);
  for (int i = 0; i < 6000; ++i) {
    std::shuffle(resto.begin(), resto.end(), caso);
    // The number 2 is not in resto, so the six numbers are distinct and at most five of them are
    // odd. A combination with value 6 could come only from the five old draws.
    std::array<uint8_t, 6> d{2, resto[0], resto[1], resto[2], resto[3], resto[4]};
    std::sort(d.begin(), d.end());
    righe += test::RigaEstrazione(d);
  }
  a.Scrivi(kFileArchivioInGioco, righe);
  // All 5 + 6000 lines are in play, so it is the limit on draws read that leaves the old ones out.
  a.s.ConcorsiInGioco = 6005;
  a.g[3] = 0;
  const ValoriGruppi r = ValoriGruppiArchivio(a.s, a.g, a.muto);
  EXPECT_TRUE(r.limitato);
  EXPECT_EQ(r.lette, kEstrazioniGruppiMassime);
  for (const auto& c : r.righe) EXPECT_LT(c.valori[0], 6);  // the old draws are not counted

  // Many combinations: the run yields, sees the stop and gives back an incomplete result.
  for (int k = 1; k <= kGruppiValori; ++k) a.g[static_cast<size_t>(k)] = 0;
  // The run and the progress object share this flag: Cedi sets it to 1 and the run reads it
  // through its last argument.
  int32_t fermo = 0;
  Fermo f;
  f.flag = &fermo;
  const ValoriGruppi ferma = ValoriGruppiArchivio(a.s, a.g, f, &fermo);
  // A count of 0 would mean that the run never yielded, and 2 that it went on after the stop was
  // raised.
  EXPECT_EQ(f.cedute, 1);
  EXPECT_FALSE(ferma.completo);
}

TEST(ValoriGruppi, UnaRigaGuastaTieneIlSuoPostoNellaFinestra) {
  Archivio a;
  // The window is the newest lines in play: the damaged line takes a place, so the old draw of
  // six odd numbers falls out of it.
  std::string righe = test::RigaEstrazione({1, 3, 5, 7, 9, 11}) + "xx yy\r\n";
  // These are kEstrazioniGruppiMassime - 1 lines; the damaged line before them makes the window
  // exactly full.
  for (int i = 0; i + 1 < kEstrazioniGruppiMassime; ++i)
    righe += test::RigaEstrazione({2, 3, 5, 7, 9, 11});
  righe += test::RigaEstrazione({1, 3, 5, 7, 9, 11});  // beyond ConcorsiInGioco
  a.Scrivi(kFileArchivioInGioco, righe);
  // One old draw, one damaged line and the kEstrazioniGruppiMassime - 1 others: the last line
  // written stays out of play.
  a.s.ConcorsiInGioco = kEstrazioniGruppiMassime + 1;
  a.g[3] = 0;
  const ValoriGruppi r = ValoriGruppiArchivio(a.s, a.g, a.muto);
  EXPECT_TRUE(r.limitato);
  EXPECT_EQ(r.lette, kEstrazioniGruppiMassime - 1);
  // The draws left are all 2 3 5 7 9 11, with five odd numbers. If the first or the last line were
  // counted, a second row with value 6 would appear.
  ASSERT_EQ(r.righe.size(), 1u);
  EXPECT_EQ(r.righe[0].valori, (std::vector<int32_t>{5}));
}

TEST(ValoriGruppi, InserimentoAggiungeSoltanto) {
  test::StatoInMemoria m;
  ImpostazioneCondizioni& imp = m.s.condizioni;
  // Value 3 of condition 13 is already allowed, so the insertion of value 0 must add to it and not
  // replace it.
  ImpostaMarca(imp, 13, 3, 1);
  ImpostaMarca(imp, 1, 2, 2);
  m.s.esecuzione.SistemaSviluppato = true;
  int avvisi = 0;
  // Only notifications carrying the conditions bit are counted, so others would not disturb the
  // total.
  Ascolto a(m.s.notifiche, [&](std::uint32_t c) { avvisi += (c & CambioCondizioni) != 0; });
  // Labels and values are paired by position: "Ponte" takes 0, "Segni Pari" 2, and so on. The
  // label "?" belongs to no group and must not upset the others.
  InserisciValoriGruppi(m.s, {"Ponte", "Segni Pari", "Numero di Cifre", "Decine Differenti", "?"},
                        {0, 2, 7, 3, 1});
  EXPECT_EQ(MarcaValore(imp, 13, 0), 1);
  EXPECT_EQ(MarcaValore(imp, 13, 3), 1);
  EXPECT_EQ(MarcaValore(imp, 1, 2), 1);  // from recovery to plainly allowed
  // The digit count has its own table, so it is read there and not through MarcaValore.
  EXPECT_EQ(imp.ValoriNumeroCifre[7], 1);
  EXPECT_EQ(MarcaValore(imp, 45, 3), 1);
  for (int c : {13, 1, 110, 45}) EXPECT_EQ(imp.CondizioneAttiva[static_cast<size_t>(c)], 1) << c;
  EXPECT_EQ(m.s.esecuzione.ModificheNonSalvate, 1);
  EXPECT_EQ(m.s.esecuzione.CondizioniModificate, 1);
  // Several conditions change, but listeners hear of it once for the whole insertion.
  EXPECT_EQ(avvisi, 1);
  // A value outside the condition's table changes no mark.
  const ImpostazioneCondizioni prima = imp;
  InserisciValoriGruppi(m.s, {"Ponte"}, {99});
  EXPECT_TRUE(imp == prima);
}

TEST(SchedaCondizioni, TestoDelFile) {
  struct Caso {
    const char* testo;
    bool valido;
    std::vector<int> spenti;  // groups read as off
  };
  // Spaces, CR and LF all separate values, and places absent from a short text read as on. A
  // single bad value among those read rejects the whole text, whereas the "x 9" after the 30th
  // value does no harm.
  for (const Caso& k : std::initializer_list<Caso>{
           {"", true, {}},
           {" 0 \r\n 1 \r\n 0 \r\n 2 \r\n", true, {2, 4}},  // fewer lines, 2 reads as 1
           {"1 1\n1\r 0", true, {1, 2, 3}},
           {" 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n"
            " 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n"
            " 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 1 \r\n 0 \r\n 0 \r\n x 9 \r\n",
            true,
            {28}},  // past the 30th value nothing is read
           {" 0 \r\n x \r\n", false, {}},
           {"256", false, {}},
           {"-1", false, {}},
           {"1.5", false, {}},
           {"\x89PNG\r\n", false, {}},
       }) {
    const auto g = LeggiTestoScheda(k.testo);
    ASSERT_EQ(g.has_value(), k.valido) << k.testo;
    // A rejected text holds no groups to compare, and reading through the empty optional would be
    // undefined.
    if (!g) continue;
    for (int i = 1; i <= kGruppiValori; ++i)
      EXPECT_EQ((*g)[static_cast<size_t>(i)],
                std::find(k.spenti.begin(), k.spenti.end(), i) != k.spenti.end())
          << k.testo << " group " << i;
  }
}

TEST(SchedaCondizioni, FileNellaCartellaGiocate) {
  test::StatoDiProva p;
  GruppiDisattivi g{};
  // Place 29 lies past the 28 groups measured above, yet it must survive the round trip as well.
  g[2] = g[28] = g[29] = 1;
  ASSERT_TRUE(SalvaScheda(p.s, "prova", g));
  // Each value takes five characters, so twelve cover two full lines and the start of the third.
  // The 1 on the second line shows that writing starts from g[1] and not from g[0].
  EXPECT_EQ(p.Leggi("giocate/prova.cne").substr(0, 12), " 0 \r\n 1 \r\n 0");
  GruppiDisattivi letto{};
  EXPECT_EQ(ApriScheda(p.s, "prova", letto), EsitoScheda::Letta);
  EXPECT_EQ(letto, g);

  // Missing, damaged or named outside the folder: nothing changes.
  GruppiDisattivi fermo = g;
  EXPECT_EQ(ApriScheda(p.s, "manca", fermo), EsitoScheda::Mancante);
  p.Scrivi("giocate/rotta.cne", " 0 \r\n abc \r\n");
  EXPECT_EQ(ApriScheda(p.s, "rotta", fermo), EsitoScheda::Danneggiata);
  p.Scrivi("giocate/enorme.cne", std::string(100000, '0'));
  EXPECT_EQ(ApriScheda(p.s, "enorme", fermo), EsitoScheda::Danneggiata);
  // A name that leaves the folder is reported as damaged, not as missing.
  EXPECT_EQ(ApriScheda(p.s, "../garv/varie", fermo), EsitoScheda::Danneggiata);
  // One check covers the four failed openings, since fermo began as a copy of g and each was given
  // it to fill.
  EXPECT_EQ(fermo, g);
  EXPECT_FALSE(SalvaScheda(p.s, "a/b", g));

  // A failed write leaves the old file whole.
  test::StratoGuasto guasto(1);
  p.s.dati.UsaStrato(guasto);
  GruppiDisattivi altro{};
  EXPECT_FALSE(SalvaScheda(p.s, "prova", altro));
  // The disk layer must be back before the file is reopened, so that the reading shows what is
  // really on disk.
  p.s.dati.UsaStrato(StratoDisco());
  EXPECT_EQ(ApriScheda(p.s, "prova", letto), EsitoScheda::Letta);
  EXPECT_EQ(letto, g);
}

TEST(SchedaCondizioni, NomiElencoEliminazione) {
  test::StatoDiProva p;
  for (const char* f : {"giocate/scheda0.cne", "giocate/scheda1.cne", "giocate/scheda3.cne",
                        "giocate/Scheda.cne", "giocate/notes.txt"})
    p.Scrivi(f, " 0 \r\n");
  // The lowest unused number is taken, so the gap between 1 and 3 is filled before 4 is reached.
  EXPECT_EQ(NomeSchedaLibero(p.s), "scheda2");
  // Names come back sorted, in lower case and without extension: "Scheda.cne" is listed as
  // "scheda", and the text file is left out.
  EXPECT_EQ(ElencaSchede(p.s),
            (std::vector<std::string>{"scheda", "scheda0", "scheda1", "scheda3"}));
  EXPECT_TRUE(EliminaScheda(p.s, "scheda1"));
  EXPECT_FALSE(EliminaScheda(p.s, "scheda1"));
  // This path would lead back to an existing sheet, but a name with folders in it is refused;
  // scheda0 is still in the list below.
  EXPECT_FALSE(EliminaScheda(p.s, "../giocate/scheda0"));
  EXPECT_EQ(ElencaSchede(p.s), (std::vector<std::string>{"scheda", "scheda0", "scheda3"}));
  EXPECT_EQ(NomeSchedaLibero(p.s), "scheda1");
}

}  // namespace
}  // namespace zef
