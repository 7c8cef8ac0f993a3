// The per-value statistics of a measure over the draws in play, against hand counts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TestStato.h"
#include "core/archive/Archivio.h"
#include "core/conditions/analysis/StatisticheValori.h"

namespace zef {
namespace {

// A draw whose measure (its first number) is v, in the given year.
std::string Riga(int v, const std::string& anno = "2016") {
  Estrazione e;
  for (int k = 0; k < 6; ++k)
    e.numeri[static_cast<std::size_t>(k)] = static_cast<uint8_t>(v + 7 * k);
  e.bonus = 7;
  e.data = anno.empty() ? std::string(10, ' ') : "01-02-" + anno;
  return RigaArchivio(e) + "\r\n";
}

int PrimoNumero(const Estrazione& e) { return e.numeri[0]; }

struct ProvaStatistiche : test::StatoDiProva {
  ProvaStatistiche() { s.gioco.NumeriGioco = 48; }
  StatisticheValori Calcola(const std::vector<int>& misure, int concorsi) {
    std::string t;
    for (int m : misure) t += Riga(m);
    Scrivi(kFileArchivioInGioco, t);
    s.ConcorsiInGioco = concorsi;
    return CalcolaStatisticheValori(s, 1, 5, PrimoNumero);
  }
};

TEST(StatisticheValori, ConteggiDiUnArchivioFattoAMano) {
  ProvaStatistiche p;
  // Value 2 at draws 3 and 7; 4 only first; 5 only last; 3 never.
  const auto t = p.Calcola({4, 1, 2, 1, 1, 1, 2, 1, 1, 5}, 10);
  ASSERT_TRUE(t.letto);
  struct Atteso {
    int v;
    std::int64_t usciti, ritardo, max;
  };
  for (const Atteso& a : {Atteso{2, 2, 3, 3}, Atteso{3, 0, 10, 0}, Atteso{4, 1, 9, 0},
                          Atteso{5, 1, 0, 9}, Atteso{1, 6, 1, 1}}) {
    SCOPED_TRACE(a.v);
    EXPECT_EQ(t.Valore(a.v).usciti, a.usciti);
    EXPECT_EQ(t.Valore(a.v).ritardo, a.ritardo);
    EXPECT_EQ(t.Valore(a.v).ritardoMassimo, a.max);
  }
  EXPECT_DOUBLE_EQ(t.Frequenza(2), 5);
  EXPECT_DOUBLE_EQ(t.Ciclo(2), 0.6);
  EXPECT_DOUBLE_EQ(t.Percentuale(2), 20);
  EXPECT_DOUBLE_EQ(t.Frequenza(3), 0);
  EXPECT_DOUBLE_EQ(t.Ciclo(3), 0);
}

TEST(StatisticheValori, SoloLeRigheInGiocoEIlRitardoContaDaConcorsiInGioco) {
  ProvaStatistiche p;
  // The newest lines beyond the draws in play are not read.
  auto t = p.Calcola({1, 2, 3, 5, 5}, 3);
  EXPECT_EQ(t.Valore(5).usciti, 0);
  EXPECT_EQ(t.Valore(3).ritardo, 0);
  // Fewer lines than draws in play: delays still count from ConcorsiInGioco.
  t = p.Calcola({1, 2}, 5);
  EXPECT_EQ(t.Valore(2).ritardo, 3);
  EXPECT_EQ(t.Valore(4).ritardo, 5);
  // Nothing in play: nothing read, no division.
  t = p.Calcola({1, 2}, 0);
  EXPECT_EQ(t.Valore(1).usciti, 0);
  EXPECT_EQ(t.Valore(1).ritardo, 0);
  EXPECT_TRUE(t.anni.empty());
  EXPECT_FALSE(t.media);
}

TEST(StatisticheValori, TabellaPerAnnoConMedia) {
  ProvaStatistiche p;
  p.Scrivi(kFileArchivioInGioco,
           Riga(1, "2015") + Riga(2, "2015") + Riga(1, "2015") + Riga(1, "2016") + Riga(3, "2016"));
  p.s.ConcorsiInGioco = 5;
  const auto t = CalcolaStatisticheValori(p.s, 1, 5, PrimoNumero);
  ASSERT_EQ(t.anni.size(), 2u);
  EXPECT_EQ(t.anni[0].anno, "2015");
  EXPECT_EQ(t.anni[0].uscite, (std::vector<std::int64_t>{2, 1, 0, 0, 0}));
  EXPECT_EQ(t.anni[1].uscite, (std::vector<std::int64_t>{1, 0, 1, 0, 0}));
  EXPECT_TRUE(t.media);
  EXPECT_DOUBLE_EQ(t.Media(1), 1.5);
}

TEST(StatisticheValori, UnaDataVuotaFermaLaTabellaPerAnnoMaNonIConteggi) {
  ProvaStatistiche p;
  p.Scrivi(kFileArchivioInGioco, Riga(1, "2015") + Riga(2, "2016") + Riga(2, "") + Riga(3, "2016"));
  p.s.ConcorsiInGioco = 4;
  const auto t = CalcolaStatisticheValori(p.s, 1, 5, PrimoNumero);
  ASSERT_EQ(t.anni.size(), 2u);
  EXPECT_EQ(t.anni[1].anno, "2016");
  EXPECT_FALSE(t.media);
  EXPECT_EQ(t.Valore(2).usciti, 2);
  EXPECT_EQ(t.Valore(3).usciti, 1);
}

TEST(StatisticheValori, RigheGuasteEMisureFuoriCampoSonoSaltate) {
  ProvaStatistiche p;
  p.Scrivi(kFileArchivioInGioco,
           Riga(1) + "99-99-99\r\n" + std::string(40, '\xff') + "\r\n" + Riga(9) + Riga(2));
  p.s.ConcorsiInGioco = 5;
  const auto t = CalcolaStatisticheValori(p.s, 1, 5, PrimoNumero);
  EXPECT_EQ(t.Valore(1).usciti, 1);
  EXPECT_EQ(t.Valore(2).usciti, 1);
  // The two damaged lines are no draws: three draws in play, the draw of 9 not measured.
  EXPECT_EQ(t.concorsi, 3);
  EXPECT_EQ(t.Valore(2).ritardo, 1);
  EXPECT_EQ(t.Valore(9).usciti, 0);  // outside the range: never indexed
}

TEST(StatisticheValori, SenzaArchivioOgniValoreMaiUscito) {
  ProvaStatistiche p;
  p.s.ConcorsiInGioco = 7;
  const auto t = CalcolaStatisticheValori(p.s, 0, 6, PrimoNumero);
  EXPECT_FALSE(t.letto);
  ASSERT_EQ(t.valori.size(), 7u);
  EXPECT_EQ(t.Valore(0).ritardo, 7);
  EXPECT_EQ(t.Valore(6).usciti, 0);
}

TEST(StatisticheValori, TestiEColori) {
  struct Caso {
    double v;
    const char* due;
    const char* quattro;
    ColoreCiclo colore;
  };
  for (const Caso& c : {Caso{0, "0,00", "0,00", ColoreCiclo::Normale},
                        Caso{0.99, "0,99", "0,99", ColoreCiclo::Normale},
                        Caso{0.996, "1,00", "1,00", ColoreCiclo::Arancio},
                        Caso{1.996, "2,00", "2,00", ColoreCiclo::Rosso},
                        Caso{2, "2,00", "2,00", ColoreCiclo::Rosso},
                        Caso{12.345, "12,35", "12,3", ColoreCiclo::Rosso},
                        Caso{1.755, "1,76", "1,76", ColoreCiclo::Arancio},
                        Caso{0.125, "0,13", "0,13", ColoreCiclo::Normale},
                        Caso{100, "100,00", "100,", ColoreCiclo::Rosso}}) {
    SCOPED_TRACE(c.v);
    EXPECT_EQ(TestoDueDecimali(c.v), c.due);
    EXPECT_EQ(TestoQuattroCaratteri(c.v), c.quattro);
    EXPECT_EQ(ColoreDelCiclo(TestoQuattroCaratteri(c.v)), c.colore);
  }
  // 400 draws, 54 outs, 13 since the last: Frequenza 7,4074, Ciclo 13 / 7,4074 = 1,7550.
  StatisticheValori t;
  t.primo = t.ultimo = 2;
  t.concorsi = 400;
  t.valori = {{54, 13, 20}};
  EXPECT_EQ(TestoDueDecimali(t.Frequenza(2)), "7,41");
  EXPECT_EQ(TestoQuattroCaratteri(t.Ciclo(2)), "1,76");
}

TEST(StatisticheValori, FrequenzaNumeriContaOgniNumeroDellEstrazione) {
  ProvaStatistiche p;
  // 20 draws of 1, 2, 3, 4, 6, 7; draws 3 and 10 have 8 in place of 7.
  std::string t;
  for (int d = 1; d <= 20; ++d) {
    Estrazione e;
    e.numeri = {1, 2, 3, 4, 6, static_cast<uint8_t>(d == 3 || d == 10 ? 8 : 7)};
    e.bonus = 9;
    e.data = "01-02-2016";
    t += RigaArchivio(e) + "\r\n";
  }
  p.Scrivi(kFileArchivioInGioco, t);
  p.s.ConcorsiInGioco = 20;
  const auto f = CalcolaFrequenzaNumeri(p.s);
  ASSERT_EQ(f.primo, 1);
  ASSERT_EQ(f.ultimo, 48);
  struct Atteso {
    int n;
    std::int64_t usciti, ritardo, max;
  };
  for (const Atteso& a : {Atteso{8, 2, 10, 6}, Atteso{1, 20, 0, 0}, Atteso{7, 18, 0, 1},
                          Atteso{48, 0, 20, 0}, Atteso{9, 0, 20, 0}}) {
    SCOPED_TRACE(a.n);
    EXPECT_EQ(f.Valore(a.n).usciti, a.usciti);
    EXPECT_EQ(f.Valore(a.n).ritardo, a.ritardo);
    EXPECT_EQ(f.Valore(a.n).ritardoMassimo, a.max);
  }
  EXPECT_DOUBLE_EQ(f.Frequenza(8), 10);
  EXPECT_DOUBLE_EQ(f.Ciclo(8), 1);
  ASSERT_EQ(f.anni.size(), 1u);
  EXPECT_EQ(f.anni[0].uscite[0], 20);  // number 1 in every draw of the year
}

}  // namespace
}  // namespace zef
