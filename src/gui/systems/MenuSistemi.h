#pragma once
// The commands of the "&Sistemi" menu (new, open, save, save as) and the archive menu's search
// settings, and the save the close sequence asks for.
namespace zef {

class FinestraPrincipale;

void CollegaComandiSistemi(FinestraPrincipale& principale);

// The menu commands, reachable by the toolbar and by tests.
// False when the save question was answered "Annulla" and the system stayed.
bool NuovoSistema(FinestraPrincipale& principale);
// False when the save question was answered "Annulla" and nothing opened. A system of the
// previous version opens as any other.
bool ApriSistema(FinestraPrincipale& principale);
// conColonne: with the columns whatever the option says.
bool SalvaSistemaCorrente(FinestraPrincipale& principale, bool conColonne = false);
// The question about an unsaved system, with its save; true when the caller must not go on.
bool SalvareIlFile(FinestraPrincipale& principale);
void SalvaSistemaColNome(FinestraPrincipale& principale);

}  // namespace zef
