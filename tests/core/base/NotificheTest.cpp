#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/base/Notifiche.h"

namespace zef {

TEST(Notifiche, InOrdineEAncheChiSeNeVaDuranteLAvviso) {
  Notifiche n;
  std::vector<std::pair<int, std::uint32_t>> visti;
  std::optional<Ascolto> secondo;
  Ascolto primo(n, [&](std::uint32_t c) {
    visti.push_back({1, c});
    secondo.reset();  // the second leaves before its turn: it is not told
  });
  secondo.emplace(n, [&](std::uint32_t c) { visti.push_back({2, c}); });
  Ascolto terzo(n, [&](std::uint32_t c) { visti.push_back({3, c}); });
  n.Segnala(CambioPronostico | CambioTesti);
  ASSERT_EQ(visti.size(), 2u);
  EXPECT_EQ(visti[0], std::make_pair(1, std::uint32_t{CambioPronostico | CambioTesti}));
  EXPECT_EQ(visti[1].first, 3);

  visti.clear();
  n.Segnala(0);  // nothing changed: nobody is told
  EXPECT_TRUE(visti.empty());
}

TEST(Notifiche, UnAscoltoSpostatoOFinitoNonRiceveNulla) {
  Notifiche n;
  int avvisi = 0;
  {
    Ascolto a(n, [&](std::uint32_t) { ++avvisi; });
    Ascolto b = std::move(a);
    n.Segnala(CambioColonne);
    EXPECT_EQ(avvisi, 1);  // once, through the one that holds it
  }
  n.Segnala(CambioColonne);
  EXPECT_EQ(avvisi, 1);
  // A listener that joins while others are told waits for the next notice.
  std::optional<Ascolto> nuovo;
  Ascolto a(n, [&](std::uint32_t) {
    if (!nuovo) nuovo.emplace(n, [&](std::uint32_t) { avvisi += 10; });
  });
  n.Segnala(CambioComandi);
  EXPECT_EQ(avvisi, 1);
  n.Segnala(CambioComandi);
  EXPECT_EQ(avvisi, 11);
}

TEST(Notifiche, UnaRaccoltaDiceTuttoInUnaVoltaAllaFine) {
  Notifiche n;
  std::vector<std::uint32_t> visti;
  Ascolto a(n, [&](std::uint32_t c) { visti.push_back(c); });
  {
    Raccolta fuori(n);
    n.Segnala(CambioComandi);
    {
      Raccolta dentro(n);
      n.Segnala(CambioCalcolo);
    }
    EXPECT_TRUE(visti.empty());  // the inner hold's end is not the outer one's
    n.Segnala(CambioTesti);
    n.Consegna();  // a yield: what was gathered is told now, the hold goes on
    ASSERT_EQ(visti.size(), 1u);
    EXPECT_EQ(visti[0], std::uint32_t{CambioComandi | CambioCalcolo | CambioTesti});
    n.Consegna();  // nothing new: nobody is told
    EXPECT_EQ(visti.size(), 1u);
    n.Segnala(CambioColonne);
    EXPECT_EQ(visti.size(), 1u);
  }
  ASSERT_EQ(visti.size(), 2u);
  EXPECT_EQ(visti[1], std::uint32_t{CambioColonne});
  n.Segnala(CambioPronostico);  // after the hold, at once again
  ASSERT_EQ(visti.size(), 3u);
  // An exception leaving the scope still tells what was gathered.
  try {
    Raccolta r(n);
    n.Segnala(CambioCondizioni);
    throw 1;
  } catch (int) {
  }
  ASSERT_EQ(visti.size(), 4u);
  EXPECT_EQ(visti[3], std::uint32_t{CambioCondizioni});
}

TEST(Notifiche, UnAscoltatoreCheSegnalaDuranteLaConsegnaVieneDettoDopo) {
  Notifiche n;
  std::vector<std::uint32_t> visti;
  Ascolto a(n, [&](std::uint32_t c) {
    visti.push_back(c);
    if (c & CambioComandi) {
      n.Segnala(CambioTesti);
      n.Consegna();  // a listener that yields
    }
  });
  {
    Raccolta r(n);
    n.Segnala(CambioComandi);
  }
  ASSERT_EQ(visti.size(), 2u);
  EXPECT_EQ(visti[1], std::uint32_t{CambioTesti});
}

}  // namespace zef
