#include "core/shell/ProcedureComuni.h"

#include "core/base/FileTesto.h"
#include "core/state/Stato.h"

namespace zef {

void ContaEstrazioniArchivio(Stato& s) {
  s.ConcorsiInGioco = 0;
  LettoreTesto f;
  if (!f.Apri(s.dati.Percorso("garv/archivio2.cna"), kMassimoFileArchivio)) return;
  while (f.LeggiRiga()) ++s.ConcorsiInGioco;
}

void LeggiNomiRidotti(const Stato& s, std::vector<std::string>& nomi) {
  LettoreTesto f;
  if (!f.Apri(s.dati.Percorso("garv/nomir.rid"), 16u << 20)) return;
  for (size_t i = 1; i <= 1'000'000 && i < nomi.size() && !f.FineFile(); ++i) {
    auto v = f.LeggiCampo();
    if (!v) break;
    nomi[i] = *v;
  }
}

}  // namespace zef
