/*
 * Builds the value that a run's checks read in place of the whole state. ContestoMisure takes the
 * setting, the archive and the forecast; PreparaContesto works on that result, adding the lists,
 * counts and box maxima, and may write to the setting through PreparaElenchi. The context holds
 * pointers into the Stato it came from, so that Stato must outlive it.
 */
#include "core/conditions/core/ContestoControlli.h"

#include <algorithm>

#include "core/state/Stato.h"

namespace zef {

std::array<int32_t, 91> PostiPronostico(const std::array<uint8_t, 91>& StatoNumeri, int NumeriGioco,
                                        std::vector<int32_t>* inGioco) {
  std::array<int32_t, 91> posto{};
  int32_t prossimo = 6;
  // Numbers 3, 7 and 10 in play get places 6, 7 and 8, so adjacent places mean neighbours in the
  // forecast, and 0 stays free for a number out of play. The clamp keeps n inside the 91 cells.
  for (int n = 1; n <= std::clamp(NumeriGioco, 0, 90); ++n)
    if (StatoNumeri[n] == 1 || StatoNumeri[n] == 2) {
      if (inGioco) inGioco->push_back(n);
      posto[n] = prossimo++;
    }
  return posto;
}

namespace {

ContestoControlli ContestoMisure(const Stato& s, const std::array<uint8_t, 91>& pronostico,
                                 int32_t fisse) {
  ContestoControlli c;
  c.imp = &s.condizioni;
  c.archivio = &s.archivio;
  c.NumeriGioco = std::clamp(s.gioco.NumeriGioco, 0, 90);
  c.NumeroFisse = fisse;
  c.StatoNumeri = pronostico;
  // Parity is a fact of the number, not a setting: computed here rather than trusting the table.
  for (int n = 0; n <= 90; ++n) c.NumeroPari[n] = (n % 2 == 0) ? 1 : 0;
  c.PostoPronostico = PostiPronostico(c.StatoNumeri, c.NumeriGioco, &c.NumeriInGioco);
  return c;
}

ContestoControlli PreparaContesto(Stato& s, ContestoControlli c) {
  ImpostazioneCondizioni& imp = s.condizioni;
  // Needs the fixed count and the game size that ContestoMisure has already put in c.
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

}  // namespace

ContestoControlli ContestoMisure(const Stato& s) {
  return ContestoMisure(s, s.pronostico.StatoNumeri, s.pronostico.NumeroFisse);
}

ContestoControlli PreparaContesto(Stato& s) { return PreparaContesto(s, ContestoMisure(s)); }

ContestoControlli PreparaContesto(Stato& s, const std::array<uint8_t, 91>& pronostico,
                                  int32_t fisse) {
  return PreparaContesto(s, ContestoMisure(s, pronostico, fisse));
}

}  // namespace zef
