/*
 * Checks how columns enter the filter list from free text, from the archive of draws and from
 * saved systems, and how their value cells are filled. The draw and system imports write numbers
 * and values in one call and return the last row filled. The text import returns the last row
 * filled before it ran, which ValoriRigheDiTesto then needs to find the new rows. A refused import
 * writes nothing.
 */
#include <gtest/gtest.h>

#include "core/TestStato.h"
#include "core/archive/Archivio.h"
#include "core/conditions/editors/ImportaColonneFiltro.h"

namespace zef {
namespace {

std::string Estrazione6(std::array<int, 6> n, const std::string& anno = "2020") {
  Estrazione e;
  for (size_t k = 0; k < 6; ++k) e.numeri[k] = static_cast<uint8_t>(n[k]);
  e.bonus = 7;
  e.data = "01-02-" + anno;
  return RigaArchivio(e) + "\r\n";
}

// State 1 goes to the plain cell and state 2 to the Rec one, so indices 0 and 1 give Punti "01"
// and index 4 gives RecPunti " 4". Level 2 at index 4 becomes the B at offset 4 * 2 = 8 of
// LivPunti.
ColonnaEvidenziata Valori() {
  ColonnaEvidenziata v;
  v.StatoPunti = {1, 1, 0, 0, 2, 0, 0};
  v.LivelloValore[0][4] = 2;
  v.StatoConsecutivi = {0, 0, 1, 0, 0, 0, 0};
  return v;
}

TEST(ImportaColonneFiltro, NumeriDiUnaRigaDiTesto) {
  struct Caso {
    const char* riga;
    std::vector<int> numeri;
  };
  // With a maximum of 48, 123 is cut into 12 and 3; 0, 49 and repeats are dropped, and the order
  // of the text is kept.
  for (const Caso& k : std::initializer_list<Caso>{
           {"3, 17, 25", {3, 17, 25}},
           {"7 7 49 0 12", {7, 12}},
           {"123", {12, 3}},
           {"05", {5}},
           {"5a", {5}},
           {"", {}},
           {"17-3", {17, 3}},
       })
    EXPECT_EQ(NumeriRigaTesto(k.riga, 48), k.numeri) << k.riga;
}

TEST(ImportaColonneFiltro, DaTestoConIValoriDopo) {
  test::StatoDiProva t;
  ElencoColonneFiltro e;
  e.Riga(1).Numeri = TestoNumeriFiltro({1, 2});
  t.Scrivi("kvz/righe.txt", "3, 17, 25\r\n\r\nniente\r\n7 7 49 0 12\r\n");
  const auto prima = ImportaColonneDaTesto(t.s, e, t.s.dati.Percorso("kvz/righe.txt").string());
  ASSERT_TRUE(prima);
  EXPECT_EQ(*prima, 1);
  EXPECT_EQ(e.Riga(2).Numeri, " 3    17  25  ");
  EXPECT_EQ(e.Riga(3).Numeri, " 7    12  ");
  EXPECT_EQ(e.UltimaRigaUsata, 3);
  ValoriRigheDiTesto(e, *prima, Valori());
  EXPECT_TRUE(e.Riga(1).Punti.empty());
  EXPECT_EQ(e.Riga(2).Punti, "01");
  EXPECT_EQ(e.Riga(3).RecPunti, " 4");
  EXPECT_EQ(e.Riga(3).LivPunti, "--------B ----");
  EXPECT_EQ(e.Riga(3).Consec, " 2");
  // Too many lines for the list: the notice, nothing imported.
  for (int r = 4; r <= RigheElencoFiltro - 2; ++r)
    e.Riga(r).Numeri = TestoNumeriFiltro({r % 48 + 1});
  const RigaColonnaFiltro ultima = e.Riga(RigheElencoFiltro - 1);
  EXPECT_FALSE(ImportaColonneDaTesto(t.s, e, t.s.dati.Percorso("kvz/righe.txt").string()));
  EXPECT_EQ(e.Riga(RigheElencoFiltro - 1), ultima);
  ASSERT_EQ(t.avvisi.mostrati.size(), 1u);
  // 9998 filled rows and 4 lines: the two lines without numbers count here, although they make no
  // column.
  EXPECT_EQ(t.avvisi.mostrati[0].righe[1], "Troppe colonne  N°=10002");
  EXPECT_FALSE(ImportaColonneDaTesto(t.s, e, ""));
}

TEST(ImportaColonneFiltro, VincentiESistemi) {
  test::StatoDiProva t;
  t.Scrivi(kFileArchivioInGioco, Estrazione6({5, 12, 20, 33, 40, 44}) +
                                     Estrazione6({1, 2, 3, 4, 5, 6}) +
                                     Estrazione6({10, 20, 30, 40, 41, 42}));
  ElencoColonneFiltro e;
  e.Riga(1).Numeri = TestoNumeriFiltro({9});
  // First 0 counts from 1: draws 1 and 2.
  EXPECT_EQ(ImportaColonneVincenti(t.s, e, {0, 2}, Valori()), 3);
  EXPECT_EQ(e.Riga(2).Numeri, TestoNumeriFiltro({5, 12, 20, 33, 40, 44}));
  EXPECT_EQ(e.Riga(3).Numeri, TestoNumeriFiltro({1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(e.Riga(3).Punti, "01");
  // An upper end of 0 is an empty range, not the whole archive.
  EXPECT_EQ(ImportaColonneVincenti(t.s, e, {0, 0}, Valori()), 0);
  // Past the end of the archive: damaged, nothing written.
  EXPECT_EQ(ImportaColonneVincenti(t.s, e, {3, 4}, Valori()), 0);
  EXPECT_TRUE(e.Riga(4).Numeri.empty());
  EXPECT_EQ(t.avvisi.mostrati.back().titolo, "Matrice manomessa:");

  t.Scrivi("kvz/sis.cna", " 1  2  3  4  5  6 \r\n 7  8  9  10  11  12 \r\n");
  EXPECT_EQ(ImportaColonneSistema(t.s, e, "sis.cna", {2, 2}, Valori()), 4);
  EXPECT_EQ(e.Riga(4).Numeri, TestoNumeriFiltro({7, 8, 9, 10, 11, 12}));
  t.Scrivi("kvz/rotto.cna", " 1  2  3  4  5  6 \r\n 7  8  9  10  11  99 \r\n");
  // The 99 on the second line keeps the first line from being written too.
  EXPECT_EQ(ImportaColonneSistema(t.s, e, "rotto.cna", {1, 2}, Valori()), 0);
  EXPECT_TRUE(e.Riga(5).Numeri.empty());

  // The score change rewrites the values of a range, numbers untouched.
  ColonnaEvidenziata altri;
  altri.StatoConsecutivi[6] = 1;
  // From 0 means from row 1, so rows 1 and 2 change and row 3 keeps its " 2".
  CambiaPunteggiColonne(e, {0, 2}, altri);
  EXPECT_EQ(e.Riga(2).Consec, " 6");
  EXPECT_EQ(e.Riga(3).Consec, " 2");
  EXPECT_EQ(e.Riga(1).Numeri, TestoNumeriFiltro({9}));
}

TEST(ImportaColonneFiltro, TroppeColonneVincenti) {
  test::StatoDiProva t;
  t.Scrivi(kFileArchivioInGioco,
           Estrazione6({5, 12, 20, 33, 40, 44}) + Estrazione6({1, 2, 3, 4, 5, 6}));
  ElencoColonneFiltro e;
  for (int r = 1; r <= RigheElencoFiltro - 1; ++r)
    e.Riga(r).Numeri = TestoNumeriFiltro({r % 48 + 1});
  EXPECT_EQ(ImportaColonneVincenti(t.s, e, {1, 2}, Valori()), 0);
  ASSERT_EQ(t.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(t.avvisi.mostrati[0].titolo, "Colonne filtro And:");
  EXPECT_EQ(t.avvisi.mostrati[0].righe[1], "Troppe colonne  N°= 10001");
  // One draw still fits: 9999 + 1 is exactly the limit, and the column goes to the last row.
  EXPECT_EQ(ImportaColonneVincenti(t.s, e, {2, 2}, Valori()), RigheElencoFiltro);
}

}  // namespace
}  // namespace zef
