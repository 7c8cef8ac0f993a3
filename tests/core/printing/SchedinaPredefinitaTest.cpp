/*
 * Pins the default slip's box geometry to literal coordinates, compares the shipped table with
 * that geometry, then prints slips and checks where their marks fall. The printing test takes its
 * expected boxes from the same geometry function, so its result means little unless the first test
 * passes. Slips are drawn into a page recorder, and the rectangles on its pages are read back once
 * the document has ended. Each printing case builds its own application state, so no options or
 * columns carry over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "core/TestStato.h"
#include "core/base/FileTesto.h"
#include "core/printing/MarcheSchedina.h"
#include "core/printing/RegistratorePagine.h"
#include "core/printing/SchedinaPredefinita.h"
#include "core/printing/TaraturaSchedina.h"
#include "core/shell/Opzioni.h"

namespace zef {

namespace {

// Corner form of a box. The defaulted comparison orders by x1, then y1, x2 and y2, and also
// supplies the equality that the vector comparison needs.
struct Rettangolo {
  std::int32_t x1, y1, x2, y2;
  auto operator<=>(const Rettangolo&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Rettangolo; failures then show coordinates instead of raw bytes.
void PrintTo(const Rettangolo& r, std::ostream* os) {
  *os << "(" << r.x1 << "," << r.y1 << ")-(" << r.x2 << "," << r.y2 << ")";
}

// Number q (0..5) of column j of the test system: six distinct numbers of 1..48.
int Numero(int j, int q) { return (5 * j + 9 * q - 1) % 48 + 1; }

// Turns position and size into two corners; the shift moves both x values and leaves y alone.
Rettangolo Di(const CasellaSchedina& c, std::int32_t spostamento = 0) {
  return {c.x + spostamento, c.y, c.x + spostamento + c.larghezza, c.y + c.altezza};
}

// Sorting makes the comparison independent of drawing order, yet duplicates stay in, so a box
// marked twice still shows up as a difference.
std::vector<Rettangolo> Marche(const PaginaRegistrata& p) {
  std::vector<Rettangolo> v;
  for (const auto& op : p)
    if (op.tipo == TipoOperazione::Rettangolo) v.push_back({op.a, op.b, op.c, op.d});
  std::sort(v.begin(), v.end());
  return v;
}

}  // namespace

// Numbers run seven to a row: 48 has zero-based position 47 = 6 * 7 + 5, hence row 6, column 5.
// Index 0 is a box in layout 5 but none in 6 and 7.
TEST(SchedinaPredefinita, CaselleNellOrdineDelTabellone) {
  struct Caso {
    int layout, indice;
    std::optional<CasellaSchedina> casella;
  };
  for (const Caso& k : std::initializer_list<Caso>{
           {1, 1, CasellaSchedina{600, 2000, 300, 240}},
           {1, 7, CasellaSchedina{600 + 6 * 380, 2000, 300, 240}},  // end of the board's row
           {1, 8, CasellaSchedina{600, 2340, 300, 240}},            // next row
           {1, 48, CasellaSchedina{600 + 5 * 380, 2000 + 6 * 340, 300, 240}},
           {2, 1, CasellaSchedina{600 + 2780, 2000, 300, 240}},
           {5, 0, CasellaSchedina{600 + 4 * 2780 + 3 * 380, 4500, 300, 240}},  // extra game
           {6, 9, CasellaSchedina{600 + 380, 5400 + 340, 300, 240}},
           {7, 1, CasellaSchedina{4000, 5400, 300, 240}},
           {7, 8, CasellaSchedina{4000 + 7 * 600, 5400, 300, 240}},
           {1, 49, std::nullopt},
           {6, 0, std::nullopt},
           {7, 0, std::nullopt},
           {7, 9, std::nullopt},
           {8, 1, std::nullopt}})
    EXPECT_EQ(CasellaSchedinaPredefinita(k.layout, k.indice), k.casella)
        << k.layout << " " << k.indice;

  // No two boxes touch, and every box stays on the page also when the slip is shifted.
  std::vector<Rettangolo> tutte;
  for (int l = 1; l <= kLayoutSchedina; ++l)
    for (int n = 0; n <= kNumeriSchedina; ++n)
      if (auto c = CasellaSchedinaPredefinita(l, n)) {
        tutte.push_back(Di(*c));
        EXPECT_GE(c->x, 0);
        // 5000 is the shift used by the printing test. The last column of layout 5 ends at 600 + 4
        // * 2780 + 6 * 380 + 300 = 14300, or 19300 when shifted.
        EXPECT_LE(c->x + c->larghezza + 5000, 20000);
        EXPECT_LE(c->y + c->altezza, 28700);
      }
  for (size_t i = 0; i < tutte.size(); ++i)
    for (size_t j = i + 1; j < tutte.size(); ++j) {
      const Rettangolo &a = tutte[i], &b = tutte[j];
      // Strict comparisons make a shared edge count as a collision; one axis with a gap is enough
      // to separate two boxes.
      EXPECT_TRUE(a.x2 < b.x1 || b.x2 < a.x1 || a.y2 < b.y1 || b.y2 < a.y1) << i << " " << j;
    }
}

TEST(SchedinaPredefinita, FileSpeditiAggiornati) {
  // The shipped table is the one the geometry gives (regenerate with tools/generaschedina).
  ScrittoreTesto w;
  for (std::int32_t v : TabellaStampaVer()) w.Numero(v);
  // Binary mode keeps line ends unconverted, so the comparison is byte for byte.
  std::ifstream f(std::string(ZEF_DATI_SORGENTE) + "/utente/garv/stampaver.txt", std::ios::binary);
  std::stringstream letto;
  letto << f.rdbuf();
  EXPECT_EQ(letto.str(), w.Contenuto());

  // A fresh data folder gets the slip and its calibration; a file the user has is kept.
  test::StatoDiProva p;
  OpzioniSchedine o;
  CalibrazioneSchedina c;
  ASSERT_TRUE(CaricaTaratura(p.s, o, c).taraturaLetta);
  EXPECT_EQ(c.AltezzaMarca, TaraturaPredefinita().AltezzaMarca);
  EXPECT_EQ(c.LarghezzaMarca, TaraturaPredefinita().LarghezzaMarca);
  EXPECT_EQ(c.TestoY, TaraturaPredefinita().TestoY);
  EXPECT_EQ(o.ColoreMarche, 1);
  // Preparing the folder a second time must leave this content as it is.
  p.Scrivi("garv/generic.txt", " 1 ");
  ASSERT_TRUE(p.s.dati.Prepara());
  EXPECT_EQ(p.Leggi("garv/generic.txt"), " 1 ");
}

// A fresh install prints 12 columns at 5 per slip as 3 slips whose marks cover the boxes of the
// columns' numbers, the draw-count box, the extra number and the extra-game boxes.
TEST(SchedinaPredefinita, InstallazioneNuovaSegnaLeCaselle) {
  struct Caso {
    std::int32_t abbonamento;
    bool extra;
    std::int16_t spostamento;
  };
  for (const Caso& k : std::initializer_list<Caso>{{3, false, 0}, {1, true, 0}, {8, false, 1}}) {
    SCOPED_TRACE(testing::Message() << "row " << k.abbonamento);
    test::StatoDiProva p;
    Stato& s = p.s;
    CaricaOpzioni(s);
    LeggiCoordinateSchedina(s);
    // Set after the options are loaded, so that loading cannot replace it.
    s.opzioni.SpostamentoStampa = k.spostamento;
    s.colonne.Dimensiona(20);
    for (int j = 1; j <= 12; ++j) {
      Colonna6 c;
      for (int q = 0; q < 6; ++q) c[q] = static_cast<std::uint8_t>(Numero(j, q));
      // Column 1 is generated as 5, 14, 23, 32, 41, 2 and needs sorting before it is stored.
      std::sort(c.begin(), c.end());
      s.colonne.Memorizza(c.data());
    }
    if (k.extra) {
      s.esecuzione.GiocoExtra = 2;
      s.esecuzione.NumeriExtra = 1;
      s.stampa.SceltaNumeriExtra[17] = 1;
    }
    StampaSchedine st;
    st.taraturaLetta = CaricaTaratura(s, st.opzioni, st.taratura).taraturaLetta;
    ASSERT_TRUE(TaraturaUtilizzabile(s, st));
    ContaSchedine(s, st);
    ASSERT_EQ(st.NumeroSchedine, 3);
    st.CasellaAbbonamento = k.abbonamento;
    RegistratorePagine doc;
    doc.StartDoc(210, 297);
    PreparaDocumentoSchedine(doc);
    EXPECT_EQ(StampaSchedineSistema(s, st, doc), 3);
    doc.EndDoc();
    ASSERT_EQ(doc.Pages(), 3);
    const std::int32_t sposta = 5000 * k.spostamento;
    for (int pagina = 1; pagina <= 3; ++pagina) {
      std::vector<Rettangolo> attese;
      int pannelli = 0;
      for (int c = 1; c <= 5; ++c) {
        // Page 3 takes columns 11 and 12 and stops at 13, leaving pannelli at 2.
        const int j = (pagina - 1) * 5 + c;
        if (j > 12) break;
        pannelli = c;
        for (int q = 0; q < 6; ++q)
          attese.push_back(Di(*CasellaSchedinaPredefinita(c, Numero(j, q)), sposta));
      }
      // Row 1 has no box to mark: index 0 of layout 7 is empty and must not be dereferenced. Row 3
      // marks box 2.
      if (k.abbonamento >= 2)
        attese.push_back(Di(*CasellaSchedinaPredefinita(7, k.abbonamento - 1), sposta));
      if (k.extra) {
        attese.push_back(Di(*CasellaSchedinaPredefinita(6, 17), sposta));
        // Only panels holding a column get the extra-game mark: five on pages 1 and 2, two on page
        // 3.
        for (int c = 1; c <= pannelli; ++c)
          attese.push_back(Di(*CasellaSchedinaPredefinita(c, 0), sposta));
      }
      std::sort(attese.begin(), attese.end());
      EXPECT_EQ(Marche(*doc.LeggiPagina(pagina)), attese)
          << "pagina " << pagina << " abbonamento " << k.abbonamento;
    }
  }
}

}  // namespace zef
