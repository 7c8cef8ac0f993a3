#include <gtest/gtest.h>

#include "core/TestStato.h"
#include "core/archive/ArchiviPersonali.h"
#include "core/archive/Archivio.h"
#include "core/archive/Ricerca.h"

namespace zef {
namespace {

TEST(ArchiviPersonali, MisureDellaRiga) {
  struct Caso {
    const char* riga;
    const char* colonna;
    int pari, dispari, interruzioni;
  };
  for (const Caso& k : std::initializer_list<Caso>{
           {"03-08-15-16-22-410705-06-2016", "03-08-15-16-22-41", 3, 3, 4},
           {"02-04-06-08-10-120105-06-2016", "02-04-06-08-10-12", 6, 0, 0},
           // 49 is odd; fields that are not 1..49 take no part in text or measures.
           {"00-07-49-50-xx-020105-06-2016", "07-49-02-", 1, 2, 1},
           {"", "", 0, 0, 0}}) {
    const RigaArchivioPersonale r = LeggiRigaPersonale(k.riga);
    EXPECT_EQ(r.colonna, k.colonna) << k.riga;
    EXPECT_EQ(r.pari, k.pari) << k.riga;
    EXPECT_EQ(r.dispari, k.dispari) << k.riga;
    EXPECT_EQ(r.interruzioni, k.interruzioni) << k.riga;
  }
  const RigaArchivioPersonale r = LeggiRigaPersonale("03-08-15-16-22-410705-06-2016");
  EXPECT_EQ(r.bonus, "07");
  EXPECT_EQ(r.anno, "05-06-2016");
  EXPECT_EQ(TestoRigaPersonale(r), "03-08-15-16-22-410705-06-2016");
}

TEST(ArchiviPersonali, CondizioniAlternative) {
  std::vector<RigaArchivioPersonale> righe;
  for (const char* t : {"02-04-05-07-09-110105-06-2016",   // 2 even, 1 interruption
                        "01-03-05-07-09-110105-06-2016",   // 0 even, no interruption
                        "01-02-03-04-05-060105-06-2016"})  // 3 even, 5 interruptions
    righe.push_back(LeggiRigaPersonale(t));
  CondizioniArchivioPersonale c{};
  EXPECT_EQ(SegnaColonneCondizioni(righe, c), (std::vector<bool>{false, false, false}));
  c[0][2] = true;  // "Segni Pari" 2
  c[2][0] = true;  // "Interruzioni" 0
  EXPECT_EQ(SegnaColonneCondizioni(righe, c), (std::vector<bool>{true, true, false}));
  c[1][3] = true;  // "Segni Dispari" 3
  EXPECT_EQ(SegnaColonneCondizioni(righe, c), (std::vector<bool>{true, true, true}));
}

TEST(ArchiviPersonali, SalvaRileggiElimina) {
  test::StatoDiProva p;
  const std::string a = "03-08-15-16-22-410705-06-2016", b = "01-02-03-04-05-060709-06-2016";
  p.Scrivi(kFileArchivio, a + "\r\n" + b + "\r\n");
  std::vector<RigaArchivioPersonale> righe;
  ASSERT_TRUE(CaricaArchivioPersonale(p.s, "archivio", righe));
  ASSERT_EQ(righe.size(), 2u);
  ASSERT_TRUE(SalvaArchivioPersonale(p.s, "mio", righe, {false, true}));
  EXPECT_EQ(p.Leggi("garv/mio.cna"), b + "\r\n");
  EXPECT_TRUE(EsisteArchivioPersonale(p.s, "mio"));
  EXPECT_EQ(ElencaArchiviPersonali(p.s), (std::vector<std::string>{"archivio", "mio"}));
  // The saved archive reads back as draws and goes into play unchanged.
  ASSERT_TRUE(ApriArchivioPersonale(p.s, "mio"));
  EXPECT_EQ(p.Leggi(kFileArchivioInGioco), b + "\r\n");
  // The program's own files are neither written nor deleted; names never leave the folder.
  for (const char* nome : {"archivio", "archivio2", "../mio", ""}) {
    EXPECT_FALSE(SalvaArchivioPersonale(p.s, nome, righe, {true, true})) << nome;
    EXPECT_FALSE(EliminaArchivioPersonale(p.s, nome)) << nome;
  }
  EXPECT_EQ(p.Leggi(kFileArchivio), a + "\r\n" + b + "\r\n");
  EXPECT_FALSE(CaricaArchivioPersonale(p.s, "../garv/archivio", righe));
  EXPECT_TRUE(EliminaArchivioPersonale(p.s, "mio"));
  EXPECT_FALSE(EsisteArchivioPersonale(p.s, "mio"));
  // A missing file leaves the rows as they were.
  EXPECT_FALSE(CaricaArchivioPersonale(p.s, "mio", righe));
  EXPECT_EQ(righe.size(), 2u);
}

}  // namespace
}  // namespace zef
