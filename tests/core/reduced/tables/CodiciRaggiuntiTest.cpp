// Every code a dispatcher answers with a built-in table, checked against the rows it lands on: the
// guarantee its code names, for its own count of numbers, on every draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/reduced/CatalogoRidotti.h"
#include "core/reduced/tables/TabelleCresciute.h"
#include "core/reduced/tables/TabelleRidotti.h"
#include "core/reduced/tables/VerificaRidotti.h"

namespace zef {
namespace {

TEST(CodiciRaggiunti, OgniCodiceTieneLaGaranziaDellaTabellaCheRaggiunge) {
  std::set<std::tuple<std::string, int, int, int, int>> visti;
  std::set<std::string> assenti;
  for (Dispatcher d : {Dispatcher::SeiSei2, Dispatcher::SeiSei, Dispatcher::Cinque,
                       Dispatcher::Quattro, Dispatcher::Tre, Dispatcher::Due}) {
    for (const VoceCatalogo& v : Catalogo(d)) {
      if (v.bersaglio != Bersaglio::Tabella) continue;
      const auto* righe = RigheTabellaRidotto(v.tabella);
      if (!righe) {
        assenti.insert(v.tabella);
        continue;
      }
      // The code's guarantee read on the free numbers: the fixed ones stand in every column.
      const std::string& c = v.codice;
      const int f = c[6] - '0';
      const int k = c[1] - '0' - f, n = (c[3] - '0') * 10 + (c[4] - '0'), g = c[8] - '0' - f,
                h = c[9] - '0' - f;
      if (!visti.emplace(v.tabella, k, n, g, h).second) continue;
      SCOPED_TRACE(c + " -> " + v.tabella);
      // The conversion gives each distinct label one number played, so what counts is the labels in
      // use: at most N of them, each row at most k, and the guarantee on them.
      auto indici = verifica::IndiciRighe(*righe);
      std::map<int, int> etichette;
      for (const auto& r : indici) {
        EXPECT_LE(static_cast<int>(r.size()), k);
        for (int p : r) etichette.emplace(p, 0);
      }
      ASSERT_FALSE(etichette.empty());
      EXPECT_GE(etichette.begin()->first, 1);
      int m = 0;
      for (auto& [p, nuova] : etichette) nuova = ++m;
      for (auto& r : indici)
        for (int& p : r) p = etichette[p];
      EXPECT_LE(m, n);
      EXPECT_TRUE(verifica::GaranziaTenuta(indici, n, g, h));
    }
  }
  // every table the catalogue names is in the data: none may vanish from it unnoticed
  EXPECT_EQ(assenti, std::set<std::string>{});
}

TEST(CodiciRaggiunti, TabelleCresciuteDaUnQuasiRidotto) {
  for (const verifica::Cresciuta& t : verifica::kCresciute) {
    SCOPED_TRACE(t.codice);
    const auto* r = RigheTabellaRidotto(t.codice);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(static_cast<int>(r->size()), t.righe);
    EXPECT_GE(t.righe, t.riferimento);
  }
}

TEST(CodiciRaggiunti, TotaliDelleFamiglieComplete) {
  // Families whose every member is in the data: tables and rows in all, as quoted.
  struct Famiglia {
    const char* forma;  // printf form of the code, N in two digits
    int da, a, passo;
    std::vector<int> salta;
    int tabelle, righe;
  };
  for (const Famiglia& f : std::initializer_list<Famiglia>{
           // 2 out of 5 (the table for 12 numbers is counted apart: the quoted family sent 12 to
           // 11)
           {"R5N%02dF0G25V01", 9, 48, 1, {12}, 39, 553},
           {"R5N%02dF0G25V01", 12, 12, 1, {}, 1, 2},
           // 1 out of 2 for even N; 48 is kept under the code of its twin with four fixed numbers
           {"R2N%02dF0G12V01", 4, 46, 2, {}, 22, 299 - 24},
           {"R6N%02dF4G56V01", 48, 48, 1, {}, 1, 24}}) {
    int tabelle = 0, righe = 0;
    for (int n = f.da; n <= f.a; n += f.passo) {
      if (std::find(f.salta.begin(), f.salta.end(), n) != f.salta.end()) continue;
      char codice[16];
      std::snprintf(codice, sizeof codice, f.forma, n);
      const auto* r = RigheTabellaRidotto(codice);
      ASSERT_NE(r, nullptr) << codice;
      ++tabelle;
      righe += static_cast<int>(r->size());
    }
    EXPECT_EQ(tabelle, f.tabelle) << f.forma;
    EXPECT_EQ(righe, f.righe) << f.forma;
  }
}

}  // namespace
}  // namespace zef
