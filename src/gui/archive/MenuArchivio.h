#pragma once
// The commands of the "&Archivio" menu that the archive windows serve.
namespace zef {

class KVZZefiranto;

void CollegaComandiArchivio(KVZZefiranto& principale);

}  // namespace zef
