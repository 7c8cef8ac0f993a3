// The pages of the distribution window: every table against a count made column by column on a
// small developed system, and the texts of the edge cases.
#include <gtest/gtest.h>

#include <map>

#include "core/TestStato.h"
#include "core/base/FileTesto.h"
#include "core/conditions/analysis/diagnostics/distribution/PagineDistribuzione.h"
#include "core/conditions/core/CatalogoCondizioni.h"
#include "core/conditions/core/ContaCondizioni.h"
#include "core/conditions/core/Misure.h"
#include "core/engines/AiutiSviluppo.h"
#include "core/engines/SviluppoS.h"

namespace zef::test {
namespace {

std::string Cella(int v, int64_t c) { return std::to_string(v) + " =" + TestoNumeroSenzaCoda(c); }

TEST(PagineDistribuzione, TabelleComeIlConteggioColonnaPerColonna) {
  StatoSviluppo t;
  t.Gioca({2, 5, 9, 11, 17, 23, 30, 31, 40, 44, 47});
  t.s.opzioni.ModoCondizioniSistema = 1;
  t.s.condizioni.CondizioneAttiva[1] = 1;  // two to four even numbers
  for (int v = 2; v <= 4; ++v) t.s.condizioni.ValoriCondizione[1][v] = 1;
  for (int x = 1; x <= 48; ++x) t.s.archivio.RitardoCorrente[x] = (x * 7) % 23;
  AvanzamentoDiProva av;
  SviluppoS(t.s, av);
  const auto colonne = t.Colonne();
  ASSERT_GT(colonne.size(), 100u);
  ASSERT_LT(colonne.size(), 462u);  // the condition refused some
  const ContestoControlli ctx = ContestoMisure(t.s);
  const DistribuzioniSistema& d = t.s.distribuzioni;

  // Per condition and value, how many developed columns have it.
  std::map<std::pair<int, int64_t>, int64_t> attese;
  std::array<std::array<int64_t, 91>, 30> barre{};
  std::vector<int> condizioni;
  const std::span<const GrigliaConteggio> pagine[] = {GriglieCondizioniUno(),
                                                      GriglieVorticeSequenze()};
  for (const auto& pagina : pagine)
    for (const GrigliaConteggio& g : pagina) condizioni.push_back(g.condizione);
  for (int n = 100; n <= 107; ++n) condizioni.push_back(n);
  for (int n = 111; n <= 114; ++n) condizioni.push_back(n);
  for (const Colonna6& k : colonne) {
    const ColonnaInEsame c = InEsame(k);
    for (int n : condizioni) ++attese[{n, *ValoreCondizione(n, c, ctx)}];
    for (int p = 1; p <= 6; ++p) ++barre[0][static_cast<size_t>(c[p])];
    for (int s = 1; s <= 29; ++s) {
      if (s == 11) continue;
      const int n = s == 1    ? 117
                    : s == 2  ? 115
                    : s == 3  ? 116
                    : s == 10 ? 118
                    : s <= 9  ? s + 115
                    : s <= 14 ? s + 113
                              : s + 130;
      ++barre[static_cast<size_t>(s)][static_cast<size_t>(*ValoreCondizione(n, c, ctx))];
    }
  }
  auto Attesa = [&](int n, int64_t v) {
    auto it = attese.find({n, v});
    return it == attese.end() ? int64_t{0} : it->second;
  };

  for (const auto& pagina : pagine)
    for (const GrigliaConteggio& g : pagina) {
      const auto celle = CelleConteggio(d, g.condizione);
      for (int v = 0; v <= 6; ++v)
        EXPECT_EQ(celle[v], Cella(v, Attesa(g.condizione, v))) << g.condizione;
    }
  for (int k = 2; k <= 9; ++k) {
    const auto celle = CelleResti(d, k);
    for (int v = 0; v < k; ++v) EXPECT_EQ(celle[v], Cella(v, Attesa(98 + k, v))) << k;
    for (int v = k; v < 9; ++v) EXPECT_EQ(celle[v], "");
  }
  for (int tipo = 0; tipo <= 3; ++tipo)
    for (int b : {0, 40, 106}) {
      SCOPED_TRACE(testing::Message() << "b=" << b);
      const CelleSomme celle = CalcolaCelleSomme(d, tipo, b);
      for (int i = 0; i <= 25; ++i)
        for (int k = 0; k <= 6; ++k) {
          const int v = b + i + 25 * k;
          const int64_t c = Attesa(111 + tipo, v);
          EXPECT_EQ(celle[i][k],
                    TestoNumeroSenzaCoda(v) + (c > 0 ? " =" + TestoNumeroSenzaCoda(c) : " =  -"));
        }
    }
  for (int s = 0; s <= 29; ++s) {
    if (s == 11) continue;
    const Istogramma g = CalcolaIstogramma(d, s);
    int64_t m = 0;
    for (int v = 0; v <= 48; ++v) m = std::max(m, barre[s][v]);
    EXPECT_EQ(g.massimo, m) << s;
    for (int v = 1; v <= 50; ++v) {
      const int64_t c = barre[s][v];
      const std::string& cella =
          g.griglia[(v <= 48 ? (v - 1) % 10 : v - 49)][v <= 48 ? (v - 1) / 10 : 5];
      EXPECT_EQ(cella, std::to_string(v) + (c > 0 ? " =" + TestoNumeroSenzaCoda(c) : " =  -")) << s;
      EXPECT_EQ(g.altezzaMm[v] > 0, c > 0);
    }
    EXPECT_EQ(g.zero, " 0 = " + TestoNumeroSenzaCoda(barre[s][0]));
  }
}

TEST(PagineDistribuzione, UnaColonnaDaUnoASei) {
  test::StatoInMemoria p;
  const ContatoreCondizioni conta = ContatoreDelloStato(p.s, true);
  DistribuzioniSistema d;
  conta.Conta(d, ColonnaInEsame{0, 1, 2, 3, 4, 5, 6});
  EXPECT_EQ(CelleConteggio(d, 1)[3], "3 = 1");  // "Pari"
  EXPECT_EQ(CelleConteggio(d, 1)[2], "2 = 0");
  EXPECT_EQ(CelleConteggio(d, 63)[6], "6 = 1");
  EXPECT_EQ(CelleConteggio(d, 64)[6], "6 = 1");
  for (int n : {48, 49, 50}) {
    SCOPED_TRACE(testing::Message() << "n=" << n);
    EXPECT_EQ(CelleConteggio(d, n)[6], "6 = 0");
  }
  // Sum 21: the remainder rows of 2..9.
  const int resto[] = {0, 0, 1, 0, 1, 1, 3, 0, 5, 3};
  for (int k = 2; k <= 9; ++k)
    for (int v = 0; v < k; ++v)
      EXPECT_EQ(CelleResti(d, k)[v], Cella(v, v == resto[k] ? 1 : 0)) << k;

  const Istogramma g = CalcolaIstogramma(d, 0);
  EXPECT_EQ(g.massimo, 1);
  for (int v = 0; v <= 50; ++v) {
    EXPECT_DOUBLE_EQ(g.altezzaMm[v], v >= 1 && v <= 6 ? 42.0 : 0.0) << v;
    EXPECT_EQ(g.suggerimento[v], v >= 1 && v <= 6 ? " 1 " : "");
  }
  EXPECT_EQ(g.griglia[0][0], "1 = 1");
  EXPECT_EQ(g.griglia[6][0], "7 =  -");
  EXPECT_EQ(g.griglia[7][4], "48 =  -");
  EXPECT_EQ(g.griglia[1][5], "50 =  -");
  EXPECT_EQ(g.griglia[8][4], "");
  EXPECT_EQ(LetturaBarra(d, 0, 3), "N° =  3 Quantita =  1");
}

TEST(PagineDistribuzione, SistemaVuoto) {
  const DistribuzioniSistema d;
  const Istogramma g = CalcolaIstogramma(d, 3);
  EXPECT_EQ(g.massimo, 0);
  EXPECT_EQ(g.zero, " 0 =  0");
  EXPECT_EQ(g.griglia[9][2], "30 =  -");
  for (double h : g.altezzaMm) EXPECT_EQ(h, 0.0);
  const CelleSomme s0 = CalcolaCelleSomme(d, 0, 0);
  EXPECT_EQ(s0[0][0], " 0 =  -");
  EXPECT_EQ(s0[25][0], " 25 =  -");
  EXPECT_EQ(s0[0][1], " 25 =  -");
  EXPECT_EQ(s0[0][6], " 150 =  -");
  EXPECT_EQ(CalcolaCelleSomme(d, 2, 106)[25][6], " 281 =  -");
  EXPECT_EQ(CelleConteggio(d, 21)[4], "4 = 0");
}

TEST(PagineDistribuzione, Testi) {
  EXPECT_EQ(RigheloTacche().size(), 196u);
  EXPECT_EQ(RigheloTacche().substr(0, 12), "   |   '   '");
  EXPECT_EQ(RigheloTacche().substr(19, 1), "|");  // number 5
  const std::string numeri = RigheloNumeri();
  EXPECT_EQ(numeri.size(), 163u);
  EXPECT_EQ(numeri.substr(0, 3), "  1");
  EXPECT_EQ(numeri.substr(33, 2), "10");
  EXPECT_EQ(numeri.substr(155, 8), "  48    ");

  EXPECT_EQ(ColoreBarra(0), 0x808080u);
  EXPECT_EQ(ColoreBarra(7), 0x808080u);
  EXPECT_EQ(ColoreBarra(15), 0x808080u);
  EXPECT_EQ(ColoreBarra(14), 0xFFFFFFu);
  EXPECT_EQ(ColoreBarra(50), 0xFF00FFu);

  EXPECT_EQ(TitoloDistanzaNumeri(15), "   Distanza tra il N°1 e il N°2 ");
  EXPECT_EQ(TitoloDistanzaNumeri(21), "   Distanza tra il N°2 e il N°4 ");
  EXPECT_EQ(TitoloDistanzaNumeri(29), "   Distanza tra il N°5 e il N°6 ");
  EXPECT_FALSE(TitoloDistanzaNumeri(14));
  EXPECT_EQ(TitoloSerie(4), "  1° casella  ");
  EXPECT_EQ(TitoloSerie(9), "  6° casella  ");
  EXPECT_EQ(TitoloSerie(10), "  Distanza media  ");
  EXPECT_FALSE(TitoloSerie(11));

  using S = std::array<uint8_t, 7>;
  EXPECT_EQ(TestoSchemaPariDispari(S{0, 1, 0, 1, 0, 1, 0}), "PDPDPD");
  EXPECT_EQ(TestoSchemaPariDispari(S{0, 2, 2, 2, 2, 2, 2}), "-  -  -  -  -  -");
  EXPECT_EQ(TestoSchemaPariDispari(S{0, 1, 0, 2, 2, 2, 2}), "PD -  -  -  -");
  EXPECT_EQ(TestoSchemaSequela(S{6, 1, 2, 0, 3, 3, 3}), "P * D -  -  -");

  EXPECT_EQ(ModoDopoOpzione(0, true), 1);
  EXPECT_EQ(ModoDopoOpzione(2, true), 3);
  EXPECT_EQ(ModoDopoOpzione(3, false), 2);
  EXPECT_EQ(ModoDopoOpzione(1, false), 0);

  EXPECT_EQ(TestoColonneElaborate(DepositoColonne{}), "Col.Elaborate = 0");
}

TEST(PagineDistribuzione, EditoreDelClicDestro) {
  struct Caso {
    int tipo, serie, somma, griglia;
    const char* editor;  // nullptr: nothing opens
    int condizione;
  };
  const int X = kCondizioneMantenuta;
  for (const Caso& k : std::initializer_list<Caso>{
           {0, 1, 0, 14, "ConBuconero", 13},
           {0, 1, 0, 1, "ConBuconero", 1},
           {0, 1, 0, 22, "ConBuconero", 21},
           {0, 1, 0, 6, "CondizSequenze", 6},
           {0, 1, 0, 18, "CondizSequenze", 18},
           {0, 1, 0, 12, "CondizSola", X},
           {0, 1, 0, 35, "ConDecPiuUniDiff", X},
           {0, 1, 0, 30, nullptr, 0},
           {0, 2, 0, 25, "CondResti", X},
           {0, 7, 0, 3, "CondizTre", X},
           {0, 8, 0, 3, "SequeleDue", X},
           {0, 9, 0, 4, "ConBuconero", 36},
           {0, 9, 0, 10, "CondizSequenze", 39},
           {0, 9, 0, 18, "ConBuconero", 63},
           {0, 9, 0, 20, "CondizSequenze", 49},
           {0, 9, 0, 5, nullptr, 0},
           {0, 0, 0, 0, nullptr, 0},  // "Picchetto"
           {4, 1, 0, 0, "CondizioniTre", 3},
           {4, 10, 0, 0, "CondizioniTre", 4},
           {5, 21, 0, 0, "Condizioni4", 7},
           {2, 6, 0, 0, "Condizioni3", 3},
           {3, 13, 0, 0, "CondBaricentro", 2},
           {1, 3, 2, 33, "CondizioneDue", 3},
       }) {
    SCOPED_TRACE(testing::Message() << "row " << k.tipo << ", " << k.serie);
    SCOPED_TRACE(testing::Message() << "row " << k.tipo << ", " << k.serie << ", " << k.somma);
    const auto e = EditoreGrigliaDistribuzione(k.tipo, k.serie, k.somma, k.griglia);
    if (!k.editor) {
      EXPECT_FALSE(e) << k.tipo << " " << k.serie << " " << k.griglia;
      continue;
    }
    ASSERT_TRUE(e) << k.tipo << " " << k.serie << " " << k.griglia;
    EXPECT_EQ(e->editor, k.editor);
    EXPECT_EQ(e->condizione, k.condizione);
  }
}

}  // namespace
}  // namespace zef::test
