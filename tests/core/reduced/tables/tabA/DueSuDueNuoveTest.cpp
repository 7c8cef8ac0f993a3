// The six-number guarantee-2 tables found by search or construction after the
// first round: 2 out of 2 for the larger counts and 2 out of 3 for 48.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "ControlliTabA.h"

namespace zef::taba {
namespace {

using O = Ordine;
using C = Chiusura;

TEST(TabADueSuDueNuove, FormaGaranziaEOrdine) {
  const Attesa attese[] = {
      {"O6N36F0G22V01", 47, nullptr, O::Lessicografico, false, C::Undici},
      {"O6N37F0G22V01", 50, nullptr, O::Lessicografico, false, C::Undici},
  };
  for (const Attesa& a : attese) {
    VerificaTabella(a);
    SCOPED_TRACE(a.codice);
    const auto righe = LeggiRighe(StringheTabella(a.codice));
    EXPECT_TRUE(SenzaRipetizioni(righe));
    // Every index stands in at least two rows.
    const auto conta = RighePerIndice(righe, NumeriDelCodice(a.codice));
    for (int x = 1; x <= NumeriDelCodice(a.codice); ++x)
      EXPECT_GE(conta[static_cast<size_t>(x)], 2) << x;
  }
  // 37 reaches the least possible count: ceil(N * ceil((N - 1) / 5) / 6).
  const int n = 37;
  const int perIndice = (n - 1 + 4) / 5;
  EXPECT_EQ(static_cast<int>(StringheTabella("O6N37F0G22V01").size()), (n * perIndice + 5) / 6);
}

TEST(TabADueSuTreQuarantotto, DueGruppiConLeCinqueRigheDate) {
  VerificaTabella({"O6N48F0G23V01", 43, nullptr, O::Lessicografico, false, C::Dodici});
  const auto& s = StringheTabella("O6N48F0G23V01");
  ASSERT_EQ(s.size(), 43u);
  const char* const prime[] = {"1 2 10143942", "1 3 7 131847", "1 3 15224448", "1 7 9 111542",
                               "1 3236384046"};
  for (size_t k = 0; k < 5; ++k) EXPECT_EQ(s[k], prime[k]) << "riga " << k + 1;
  const auto righe = LeggiRighe(s);
  EXPECT_TRUE(SenzaRipetizioni(righe));
  EXPECT_TRUE(Assenti(righe, 48).empty());
  // The indices of the given rows form one group of 22; every row lies inside
  // one group and each group has all its pairs covered.
  std::set<int> primo;
  for (size_t k = 0; k < 5; ++k) primo.insert(righe[k].begin(), righe[k].end());
  ASSERT_EQ(primo.size(), 22u);
  int nelPrimo = 0;
  for (const auto& r : righe) {
    int dentro = 0;
    for (int x : r) dentro += primo.count(x) > 0;
    EXPECT_TRUE(dentro == 0 || dentro == 6);
    nelPrimo += dentro == 6;
  }
  EXPECT_EQ(nelPrimo, 19);
  for (int i = 1; i <= 48; ++i)
    for (int j = i + 1; j <= 48; ++j)
      if ((primo.count(i) > 0) == (primo.count(j) > 0)) {
        EXPECT_GE(RigheCon(righe, {i, j}), 1) << i << " " << j;
      }
}

// With 48 in place every 2 out of 3 table is there: 39 tables, 723 rows.
TEST(TabADueSuTreQuarantotto, FamigliaIntera) {
  int tabelle = 0;
  size_t totale = 0;
  for (int n = 9; n <= 48; ++n) {
    if (n == 10) continue;  // served by a table of another family
    char codice[16];
    std::snprintf(codice, sizeof codice, "O6N%02dF0G23V01", n);
    totale += StringheTabella(codice).size();
    ++tabelle;
  }
  EXPECT_EQ(tabelle, 39);
  EXPECT_EQ(totale, 723u);
}

}  // namespace
}  // namespace zef::taba
