// The win distribution for four and five guessed numbers, on the integral system of 1..10.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "core/TestStato.h"
#include "core/analysis/DistribuzioneVincite.h"
#include "core/base/Avanzamento.h"

namespace zef {
namespace {

struct Integrale {
  test::StatoInMemoria m;
  Stato& s = m.s;
  // Every column of the numbers 1..10, the first `fisse` of them fixed.
  explicit Integrale(int fisse = 0) {
    for (int n = 1; n <= 10; ++n)
      s.pronostico.StatoNumeri[static_cast<std::size_t>(n)] = n <= fisse ? 2 : 1;
    s.colonne.Dimensiona(300);
    uint8_t c[6];
    for (c[0] = 1; c[0] <= 5; ++c[0])
      for (c[1] = static_cast<uint8_t>(c[0] + 1); c[1] <= 6; ++c[1])
        for (c[2] = static_cast<uint8_t>(c[1] + 1); c[2] <= 7; ++c[2])
          for (c[3] = static_cast<uint8_t>(c[2] + 1); c[3] <= 8; ++c[3])
            for (c[4] = static_cast<uint8_t>(c[3] + 1); c[4] <= 9; ++c[4])
              for (c[5] = static_cast<uint8_t>(c[4] + 1); c[5] <= 10; ++c[5])
                s.colonne.Memorizza(c);
  }
};

using Testi = std::array<std::string, 8>;

TEST(DistribuzioneVincite, SistemaIntegraleDiDieciNumeri) {
  AvanzamentoMuto av;
  Integrale I;
  ASSERT_EQ(I.s.colonne.ColonneInMemoria, 210);
  struct Caso {
    int k;
    Testi riga, somma;
  };
  for (const Caso& c : std::initializer_list<Caso>{
           {5,
            {"Cinque", "", " 5", " 50", " 100", " 50", " 5", "100,000"},
            {"Di Fare..", "", "100,000", "00,000", "00,000", "00,000", "00,000", "00,000"}},
           {4,
            {"Quattro", "", "", " 15", " 80", " 90", " 24", "100,000"},
            {"Di Fare..", "", "", "100,000", "00,000", "00,000", "00,000", "00,000"}}}) {
    SCOPED_TRACE(testing::Message() << "row " << c.k);
    const BloccoDistribuzioneVincite b =
        DistribuzioneVincite(I.s, I.s.pronostico.StatoNumeri, c.k, false, av);
    ASSERT_EQ(b.Righe.size(), 3u) << c.k;
    EXPECT_TRUE(b.Righe[0].Separatore);
    EXPECT_EQ(b.Righe[1].Testi, c.riga);
    EXPECT_EQ(b.Righe[2].Testi, c.somma);
  }
}

TEST(DistribuzioneVincite, CapogiochiEVincitaAssente) {
  AvanzamentoMuto av;
  // Four fixed numbers with the option: exactly one four-number outcome is tested.
  Integrale I(4);
  BloccoDistribuzioneVincite b = DistribuzioneVincite(I.s, I.s.pronostico.StatoNumeri, 4, true, av);
  EXPECT_EQ(b.Provati, 1);
  EXPECT_EQ(b.Esaminati, 210);
  ASSERT_EQ(b.Righe.size(), 3u);
  EXPECT_EQ(b.Righe[1].Testi[7], "100,000");
  // Without the option every outcome counts.
  EXPECT_EQ(DistribuzioneVincite(I.s, I.s.pronostico.StatoNumeri, 4, false, av).Provati, 210);
  // One column 1..6 of the ten numbers: outcomes of 7..10 alone meet no column; the spread of a
  // row shows its smallest and largest count.
  Integrale U;
  U.s.colonne.ColonneInMemoria = 1;
  b = DistribuzioneVincite(U.s, U.s.pronostico.StatoNumeri, 4, false, av);
  // C(10,4) = 210 outcomes: 15 score 4, 80 score 3, 90 score 2, 24 score 1, 1 no win.
  ASSERT_EQ(b.Righe.size(), 7u);
  EXPECT_EQ(b.Righe[1].Testi[3], " 1");
  EXPECT_EQ(b.Righe[5].Testi[0], "Quattro");
  EXPECT_EQ(b.Righe[5].Testi[7], "00,476");
  EXPECT_EQ(b.Righe[6].Testi[3], "07,143");
}

TEST(DistribuzioneVincite, InterruzioneSenzaRighe) {
  struct Conta : Avanzamento {
    int cessioni = 0;
    void Cedi() override { ++cessioni; }
  } av;
  Integrale I;
  // 593,775 six-number outcomes of 30 numbers: the stop is seen at the first pause.
  for (int n = 11; n <= 30; ++n) I.s.pronostico.StatoNumeri[static_cast<std::size_t>(n)] = 1;
  const BloccoDistribuzioneVincite b =
      DistribuzioneVincite(I.s, I.s.pronostico.StatoNumeri, 6, false, av, [] { return false; });
  EXPECT_TRUE(b.Interrotto);
  EXPECT_EQ(av.cessioni, 1);
  EXPECT_TRUE(b.Righe.empty());
}

// The integral system of 1..7 and a single column, for one, two, three and six guessed numbers.
TEST(DistribuzioneVincite, UnoDueTreESei) {
  AvanzamentoMuto av;
  test::StatoInMemoria m;
  Stato& s = m.s;
  for (int n = 1; n <= 7; ++n) s.pronostico.StatoNumeri[static_cast<std::size_t>(n)] = 1;
  s.colonne.Dimensiona(10);
  for (int fuori = 7; fuori >= 1; --fuori) {
    uint8_t c[6];
    int j = 0;
    for (int n = 1; n <= 7; ++n)
      if (n != fuori) c[j++] = static_cast<uint8_t>(n);
    s.colonne.Memorizza(c);
  }
  struct Caso {
    int k;
    Testi riga, somma;
    bool separatori;
  };
  for (const Caso& c : std::initializer_list<Caso>{
           {1,
            {"Uno", "", "", "", "", "", " 6", "100,000"},
            {"Di Fare..", "", "", "", "", "", "100,000", "00,000"},
            false},
           {2,
            {"Due", "", "", "", "", " 5", " 2", "100,000"},
            {"Di Fare..", "", "", "", "", "100,000", "00,000", "00,000"},
            true},
           {3,
            {"Tre", "", "", "", " 4", " 3", " 0", "100,000"},
            {"Di Fare..", "", "", "", "100,000", "00,000", "00,000", "00,000"},
            true},
           {6,
            {"Sei", " 1", " 6", " 0", " 0", " 0", " 0", "100,000"},
            {"Di Fare..", "100,000", "00,000", "00,000", "00,000", "00,000", "00,000", "00,000"},
            true}}) {
    SCOPED_TRACE(testing::Message() << "row " << c.k);
    const BloccoDistribuzioneVincite b =
        DistribuzioneVincite(s, s.pronostico.StatoNumeri, c.k, false, av);
    const std::size_t apre = c.separatori ? 1 : 0, chiude = c.k == 6 ? 1 : 0;
    ASSERT_EQ(b.Righe.size(), apre + 2 + chiude) << c.k;
    if (apre) {
      EXPECT_TRUE(b.Righe.front().Separatore);
    }
    if (chiude) {
      EXPECT_TRUE(b.Righe.back().Separatore);
    }
    EXPECT_EQ(b.Righe[apre].Testi, c.riga) << c.k;
    EXPECT_EQ(b.Righe[apre + 1].Testi, c.somma) << c.k;
  }
  // One column 1..6 with those six numbers played: each pair meets it with two points.
  s.pronostico.StatoNumeri[7] = 0;
  s.colonne.ColonneInMemoria = 1;
  s.colonne.Riga(1)[5] = 6;
  BloccoDistribuzioneVincite b = DistribuzioneVincite(s, s.pronostico.StatoNumeri, 1, false, av);
  ASSERT_EQ(b.Righe.size(), 2u);
  EXPECT_EQ(b.Righe[0].Testi[6], " 1");
  b = DistribuzioneVincite(s, s.pronostico.StatoNumeri, 2, false, av);
  ASSERT_EQ(b.Righe.size(), 3u);
  EXPECT_EQ(b.Righe[1].Testi[5], " 1");
  EXPECT_EQ(b.Righe[1].Testi[6], " 0");
  // The fixed-number option with three fixed numbers: only the pair of the first two counts.
  for (int n = 1; n <= 3; ++n) s.pronostico.StatoNumeri[static_cast<std::size_t>(n)] = 2;
  b = DistribuzioneVincite(s, s.pronostico.StatoNumeri, 2, true, av);
  EXPECT_EQ(b.Provati, 1);
}

}  // namespace
}  // namespace zef
