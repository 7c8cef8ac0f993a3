// The statistics of the various delays, counted by hand on four draws.
#include <gtest/gtest.h>

#include "core/TestStato.h"
#include "core/archive/Archivio.h"
#include "core/conditions/editors/StatisticheRitardiVari.h"

namespace zef {
namespace {

TEST(StatisticheRitardiVari, QuattroEstrazioni) {
  test::StatoDiProva p;
  p.s.gioco.NumeriGioco = 48;
  p.Scrivi(kFileArchivioInGioco,
           "01-02-03-04-05-060701-02-2015\r\n"
           "01-02-03-04-05-070808-02-2015\r\n"
           "01-02-08-09-10-110915-02-2015\r\n"
           "01-12-13-14-15-161022-02-2015\r\n");
  p.s.ConcorsiInGioco = 4;
  const auto r = CalcolaStatisticheRitardiVari(p.s);
  ASSERT_EQ(r.size(), 4u);
  struct Atteso {
    int64_t usciti, ritMax, ritardo;
    const char *frequenza, *percentuale, *ciclo;
  };
  const Atteso a[] = {{6, 0, 10, "24", "150", "4,5"},
                      {11, 1, 9, "14", "275", "4,25"},
                      {10, 8, 5, "18,66", "250", "1,75"},
                      {9, 15, 0, "21", "225", "0"}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(r[i].Usciti, a[i].usciti) << i;
    EXPECT_EQ(r[i].RitardoMax, a[i].ritMax) << i;
    EXPECT_EQ(r[i].Ritardo, a[i].ritardo) << i;
    EXPECT_EQ(TestoDecimaleBreve(r[i].Frequenza), a[i].frequenza) << i;
    EXPECT_EQ(TestoDecimaleBreve(r[i].Percentuale), a[i].percentuale) << i;
    EXPECT_EQ(TestoDecimaleBreve(r[i].Ciclo), a[i].ciclo) << i;
  }
  EXPECT_EQ(r[0].Colonna, "01-02-03-04-05-06");
  // Only the latest 5000 draws count; a file that cannot be read gives no row.
  p.s.ConcorsiInGioco = 3;
  EXPECT_EQ(CalcolaStatisticheRitardiVari(p.s).size(), 3u);
  test::StatoInMemoria m;
  m.s.ConcorsiInGioco = 10;
  EXPECT_TRUE(CalcolaStatisticheRitardiVari(m.s).empty());
}

}  // namespace
}  // namespace zef
