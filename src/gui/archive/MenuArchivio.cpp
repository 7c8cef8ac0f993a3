#include "gui/archive/MenuArchivio.h"

#include "gui/archive/ColonneUscite.h"
#include "gui/shell/KVZZefiranto.h"
#include "gui/shell/RegistroComandi.h"

namespace zef {

void CollegaComandiArchivio(KVZZefiranto& principale) {
  KVZZefiranto* p = &principale;
  RegistroComandi& c = p->Comandi();
  c.Collega(QStringLiteral("AggiornaArchivio"), p, [p] { MostraColonneUscite(p->stato(), p); });
}

}  // namespace zef
