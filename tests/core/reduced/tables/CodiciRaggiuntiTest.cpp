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
#include "core/reduced/tables/TabelleRidotti.h"
#include "core/reduced/tables/VerificaRidotti.h"

namespace zef {
namespace {

// Tables the catalogue names that the data does not hold yet: a development that would use one
// enumerates instead. The first three serve only games of more than 48 numbers; for the others the
// best rows found cost about what the enumeration does. A table that lands leaves this list; none
// may vanish from the data unnoticed.
const std::set<std::string> kAncoraAssenti = {"O5N60F0G23V01", "O5N63F0G22V01", "O5N74F0G22V01", "R6N24F0G46V01",
                                              "R6N25F0G46V01", "R6N26F0G46V01", "R6N27F0G46V01"};

// Tables whose rows at their own count (the reference) are not known: the data holds the smallest
// rows found that keep the guarantee, grown from a near miss. Each is pinned to its rows, so a
// larger one cannot take its place unnoticed, and a table found at its count shows here.
struct Riparata {
  const char* codice;
  int riferimento, righe;
};
const Riparata kRiparate[] = {
    {"O5N21F0G34V01", 72, 74}, {"O5N22F0G34V01", 83, 88}, {"O5N23F0G34V01", 95, 109},
    {"O5N24F0G34V01", 107, 125}, {"O5N25F0G34V01", 121, 141}, {"O5N26F0G34V01", 137, 164},
    {"O5N27F0G34V01", 151, 177}, {"O5N28F0G34V01", 169, 204}, {"O5N29F0G34V01", 188, 233},
    {"O5N30F0G34V01", 208, 287}, {"O5N31F0G34V01", 235, 325}, {"O5N32F0G34V01", 265, 360},
    {"O6N19F0G45V01", 111, 121}, {"O6N20F0G34V01", 35, 37}, {"O6N20F0G45V01", 139, 166},
    {"O6N21F0G34V01", 40, 44}, {"O6N21F0G45V01", 169, 169}, {"O6N22F0G34V01", 46, 53},
    {"O6N23F0G34V01", 54, 63}, {"O6N24F0G34V01", 61, 73}, {"O6N25F0G34V01", 68, 85},
    {"O6N26F0G34V01", 76, 99}, {"O6N27F0G34V01", 86, 110}, {"O6N28F0G33V01", 185, 208},
    {"O6N28F0G34V01", 97, 126}, {"O6N29F0G33V01", 217, 222}, {"O6N29F0G34V01", 109, 141},
    {"O6N30F0G34V01", 123, 157}, {"O6N31F0G34V01", 139, 176}, {"O6N32F0G34V01", 153, 198},
    {"O6N33F0G34V01", 174, 212}, {"O6N34F0G34V01", 188, 209}, {"O6N35F0G34V01", 198, 218},
    {"O6N37F0G34V01", 239, 253}, {"O6N38F0G34V01", 255, 258}, {"O6N39F0G22V01", 54, 55},
    {"O6N40F0G22V01", 55, 57}, {"O6N45F0G22V01", 70, 71}, {"O6N46F0G22V01", 73, 77},
    {"R5N18F0G45V01", 214, 224}, {"R6N20F0G46V01", 66, 74}, {"R6N21F0G46V01", 80, 108},
    {"R6N22F0G46V01", 101, 109}, {"R6N23F0G46V01", 121, 169}, {"R6N34F0G36V01", 59, 61},
    {"R6N35F0G36V01", 65, 68}, {"R6N36F0G36V01", 70, 72}, {"R6N37F0G36V01", 76, 78},
    {"R6N38F0G36V01", 83, 85}, {"R6N39F0G36V01", 88, 92}, {"R6N40F0G36V01", 94, 101},
    {"R6N41F0G36V01", 102, 107}, {"R6N42F0G36V01", 109, 114}, {"R6N43F0G36V01", 116, 121},
    {"R6N44F0G36V01", 123, 130}, {"R6N45F0G36V01", 131, 140}, {"R6N46F0G36V01", 138, 150},
    {"R6N47F0G36V01", 145, 162}, {"R6N48F0G36V01", 153, 176},
};

TEST(CodiciRaggiunti, OgniCodiceTieneLaGaranziaDellaTabellaCheRaggiunge) {
  std::set<std::tuple<std::string, int, int, int, int>> visti;
  std::set<std::string> assenti;
  for (Dispatcher d : {Dispatcher::SeiSei2, Dispatcher::SeiSei, Dispatcher::Cinque, Dispatcher::Quattro,
                       Dispatcher::Tre, Dispatcher::Due}) {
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
  EXPECT_EQ(assenti, kAncoraAssenti);
}

TEST(CodiciRaggiunti, TabelleCresciuteDaUnQuasiRidotto) {
  for (const Riparata& t : kRiparate) {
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
           // 2 out of 5 (the table for 12 numbers is counted apart: the quoted family sent 12 to 11)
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
