#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/TestStato.h"
#include "core/base/Casuale.h"
#include "core/cruciverba/IndiceSistemi.h"
#include "core/cruciverba/SchemaCruciverba.h"
#include "core/cruciverba/SpoglioCruciverba.h"

namespace zef {
namespace {

// Against a plain count: random columns split into lines by a random index.
TEST(SpoglioCruciverba, ConfrontoConIlConteggioDiretto) {
  Casuale caso(20261218);
  for (int prova = 0; prova < 40; ++prova) {
    test::StatoInMemoria m;
    Stato& s = m.s;
    const std::int32_t colonne = static_cast<std::int32_t>(caso.Intero(0, 300));
    ASSERT_TRUE(s.colonne.Dimensiona(std::max(colonne, 1)));
    ASSERT_TRUE(s.colonne.Amplia(std::max(colonne, 1)));
    for (std::int32_t n = 0; n < colonne; ++n) {
      std::array<std::uint8_t, 48> numeri{};
      for (int k = 0; k < 48; ++k)
        numeri[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(k + 1);
      for (int k = 0; k < 6; ++k)
        std::swap(numeri[static_cast<std::size_t>(k)],
                  numeri[static_cast<std::size_t>(caso.Intero(k, 47))]);
      std::sort(numeri.begin(), numeri.begin() + 6);
      s.colonne.Memorizza(numeri.data());
    }
    s.colonne.ColonneTotali = colonne;
    // A small pool makes high classes frequent.
    for (int k = 0; k < 6; ++k)
      s.spoglio.NumeriEstratti[static_cast<std::size_t>(caso.Intero(1, 12))] = 1;
    s.spoglio.NumeriEstratti[13] = 2;  // the bonus number never scores
    // Lines: consecutive ranges of columns, under the passes of the index.
    IndiceSistemi indice;
    std::vector<std::pair<std::int64_t, std::int64_t>> linee;  // first, last column
    std::vector<std::int64_t> sezioni;
    std::int64_t prossima = 1;
    int sezione = 1;
    while (prossima <= colonne) {
      if (caso.Intero(0, 3) == 0 && sezione < 8) ++sezione;
      const std::int64_t fine = std::min<std::int64_t>(colonne, prossima + caso.Intero(0, 40));
      VoceIndice v;
      v.passo = sezione;
      v.numero = static_cast<int>(linee.size() % 26 + 1);
      v.prima = prossima;
      v.ultima = fine;
      indice.voci.push_back(v);
      linee.push_back({prossima, fine});
      sezioni.push_back(sezione);
      prossima = fine + 1;
    }
    CorsaSpoglioCruciverba c;
    EseguiSpoglioCruciverba(s, indice, c, {});

    std::array<std::int64_t, 7> classi{};
    const auto punti = [&](std::int64_t n) {
      int h = 0;
      for (int i = 0; i < 6; ++i)
        h += s.spoglio.NumeriEstratti[s.colonne.Riga(static_cast<std::int32_t>(n))[i]] == 1;
      return h;
    };
    for (std::int64_t n = 1; n <= colonne; ++n) ++classi[static_cast<std::size_t>(punti(n))];
    EXPECT_EQ(c.ConteggioPunti, classi);
    ASSERT_EQ(c.righe.size(), linee.size());
    for (std::size_t l = 0; l < linee.size(); ++l) {
      std::array<std::int64_t, 5> attesi{};
      for (std::int64_t n = linee[l].first; n <= linee[l].second; ++n)
        if (punti(n) >= 2) ++attesi[static_cast<std::size_t>(punti(n) - 2)];
      EXPECT_EQ(c.righe[l].punti, attesi) << prova << " " << l;
      EXPECT_EQ(c.righe[l].linea, static_cast<std::int64_t>(l % 26 + 1));
      EXPECT_EQ(c.righe[l].sezione, sezioni[l]);
    }
  }
}

TEST(SpoglioCruciverba, IndiceMancanteEArresto) {
  test::StatoInMemoria m;
  Stato& s = m.s;
  ASSERT_TRUE(s.colonne.Dimensiona(120));
  ASSERT_TRUE(s.colonne.Amplia(120));
  const std::uint8_t col[6] = {1, 2, 3, 4, 5, 6};
  for (int n = 0; n < 120; ++n) s.colonne.Memorizza(col);
  s.colonne.ColonneTotali = 120;
  CorsaSpoglioCruciverba c;
  // No number marked: every column in class 0; no index, no line rows.
  EseguiSpoglioCruciverba(s, {}, c, {});
  EXPECT_EQ(c.ConteggioPunti[0], 120);
  EXPECT_TRUE(c.righe.empty());
  // A stop asked at column 51 leaves the first 50 counted.
  std::int64_t chiamate = 0;
  EseguiSpoglioCruciverba(s, {}, c, [&](std::int64_t n) {
    ++chiamate;
    return n == 51;
  });
  EXPECT_EQ(c.ConteggioPunti[0], 50);
  EXPECT_EQ(chiamate, 51);
  // A count beyond the matrix is not read.
  s.colonne.ColonneTotali = 500;
  EseguiSpoglioCruciverba(s, {}, c, {});
  EXPECT_EQ(c.ConteggioPunti[0], 120);
}

TEST(SpoglioCruciverba, SegniSulTabellone) {
  test::StatoInMemoria m;
  Stato& s = m.s;
  auto& e = s.spoglio.NumeriEstratti;
  for (int n = 1; n <= 6; ++n) SegnaNumeroSpoglio(s, n, 0);
  EXPECT_EQ(ContaEstratti(s), 6);
  SegnaNumeroSpoglio(s, 7, 0);  // a seventh is refused
  SegnaNumeroSpoglio(s, 7, 1);
  EXPECT_EQ(e[7], 0);
  SegnaNumeroSpoglio(s, 1, 0);  // toggled off
  EXPECT_EQ(e[1], 0);
  e[20] = 2;
  e[0] = 20;
  SegnaNumeroSpoglio(s, 20, 0);  // the bonus number is toggled off, its entry stays
  EXPECT_EQ(e[20], 0);
  EXPECT_EQ(e[0], 20);
  e[20] = 2;
  SegnaNumeroSpoglio(s, 20, 1);  // marked drawn, the bonus entry cleared
  EXPECT_EQ(e[20], 1);
  EXPECT_EQ(e[0], 0);
  SegnaNumeroSpoglio(s, 20, 2);
  EXPECT_EQ(e[20], 0);
  SegnaNumeroSpoglio(s, 49, 0);
  SegnaNumeroSpoglio(s, 0, 1);
  EXPECT_EQ(e[0], 0);

  // The random column: as many numbers as the smallest of the scheme's, 6 and NumeriSpoglio.
  Casuale caso(5);
  struct Caso {
    int numeriSchema, numeriSpoglio, attesi;
  };
  for (const Caso& k :
       std::initializer_list<Caso>{{10, 6, 6}, {3, 6, 3}, {10, 4, 4}, {0, 6, 0}, {10, 0, 6}}) {
    SCOPED_TRACE(testing::Message() << "row " << k.numeriSchema << ", " << k.numeriSpoglio);
    test::StatoInMemoria q;
    for (int n = 1; n <= k.numeriSchema; ++n)
      q.s.pronostico.StatoNumeri[static_cast<std::size_t>(n * 4)] = 1;
    q.s.spoglio.NumeriSpoglio = static_cast<std::uint8_t>(k.numeriSpoglio);
    q.s.spoglio.NumeriEstratti[0] = 9;
    ColonnaCasualeSchema(q.s, caso);
    EXPECT_EQ(ContaEstratti(q.s), k.attesi);
    for (int n = 1; n <= 48; ++n)
      if (q.s.spoglio.NumeriEstratti[static_cast<std::size_t>(n)] == 1) {
        EXPECT_EQ(q.s.pronostico.StatoNumeri[static_cast<std::size_t>(n)], 1);
      }
    EXPECT_EQ(q.s.spoglio.NumeriEstratti[0], 9);
  }
}

}  // namespace
}  // namespace zef
