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

}  // namespace zef
