#pragma once
// The commands of the "&Archivio" menu that the archive windows serve.
namespace zef {

class FinestraPrincipale;

void CollegaComandiArchivio(FinestraPrincipale& principale);

}  // namespace zef
