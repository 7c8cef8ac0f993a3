// Pair tables of five built from designs: the rows that give them their count are checked for the
// structure that makes the count possible.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/reduced/tables/TabelleRidotti.h"
#include "core/reduced/tables/VerificaRidotti.h"

namespace {

using zef::RigheTabellaRidotto;
namespace verifica = zef::verifica;

// 69: a resolvable design of blocks of four on 1..52 whose 17 classes each take one of 53..69,
// and 21 rows on 53..69 alone. Every pair of 1..52 stands in exactly one row, every position of
// 1..52 in exactly 17 (the least any table for 69 can have).
TEST(CoppieNuove, Risolubile69) {
  const auto* testo = RigheTabellaRidotto("O5N69F0G22V01");
  if (!testo) GTEST_SKIP() << "O5N69F0G22V01 non ancora nei dati";
  auto righe = verifica::IndiciRighe(*testo);
  ASSERT_EQ(righe.size(), 242u);
  std::map<int, std::vector<int>> classi;  // new position -> old positions of its rows
  std::map<std::pair<int, int>, int> coppie;
  int soloNuove = 0;
  for (const auto& r : righe) {
    std::vector<int> vecchie, nuove;
    for (int p : r) (p <= 52 ? vecchie : nuove).push_back(p);
    if (vecchie.empty()) {
      ++soloNuove;
      continue;
    }
    ASSERT_EQ(vecchie.size(), 4u);
    ASSERT_EQ(nuove.size(), 1u);
    for (int p : vecchie) classi[nuove[0]].push_back(p);
    for (size_t i = 0; i < vecchie.size(); ++i)
      for (size_t j = i + 1; j < vecchie.size(); ++j) ++coppie[{vecchie[i], vecchie[j]}];
  }
  EXPECT_EQ(soloNuove, 21);
  ASSERT_EQ(classi.size(), 17u);
  for (const auto& [nuova, vecchie] : classi) {
    std::set<int> viste(vecchie.begin(), vecchie.end());
    EXPECT_EQ(vecchie.size(), 52u) << nuova;
    EXPECT_EQ(viste.size(), 52u) << nuova;
  }
  EXPECT_EQ(coppie.size(), 52u * 51u / 2);
  for (const auto& [c, volte] : coppie) EXPECT_EQ(volte, 1) << c.first << " " << c.second;
  EXPECT_TRUE(verifica::GaranziaTenuta(righe, 69, 2, 2));
}

}  // namespace
