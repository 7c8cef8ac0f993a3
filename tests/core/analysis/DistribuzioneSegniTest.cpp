// The count of the columns holding each number, across the matrix and the overflow file.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/analysis/DistribuzioneSegni.h"
#include "core/development/AvviaSviluppo.h"
#include "core/engines/AiutiSviluppo.h"

namespace zef::test {
namespace {

TEST(DistribuzioneSegni, MatriceEFileEccedente) {
  StatoSviluppo t(3);  // three columns in memory, the other four in the overflow file
  t.Gioca(7);
  AvanzamentoDiProva av;
  AvviaSviluppo(t.s, av);
  ASSERT_EQ(t.s.colonne.ColonneTotali, 7);
  ASSERT_EQ(t.s.colonne.ColonneInMemoria, 3);
  ConteggioSegni c = ContaSegniSistema(t.s);
  EXPECT_FALSE(c.Errore);
  EXPECT_EQ(c.Lette, 7);
  for (int n = 1; n <= 7; ++n) EXPECT_EQ(c.Conteggi[static_cast<std::size_t>(n)], 6) << n;
  EXPECT_EQ(c.Conteggi[8], 0);
  // A missing overflow file is an error, not a short count.
  std::filesystem::remove(t.s.dati.Percorso(kFileColonneEccedenti));
  c = ContaSegniSistema(t.s);
  EXPECT_TRUE(c.Errore);
}

}  // namespace
}  // namespace zef::test
