// The value-grid and row editor windows against the condition catalogue, condition by condition:
// each condition the catalogue gives such a window is a row of that window, CondizioneCorrente
// counts as the catalogue's marks rows, a row has a cell for every value of its condition, and no
// window loops or marks past the last markable value.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "core/conditions/core/CatalogoCondizioni.h"
#include "gui/conditions/editors/CondizAmbata.h"
#include "gui/conditions/editors/CondizioneDue.h"
#include "gui/conditions/editors/Condizioni4.h"
#include "gui/conditions/editors/DiffTraSomme.h"
#include "gui/conditions/editors/digits/ConDecPiuUniDiff.h"
#include "gui/conditions/editors/digits/CondDecUnita.h"
#include "gui/conditions/editors/digits/CondizCifre.h"
#include "gui/conditions/editors/digits/CondizCifrePerCasella.h"
#include "gui/conditions/editors/digits/CondizCifree.h"
#include "gui/conditions/editors/digits/CondizUguVerticale.h"
#include "gui/conditions/editors/positions/ConBuconero.h"
#include "gui/conditions/editors/positions/CondBaricentro.h"
#include "gui/conditions/editors/positions/CondResti.h"
#include "gui/conditions/editors/positions/CondizSola.h"
#include "gui/conditions/editors/positions/Condizioni3.h"
#include "gui/conditions/editors/positions/CondizioniTre.h"

namespace zef {
namespace {

TEST(EditoriGrigliaCatalogo, OgniCondizioneNellaSuaFinestra) {
  std::map<std::string, DescrittoreGriglia> finestre;
  for (const std::function<DescrittoreGriglia()>& f :
       std::initializer_list<std::function<DescrittoreGriglia()>>{
           CondizioniTre::Descrittore, Condizioni3::Descrittore, CondBaricentro::Descrittore,
           Condizioni4::Descrittore, CondizioneDue::Descrittore, DiffTraSomme::Descrittore,
           CondDecUnita::Descrittore, CondizAmbata::Descrittore}) {
    const DescrittoreGriglia d = f();
    finestre[d.finestra.toStdString()] = d;
  }
  std::map<std::string, DescrittoreRighe> finestreRighe;
  for (const std::function<DescrittoreRighe()>& f :
       std::initializer_list<std::function<DescrittoreRighe()>>{
           ConDecPiuUniDiff::Descrittore, CondizCifre::Descrittore,
           CondizCifrePerCasella::Descrittore, CondizCifree::Descrittore,
           CondizUguVerticale::Descrittore, CondResti::Descrittore, CondizSola::Descrittore}) {
    const DescrittoreRighe d = f();
    finestreRighe[d.finestra.toStdString()] = d;
  }
  // The largest value of any row of each row window, and its value cells.
  std::map<std::string, std::pair<int, int>> ultimoRighe;
  int trovate = 0, trovateRighe = 0;
  for (int n = 0; n < kCondizioniCatalogo; ++n) {
    const DescrittoreCondizione& c = Condizione(n);
    SCOPED_TRACE(n);
    if (c.Esiste() && (finestreRighe.count(c.Editor) != 0 || c.Editor == "ConBuconero")) {
      // The pair window shows the pair of the condition it opens at.
      const DescrittoreRighe d =
          c.Editor == "ConBuconero" ? ConBuconero::Descrittore(n) : finestreRighe.at(c.Editor);
      const auto riga = std::find(d.condizioni.begin(), d.condizioni.end(), n);
      ASSERT_NE(riga, d.condizioni.end()) << c.Editor;
      ++trovateRighe;
      EXPECT_EQ(c.ValoreMin, 0);
      EXPECT_LE(c.ValoreMax, d.valori - 1);
      auto& [ultimo, celle] =
          ultimoRighe[d.finestra.toStdString() + std::to_string(d.condizioni.front())];
      ultimo = std::max(ultimo, c.ValoreMax);
      celle = d.valori;
      const auto k = static_cast<size_t>(riga - d.condizioni.begin());
      const int editabili = k < d.valoriRiga.size() ? d.valoriRiga[k] : d.valori;
      EXPECT_LE(editabili - 1, c.UltimoMarcabile);
      // A remainder marks the values below its divisor.
      EXPECT_TRUE(c.Divisore == 0 || editabili == c.Divisore);
    }
    const auto it = finestre.find(c.Editor);
    if (!c.Esiste() || it == finestre.end()) continue;
    const DescrittoreGriglia& d = it->second;
    ++trovate;
    EXPECT_GE(n, d.prima);
    EXPECT_LT(n, d.prima + d.quante);
    EXPECT_EQ(n - d.baseIndice, c.RigaMarche);
    EXPECT_TRUE(d.selettore.isEmpty() || d.selettore.size() == d.quante);
    EXPECT_LE(d.valoreA, c.UltimoMarcabile);
    EXPECT_LE(d.statisticheA, c.UltimoMarcabile);
    EXPECT_TRUE(c.UltimoMarcabile == c.ValoreMax || d.ultimoMarcabile == c.UltimoMarcabile);
  }
  int righe = 0;
  for (const auto& [nome, d] : finestre) righe += d.quante;
  EXPECT_EQ(trovate, righe);
  // No cell past the largest value.
  for (const auto& [nome, u] : ultimoRighe) EXPECT_EQ(u.first + 1, u.second) << nome;
  size_t righeRighe = 0;
  for (const auto& [nome, d] : finestreRighe) righeRighe += d.condizioni.size();
  EXPECT_GT(trovateRighe, static_cast<int>(righeRighe));  // the pair window's rows on top
  EXPECT_EQ(trovateRighe - static_cast<int>(righeRighe),
            static_cast<int>(CondizioniDellEditore("ConBuconero").size()));
}

}  // namespace
}  // namespace zef
