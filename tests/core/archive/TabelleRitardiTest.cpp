// The delay tables of the archive over the working subset.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>

#include "core/TestStato.h"
#include "core/archive/Archivio.h"
#include "core/archive/StatisticheArchivio.h"
#include "core/archive/TabelleRitardi.h"

namespace zef {
namespace {

std::string Riga(std::array<int, 6> n) {
  Estrazione e;
  for (int k = 0; k < 6; ++k) e.numeri[k] = static_cast<uint8_t>(n[k]);
  e.bonus = 7;
  e.data = "01-02-2017";
  return RigaArchivio(e) + "\r\n";
}

struct ProvaRitardi : test::StatoDiProva {
  ProvaRitardi() { s.gioco.NumeriGioco = 48; }
  // Draws 1..n: draw i holds i % 40 + 1 .. + 5 shifted so that 48 never comes out.
  std::string Riempitivo(int n) {
    std::string t;
    for (int i = 0; i < n; ++i) {
      const int a = 1 + i % 30;
      t += Riga({a, a + 2, a + 4, a + 6, a + 8, a + 10});
    }
    return t;
  }
};

TEST(TabelleRitardi, EsempioDeiRitardiCorrenti) {
  ProvaRitardi p;
  p.Scrivi("garv/archivio2.cna",
           Riga({1, 2, 3, 4, 5, 6}) + Riga({7, 8, 9, 10, 11, 12}) + Riga({1, 13, 14, 15, 16, 17}));
  CalcolaRitardiNumeri(p.s);
  EXPECT_EQ(p.s.archivio.RitardoCorrente[1], 0);
  EXPECT_EQ(p.s.archivio.RitardoCorrente[2], 2);
  EXPECT_EQ(p.s.archivio.RitardoCorrente[7], 1);
  EXPECT_EQ(p.s.archivio.RitardoCorrente[18], 3);
}

TEST(TabelleRitardi, FileVuotoEMancante) {
  ProvaRitardi p;
  p.s.archivio.RitardoAmbo[102] = 9;
  AmboSx(p.s);  // no file
  EXPECT_EQ(p.s.archivio.RitardoAmbo[102], 0);
  p.s.archivio.RitVariUsciti[5] = 3;
  RitardiVari(p.s);  // no file: the tables stay as they were
  EXPECT_EQ(p.s.archivio.RitVariUsciti[5], 3);
  p.Scrivi("garv/archivio2.cna", "");
  TabelleRitardiArchivio(p.s);
  EXPECT_EQ(p.s.ConcorsiInGioco, 0);
  for (int k : {102, 512, 4748, 4848}) EXPECT_EQ(p.s.archivio.RitardoAmbo[k], 0) << k;
  EXPECT_EQ(p.s.archivio.RitardoAmbata[5], 0);
  EXPECT_EQ(p.s.archivio.RitVariUsciti[5], 0);
  EXPECT_EQ(p.s.archivio.RitVariRitardo[5], 0);
}

TEST(TabelleRitardi, UltimaEstrazioneEMaiUscito) {
  ProvaRitardi p;
  // 99 draws that never hold 48 or 47, then the newest with 5, 12 and 48.
  p.Scrivi("garv/archivio2.cna", p.Riempitivo(99) + Riga({5, 12, 20, 33, 41, 48}));
  TabelleRitardiArchivio(p.s);
  const auto& a = p.s.archivio;
  EXPECT_EQ(p.s.ConcorsiInGioco, 100);
  EXPECT_EQ(a.RitardoAmbata[48], 0);
  EXPECT_EQ(a.RitVariRitardo[48], 0);
  EXPECT_EQ(a.RitVariUsciti[48], 1);
  EXPECT_EQ(a.RitVariRitardoMax[48], 99);
  EXPECT_EQ(a.RitardoAmbata[47], 100);
  EXPECT_EQ(a.RitVariRitardo[47], 100);
  EXPECT_EQ(a.RitVariUsciti[47], 0);
  EXPECT_EQ(a.RitVariRitardoMax[47], 0);
  EXPECT_EQ(a.RitVariFrequenza[47], 0);
  EXPECT_EQ(a.RitVariIndice[47], 0);
  EXPECT_EQ(a.RitVariPercUscita[47], 0);
  EXPECT_EQ(a.RitardoAmbo[512], 0);
  EXPECT_EQ(a.RitardoAmbo[1205], 100);  // never written by a sorted line
  EXPECT_EQ(a.RitardoAmbo[4748], 100);
  EXPECT_EQ(a.RitardoAmbo[0], 0);
  // Numbers above the game are not written.
  EXPECT_EQ(a.RitVariUsciti[49], 0);
  EXPECT_EQ(a.RitardoAmbata[49], 0);
}

TEST(TabelleRitardi, StatisticheADueDecimali) {
  ProvaRitardi p;
  // W = 100; the number 48 comes out in 8 draws, last 3 draws ago.
  std::string t;
  for (int i = 1; i <= 100; ++i) {
    const bool esce = i == 97 || (i % 12 == 0 && i <= 84);
    t += esce ? Riga({1, 2, 3, 4, 5, 48}) : Riga({1, 2, 3, 4, 5, 6});
  }
  p.Scrivi("garv/archivio2.cna", t);
  TabelleRitardiArchivio(p.s);
  const auto& a = p.s.archivio;
  EXPECT_EQ(a.RitVariUsciti[48], 8);
  EXPECT_EQ(a.RitVariRitardo[48], 3);
  EXPECT_EQ(a.RitVariFrequenza[48], 125000);  // 12.50
  EXPECT_EQ(a.RitVariPercUscita[48], 80000);  // 8.00
  EXPECT_EQ(a.RitVariIndice[48], 2400);       // 0.24
  // Gaps 11 before 12, 11 between the draws up to 84, 12 from 84 to 97.
  EXPECT_EQ(a.RitVariRitardoMax[48], 12);
  EXPECT_EQ(a.RitVariUsciti[1], 100);
  EXPECT_EQ(a.RitVariFrequenza[1], 10000);     // 1.00
  EXPECT_EQ(a.RitVariPercUscita[1], 1000000);  // 100.00
  EXPECT_EQ(a.RitardoAmbo[148], 3);
  EXPECT_EQ(a.RitardoAmbo[102], 0);
}

TEST(TabelleRitardi, FinestraDiCinquemila) {
  for (int righe : {5000, 5001}) {
    SCOPED_TRACE(testing::Message() << "righe=" << righe);
    ProvaRitardi p;
    // The oldest draw is the only one with 47.
    p.Scrivi("garv/archivio2.cna", Riga({2, 9, 20, 33, 41, 47}) + p.Riempitivo(righe - 1));
    TabelleRitardiArchivio(p.s);
    const auto& a = p.s.archivio;
    EXPECT_EQ(a.RitVariUsciti[47], righe == 5000 ? 1 : 0) << righe;
    EXPECT_EQ(a.RitardoAmbata[47], righe == 5000 ? 4999 : 5000) << righe;
    EXPECT_EQ(a.RitardoAmbo[4147], righe == 5000 ? 4999 : 5000) << righe;
    EXPECT_EQ(a.RitardoAmbo[4748], 5000);
  }
}

// The window is of lines: one that is no draw still takes a place in it. A byte-order mark
// before the first draw is no part of it.
TEST(TabelleRitardi, LaFinestraContaLeRighe) {
  ProvaRitardi p;
  const std::string con47 = Riga({2, 9, 20, 33, 41, 47});
  struct Caso {
    const char* nome;
    std::string testo;
    int usciti, ritardo;
  };
  for (const Caso& k : std::initializer_list<Caso>{
           {"una riga guasta in fondo", con47 + p.Riempitivo(4999) + "xx\r\n", 0, 4999},
           {"una riga guasta in testa", "xx\r\n" + con47 + p.Riempitivo(4999), 1, 4999},
           {"marca UTF-8", "\xEF\xBB\xBF" + con47 + p.Riempitivo(9), 1, 9}}) {
    SCOPED_TRACE(k.nome);
    p.Scrivi("garv/archivio2.cna", k.testo);
    TabelleRitardiArchivio(p.s);
    const auto& a = p.s.archivio;
    EXPECT_EQ(a.RitVariUsciti[47], k.usciti);
    EXPECT_EQ(a.RitardoAmbata[47], k.ritardo);
    EXPECT_EQ(a.RitardoAmbo[4147], k.ritardo);
  }
}

// Numbers above 48 would make pair keys past the table: it stays at zeros.
TEST(TabelleRitardi, ChiaviOltreLaTabella) {
  ProvaRitardi p;
  p.s.gioco.NumeriGioco = 90;
  p.Scrivi("garv/archivio2.cna", Riga({1, 2, 3, 4, 5, 6}) + Riga({1, 2, 3, 4, 50, 90}));
  AmboSx(p.s);
  EXPECT_EQ(p.s.archivio.RitardoAmbo[102], 0);
  EXPECT_EQ(p.s.archivio.RitardoAmbo[4848], 0);
}

// Within the window the per-number tables are the frequency statistics of the same draws.
TEST(TabelleRitardi, ComeLaFrequenzaDeiNumeri) {
  ProvaRitardi p;
  std::mt19937 g(108);
  std::string t;
  for (int i = 0; i < 700; ++i) {
    std::array<int, 48> n{};
    std::iota(n.begin(), n.end(), 1);
    std::shuffle(n.begin(), n.end(), g);
    std::array<int, 6> e{};
    std::copy_n(n.begin(), 6, e.begin());
    std::sort(e.begin(), e.end());
    t += Riga(e);
  }
  p.Scrivi("garv/archivio2.cna", t);
  TabelleRitardiArchivio(p.s);
  const std::vector<MisureStatistiche> m = StatisticheNumeri(p.s);
  const auto& a = p.s.archivio;
  for (std::size_t n = 1; n <= 48; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(a.RitVariUsciti[n], m[n].Usciti);
    EXPECT_EQ(a.RitVariRitardo[n], m[n].Ritardo);
    EXPECT_EQ(a.RitVariRitardoMax[n], m[n].RitardoMassimo);
    EXPECT_EQ(a.RitardoAmbata[n], m[n].Ritardo);
  }
}

TEST(TabelleRitardi, RigheGuasteSaltate) {
  ProvaRitardi p;
  p.Scrivi("garv/archivio2.cna", Riga({1, 2, 3, 4, 5, 6}) + "99-98-97-96-95-940701-02-2017\r\n" +
                                     "xx\r\n" + "05-04-03-02-01-000701-02-2017\r\n" +
                                     Riga({7, 8, 9, 10, 11, 12}));
  TabelleRitardiArchivio(p.s);
  const auto& a = p.s.archivio;
  EXPECT_EQ(a.RitardoAmbo[102], 1);
  EXPECT_EQ(a.RitardoAmbo[4748], 2);  // never drawn together: the draws read
  EXPECT_EQ(a.RitVariUsciti[1], 1);
  EXPECT_EQ(a.RitVariRitardo[1], 1);
  EXPECT_EQ(a.RitardoAmbata[1], 1);
}

}  // namespace
}  // namespace zef
