#include "core/conditions/core/ContestoControlli.h"

#include <algorithm>

#include "core/state/Stato.h"

namespace zef {

ContestoControlli ContestoMisure(const Stato& s) {
  ContestoControlli c;
  c.imp = &s.condizioni;
  c.archivio = &s.archivio;
  c.NumeriGioco = std::clamp(s.gioco.NumeriGioco, 0, 90);
  c.NumeroFisse = s.pronostico.NumeroFisse;
  c.StatoNumeri = s.pronostico.StatoNumeri;
  // Parity is a fact of the number, not a setting: computed here rather than trusting the table.
  for (int n = 0; n <= 90; ++n) c.NumeroPari[n] = (n % 2 == 0) ? 1 : 0;
  for (int n = 1; n <= c.NumeriGioco; ++n)
    if (c.StatoNumeri[n] == 1 || c.StatoNumeri[n] == 2) {
      c.NumeriInGioco.push_back(n);
      c.PostoPronostico[n] = 5 + static_cast<int32_t>(c.NumeriInGioco.size());
    }
  return c;
}

ContestoControlli PreparaContesto(Stato& s) {
  ContestoControlli c = ContestoMisure(s);
  ImpostazioneCondizioni& imp = s.condizioni;
  PreparaElenchi(imp, c.NumeroFisse, c.NumeriGioco, c.el);
  for (int v = 0; v <= 6; ++v)
    c.PuntiUgualiInUso = c.PuntiUgualiInUso || imp.PuntiUgualiMax[v] != PuntiUgualiSenzaLimite ||
                         imp.PuntiUgualiMax2[v] != PuntiUgualiSenzaLimite;
  for (int q = 0; q <= NumeroQuadri; ++q) {
    c.QuadroAndOrColonneMax[q] =
        imp.QuadroAndOrColonneMax[q] == 0 ? QuadroSenzaMassimo : imp.QuadroAndOrColonneMax[q];
    c.QuadroAndOrPuntiMax[q] =
        imp.QuadroAndOrPuntiMax[q] == 0 ? QuadroSenzaMassimo : imp.QuadroAndOrPuntiMax[q];
  }
  return c;
}

}  // namespace zef
