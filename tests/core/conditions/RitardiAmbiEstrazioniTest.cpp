// The pair gaps and the ambata delays of the draws in play, counted by hand.
#include <gtest/gtest.h>

#include <string>

#include "core/TestStato.h"
#include "core/archive/Archivio.h"
#include "core/conditions/editors/MisureArchivio.h"
#include "core/conditions/editors/RitardiAmbiEstrazioni.h"

namespace zef {
namespace {

struct TreEstrazioni : test::StatoDiProva {
  TreEstrazioni() {
    s.gioco.NumeriGioco = 48;
    Scrivi(kFileArchivioInGioco,
           "01-02-03-04-05-060701-02-2015\r\n"
           "01-02-07-08-09-100808-02-2015\r\n"
           "01-02-03-11-12-130915-02-2015\r\n");
    s.ConcorsiInGioco = 3;
  }
};

TEST(RitardiAmbiEstrazioni, IntervalliDelleCoppie) {
  TreEstrazioni t;
  // Pair 1-2 holds 1 2 in every draw: gap 1 at the second and third draw (the first is history).
  StatisticheValori st = CalcolaStatisticheValori(t.s, 1, 1200, MisuraRitardoAmbo(t.s, 1));
  EXPECT_EQ(st.Valore(1).usciti, 2);
  // Pair 1-3: 1 7 never seen before (gap 1, as if seen in the first draw), then 1 3 two back.
  st = CalcolaStatisticheValori(t.s, 1, 1200, MisuraRitardoAmbo(t.s, 2));
  EXPECT_EQ(st.Valore(1).usciti, 1);
  EXPECT_EQ(st.Valore(2).usciti, 1);
  // The first draw read never counts down, so the newest value stands 1 draw back.
  EXPECT_EQ(st.Valore(2).ritardo, 1);

  const UltimaEstrazioneAmbi u = RitardiAmbiUltimaEstrazione(t.s);
  EXPECT_EQ(u.Numeri, "01-02-03-11-12-13");
  EXPECT_EQ(u.Data, "15-02-2015");
  EXPECT_EQ(u.Ritardi[1], 1);
  EXPECT_EQ(u.Ritardi[2], 2);
  EXPECT_EQ(u.Ritardi[15], 2);
  EXPECT_EQ(u.Ritardi[0], 1 + 14 * 2);
  EXPECT_FALSE(u.Tagliate);
  // One draw alone: nothing to measure.
  t.s.ConcorsiInGioco = 1;
  EXPECT_EQ(RitardiAmbiUltimaEstrazione(t.s).Ritardi[0], 0);
}

}  // namespace
}  // namespace zef

namespace zef {
namespace {

TEST(RitardiAmbiEstrazioni, SoloLeUltime5000Estrazioni) {
  test::StatoDiProva p;
  p.s.gioco.NumeriGioco = 48;
  // The oldest draw holds 7..12; the 5001 after it repeat 1..6. Only the latest 5000 are read,
  // so 7..12 is never seen.
  std::string righe = "07-08-09-10-11-120101-01-2000\r\n";
  for (int i = 0; i < 5001; ++i) righe += "01-02-03-04-05-060702-01-2000\r\n";
  p.Scrivi(kFileArchivioInGioco, righe);
  p.s.ConcorsiInGioco = 5002;
  const UltimaEstrazioneAmbi a = RitardiAmbiUltimaEstrazione(p.s);
  EXPECT_TRUE(a.Tagliate);
  EXPECT_EQ(a.Ritardi[0], 15);  // every pair came out in the draw before
  const UltimaEstrazioneAmbata b = RitardiAmbataUltimaEstrazione(p.s);
  EXPECT_TRUE(b.Tagliate);
  EXPECT_EQ(b.Ritardi[0], 6);
  // Every counted draw has six delays of 1: none is tallied, and 7..12 never shows.
  const StatisticheValori st = CalcolaStatisticheValori(p.s, 0, 300, MisuraArchivio(p.s, 141));
  for (int v = 0; v <= 300; ++v) EXPECT_EQ(st.Valore(v).usciti, 0) << v;
}

}  // namespace
}  // namespace zef

namespace zef {
namespace {

// Lines that are no draw take no place among the 5000: the window counts draws among the lines
// in play, and a draw past those lines is not read.
TEST(RitardiAmbiEstrazioni, RigheCheNonSonoEstrazioni) {
  test::StatoDiProva p;
  p.s.gioco.NumeriGioco = 48;
  std::string righe = "\r\nnon e' un'estrazione\r\n01-02-03-04-05-490701-01-2000\r\n";
  righe += "07-08-09-10-11-120101-01-2000\r\n";
  for (int i = 0; i < 4998; ++i) righe += "01-02-03-04-05-060702-01-2000\r\n";
  righe += "07-08-09-10-11-120103-01-2000\r\n13-14-15-16-17-180104-01-2000\r\n";
  p.Scrivi(kFileArchivioInGioco, righe);
  p.s.ConcorsiInGioco = 5003;  // all but the last line
  // 5000 draws in play, three left out: the first 7..12 is never seen.
  const UltimaEstrazioneAmbata b = RitardiAmbataUltimaEstrazione(p.s);
  EXPECT_EQ(b.Numeri, "07-08-09-10-11-12");
  EXPECT_EQ(b.Data, "03-01-2000");
  EXPECT_TRUE(b.Tagliate);
  for (std::size_t k = 1; k <= 6; ++k) EXPECT_EQ(b.Ritardi[k], 4996) << k;
  const UltimaEstrazioneAmbi a = RitardiAmbiUltimaEstrazione(p.s);
  EXPECT_EQ(a.Numeri, "07-08-09-10-11-12");
  EXPECT_TRUE(a.Tagliate);
  for (std::size_t k = 1; k <= 15; ++k) EXPECT_EQ(a.Ritardi[k], 4996) << k;
}

}  // namespace
}  // namespace zef
