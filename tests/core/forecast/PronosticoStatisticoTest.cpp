// Forecasts proposed by frequency bands and at random, against the hand-counted archive.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/ArchivioDiProva.h"
#include "core/TestStato.h"
#include "core/archive/StatisticheArchivio.h"
#include "core/base/Casuale.h"
#include "core/forecast/PronosticoStatistico.h"

namespace zef {
namespace {

std::vector<int> Proposti(const Proposta& p, std::uint8_t stato = 1) {
  std::vector<int> v;
  for (int x = 1; x <= 90; ++x)
    if (p[static_cast<std::size_t>(x)] == stato) v.push_back(x);
  return v;
}

struct Prova : test::StatoDiProva {
  Prova() {
    s.gioco.NumeriGioco = 48;
    Scrivi(kFileArchivioInGioco, test::ArchivioDieciEstrazioni());
    s.ConcorsiInGioco = test::kRigheDieciEstrazioni;
  }
};

TEST(PronosticoStatistico, BandeDiFrequenza) {
  Prova p;
  struct Caso {
    BandeFrequenza bande;
    std::vector<int> fisse, proposti;
  };
  // Counts: 1 and 2 six, 7 four, 3 two, 47 and 48 none, the others one.
  for (const Caso& k : {
           Caso{{3, 0, 0}, {}, {1, 2, 7}},
           Caso{{3, 0, 0}, {1}, {2, 3, 7}},
           Caso{{0, 0, 3}, {}, {4, 47, 48}},
           // 24 least frequent passed over (47, 48, then 4, 5, 6, 8 .. 26): the 25th is 27.
           Caso{{0, 1, 0}, {}, {27}},
           Caso{{0, 2, 0}, {}, {27, 28}},
           // A number the medium band took is not taken again by the least frequent band.
           Caso{{0, 46, 1}, {}, {}},
           Caso{{0, 0, 0}, {}, {}},
       }) {
    SCOPED_TRACE(testing::Message() << "row " << testing::PrintToString(k.proposti));
    Proposta fisse{};
    for (int x : k.fisse) fisse[static_cast<std::size_t>(x)] = 2;
    const std::vector<Estrazione> e = LeggiEstrazioni(p.s, kFileArchivioInGioco);
    const auto r = ProponiPerFrequenza(ContaFrequenze(e), static_cast<std::int32_t>(e.size()),
                                       fisse, 48, k.bande);
    if (k.bande.media == 46) {
      // The medium band passes over 47 and 48 and takes 1..46; the least frequent band then
      // takes 47, not a number taken already.
      std::vector<int> attesi(47);
      for (int x = 1; x <= 47; ++x) attesi[static_cast<std::size_t>(x - 1)] = x;
      EXPECT_EQ(Proposti(r), attesi);
      continue;
    }
    EXPECT_EQ(Proposti(r), k.proposti);
    EXPECT_EQ(Proposti(r, 2), k.fisse);
  }
}

TEST(PronosticoStatistico, LaPropostaEntraNelPronostico) {
  Prova p;
  p.s.pronostico.StatoNumeri[9] = 2;
  p.s.pronostico.StatoNumeri[30] = 1;
  ApplicaProposta(p.s, PronosticoStatistico(p.s, {2, 0, 1}));
  std::vector<int> giocati, fissi;
  for (int x = 1; x <= 48; ++x) {
    if (p.s.pronostico.StatoNumeri[x] == 1) giocati.push_back(x);
    if (p.s.pronostico.StatoNumeri[x] == 2) fissi.push_back(x);
  }
  EXPECT_EQ(giocati, (std::vector<int>{1, 2, 47}));
  EXPECT_EQ(fissi, (std::vector<int>{9}));
  EXPECT_EQ(p.s.pronostico.NumeroFisse, 1);
  EXPECT_EQ(p.s.schermo.Labba[0], "4");
  EXPECT_EQ(p.s.esecuzione.ModificheNonSalvate, 1);

  // Without the archive the most frequent band finds nothing; the count shows what is in play.
  p.Scrivi(kFileArchivioInGioco, "");
  p.s.ConcorsiInGioco = 0;
  ApplicaProposta(p.s, PronosticoStatistico(p.s, {6, 0, 0}));
  EXPECT_EQ(p.s.schermo.Labba[0], "1");
}

TEST(PronosticoStatistico, OperazioniCasuali) {
  test::StatoInMemoria m;
  Stato& s = m.s;
  s.gioco.NumeriGioco = 48;
  s.pronostico.StatoNumeri[5] = 2;
  s.pronostico.StatoNumeri[6] = 2;
  Casuale caso(7);
  Proposta p{};
  ASSERT_TRUE(PronosticoCasuale(s, 6, caso, p));
  EXPECT_EQ(Proposti(p).size(), 6u);
  EXPECT_EQ(Proposti(p, 2), (std::vector<int>{5, 6}));
  EXPECT_FALSE(PronosticoCasuale(s, 47, caso, p));
  EXPECT_FALSE(PronosticoCasuale(s, 0, caso, p));
  EXPECT_TRUE(PronosticoCasuale(s, 46, caso, p));
  EXPECT_EQ(Proposti(p).size(), 46u);

  // Adding to a full forecast does nothing; removing never touches a fixed number.
  for (int x = 1; x <= 48; ++x)
    if (s.pronostico.StatoNumeri[x] == 0) s.pronostico.StatoNumeri[x] = 1;
  EXPECT_FALSE(AggiungiCasuale(s, caso, p));
  for (int i = 0; i < 20; ++i) {
    ASSERT_TRUE(TogliCasuale(s, caso, p));
    EXPECT_EQ(Proposti(p).size(), 45u);
    EXPECT_EQ(Proposti(p, 2), (std::vector<int>{5, 6}));
  }
  for (int x = 1; x <= 48; ++x)
    if (s.pronostico.StatoNumeri[x] == 1) s.pronostico.StatoNumeri[x] = 0;
  EXPECT_FALSE(TogliCasuale(s, caso, p));
  ASSERT_TRUE(AggiungiCasuale(s, caso, p));
  EXPECT_EQ(Proposti(p).size(), 1u);
}

}  // namespace
}  // namespace zef
