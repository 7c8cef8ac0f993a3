// The start-up fills the archive delay tables from the working subset.
#include <gtest/gtest.h>

#include "core/TestStato.h"
#include "gui/shell/APartenza.h"
#include "gui/shell/KVZZefiranto.h"

namespace zef {

TEST(KVZZefiranto, AvvioCalcolaIRitardiDellArchivio) {
  test::StatoDiProva p;
  // The draws must be on disk before Avvia, which computes the tables; 48 is only in the older
  // draw, so its delay is 1.
  p.Scrivi("garv/archivio2.cna",
           "05-12-20-33-41-480701-02-2017\r\n01-02-03-04-05-060702-02-2017\r\n");
  APartenza partenza(p.s);
  KVZZefiranto* w = partenza.Avvia();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(p.s.ConcorsiInGioco, 2);
  EXPECT_EQ(p.s.archivio.RitardoCorrente[48], 1);
  EXPECT_EQ(p.s.archivio.RitardoAmbata[5], 0);
  // A pair's index is the lower number times 100 plus the higher: 5 and 12 give 512.
  EXPECT_EQ(p.s.archivio.RitardoAmbo[512], 1);
  EXPECT_EQ(p.s.archivio.RitardoAmbo[102], 0);
  // 5 is in both draws.
  EXPECT_EQ(p.s.archivio.RitVariUsciti[5], 2);
  EXPECT_EQ(p.s.archivio.RitVariRitardo[48], 1);
  w->close();
  delete w;
}

}  // namespace zef
