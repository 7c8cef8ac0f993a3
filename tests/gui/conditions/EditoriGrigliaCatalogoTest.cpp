// The value-grid editor windows against the condition catalogue, condition by condition: each
// condition the catalogue gives a board window is a row of that window, CondizioneCorrente counts
// as the catalogue's marks rows, and no window loops or marks past the last markable value.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "core/conditions/core/CatalogoCondizioni.h"
#include "gui/conditions/editors/CondizAmbata.h"
#include "gui/conditions/editors/CondizioneDue.h"
#include "gui/conditions/editors/Condizioni4.h"
#include "gui/conditions/editors/DiffTraSomme.h"
#include "gui/conditions/editors/digits/CondDecUnita.h"
#include "gui/conditions/editors/positions/CondBaricentro.h"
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
  int trovate = 0;
  for (int n = 0; n < kCondizioniCatalogo; ++n) {
    const DescrittoreCondizione& c = Condizione(n);
    const auto it = finestre.find(c.Editor);
    if (!c.Esiste() || it == finestre.end()) continue;
    SCOPED_TRACE(n);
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
}

}  // namespace
}  // namespace zef
