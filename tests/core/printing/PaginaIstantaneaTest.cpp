// The page of a window's snapshot, as recorded commands, and the listing of the diagnosis grid.
#include <gtest/gtest.h>

#include "core/conditions/analysis/diagnostics/column/DiagnosiColonna.h"
#include "core/printing/PaginaIstantanea.h"
#include "core/printing/StampeDiagnosi.h"

namespace zef::test {
namespace {

TEST(PaginaIstantanea, NomeDataEFoto) {
  ZadaRodez z;
  // Recording has to be on before the page is built, because the recorder keeps no commands
  // otherwise and the page in progress would stay empty.
  z.Anteprima(true);
  auto foto = std::make_shared<ContenitoreImmagine>();
  foto->larghezzaMm = 150;
  foto->altezzaMm = 90;
  PaginaIstantanea(z, "kvz1", "venerdì 18 dicembre  2026", foto, 20);
  const auto& c = z.PaginaInCorso().Param;
  // A wrong count ends the test here, before the indexes below could run past the end of the
  // vector.
  ASSERT_EQ(c.size(), 5u);
  EXPECT_EQ(c[0].Comando, CmdFontSize);
  EXPECT_EQ(std::get<std::int16_t>(c[0].P[0]), 8);
  EXPECT_EQ(c[1].Comando, CmdFontBold);
  EXPECT_TRUE(std::get<bool>(c[1].P[0]));
  EXPECT_EQ(c[2].Comando, CmdPrintLeft);
  EXPECT_EQ(std::get<float>(c[2].P[0]), 30.0f);
  EXPECT_EQ(std::get<float>(c[2].P[1]), 13.0f);
  EXPECT_EQ(std::get<std::string>(c[2].P[2]), "Nome Sistema = kvz1");
  EXPECT_EQ(std::get<float>(c[3].P[0]), 100.0f);
  EXPECT_EQ(std::get<float>(c[3].P[1]), 14.0f);
  EXPECT_EQ(std::get<std::string>(c[3].P[2]), "venerdì 18 dicembre  2026");
  EXPECT_EQ(c[4].Comando, CmdPrintPicture);
  EXPECT_EQ(std::get<float>(c[4].P[0]), 20.0f);
  EXPECT_EQ(std::get<float>(c[4].P[1]), 20.0f);
  // The height comes before the width among the parameters; 90 and 150 differ, so a swap of the
  // two would show.
  EXPECT_EQ(std::get<float>(c[4].P[3]), 90.0f);  // the picture's own size
  EXPECT_EQ(std::get<float>(c[4].P[4]), 150.0f);
}

TEST(StampaDebug, RigheDellaGriglia) {
  std::vector<RigaDiagnosi> righe(4);
  righe[0] = {"Pronostico", " 6", false, 0, false};
  righe[1] = {"Somma dei sei numeri sorteggiati in tutto", " 123456789", true, 1, false};
  righe[2] = {"   ", "", false, 0, false};
  righe[3] = {"Dispari", " 3", false, 5, false};
  const std::vector<std::string> tutte = RigheStampaDebug(righe, false);
  // The blank label is left out; labels cut to 36, values to 8.
  ASSERT_EQ(tutte.size(), 3u);
  // The 10 letters of the label and 26 blanks make up the 36; after the separator the
  // two-character value gets six blanks to reach 8.
  EXPECT_EQ(tutte[0], "Pronostico" + std::string(26, ' ') + "   \\    6      ");
  EXPECT_EQ(tutte[1],
            "Somma dei sei numeri sorteggiati in " + std::string("   \\   ") + " 1234567");
  // With true, only rows whose third field is set remain; the 5 in the fourth field of the last
  // row does not bring it in.
  const std::vector<std::string> errori = RigheStampaDebug(righe, true);
  ASSERT_EQ(errori.size(), 1u);
  EXPECT_EQ(errori[0], tutte[1]);
  EXPECT_TRUE(RigheStampaDebug({righe[0]}, true).empty());
}

}  // namespace
}  // namespace zef::test
