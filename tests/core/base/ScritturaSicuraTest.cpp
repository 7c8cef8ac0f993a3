#include "core/base/ScritturaSicura.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/TestStato.h"

namespace zef {

// A save killed before its rename leaves its temporary file: the next start-up removes it, and
// leaves the user's files and the previous versions kept aside.
TEST(ScritturaSicura, AllAvvioSparisconoITemporaneiDiSalvataggiInterrotti) {
  test::StatoDiProva p;
  const auto kvz = p.s.dati.Percorso("kvz");
  auto interrotta = StratoDisco().ApriScrittura(kvz / "grande.cna");
  ASSERT_TRUE(interrotta->Scrivi(std::string(1 << 16, '1')));
  for (const char* nome : {"grande.cna", "grande.sse", ".grande.cna.prima", ".nascosto", "a.b.XXXXXX"})
    p.Scrivi(std::string("kvz/") + nome, "x");
  auto contenuto = [&] {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(kvz)) n += e.path().filename() != "kvz.kvz";
    return n;
  };
  ASSERT_EQ(contenuto(), 6);
  ASSERT_TRUE(p.s.dati.Prepara());
  EXPECT_EQ(contenuto(), 5);
  for (const char* nome : {"grande.cna", "grande.sse", ".grande.cna.prima", ".nascosto", "a.b.XXXXXX"})
    EXPECT_TRUE(std::filesystem::exists(kvz / nome)) << nome;
}

}  // namespace zef
