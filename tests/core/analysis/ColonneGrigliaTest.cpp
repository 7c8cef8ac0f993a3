// The column tables of the grids of hits: heads and widths as the windows show them.
#include <gtest/gtest.h>

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "core/analysis/ColonneGriglia.h"
#include "core/analysis/Spoglio.h"
#include "core/cruciverba/SpoglioCruciverba.h"
#include "core/retailer/bank/SpoglioBanco.h"

namespace zef {
namespace {

TEST(ColonneGriglia, TesteELarghezzeDelleGriglieDiVincite) {
  struct Caso {
    const char* griglia;
    std::span<const ColonnaGriglia> tabella;
    std::vector<std::string> teste;
    std::vector<int> twip;
  };
  for (const Caso& k : std::initializer_list<Caso>{
           {"winnings",
            kTabellaVincite,
            {"Nome Sist.", "Punti 1", "Punti 2", "Punti 3", "Punti 4", "Punti 5", "Punti 6",
             "N° Sch."},
            {1100, 640, 640, 640, 640, 640, 640, 0}},
           // The line and the section are headed, so that their figures say what they are.
           {"crossword lines",
            kTabellaPuntiLinea,
            {"Punti 2", "Punti 3", "Punti 4", "Punti 5", "Punti 6", "Linea", "Sezione"},
            {630, 630, 630, 660, 630, 630, 630}},
           {"bank per kind",
            kTabellaRisultatoBanco,
            {"Tipo di Sistema", "N° di Sistemini", "Euro", "Punti 6", "Punti 5+", "Punti 5",
             "Punti 4", "Punti 3"},
            {2100, 1500, 1500, 1050, 1050, 1050, 1050, 1050}},
           {"bank per system",
            kTabellaSpoglioBanco,
            {"Tipo. Sistema", "Numeri", "Garan. Fisse", "Combinazioni", "Punti 6", "Punti 5+",
             "Punti 5", "Punti 4", "Punti 3", "Data", "Ora", "Nome"},
            {1400, 700, 1030, 1050, 600, 700, 650, 650, 650, 1000, 800, 800}}}) {
    EXPECT_EQ(TestaGriglia(k.tabella), k.teste) << k.griglia;
    std::vector<int> twip;
    for (const ColonnaGriglia& c : k.tabella) twip.push_back(c.twip);
    EXPECT_EQ(twip, k.twip) << k.griglia;
  }
  // The columns the windows and the runs fill by name are the ones so headed.
  EXPECT_EQ(TestaGrigliaVincite()[kColonnaSchedine], "N° Sch.");
  EXPECT_EQ(kTabellaPuntiLinea[kColonnaLinea].testa, "Linea");
  EXPECT_EQ(kTabellaPuntiLinea[kColonnaSezione].testa, "Sezione");
  EXPECT_EQ(kTabellaRisultatoBanco[kColonnaTotali].testa, "Punti 6");
}

}  // namespace
}  // namespace zef
