#pragma once
// The commands of the "Statist&iche" menu that the statistics windows serve.
namespace zef {

class FinestraPrincipale;

void CollegaComandiStatistiche(FinestraPrincipale& principale);

}  // namespace zef
