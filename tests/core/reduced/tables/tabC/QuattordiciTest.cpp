// The five-number tables for 14 positions whose rows came from our own searches: rows per position
// and the rows they share with the table for 13, as the member tables state them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/reduced/tables/TabelleRidotti.h"
#include "core/reduced/tables/VerificaRidotti.h"

namespace {

using zef::RigheTabellaRidotto;
namespace verifica = zef::verifica;

struct Caso {
  const char* codice;
  const char* precedente;  // the table for 13 positions of the same guarantee
  size_t righe;
  int minimo, massimo;  // rows through one position
  int comuni;           // rows also in the table for 13
};

TEST(Quattordici, RighePerPosizioneERigheInComune) {
  const Caso casi[] = {
      {"O5N14F0G34V01", "O5N13F0G34V01", 19, 6, 7, 0},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.codice);
    const auto* testo = RigheTabellaRidotto(c.codice);
    ASSERT_NE(testo, nullptr);
    ASSERT_EQ(testo->size(), c.righe);
    auto righe = verifica::IndiciRighe(*testo);
    std::vector<int> volte(15, 0);
    for (const auto& r : righe)
      for (int p : r) {
        ASSERT_GE(p, 1);
        ASSERT_LE(p, 14);
        ++volte[p];
      }
    auto [lo, hi] = std::minmax_element(volte.begin() + 1, volte.end());
    EXPECT_EQ(*lo, c.minimo);
    EXPECT_EQ(*hi, c.massimo);

    const auto* prima = RigheTabellaRidotto(c.precedente);
    ASSERT_NE(prima, nullptr);
    auto vecchie = verifica::IndiciRighe(*prima);
    std::set<std::vector<int>> insieme(vecchie.begin(), vecchie.end());
    int comuni = 0;
    for (const auto& r : righe) comuni += insieme.count(r) ? 1 : 0;
    EXPECT_EQ(comuni, c.comuni);
  }
}

}  // namespace
