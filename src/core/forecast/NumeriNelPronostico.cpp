/*
 * Carries numbers picked elsewhere into the forecast board or into a filter column. Both functions
 * write the shared state directly and then tell the rest of the program, through notifications or
 * by marking the conditions as modified.
 */
#include "core/forecast/NumeriNelPronostico.h"

#include <algorithm>

#include "core/conditions/core/CatalogoCondizioni.h"
#include "core/conditions/core/SegnaCondizioniModificate.h"
#include "core/state/Stato.h"
#include "core/systems/SistemaCorrente.h"

namespace zef {

void InserisciNelPronostico(Stato& s, const std::vector<int>& numeri, bool sostituisci) {
  auto& stati = s.pronostico.StatoNumeri;
  if (sostituisci) std::fill(stati.begin() + 1, stati.begin() + 49, std::uint8_t{0});
  const int N = std::clamp(s.gioco.NumeriGioco, 1, 90);
  // A fixed number (state 2) that appears in the list becomes an ordinary played one, even without
  // sostituisci.
  for (int n : numeri)
    if (n >= 1 && n <= N) stati[static_cast<std::size_t>(n)] = 1;
  auto& c = s.comandi;
  c.TitoloFrame1 = "Pronostico:";
  c.LabRicalcoloVisibile = false;
  c.GrigliaAbilitata = true;
  s.calcolo.Frame1Abilitato = true;
  s.sviluppo.ModoRielaborazione = 0;
  MostraPronostico(s);
  s.notifiche.Segnala(CambioPronostico | CambioTesti | CambioComandi);
}

void AggiungiAColonnaFiltro(Stato& s, const std::vector<int>& numeri) {
  auto& c = s.condizioni;
  // The column must exist before the reference is taken; columns count from 1, so
  // NumeroColonneFiltro is itself the index of the last.
  if (c.NumeroColonneFiltro <= 0) c.DimensionaColonneFiltro(1);
  auto& colonna = c.NumeriColonneFiltro[static_cast<std::size_t>(c.NumeroColonneFiltro)];
  for (int n : numeri)
    if (n >= 1 && n <= 48) colonna[static_cast<std::size_t>(n)] = 1;
  c.CondizioneAttiva[kCondizioneColonneFiltro] = 1;
  SegnaCondizioniModificate(s);
}

}  // namespace zef
