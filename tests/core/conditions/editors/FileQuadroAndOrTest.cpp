// Box files ".car" and the text import into a box: what is written, what comes back, and the
// files refused whole.
#include <gtest/gtest.h>

#include "core/StratoGuasto.h"
#include "core/TestStato.h"
#include "core/conditions/editors/QuadroDiProva.h"
#include "core/conditions/editors/andor/FileQuadroAndOr.h"

namespace zef {
namespace {

using test::Colonna;
using test::Righe;

TEST(FileQuadroAndOr, SalvaERicarica) {
  test::StatoDiProva p;
  // Row 6 empty: row 7 is not saved.
  RigheQuadro r = Righe({Colonna({5, 12, 40}, {0, 1, 2}), Colonna({1}, {}), Colonna({48}, {6})});
  r[7] = Colonna({9}, {1});
  ASSERT_TRUE(SalvaFileQuadroAndOr(p.s, "tre", r));
  EXPECT_EQ(p.Leggi("andor/tre.car"), "5    12  40  \r\n1    \r\n48  \r\n012\r\n\r\n6\r\n");
  RigheQuadro letto = Righe({});
  const EsitoCaricaQuadro e = CaricaFileQuadroAndOr(p.s, "tre.car", letto);
  ASSERT_TRUE(e.ok);
  EXPECT_EQ(e.righe, 3);
  r[7] = {};
  EXPECT_EQ(letto, r);
  // Loaded again: after the filled rows.
  ASSERT_TRUE(CaricaFileQuadroAndOr(p.s, "tre.car", letto).ok);
  EXPECT_EQ(letto[4], r[1]);
  // An empty box writes nothing; a failed write keeps the old file.
  EXPECT_FALSE(SalvaFileQuadroAndOr(p.s, "vuoto", Righe({})));
  EXPECT_FALSE(std::filesystem::exists(p.s.dati.Percorso("andor/vuoto.car")));
  test::StratoGuasto guasto(1);
  p.s.dati.UsaStrato(guasto);
  EXPECT_FALSE(SalvaFileQuadroAndOr(p.s, "tre", Righe({Colonna({2}, {2})})));
  EXPECT_EQ(p.Leggi("andor/tre.car"), "5    12  40  \r\n1    \r\n48  \r\n012\r\n\r\n6\r\n");
}

TEST(FileQuadroAndOr, FileRifiutatiLascianoLeRighe) {
  test::StatoDiProva p;
  struct Caso {
    const char* perche;
    const char* testo;
    const char* titolo;
  };
  for (const Caso& c :
       std::initializer_list<Caso>{{"3 lines: 2 columns, the fourth line missing",
                                    "1    \r\n2    \r\n0\r\n", "Matrice manomessa:"},
                                   {"number above 48", "49  \r\n0\r\n", "Matrice manomessa:"},
                                   {"count 7", "1    \r\n7\r\n", "Matrice manomessa:"}}) {
    p.Scrivi("andor/x.car", c.testo);
    RigheQuadro r = Righe({Colonna({3}, {3})});
    const RigheQuadro prima = r;
    const EsitoCaricaQuadro e = CaricaFileQuadroAndOr(p.s, "x.car", r);
    EXPECT_FALSE(e.ok) << c.perche;
    EXPECT_EQ(*e.avviso->titolo, c.titolo) << c.perche;
    EXPECT_EQ(r, prima) << c.perche;
  }
  // 999 filled rows and 2 more: refused with the total.
  RigheQuadro piene(MassimoColonneQuadro + 1);
  for (int i = 1; i <= 999; ++i) piene[static_cast<size_t>(i)] = Colonna({1}, {1});
  p.Scrivi("andor/due.car", "1    \r\n2    \r\n1\r\n1\r\n");
  const EsitoCaricaQuadro e = CaricaFileQuadroAndOr(p.s, "due.car", piene);
  EXPECT_FALSE(e.ok);
  EXPECT_EQ(*e.avviso->righe[1], "Troppe colonne  N°= 1001");
  EXPECT_FALSE(CaricaFileQuadroAndOr(p.s, "../kvz/x.car", piene).ok);
}

TEST(FileQuadroAndOr, ImportaTesto) {
  test::StatoDiProva p;
  const auto file = p.s.dati.Percorso("kvz/righe.txt");
  p.Scrivi("kvz/righe.txt", "1 2 3 4 5 6\r\n01-02-03-04-05-06\r\n5 5 12\r\n0 49 50\r\n123456\r\n");
  RigheQuadro r = Righe({Colonna({7}, {1})});
  const EsitoCaricaQuadro e = ImportaTestoQuadro(p.s, file.string(), r);
  ASSERT_TRUE(e.ok);
  EXPECT_EQ(e.primaRiga, 1);
  EXPECT_EQ(e.righe, 4);
  EXPECT_EQ(r[2], Colonna({1, 2, 3, 4, 5, 6}, {}));
  EXPECT_EQ(r[3], r[2]);
  EXPECT_EQ(r[4], Colonna({5, 12}, {}));
  EXPECT_EQ(r[5], Colonna({12, 34}, {}));  // 56 is no number of a 48-number game
  // An empty file is refused with the filled rows in the notice.
  p.Scrivi("kvz/vuoto.txt", "");
  const EsitoCaricaQuadro v =
      ImportaTestoQuadro(p.s, p.s.dati.Percorso("kvz/vuoto.txt").string(), r);
  EXPECT_FALSE(v.ok);
  EXPECT_EQ(*v.avviso->righe[1], "Troppe colonne  N°= 5");
  // One the disk will not give: the read notice that names it, and the rows as they were.
  const test::StratoLetturaGuasta guasto("righe.txt");
  p.s.dati.UsaStrato(guasto);
  const RigheQuadro prima = r;
  const EsitoCaricaQuadro g = ImportaTestoQuadro(p.s, file.string(), r);
  EXPECT_FALSE(g.ok);
  ASSERT_TRUE(g.avviso);
  EXPECT_EQ(g.avviso->titolo, "Errore di lettura:");
  EXPECT_EQ(g.avviso->righe[2], file.string());
  EXPECT_EQ(r, prima);
}

}  // namespace
}  // namespace zef
