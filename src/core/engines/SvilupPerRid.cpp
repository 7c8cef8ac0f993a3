#include "core/engines/SvilupPerRid.h"

#include <algorithm>
#include <memory>
#include <new>

#include "core/base/Numeri.h"
#include "core/conditions/core/CatalogoCondizioni.h"
#include "core/conditions/core/ContestoControlli.h"
#include "core/conditions/core/OrologioCalcolo.h"
#include "core/engines/PianoSviluppo.h"
#include "core/engines/SviluppoS.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

// Error number of the failure exit for a row past the matrix.
constexpr int kErroreIndice = 9;

// The archive delays and the picchetto sums, which a table's variant may leave out.
bool RitardoOPicchetto(int32_t voce) {
  using F = FamigliaCondizione;
  const F f = Condizione(CondizioneDellaVoceA(voce)).Famiglia;
  return f == F::RitardiVari || f == F::RitardoAmbata || f == F::RitardoAmbi ||
         f == F::SommaPicchetto;
}

void Filtra(Stato& s, const std::vector<Colonna6>& colonne, const VariantiRidotto& varianti,
            std::unique_ptr<VerdettoCompilato>* compilato) {
  DepositoColonne& d = s.colonne;
  const int ng = std::clamp(s.gioco.NumeriGioco, 0, 90);

  // Links, boxes, levels, check lists, equal-points flag and the forecast ranks, once per run.
  auto verdetto = std::make_unique<VerdettoCompilato>();
  ContestoControlli& ctx = verdetto->ctx;
  ctx = ContestoColonneDelGioco(s, ng);
  // The main engine's context has the numbers of the forecast in play: the same where it plays
  // every number of the game.
  bool comeMotore = varianti.ControllaRitardiEPicchetto;
  for (int x = 1; x <= ng; ++x)
    comeMotore = comeMotore && (ctx.StatoNumeri[static_cast<size_t>(x)] == 1 ||
                                ctx.StatoNumeri[static_cast<size_t>(x)] == 2);
  IniziaSviluppoColonne(s);

  if (!varianti.ControllaRitardiEPicchetto) {
    auto& a = ctx.el.ElencoControlliA;
    a.erase(std::remove_if(a.begin(), a.end(), RitardoOPicchetto), a.end());
  }
  // The engine's own compiled verdict, walked column by column instead of by enumeration: the
  // prefix checks of positions 1..5 first (the plan leaves to them what they decide), then the
  // verdict on the whole column with the final bounds and the boxes.
  verdetto->piano = std::make_unique<PianoSviluppo>(ctx);
  const PianoSviluppo& piano = *verdetto->piano;
  StatoPrefisso st;
  piano.PreparaStato(st);
  if (compilato && comeMotore) *compilato = std::move(verdetto);

  for (const Colonna6& c : colonne) {
    if (!ColonnaDelGioco(c, ng)) continue;
    const bool accettata = piano.Giudica(c.data(), st);
    if (!accettata) continue;
    if (!d.Spazio()) {
      // More columns than the matrix holds: the run fails rather than lose some silently.
      UscitaPerErrore(s, kErroreIndice, true);
      return;
    }
    ++d.ColonneCondizionate;
    std::copy(c.begin(), c.end(), d.Riga(++d.ColonneInMemoria));
  }
}

}  // namespace

void IniziaSviluppoColonne(Stato& s) {
  auto& ese = s.esecuzione;
  auto& sch = s.schermo;
  DepositoColonne& d = s.colonne;
  AzzeraTempoCalcolo(s);
  ese.ColonneNonSalvate = true;
  ese.SistemaSviluppato = true;
  sch.Labba[2].clear();
  d.ColonneRidotte = 0;
  d.ColonneCondizionate = 0;
  d.ColonneTotali = 0;
  d.ColonneInMemoria = 0;
  ese.CalcoloAnnullato = 0;
  SvuotaMemoriaSviluppo(s);
  ese.ColonneCaricate = true;
  ese.ModificheNonSalvate = 1;
}

ContestoControlli ContestoColonneDelGioco(Stato& s, int ng) {
  ContestoControlli ctx = PreparaContesto(s);
  ctx.NumeriInGioco.clear();
  for (int x = 1; x <= std::clamp(ng, 0, 90); ++x) ctx.NumeriInGioco.push_back(x);
  return ctx;
}

bool ColonnaDelGioco(const Colonna6& c, int ng) {
  for (size_t k = 0; k < 6; ++k)
    if (c[k] < 1 || c[k] > ng || (k > 0 && c[k] <= c[k - 1])) return false;
  return true;
}

void SvilupPerRid(Stato& s, const std::vector<Colonna6>& colonne, const VariantiRidotto& varianti,
                  std::unique_ptr<VerdettoCompilato>* compilato) {
  if (compilato) compilato->reset();
  int giocati = 0;
  for (int x = 1; x <= std::clamp(s.gioco.NumeriGioco, 0, 90); ++x)
    giocati += s.pronostico.StatoNumeri[static_cast<size_t>(x)] > 0;
  // 100,001 spare rows over the integral count, as the engine sizes its own runs.
  const int64_t righe =
      std::min<int64_t>(s.colonne.CapacitaColonne, Combinazioni(giocati, 6) + 100001);
  try {
    if (!s.colonne.DimensionaPerSviluppo(righe)) {
      UscitaPerErrore(s, kErroreMemoria, true);
      return;
    }
    Filtra(s, colonne, varianti, compilato);
  } catch (const std::bad_alloc&) {
    UscitaPerErrore(s, kErroreMemoria, true);
  }
}

}  // namespace zef
