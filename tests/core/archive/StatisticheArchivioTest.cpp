// The statistics of numbers, bonus numbers, pairs and triples, the cycles, the followers and the
// most delayed numbers, against hand counts on small archives.
#include <gtest/gtest.h>

#include <cerrno>
#include <vector>

#include "core/ArchivioDiProva.h"
#include "core/StratoGuasto.h"
#include "core/TestStato.h"
#include "core/archive/Archivio.h"
#include "core/archive/StatisticheArchivio.h"

namespace zef::test {
namespace {

std::string Riga(std::array<std::uint8_t, 6> n, std::uint8_t bonus = 47) {
  return RigaEstrazione(n, bonus);
}

// Ten draws, with a damaged line among them that counts as no draw.
struct DieciEstrazioni : StatoDiProva {
  DieciEstrazioni() {
    Scrivi(kFileArchivioInGioco, Riga({3, 4, 5, 6, 7, 9}) + Riga({1, 10, 11, 12, 13, 14}) +
                                     Riga({1, 2, 15, 16, 17, 18}) + Riga({2, 19, 20, 21, 22, 23}) +
                                     "xx-yy-99 damaged\r\n" + Riga({10, 11, 24, 25, 26, 27}) +
                                     Riga({10, 11, 28, 29, 30, 31}) +
                                     Riga({2, 32, 33, 34, 35, 36}) + Riga({1, 37, 38, 39, 40, 41}) +
                                     Riga({2, 42, 43, 44, 45, 46}) + Riga({2, 3, 4, 5, 6, 44}));
  }
};

MisureStatistiche M(std::int32_t u, Valuta f, std::int32_t r, std::int32_t rm, Valuta c) {
  return {u, f, r, rm, c};
}

TEST(StatisticheArchivio, MisureDeiNumeri) {
  DieciEstrazioni t;
  const std::vector<MisureStatistiche> m = StatisticheNumeri(t.s);
  ASSERT_EQ(m.size(), 49u);
  struct Caso {
    int n;
    MisureStatistiche atteso;
  };
  for (const Caso& k : std::initializer_list<Caso>{
           // in draws 2, 3 and 8: the runs 1, 0 and 4; the open run of 2 is no longest delay
           {1, M(3, 33333, 2, 4, 6000)},
           // in the newest draw
           {2, M(5, 20000, 0, 2, 0)},
           // only in the first draw
           {9, M(1, 100000, 9, 0, 9000)},
           // never
           {48, M(0, 0, 10, 0, 0)}}) {
    EXPECT_EQ(m[static_cast<std::size_t>(k.n)], k.atteso) << k.n;
  }
  EXPECT_EQ(TestoDecimale(m[1].Frequenza), "3,33");
  EXPECT_EQ(TestoDecimale(m[1].Ciclo), "0,60");
}

TEST(StatisticheArchivio, TestiELivelliDelCiclo) {
  struct Caso {
    Valuta v;
    const char* testo;
    int livello;
  };
  for (const Caso& k : std::initializer_list<Caso>{{0, "0,00", 0},
                                                   {9949, "0,99", 0},
                                                   {9960, "1,00", 1},
                                                   {19900, "1,99", 1},
                                                   {19960, "2,00", 2},
                                                   {1234567, "123,46", 2},
                                                   {-49, "0,00", 0},
                                                   {-50, "-0,01", 0},
                                                   {-1234567, "-123,46", 0}}) {
    SCOPED_TRACE(testing::Message() << "row " << k.testo);
    EXPECT_EQ(TestoDecimale(k.v), k.testo);
    EXPECT_EQ(LivelloCiclo(k.testo), k.livello) << k.testo;
  }
  EXPECT_EQ(TestoIntero(7), " 7");
  EXPECT_EQ(TestoIntero(0), " 0");
  EXPECT_EQ(TestoIntero(-7), "-7");
  EXPECT_EQ(TestoIntero(-9223372036854775807LL - 1), "-9223372036854775808");
}

TEST(StatisticheArchivio, NumeroAggiuntivo) {
  StatoDiProva t;
  std::string righe;
  const std::uint8_t bonus[10] = {1, 5, 2, 3, 4, 5, 6, 7, 8, 0};
  for (std::uint8_t b : bonus) righe += Riga({11, 12, 13, 14, 15, 16}, b);
  t.Scrivi(kFileArchivioInGioco, righe);
  const std::vector<MisureStatistiche> m = StatisticheAggiuntivo(t.s, false);
  // The bonus of draws 2 and 6; the newest draw's "00" is a draw of none of the numbers.
  EXPECT_EQ(m[5], M(2, 50000, 4, 3, 8000));
  for (std::size_t n = 1; n < m.size(); ++n) EXPECT_NE(m[n].Ritardo, 0) << n;
  // The six numbers do not count as bonus numbers.
  EXPECT_EQ(m[11].Usciti, 0);
  // These lines have no extra number: no draw counts for it.
  for (const MisureStatistiche& x : StatisticheAggiuntivo(t.s, true))
    EXPECT_EQ(x, MisureStatistiche{});
}

TEST(StatisticheArchivio, AmbiETerni) {
  DieciEstrazioni t;
  const std::vector<RigaStatistica> tutti = StatisticheAmbi(t.s, 0);
  ASSERT_EQ(tutti.size(), 1128u);
  EXPECT_EQ(tutti.front().Etichetta, "01,02");
  EXPECT_EQ(tutti.back().Etichetta, "47,48");
  // 10 and 11 together in draws 2, 5 and 6: runs 1, 2 and 0, four draws since.
  const auto dieciUndici = std::find_if(
      tutti.begin(), tutti.end(), [](const RigaStatistica& r) { return r.Etichetta == "10,11"; });
  ASSERT_NE(dieciUndici, tutti.end());
  EXPECT_EQ(dieciUndici->Misure, M(3, 33333, 4, 2, 12000));
  EXPECT_EQ(LivelloCiclo(TestoDecimale(dieciUndici->Misure.Ciclo)), 1);

  const std::vector<RigaStatistica> di5 = StatisticheAmbi(t.s, 5);
  ASSERT_EQ(di5.size(), 47u);
  EXPECT_EQ(di5[0].Etichetta, "05,01");
  EXPECT_EQ(di5[4].Etichetta, "05,06");
  // 5 and 6 together in the first and the last draw.
  EXPECT_EQ(di5[4].Misure, M(2, 50000, 0, 8, 0));

  const std::vector<RigaStatistica> terni = StatisticheTerni(t.s, 10);
  ASSERT_EQ(terni.size(), 1081u);
  EXPECT_EQ(terni.front().Etichetta, "10,01,02");
  EXPECT_EQ(terni.back().Etichetta, "10,47,48");
  const auto t1112 = std::find_if(terni.begin(), terni.end(), [](const RigaStatistica& r) {
    return r.Etichetta == "10,11,12";
  });
  EXPECT_EQ(t1112->Misure, M(1, 100000, 8, 1, 8000));
  // A chosen number never drawn: every triple never came out.
  for (const RigaStatistica& r : StatisticheTerni(t.s, 48)) EXPECT_EQ(r.Misure, M(0, 0, 10, 0, 0));
  EXPECT_EQ(StatisticheTerni(t.s, 48).back().Etichetta, "48,46,47");
}

TEST(StatisticheArchivio, UnFileMancanteNonHaEstrazioni) {
  StatoDiProva t;
  for (std::size_t n = 1; n < 49; ++n) EXPECT_EQ(StatisticheNumeri(t.s)[n], MisureStatistiche{});
  EXPECT_TRUE(StatisticheAmbi(t.s, 0).front().Misure == MisureStatistiche{});
}

// A window's readings of the draws: the read notice once for a run of failed reads, a missing file
// among them included, and again only after a good read.
TEST(StatisticheArchivio, UnAvvisoDiLetturaFinoAUnaBuonaLettura) {
  struct Lettura {
    bool letto;
    int errore;
  };
  struct Caso {
    const char* nome;
    std::vector<Lettura> letture;
    std::size_t avvisi;
  };
  for (const Caso& c : std::initializer_list<Caso>{
           {"failed again and again", {{false, EIO}, {false, EIO}, {false, EIO}}, 1},
           {"missing in between", {{false, EIO}, {false, ENOENT}, {false, EIO}}, 1},
           {"read in between", {{false, EIO}, {true, 0}, {false, EIO}}, 2},
           {"only missing", {{false, ENOENT}, {false, 0}}, 0},
       }) {
    SCOPED_TRACE(c.nome);
    StatoDiProva t;
    AvvisoLettura a;
    for (const Lettura& l : c.letture)
      EXPECT_EQ(a.Letto(t.s, kFileArchivioInGioco, l.letto, l.errore), l.letto);
    EXPECT_EQ(t.avvisi.mostrati.size(), c.avvisi);
  }
}

// The draws are parsed once and shared, yet every statistic follows the file: a rewrite of the
// same size at once after a read, a line that stops being a draw, another count of numbers in
// play, and a read that fails, which gives no draws rather than the last ones read.
TEST(StatisticheArchivio, LeEstrazioniCondiviseSeguonoIlFile) {
  DieciEstrazioni t;
  const auto prima = EstrazioniCondivise(t.s, kFileArchivioInGioco);
  EXPECT_EQ(EstrazioniCondivise(t.s, kFileArchivioInGioco), prima);
  ASSERT_EQ(prima->Estrazioni.size(), 10u);
  EXPECT_EQ(prima->Righe.size(), 10u);
  EXPECT_EQ(StatisticheNumeri(t.s)[9].Usciti, 1);

  // 9 becomes 8 in the first draw: same size, same moment.
  t.Scrivi(kFileArchivioInGioco,
           Riga({3, 4, 5, 6, 7, 8}) + Riga({1, 10, 11, 12, 13, 14}) + "xx-yy-99 damaged\r\n");
  EXPECT_EQ(StatisticheNumeri(t.s)[9].Usciti, 0);
  EXPECT_EQ(StatisticheNumeri(t.s)[8].Usciti, 1);
  EXPECT_EQ(RitardiNumeri(t.s)[8], 1);
  EXPECT_EQ(StatisticheAmbi(t.s, 7)[6].Misure.Usciti, 1);  // 07,08
  EXPECT_EQ(LeggiEstrazioni(t.s, kFileArchivioInGioco).size(), 2u);

  // Fewer numbers in play: the draw with 14 is none.
  t.s.gioco.NumeriGioco = 13;
  EXPECT_EQ(EstrazioniCondivise(t.s, kFileArchivioInGioco)->Estrazioni.size(), 1u);
  t.s.gioco.NumeriGioco = 48;

  for (int passo = 1; passo <= 2; ++passo) {
    StratoGuasto guasto(1, EIO, Passi::Tutti);
    t.s.dati.UsaStrato(guasto);
    if (passo == 1)
      EXPECT_TRUE(EstrazioniCondivise(t.s, kFileArchivioInGioco)->Estrazioni.empty());
    else
      EXPECT_EQ(StatisticheNumeri(t.s)[8].Usciti, 0);
    t.s.dati.UsaStrato(StratoDisco());
  }
  EXPECT_EQ(StatisticheNumeri(t.s)[8].Usciti, 1);
}

TEST(StatisticheArchivio, Cicli) {
  // Draws newest first; the number 7 where marked.
  auto estrazioni = [](int quante, std::initializer_list<int> con) {
    std::vector<Estrazione> e(static_cast<std::size_t>(quante));
    for (Estrazione& x : e) x.numeri = {1, 2, 3, 4, 5, 6};
    for (int i : con) e[static_cast<std::size_t>(i - 1)].numeri = {1, 2, 3, 4, 5, 7};
    return e;
  };
  struct Caso {
    int quante;
    std::initializer_list<int> con;
    std::vector<std::uint8_t> esito;
    CicliNumero caldi, freddi;
  };
  for (const Caso& k :
       std::initializer_list<Caso>{{12, {2, 9}, {1, 0, 0, 1, 0}, {0, 1, 2, 3}, {2, 2, 2, 3}},
                                   {10, {1, 2, 3}, {1, 1, 1, 0, 0}, {2, 3, 3, 2}, {0, 2, 3, 2}},
                                   {10, {}, {0, 0, 0}, {0, 0, 0, 3}, {3, 3, 0, 3}},
                                   {2, {}, {}, {0, 0, 0, 0}, {1, 0, 0, 0}}}) {
    const std::vector<std::uint8_t> esito = EsitoCicli(estrazioni(k.quante, k.con), 7, 3);
    EXPECT_EQ(esito, k.esito) << k.quante;
    EXPECT_EQ(RiassumiCicli(esito, false), k.caldi) << k.quante;
    EXPECT_EQ(RiassumiCicli(esito, true), k.freddi) << k.quante;
  }
  // Four draws in play: a cycle of 8 becomes one of 4, and a number never drawn has no cycle.
  StatoDiProva t;
  t.Scrivi(kFileArchivioInGioco, Riga({1, 2, 3, 4, 5, 6}) + Riga({1, 2, 3, 4, 5, 6}) +
                                     Riga({1, 2, 3, 4, 5, 6}) + Riga({1, 2, 3, 4, 5, 6}));
  const FrequenzaCicli f = CalcolaFrequenzaCicli(t.s, 8, true);
  EXPECT_EQ(f.Lunghezza, 4);
  EXPECT_EQ(f.Numeri[40], (CicliNumero{1, 0, 0, 0}));
  EXPECT_EQ(f.Numeri[1].Usciti, 4);
}

TEST(StatisticheArchivio, NumeriSpia) {
  std::vector<Estrazione> e(4);
  e[0].numeri = {1, 2, 3, 4, 5, 6};
  e[1].numeri = {7, 8, 9, 10, 11, 12};
  e[2].numeri = {1, 8, 20, 21, 22, 23};
  e[3].numeri = {8, 9, 30, 31, 32, 33};
  std::array<bool, 7> prima{};
  prima[1] = true;
  RisultatoSpia r = CalcolaNumeriSpia(e, 48, prima, true);
  EXPECT_EQ(r.Esaminate, 3);
  // 1 is in draws 1 and 3: 8 follows twice, 9 twice, the others once, lower numbers first.
  const SpiaNumero& uno = r.Spie[1];
  EXPECT_EQ(uno.Uscite, 2);
  EXPECT_EQ((std::vector<int>(uno.Numeri.begin(), uno.Numeri.begin() + 4)),
            (std::vector<int>{8, 9, 7, 10}));
  EXPECT_EQ((std::vector<int>(uno.Conteggi.begin(), uno.Conteggi.begin() + 3)),
            (std::vector<int>{2, 2, 1}));
  // The newest draw is examined only as a follower.
  EXPECT_EQ(r.Spie[30].Uscite, 0);
  // Least frequent: the numbers never following, lowest first.
  r = CalcolaNumeriSpia(e, 48, prima, false);
  EXPECT_EQ(r.Spie[1].Numeri[0], 1);
  EXPECT_EQ(r.Spie[1].Conteggi[0], 0);
  // No following draw ticked: every draw is examined, nothing follows.
  r = CalcolaNumeriSpia(e, 48, {}, true);
  EXPECT_EQ(r.Esaminate, 4);
  EXPECT_EQ(r.Spie[1].Numeri, (std::array<int, 10>{}));
  r = CalcolaNumeriSpia(e, 48, {}, false);
  EXPECT_EQ(r.Spie[1].Numeri, (std::array<int, 10>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  // The sixth following draw alone leaves the last six draws unexamined.
  std::array<bool, 7> sesta{};
  sesta[6] = true;
  EXPECT_EQ(CalcolaNumeriSpia(e, 48, sesta, true).Esaminate, 0);
}

TEST(StatisticheArchivio, Ritardatari) {
  std::array<std::int32_t, 49> rit{};
  rit[40] = rit[7] = rit[22] = 9;
  rit[1] = 3;
  const std::vector<Ritardatario> l = ListaRitardatari(rit, 3);
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[0].Numero, 7);
  EXPECT_EQ(l[1].Numero, 22);
  EXPECT_EQ(l[2].Numero, 40);
  EXPECT_EQ(l[2].Ritardo, 9);

  // Draws 1..6 without 43..48; draw 7 holds two of them.
  std::vector<Estrazione> e(7);
  for (int i = 0; i < 6; ++i)
    e[static_cast<std::size_t>(i)].numeri = {
        static_cast<std::uint8_t>(1 + 6 * i), static_cast<std::uint8_t>(2 + 6 * i),
        static_cast<std::uint8_t>(3 + 6 * i), static_cast<std::uint8_t>(4 + 6 * i),
        static_cast<std::uint8_t>(5 + 6 * i), static_cast<std::uint8_t>(6 + 6 * i)};
  e[6].numeri = {1, 2, 3, 4, 43, 44};
  const RitardatariConcorso r = CalcolaRitardatari(e, 7, 5);
  // Before draw 7: 37..48 never out (delay 6), lowest first.
  ASSERT_EQ(r.Precedenti.size(), 5u);
  EXPECT_EQ(r.Precedenti[0].Numero, 37);
  EXPECT_EQ(r.Precedenti[0].Ritardo, 6);
  EXPECT_EQ(r.Classe, 0);
  // Draw 6 holds the five most delayed numbers after draw 5 (31..35).
  EXPECT_EQ(CalcolaRitardatari(e, 6, 5).Classe, 5);
  // After draw 7 the never-drawn 37..42 and 45.. lead with delay 7.
  EXPECT_EQ(r.DaGiocare[0].Ritardo, 7);
  std::vector<Estrazione> f = e;
  f[6].numeri = {1, 2, 3, 4, 37, 38};
  EXPECT_EQ(CalcolaRitardatari(f, 7, 5).Classe, 2);
  // The first draw has no list before it.
  EXPECT_EQ(CalcolaRitardatari(e, 1, 5).Classe, -1);
  // The tally of draws 2..7: every draw counted once.
  const auto v = VinciteIntervallo(f, 2, 7, 5);
  std::int32_t somma = 0;
  for (std::int32_t x : v) somma += x;
  EXPECT_EQ(somma, 6);
  EXPECT_EQ(v[2], 1);
  // From the first draw: it has no list before it.
  somma = 0;
  for (std::int32_t x : VinciteIntervallo(f, 1, 7, 5)) somma += x;
  EXPECT_EQ(somma, 6);
}

}  // namespace
}  // namespace zef::test
