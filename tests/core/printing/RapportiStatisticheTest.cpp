// The reports of the statistics grids: text lines, printed listing and spreadsheet layout.
#include <gtest/gtest.h>

#include <sstream>

#include "core/StratoGuasto.h"
#include "core/TestStato.h"
#include "core/analysis/RapportoDistribuzione.h"
#include "core/printing/RapportiStatistiche.h"
#include "core/printing/RegistratoreComandi.h"

namespace zef::test {
namespace {

using R = RapportoStatistiche;

// Row 0 holds the heads and is not counted in righe. Each other cell is a blank and row * 10 +
// column, so row 2, column 3 reads " 23" and a misplaced cell can be told from its value.
GrigliaTesti Griglia(std::size_t righe, std::size_t colonne = 6) {
  GrigliaTesti g(righe + 1, std::vector<std::string>(colonne));
  for (std::size_t c = 0; c < colonne; ++c) g[0][c] = "Testa" + std::to_string(c);
  for (std::size_t r = 1; r <= righe; ++r)
    for (std::size_t c = 0; c < colonne; ++c) g[r][c] = " " + std::to_string(r * 10 + c);
  return g;
}

// Splits at each CRLF and drops the separator. Two in a row give an empty entry, while the one
// that closes the text adds none.
std::vector<std::string> Righe(const std::string& testo) {
  std::vector<std::string> v;
  std::size_t da = 0;
  while (da < testo.size()) {
    const std::size_t a = testo.find("\r\n", da);
    v.push_back(testo.substr(da, a - da));
    da = a + 2;
  }
  return v;
}

TEST(RapportiStatistiche, Testo) {
  struct Caso {
    TitoloStatistiche t;
    std::size_t colonne;
    std::string titolo, dopoTitolo;  // dopoTitolo "-": no line
    std::size_t larghezzaRiga;
  };
  const std::string s47(47, ' ');
  // In the cycles cases the second value of the title picks Caldi (0) or fredi (1) and the third
  // is the cycle printed. In the triples cases a fourth value of 5 adds the sign line, and 0
  // leaves it out.
  for (const Caso& k : std::initializer_list<Caso>{
           {{R::Numeri}, 6, s47 + "Statistiche sui 90 Numeri", "", 97},
           {{R::Aggiuntivo, 1}, 6, std::string(33, ' ') + "Statistiche sul Numero Jolly", "-", 90},
           {{R::Cicli, 0, 10}, 5, s47 + "Statistiche sui numeri Caldi, con Ciclo =  10", "", 96},
           {{R::Cicli, 1, 8}, 5, s47 + "Statistiche sui numeri fredi, con Ciclo =  8", "", 96},
           {{R::Ambi}, 6, s47 + "Statistiche sugli Ambi", "", 97},
           {{R::Terni, 0, 0, 5},
            6,
            s47 + "Statistiche sui Terni",
            std::string(51, ' ') + "Del Segno?  5",
            90},
           {{R::Terni, 0, 0, 0}, 6, s47 + "Statistiche sui Terni", "-", 90}}) {
    SCOPED_TRACE(testing::Message() << "row " << k.titolo);
    const std::vector<std::string> l = Righe(TestoRapportoStatistiche(Griglia(2, k.colonne), k.t));
    ASSERT_GE(l.size(), 6u);
    EXPECT_EQ(l[0], RigaVersione());
    EXPECT_EQ(l[1], "");
    EXPECT_EQ(l[2], k.titolo);
    const std::size_t tabella = k.dopoTitolo == "-" ? 3 : 4;
    if (tabella == 4) {
      EXPECT_EQ(l[3], k.dopoTitolo);
    }
    ASSERT_EQ(l.size(), tabella + 3);
    EXPECT_EQ(l[tabella].rfind("Testa0", 0), 0u);
    for (std::size_t i = tabella; i < l.size(); ++i) EXPECT_EQ(l[i].size(), k.larghezzaRiga);
  }
  // Cells are padded or cut to their field.
  GrigliaTesti g = Griglia(1);
  // Fifteen characters in a field of 12: the last three are dropped, and the next cell still
  // starts at offset 12.
  g[1][0] = "123456789012345";
  const std::vector<std::string> l = Righe(TestoRapportoStatistiche(g, {R::Numeri}));
  EXPECT_EQ(l[5].substr(0, 12), "123456789012");
  EXPECT_EQ(l[5].substr(12, 17), " 11" + std::string(14, ' '));
}

TEST(RapportiStatistiche, TestoNonScritto) {
  StatoDiProva t;
  StratoGuasto guasto(1);
  std::string errore;
  // A failed write must return false, fill the error text and leave no file under the target name.
  EXPECT_FALSE(
      ScriviRapportoStatistiche(guasto, t.s.dati.Percorso("r.txt"), Griglia(1), {}, &errore));
  EXPECT_FALSE(errore.empty());
  EXPECT_FALSE(std::filesystem::exists(t.s.dati.Percorso("r.txt")));
  EXPECT_TRUE(ScriviRapportoStatistiche(t.s.dati.Strato(), t.s.dati.Percorso("r.txt"), Griglia(1),
                                        {}, &errore));
  EXPECT_EQ(t.Leggi("r.txt"), TestoRapportoStatistiche(Griglia(1), {}));
}

// The lines the recorder received, page by page: (x, y, text).
struct Linea {
  float x, y;
  std::string testo;
};
// The callback copies the pages while EndDoc is running, because the recorder holds none once
// EndDoc has returned. It must therefore be set before that call, and recording turned on before
// the report is printed.
std::vector<std::vector<Linea>> Pagine(const TitoloStatistiche& t, const GrigliaTesti& g) {
  ZadaRodez z;
  std::vector<ClsPagina> registrate;
  z.MostraAnteprima = [&](ZadaRodez& r) { registrate = r.Pagine(); };
  z.Anteprima(true);
  StampaStatistiche(z, g, t);
  z.EndDoc();
  std::vector<std::vector<Linea>> p;
  // A page without text still gets its entry, so indexes match page numbers less one. Font changes
  // and page breaks are skipped, so positions within a page count text lines only.
  for (const ClsPagina& pg : registrate) {
    p.emplace_back();
    for (const ClsComandi& c : pg.Param)
      if (c.Comando == CmdPrintLeft)
        p.back().push_back(
            {std::get<float>(c.P[0]), std::get<float>(c.P[1]), std::get<std::string>(c.P[2])});
  }
  return p;
}

TEST(RapportiStatistiche, Stampa) {
  // Only the head row: titles, version, ruler, heading and the closing ruler one step below.
  auto p = Pagine({R::Numeri}, Griglia(0));
  ASSERT_EQ(p.size(), 1u);
  ASSERT_EQ(p[0].size(), 5u);
  EXPECT_EQ(p[0][0].testo, "Statistiche sui 90 Numeri");
  EXPECT_EQ(p[0][1].testo, RigaVersione());
  // Three blanks and 102 dashes give 105 characters, the same width as the rows checked below.
  EXPECT_EQ(p[0][2].testo, "   " + std::string(102, '-'));
  EXPECT_EQ(p[0][4].testo, p[0][2].testo);
  EXPECT_NEAR(p[0][4].y, 23.8, 1e-4);
  // A row of the per-number listing.
  p = Pagine({R::Numeri}, Griglia(48));
  const Linea& prima = p[0][4];
  // The same height as the closing ruler of the empty listing: without rows, the ruler takes the
  // place of the first one.
  EXPECT_NEAR(prima.y, 23.8, 1e-4);
  EXPECT_EQ(prima.testo.size(), 105u);
  EXPECT_EQ(prima.testo.substr(0, 14), "   |     10   ");
  // Every pair of 48 numbers: 13 pages, the later ones starting with the continuation heads.
  p = Pagine({R::Ambi, 0, 0, 0}, Griglia(1128));
  ASSERT_EQ(p.size(), 13u);
  // For pairs a chosen number of 0 is printed as Tutti; the triples below print the same 0 as a
  // number.
  EXPECT_EQ(p[0][1].testo, "Analisi sul numero Tutti");
  EXPECT_EQ(p[12].size(), 2u + 48u);
  EXPECT_EQ(p[1][0].testo, std::string(5, ' ') + std::string(93, '-'));
  // Index 2 is the first line after the two continuation heads.
  EXPECT_NEAR(p[1][2].y, 15.8, 1e-4);
  EXPECT_EQ(p[1][2].testo.size(), 105u);
  // Triples: the chosen number always, with its sign blank.
  p = Pagine({R::Terni, 0, 0, 0}, Griglia(3));
  EXPECT_EQ(p[0][1].testo, "Analisi sul numero  0");
  EXPECT_EQ(p[0].back().testo.size(), 114u);
  // Cycles: always the 48 number rows, 4.5 apart, the closing ruler 3 below the last.
  p = Pagine({R::Cicli, 1, 8}, Griglia(48, 5));
  // The printed title has no equals sign before the cycle, unlike the title of the text report.
  EXPECT_EQ(p[0][0].testo, "Statistiche sui numeri fredi, con Ciclo  8");
  const auto& l = p[0];
  // The last row is the line before the closing ruler: 26 + 48 * 4.5 = 242, which puts the ruler
  // at 245.
  EXPECT_NEAR(l[l.size() - 2].y, 26 + 48 * 4.5, 1e-3);
  EXPECT_NEAR(l.back().y, 26 + 48 * 4.5 + 3, 1e-3);
  EXPECT_EQ(l[l.size() - 2].testo.size(), 104u);
}

TEST(RapportiStatistiche, Foglio) {
  struct Caso {
    TitoloStatistiche t;
    std::size_t righe, colonne;
    int ultimaFormattata;  // 0-based sheet row
    int colonneFoglio;
  };
  // With one number fixed out of 48, there are 47 pairs and 47 * 46 / 2 = 1081 triples that
  // contain it.
  for (const Caso& k : std::initializer_list<Caso>{{{R::Numeri}, 48, 6, 49, 6},
                                                   {{R::Cicli}, 48, 5, 49, 5},
                                                   {{R::Ambi, 0, 0, 5}, 47, 6, 47, 6},
                                                   {{R::Terni, 0, 0, 5}, 1081, 6, 1129, 6}}) {
    SCOPED_TRACE(testing::Message() << "row " << k.righe << ", " << k.colonne);
    const FoglioCalcolo f = FoglioStatistiche(Griglia(k.righe, k.colonne), k.t);
    EXPECT_EQ(f.Cella(0, 0)->Testo, "Testa0");
    // Pairs and triples keep their first column as text; every other value is a number.
    const CellaFoglio* prima = f.Cella(static_cast<int>(k.righe), 0);
    // With 48 rows the last first-column cell, " 480", becomes the number 480; with the 47 rows of
    // the pairs, " 470" stays text and keeps its leading blank.
    if (k.t.finestra == R::Ambi || k.t.finestra == R::Terni)
      EXPECT_EQ(prima->Testo, " " + std::to_string(k.righe * 10));
    else
      EXPECT_EQ(prima->Numero, static_cast<double>(k.righe * 10));
    EXPECT_EQ(f.Cella(static_cast<int>(k.righe), 1)->Numero, static_cast<double>(k.righe * 10 + 1));
    // Below the data there may be no cell at all or an empty one; both pass, and the null test
    // comes first so that the type is read only from a cell that exists.
    EXPECT_EQ(f.Cella(static_cast<int>(k.righe) + 1, 0) == nullptr ||
                  f.Cella(static_cast<int>(k.righe) + 1, 0)->tipo == CellaFoglio::Tipo::Vuota,
              true);
    // The last entry is the lowest sheet row given a height. It need not be the last data row: 48
    // rows of numbers reach 49, 1081 triples reach 1129, and 47 pairs stop at 47.
    EXPECT_EQ(f.Altezze().rbegin()->first, k.ultimaFormattata);
    EXPECT_EQ(f.Larghezze().rbegin()->first, k.colonneFoglio - 1);
  }
}

}  // namespace
}  // namespace zef::test
