#include <gtest/gtest.h>

#include "core/TestStato.h"
#include "core/archive/Archivio.h"
#include "core/conditions/editors/QuadroDiProva.h"
#include "core/conditions/editors/andor/ImportaQuadro.h"
#include "core/state/Stato.h"

namespace zef {
namespace {

std::string Estrazione6(std::array<int, 6> n) {
  Estrazione e;
  for (size_t k = 0; k < 6; ++k) e.numeri[k] = static_cast<uint8_t>(n[k]);
  e.bonus = 7;
  e.data = "01-02-2020";
  return RigaArchivio(e) + "\r\n";
}

using test::Colonna;

RigheQuadro Vuote() { return RigheQuadro(static_cast<size_t>(MassimoColonneQuadro + 1)); }

const RigaValori7 kPresenze{1, 0, 1, 0, 0, 0, 0};

TEST(ImportaQuadro, RigheOccupatePerIDueRiferimenti) {
  struct Caso {
    const char* nome;
    std::vector<ColonnaQuadro> righe;  // from row 1
    int perNumeri, perPresenze;
  };
  for (const Caso& k : std::initializer_list<Caso>{
           {"vuoto", {}, 0, 0},
           {"due piene", {Colonna({1}, {0}), Colonna({2}, {1})}, 2, 2},
           // A half-made last row is free for the draws (no counts) or the systems (no numbers).
           {"ultima senza presenze", {Colonna({1}, {0}), Colonna({2}, {})}, 2, 1},
           {"ultima senza numeri", {Colonna({1}, {0}), Colonna({}, {3})}, 1, 2},
           // A filled row further down is never written over.
           {"riga a metà prima di una piena", {Colonna({1}, {}), Colonna({2}, {1})}, 2, 2},
       }) {
    RigheQuadro r = Vuote();
    for (size_t i = 0; i < k.righe.size(); ++i) r[i + 1] = k.righe[i];
    EXPECT_EQ(RigheOccupateQuadro(r, true), k.perNumeri) << k.nome;
    EXPECT_EQ(RigheOccupateQuadro(r, false), k.perPresenze) << k.nome;
  }
  RigheQuadro piene = Vuote();
  for (int i = 1; i <= MassimoColonneQuadro; ++i) piene[static_cast<size_t>(i)] = Colonna({1}, {1});
  EXPECT_EQ(RigheOccupateQuadro(piene, true), MassimoColonneQuadro);
}

TEST(ImportaQuadro, VincentiNelQuadro) {
  test::StatoDiProva t;
  t.Scrivi(kFileArchivioInGioco, Estrazione6({5, 12, 20, 33, 40, 44}) +
                                     Estrazione6({1, 2, 3, 4, 5, 6}) +
                                     Estrazione6({10, 20, 30, 40, 41, 42}));
  RigheQuadro r = Vuote();
  r[1] = Colonna({9}, {1});
  r[2] = Colonna({8}, {});  // numbers without counts: the first draw goes over it
  // Da 0 and Da 1 both start at the first draw.
  EXPECT_EQ(ImportaVincentiQuadro(t.s, r, {0, 2}, kPresenze), 3);
  EXPECT_EQ(r[2], Colonna({5, 12, 20, 33, 40, 44}, {0, 2}));
  EXPECT_EQ(r[3], Colonna({1, 2, 3, 4, 5, 6}, {0, 2}));
  EXPECT_EQ(ImportaVincentiQuadro(t.s, r, {3, 3}, kPresenze), 4);
  EXPECT_EQ(r[4], Colonna({10, 20, 30, 40, 41, 42}, {0, 2}));
  // An empty range imports nothing.
  EXPECT_EQ(ImportaVincentiQuadro(t.s, r, {0, 0}, kPresenze), 0);
  EXPECT_TRUE(t.avvisi.mostrati.empty());
  // 995 rows and 10 draws: 1005 is refused whole, with the total.
  for (int i = 5; i <= 995; ++i) r[static_cast<size_t>(i)] = Colonna({7}, {1});
  const RigheQuadro prima = r;
  EXPECT_EQ(ImportaVincentiQuadro(t.s, r, {1, 10}, kPresenze), 0);
  EXPECT_EQ(r, prima);
  ASSERT_EQ(t.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(t.avvisi.mostrati[0].titolo, "Colonne filtro:");
  EXPECT_EQ(t.avvisi.mostrati[0].righe[1], "Troppe colonne  N°= 1005");
  EXPECT_EQ(t.avvisi.mostrati[0].righe[2], "Max 1000 colonne");
  // A range past the archive is a damaged source: its notice, nothing written.
  EXPECT_EQ(ImportaVincentiQuadro(t.s, r, {2, 5}, kPresenze), 0);
  EXPECT_EQ(r, prima);
  EXPECT_EQ(t.avvisi.mostrati.size(), 2u);
}

TEST(ImportaQuadro, SistemiPunteggiERigheDiTesto) {
  test::StatoDiProva t;
  t.Scrivi("kvz/mio.cna", " 1  2  3  4  5  6\r\n 7  8  9 10 11 12\r\n");
  RigheQuadro r = Vuote();
  r[1] = Colonna({40}, {6});
  r[2] = Colonna({}, {3});  // counts without numbers: free for a system
  EXPECT_EQ(ImportaSistemaQuadro(t.s, r, "mio.cna", {2, 2}, kPresenze), 2);
  EXPECT_EQ(r[2], Colonna({7, 8, 9, 10, 11, 12}, {0, 2}));
  EXPECT_EQ(ImportaSistemaQuadro(t.s, r, "../mio.cna", {1, 1}, kPresenze), 0);
  EXPECT_EQ(t.avvisi.mostrati.size(), 1u);
  // Score change: rows 1..2 get the counts and keep their numbers; A 0 changes nothing.
  CambiaPresenzeQuadro(r, {0, 0}, {0, 0, 0, 0, 0, 0, 1});
  EXPECT_EQ(r[1], Colonna({40}, {6}));
  CambiaPresenzeQuadro(r, {0, 2}, {0, 1, 0, 0, 0, 0, 0});
  EXPECT_EQ(r[1], Colonna({40}, {1}));
  EXPECT_EQ(r[2], Colonna({7, 8, 9, 10, 11, 12}, {1}));
  // Rows appended by a text import after row 1 get the counts; row 1 keeps its own.
  r[3] = Colonna({4, 5}, {});
  PresenzeRigheDiTesto(r, 1, kPresenze);
  EXPECT_EQ(r[1], Colonna({40}, {1}));
  EXPECT_EQ(r[2], Colonna({7, 8, 9, 10, 11, 12}, {0, 2}));
  EXPECT_EQ(r[3], Colonna({4, 5}, {0, 2}));
  EXPECT_FALSE(r[4].ConPresenze());
}

}  // namespace
}  // namespace zef
