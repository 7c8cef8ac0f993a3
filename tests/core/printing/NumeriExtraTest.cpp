#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/TestStato.h"
#include "core/printing/NumeriExtra.h"

namespace zef {

TEST(NumeriExtra, IlConteggioSegueLaGriglia) {
  SceltaExtra e;
  for (int n : {4, 9, 30}) AggiornaCasella(e, n, 1);
  EXPECT_EQ(e.conteggio, 1);  // a pool with numbers counts at least one
  EXPECT_EQ(ValidaConteggio(e, 3), 3);
  EXPECT_EQ(AggiornaCasella(e, 9, 5), 2);  // one removed: the count drops at once
  EXPECT_EQ(e.Dimensione(), 2);
  EXPECT_EQ(ValidaConteggio(e, 7), 2);  // above the pool: the count stays
  EXPECT_EQ(ValidaConteggio(e, 0), 1);
  EXPECT_EQ(AggiornaCasella(e, 4, 3), 1);
  EXPECT_EQ(AggiornaCasella(e, 30, 5), 0);
  EXPECT_EQ(AggiornaCasella(e, 91, 1), 0);  // no such cell
  for (int n = 1; n <= 20; ++n) AggiornaCasella(e, n, 1);
  EXPECT_EQ(e.Scelte().size(), 12u);  // the list offers at most 12
}

TEST(NumeriExtra, FileDellaConferma) {
  test::StatoDiProva p;
  SceltaExtra e;
  e.pool[3] = e.pool[90] = 1;
  ASSERT_TRUE(ConfermaNumeriExtra(p.s, e, 2));
  EXPECT_EQ(p.s.esecuzione.NumeriExtra, 2);
  EXPECT_EQ(p.s.stampa.SceltaNumeriExtra[90], 1);
  std::ifstream f(p.s.dati.Percorso("garv/superstar.txt"), std::ios::binary);
  std::stringstream b;
  b << f.rdbuf();
  std::string atteso;
  for (int n = 0; n <= 90; ++n) atteso += (n == 3 || n == 90) ? "1\r\n" : "0\r\n";
  EXPECT_EQ(b.str(), atteso + " 2 \r\n");
}

// The forecast window shows the choice of extra numbers and their game: both tell it.
TEST(NumeriExtra, SceltaEGiocoAvvisanoIlPronostico) {
  test::StatoDiProva p;
  int avvisi = 0;
  Ascolto a(p.s.notifiche, [&](std::uint32_t c) { avvisi += (c & CambioPronostico) != 0; });
  ScegliGiocoExtra(p.s, true);
  EXPECT_EQ(p.s.esecuzione.GiocoExtra, 2);
  ScegliGiocoExtra(p.s, false);
  EXPECT_EQ(p.s.esecuzione.GiocoExtra, 1);
  ConfermaNumeriExtra(p.s, SceltaExtra{}, 0);
  EXPECT_EQ(avvisi, 3);
}

}  // namespace zef
