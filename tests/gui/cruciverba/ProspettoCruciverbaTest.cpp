#include <gtest/gtest.h>

#include "core/TestStato.h"
#include "gui/cruciverba/ProspettoCruciverba.h"
#include "gui/printing/PdfDiProva.h"
#include "gui/printing/Stampanti.h"
#include "gui/printing/preview/FinestraAnteprima.h"

namespace zef::gui {
namespace {

// The prospectus ends in the page preview with its pages; one that cannot be drawn whole
// shows nothing.
TEST(ProspettoCruciverba, AnteprimaDelProspetto) {
  test::StatoDiProva p;
  Stato& s = p.s;
  s.stampa.StampanteTabulato = "PDF";
  StatoCruciverba& c = s.cruciverba;
  c.RigheCruciverba = c.ColonneCruciverba = 9;
  c.ModoImpostazioneCruciverba = 3;
  for (int l = 6; l <= 25; ++l) c.SistemiPerLunghezza[static_cast<std::size_t>(l)][0] = 1;
  c.SistemiPerLunghezza[9][1] = 2;
  int pagine = 0;
  StampaProspettoCruciverba(s, nullptr, "schema", {"Colonne =  10", "Euro:     =   5,00"}, true,
                            [&](frm_PrinterPreview& a) {
                              pagine = a.Preview.Pages();
                              EXPECT_EQ(a.Preview.NomeDocumento, "schema");
                              a.MostraDocumento();
                              EXPECT_FALSE(a.Preview.Immagine(400).isNull());
                            });
  EXPECT_EQ(pagine, 1);
  EXPECT_EQ(c.DiagonaleSecondaria, 1);
  // A shared scheme whose caption holds no count: no preview.
  s.stampa.QuoteSistema = 2;
  pagine = 0;
  StampaProspettoCruciverba(s, nullptr, "schema", {"Colonne = ", ""}, false,
                            [&](frm_PrinterPreview& a) { pagine = a.Preview.Pages(); });
  EXPECT_EQ(pagine, 0);
}

}  // namespace
}  // namespace zef::gui
