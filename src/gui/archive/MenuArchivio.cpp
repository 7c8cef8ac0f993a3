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
  FinestraPrincipale* p = &principale;
  RegistroComandi& c = p->Comandi();
  // The toolbar's "Archivio" is the menu's archive editor.
  for (const char* k : {"AggiornaArchivio", "Archivio"})
    c.Collega(QString::fromLatin1(k), p, [p] { MostraColonneUscite(p->stato(), p); });
  c.Collega(QStringLiteral("Collegamen"), p, [p] { MostraCollegamento(p->stato(), p); });
  c.Collega(QStringLiteral("BackupArchivio"), p, [p] { MostraCopiaArchivio(p->stato(), p, true); });
  c.Collega(QStringLiteral("RipristinaArchivio"), p,
            [p] { MostraCopiaArchivio(p->stato(), p, false); });
  c.Collega(QStringLiteral("ControllaAggiornamento"), p,
            [p] { MostraCollegamentoAgg(p->stato(), p); });
  c.Collega(QStringLiteral("ArchivioTutto"), p, [p] { MostraColonneUsciteTutte(p->stato(), p); });
}

}  // namespace zef
