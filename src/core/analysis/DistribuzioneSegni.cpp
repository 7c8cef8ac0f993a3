#include "core/analysis/DistribuzioneSegni.h"

#include "core/state/Stato.h"

namespace zef {

ConteggioSegni ContaSegniSistema(const Stato& s,
                                 const std::function<bool(std::int64_t lette)>& pausa) {
  ConteggioSegni c;
  const std::int64_t totale = s.colonne.ColonneTotali;
  if (totale <= 0) return c;
  SequenzaColonne seq(s.colonne, s.dati.Percorso(kFileColonneEccedenti), s.dati.Strato());
  Colonna6 col;
  while (c.Lette < totale) {
    if (!seq.Prossima(col)) {
      c.Errore = true;
      return c;
    }
    for (std::uint8_t n : col) {
      if (n > 90) {
        c.Errore = true;
        return c;
      }
      ++c.Conteggi[n];
    }
    ++c.Lette;
    if ((c.Lette & 0xFFFF) == 0 && pausa && !pausa(c.Lette)) {
      c.Interrotto = true;
      return c;
    }
  }
  c.Conteggi[0] = 0;
  return c;
}

}  // namespace zef
