/*
 * Ties the archive commands to the functions that show their windows, each called with the main
 * window's state and with the main window as owner.
 */
#include "gui/archive/MenuArchivio.h"

#include "gui/archive/Collegamento.h"
#include "gui/archive/CollegamentoAgg.h"
#include "gui/archive/ColonneUscite.h"
#include "gui/archive/ColonneUsciteTutte.h"
#include "gui/archive/CopiaArchivio.h"
#include "gui/platform/FinestraPrincipale.h"
#include "gui/platform/RegistroComandi.h"

namespace zef {

void CollegaComandiArchivio(FinestraPrincipale& principale) {
  // The handlers keep a copy of this pointer and run after this function has returned, so the main
  // window must still exist whenever a command fires.
  FinestraPrincipale* p = &principale;
  RegistroComandi& c = p->Comandi();
  // The toolbar's "Archivio" is the menu's archive editor.
  for (ChiaveComando k : {comando::AggiornaArchivio, comando::Archivio})
    c.Collega(k, p, [p] { MostraColonneUscite(p->stato(), p); });
  c.Collega(comando::Collegamen, p, [p] { MostraCollegamento(p->stato(), p); });
  c.Collega(comando::BackupArchivio, p, [p] { MostraCopiaArchivio(p->stato(), p, true); });
  c.Collega(comando::RipristinaArchivio, p, [p] { MostraCopiaArchivio(p->stato(), p, false); });
  c.Collega(comando::ControllaAggiornamento, p, [p] { MostraCollegamentoAgg(p->stato(), p); });
  c.Collega(comando::ArchivioTutto, p, [p] { MostraColonneUsciteTutte(p->stato(), p); });
}

}  // namespace zef
