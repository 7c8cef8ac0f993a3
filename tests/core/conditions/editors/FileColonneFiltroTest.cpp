/*
 * Pins the text formats and failure rules of two stores: the ".cac" files under andor/, which hold
 * a list of filter columns, and the backup of the filter settings kept in the state. A test builds
 * its own StatoDiProva, writes or saves a file there, loads it into a list or into t.s.condizioni,
 * and compares cells, results and the notices gathered in t.avvisi. In a ".cac" file the number
 * lines come first, then as many value lines, so half the line count, rounded down, gives the
 * columns.
 */
#include <gtest/gtest.h>

#include "core/StratoGuasto.h"
#include "core/TestStato.h"
#include "core/conditions/editors/FileColonneFiltro.h"

namespace zef {
namespace {

void Riga(ElencoColonneFiltro& e, int r, std::vector<int> numeri, std::string punti,
          std::string rec = "", std::string liv = "", std::string consec = "",
          std::string recConsec = "", std::string livConsec = "") {
  e.Riga(r) = {TestoNumeriFiltro(numeri), punti, rec, liv, consec, recConsec, livConsec};
  e.UltimaRigaUsata = std::max(e.UltimaRigaUsata, r);
}

ElencoColonneFiltro TreRighe() {
  ElencoColonneFiltro e;
  Riga(e, 1, {5, 12, 33}, "0123", "4", "--------B ----", "12", "", "");
  Riga(e, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 48}, " 0", "", "", "", " 3", "------AA------");
  Riga(e, 3, {44}, "6");
  return e;
}

TEST(FileColonneFiltro, SalvaERicaricaLeStesseCelle) {
  test::StatoDiProva t;
  const ElencoColonneFiltro e = TreRighe();
  ASSERT_TRUE(SalvaFileColonneFiltro(t.s, e, "prova"));
  const std::string testo = t.Leggi("andor/prova.cac");
  // A one-digit number takes five characters and a two-digit one four: 5 + 4 + 4, two for the line
  // end and 5 for the next row's 1 make the 20 compared.
  EXPECT_EQ(testo.substr(0, 20), "5    12  33  \r\n1    ");
  // The file does not follow the order of the row: it runs Punti, rec, consec, recConsec, liv,
  // livConsec. One Z follows each of the first three and ZZ stands on both sides of liv, seven Z
  // in all, so an empty recConsec leaves ZZZ after the 12.
  EXPECT_NE(testo.find("\r\n0123Z4Z12ZZZ--------B ----ZZ\r\n"), std::string::npos);
  EXPECT_EQ(std::count(testo.begin(), testo.end(), '\n'), 6);

  ElencoColonneFiltro letto;
  EXPECT_EQ(CaricaFileColonneFiltro(t.s, letto, "prova.cac"), 3);
  EXPECT_EQ(letto.UltimaRigaUsata, 3);
  EXPECT_EQ(letto.RigaEvidenziata, 3);
  for (int r = 1; r <= 3; ++r) {
    EXPECT_EQ(letto.Riga(r).Numeri, e.Riga(r).Numeri);
    // Digit cells come back without their leading blank.
    for (int col : {2, 3, 5, 6}) {
      SCOPED_TRACE(testing::Message() << "col=" << col);
      std::string atteso = e.Riga(r).Cella(col);
      if (!atteso.empty() && atteso[0] == ' ') atteso.erase(0, 1);
      EXPECT_EQ(letto.Riga(r).Cella(col), atteso);
    }
    EXPECT_EQ(letto.Riga(r).LivPunti, e.Riga(r).LivPunti);
  }
  // Loading again appends after the rows in use.
  EXPECT_EQ(CaricaFileColonneFiltro(t.s, letto, "prova.cac"), 3);
  EXPECT_EQ(letto.Riga(6).Numeri, e.Riga(3).Numeri);
  EXPECT_TRUE(t.avvisi.mostrati.empty());
}

// Row 4 is left empty, so row 5 stays out of the file and 3 rows come back.
TEST(FileColonneFiltro, SoloLeRigheFinoAlPrimoVuoto) {
  test::StatoDiProva t;
  ElencoColonneFiltro e = TreRighe();
  Riga(e, 5, {9}, "1");
  ASSERT_TRUE(SalvaFileColonneFiltro(t.s, e, "buco"));
  EXPECT_EQ(CaricaFileColonneFiltro(t.s, e, "buco.cac"), 3);
  ElencoColonneFiltro vuoto;
  // Saving an empty list succeeds without making a file, so a true result does not prove that one
  // exists.
  ASSERT_TRUE(SalvaFileColonneFiltro(t.s, vuoto, "niente"));
  EXPECT_FALSE(std::filesystem::exists(t.s.dati.Percorso("andor/niente.cac")));
  EXPECT_FALSE(SalvaFileColonneFiltro(t.s, e, "../fuori"));
}

TEST(FileColonneFiltro, FileGuastiLascianoLaListaComEra) {
  struct Caso {
    const char* nome;
    std::string testo;
  };
  const std::string buona = "5    12  \r\n";
  for (const Caso& k : std::initializer_list<Caso>{
           {"sette righe",
            buona + buona + buona + buona + "1Z2Z3Z4ZZZZ\r\n1ZZZZZZZ\r\n1ZZZZZZZ\r\n"},
           {"oltre 48", "5    49  \r\n1ZZZZZZZ\r\n"},
           {"doppi", "5    5    \r\n1ZZZZZZZ\r\n"},
           {"sporcizia", "5    12  xx\r\n1ZZZZZZZ\r\n"},
           {"cifra 7", buona + "17ZZZZZZ\r\n"},
           {"senza ZZ", buona + "1Z2Z3Z4Z--Z--\r\n"},
           {"livello J", buona + "1Z2ZZZZJ ZZ\r\n"},
           {"numeri vuoti", "\r\n1ZZZZZZZ\r\n"},
       }) {
    SCOPED_TRACE(testing::Message() << "row " << testing::PrintToString(k.testo.substr(0, 40)));
    test::StatoDiProva t;
    t.Scrivi("andor/guasto.cac", k.testo);
    ElencoColonneFiltro e = TreRighe();
    const ElencoColonneFiltro prima = e;
    EXPECT_EQ(CaricaFileColonneFiltro(t.s, e, "guasto.cac"), 0) << k.nome;
    // Rows 4 and 5 are where a partial load would land, so they are compared along with the three
    // filled ones.
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(e.Riga(r), prima.Riga(r)) << k.nome;
    EXPECT_EQ(e.UltimaRigaUsata, 3) << k.nome;
    ASSERT_EQ(t.avvisi.mostrati.size(), 1u) << k.nome;
    EXPECT_EQ(t.avvisi.mostrati[0].titolo, "Matrice manomessa:");
    EXPECT_EQ(t.avvisi.mostrati[0].righe[3], "Eliminata = guasto.cac");
  }
}

TEST(FileColonneFiltro, FormeLimite) {
  test::StatoDiProva t;
  // Seven Z: six empty fields. Five lines: two filter columns, the fifth line ignored.
  t.Scrivi("andor/z.cac", "5    \r\n7    \r\nZZZZZZZ\r\n1ZZZZZZZ\r\nresto\r\n");
  ElencoColonneFiltro e;
  EXPECT_EQ(CaricaFileColonneFiltro(t.s, e, "z.cac"), 2);
  EXPECT_TRUE(e.Riga(1).Punti.empty());
  EXPECT_TRUE(e.Riga(1).LivConsec.empty());
  EXPECT_EQ(e.Riga(2).Punti, "1");
  // The last level field loses its trailing blank on the line; its letter survives.
  t.Scrivi("andor/a.cac", "5    \r\nZZZ1ZZ--------------ZZ------A\r\n");
  EXPECT_EQ(CaricaFileColonneFiltro(t.s, e, "a.cac"), 1);
  // Each level takes two characters: the A stands at offset 6, and 6 / 2 gives index 3. A reads as
  // 1.
  EXPECT_EQ(LeggiLivelli(e.Riga(3).LivConsec)[3], 1);
  // Rows keep the order of their source.
  t.Scrivi("andor/ordine.cac", "17  3    \r\n1ZZZZZZZ\r\n");
  EXPECT_EQ(CaricaFileColonneFiltro(t.s, e, "ordine.cac"), 1);
  EXPECT_EQ(e.Riga(4).Numeri, " 17  3    ");
  // An empty file is passed over without a notice.
  t.Scrivi("andor/vuoto.cac", "");
  EXPECT_EQ(CaricaFileColonneFiltro(t.s, e, "vuoto.cac"), 0);
  EXPECT_TRUE(t.avvisi.mostrati.empty());
}

TEST(FileColonneFiltro, TroppeColonne) {
  test::StatoDiProva t;
  ElencoColonneFiltro e;
  // Leaves two rows free: RigheElencoFiltro is 10000, so the last filled row is 9998, and 9998 + 3
  // gives the 10001 of the notice. The modulus keeps the number within 1..48.
  for (int r = 1; r <= RigheElencoFiltro - 2; ++r) Riga(e, r, {1 + r % 48}, "1");
  t.Scrivi("andor/tre.cac", "5    \r\n6    \r\n7    \r\n1ZZZZZZZ\r\n1ZZZZZZZ\r\n1ZZZZZZZ\r\n");
  EXPECT_EQ(CaricaFileColonneFiltro(t.s, e, "tre.cac"), 0);
  ASSERT_EQ(t.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(t.avvisi.mostrati[0].titolo, "Troppe colonne filtro: Max 10000");
  EXPECT_EQ(t.avvisi.mostrati[0].righe[1], "Troppe colonne  N°=10001");
  EXPECT_FALSE(e.Riga(RigheElencoFiltro - 1).Piena());
  // Cleared directly, so UltimaRigaUsata still says 9998. The load now fits, 9996 + 3 = 9999,
  // which shows that room is judged from the filled rows and not from that mark.
  e.Riga(RigheElencoFiltro - 2) = {};
  e.Riga(RigheElencoFiltro - 3) = {};
  EXPECT_EQ(CaricaFileColonneFiltro(t.s, e, "tre.cac"), 3);
}

TEST(FileColonneFiltro, SovrascritturaChiesta) {
  test::StatoDiProva t;
  EXPECT_FALSE(ChiediSovrascritturaFiltro(t.s, "nuovo"));
  EXPECT_TRUE(t.avvisi.domandeSiNo.empty());
  t.Scrivi("andor/vecchio.cac", "x");
  // Answers are used in order. A "no" makes the call return true and a "yes" false, so true means
  // the existing file is to be left alone; when there is no such file the result is false and no
  // question is put.
  t.avvisi.risposteSiNo = {false, true};
  EXPECT_TRUE(ChiediSovrascritturaFiltro(t.s, "vecchio"));
  EXPECT_EQ(t.avvisi.domandeSiNo[0],
            "Nome sistema = vecchio.cac\nFile gia esistente  = vecchio.cac\nSostituire il file?");
  EXPECT_FALSE(ChiediSovrascritturaFiltro(t.s, "vecchio"));
}

TEST(FileColonneFiltro, RiservaAndataERitorno) {
  test::StatoDiProva t;
  ImpostazioneCondizioni& imp = t.s.condizioni;
  ASSERT_TRUE(SalvaRiservaColonneFiltro(t.s));
  const std::string vuota = t.Leggi(kFileRiservaColonneFiltro);
  // Both line counts in this test fit 1 + 3 * (n + 1) + 8 * n for n filter columns: 4 with none,
  // 37 with three.
  EXPECT_EQ(std::count(vuota.begin(), vuota.end(), '\n'), 4);

  imp.DimensionaColonneFiltro(3);
  imp.NumeriColonneFiltro[1][7] = imp.NumeriColonneFiltro[3][48] = 1;
  imp.LivelliPuntiFiltro[2][4] = 2;
  imp.LivelliConsecutiviFiltro[3][6] = 1;
  imp.ValoriColonneFiltro[0][2][4] = 40;
  imp.CondizioneAttiva[0] = 1;
  const ImpostazioneCondizioni salvata = imp;
  ASSERT_TRUE(SalvaRiservaColonneFiltro(t.s));
  const std::string testo = t.Leggi(kFileRiservaColonneFiltro);
  EXPECT_EQ(std::count(testo.begin(), testo.end(), '\n'), 1 + 3 * 4 + 8 * 3);
  // The second item starts the next print zone, column 15.
  EXPECT_EQ(testo.substr(0, 17), " 3 " + std::string(11, ' ') + " 1 ");

  // The live settings are wiped before the restore, so the matches below can come only from the
  // file.
  imp.DimensionaColonneFiltro(0);
  imp.CondizioneAttiva[0] = 0;
  imp.PuntiUgualiMin[2] = 5;  // not in the backup: it stays
  ASSERT_TRUE(RipristinaRiservaColonneFiltro(t.s));
  EXPECT_EQ(imp.NumeroColonneFiltro, 3);
  EXPECT_EQ(imp.NumeriColonneFiltro, salvata.NumeriColonneFiltro);
  EXPECT_EQ(imp.LivelliPuntiFiltro, salvata.LivelliPuntiFiltro);
  EXPECT_EQ(imp.LivelliConsecutiviFiltro, salvata.LivelliConsecutiviFiltro);
  EXPECT_EQ(imp.ValoriColonneFiltro, salvata.ValoriColonneFiltro);
  EXPECT_EQ(imp.CondizioneAttiva[0], 1);
  EXPECT_EQ(imp.PuntiUgualiMin[2], 5);
}

TEST(FileColonneFiltro, RiservaGuastaOMancante) {
  test::StatoDiProva t;
  t.s.condizioni.DimensionaColonneFiltro(2);
  t.s.condizioni.NumeriColonneFiltro[1][5] = 1;
  const ImpostazioneCondizioni prima = t.s.condizioni;
  EXPECT_FALSE(RipristinaRiservaColonneFiltro(t.s));
  ASSERT_TRUE(SalvaRiservaColonneFiltro(t.s));
  std::string testo = t.Leggi(kFileRiservaColonneFiltro);
  t.Scrivi(kFileRiservaColonneFiltro, testo.substr(0, testo.size() / 2));
  t.s.condizioni.DimensionaColonneFiltro(0);
  // Taken after the columns are cut to 0, so a restore applied in part before it reached the
  // missing half would show as a difference.
  const ImpostazioneCondizioni cambiata = t.s.condizioni;
  EXPECT_FALSE(RipristinaRiservaColonneFiltro(t.s));
  EXPECT_EQ(t.s.condizioni, cambiata);
  // A failed write keeps the old backup whole.
  t.Scrivi(kFileRiservaColonneFiltro, testo);
  test::StratoGuasto guasto(1);
  t.s.dati.UsaStrato(guasto);
  EXPECT_FALSE(SalvaRiservaColonneFiltro(t.s));
  EXPECT_EQ(t.Leggi(kFileRiservaColonneFiltro), testo);
  // The settings still have 0 columns here, so number 5 of column 1 can only come from the old
  // backup.
  EXPECT_TRUE(RipristinaRiservaColonneFiltro(t.s));
  EXPECT_EQ(t.s.condizioni.NumeriColonneFiltro, prima.NumeriColonneFiltro);
}

}  // namespace
}  // namespace zef
