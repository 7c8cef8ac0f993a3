#pragma once
// The commands of the "Statist&iche" menu that the statistics windows serve.
namespace zef {

class KVZZefiranto;

void CollegaComandiStatistiche(KVZZefiranto& principale);

}  // namespace zef
