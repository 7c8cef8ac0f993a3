/*
 * Empties the current system held in Stato and rewrites the labels that show it. The resets come
 * in two sizes: one drops the developed columns, the other also clears the forecast, the
 * conditions and the development choice. Both refuse while work is in progress, and a variant
 * without that test serves the run itself. The display functions derive their texts from the
 * state, so the state has to be complete before they are called, and changes are announced through
 * s.notifiche.
 */
#include "core/systems/SistemaCorrente.h"

#include <algorithm>
#include <cstdlib>

#include "core/base/FileTesto.h"
#include "core/base/Notifiche.h"
#include "core/conditions/core/OrologioCalcolo.h"
#include "core/engines/SviluppoS.h"
#include "core/shell/NomeSistema.h"
#include "core/state/CostoSistema.h"
#include "core/state/Stato.h"
#include "core/systems/CaricaSistema.h"

namespace zef {

void DisabilitaMenuPrincipali(Stato& s) {
  s.calcolo.MenuSistemaAbilitati = false;
  s.notifiche.Segnala(CambioComandi);
}

// Without columns the flag is left as it is, not switched off, so a caller that has just loaded
// columns must set ColonneInMemoria first.
void AbilitaMenuPrincipali(Stato& s) {
  if (s.colonne.ColonneInMemoria <= 0) return;
  s.calcolo.MenuSistemaAbilitati = true;
  s.notifiche.Segnala(CambioComandi);
}

// A true result means the columns are gone; on false the caller must not go on to write its own
// over those of the running work.
bool AzzeraSistema(Stato& s) {
  if (LavoroInCorso(s)) return false;
  AzzeraSistemaPerLavoro(s);
  return true;
}

// Has no test for work in progress, because the caller is that work and AzzeraSistema would refuse
// it. The number states and the development choice are not assigned here.
void AzzeraSistemaPerLavoro(Stato& s) {
  auto& d = s.colonne;
  auto& ese = s.esecuzione;
  auto& sch = s.schermo;
  SvuotaMemoriaSviluppo(s);
  sch.Labba[3] = sch.Labba[4] = sch.Labba[5] = "0";
  sch.PannelloStato[4] = "Colonne finali = 0";
  d.ColonneInMemoria = 0;
  d.ColonneTotali = 0;
  d.ColonneRidotte = 0;
  d.ColonneCondizionate = 0;
  ese.ColonneCaricate = false;
  ese.CostoSistema.clear();
  // A run may have sized the matrix to its own columns: give it back its full capacity, empty.
  // When memory is short the emptied matrix that is there serves as well.
  if (d.Allocata() && d.RigheAllocate() < d.CapacitaColonne)
    d.DimensionaPerSviluppo(d.CapacitaColonne);
  // With no columns left there is nothing to save. ModificheNonSalvate is not touched here, while
  // AzzeraPronostico does clear it.
  ese.ColonneNonSalvate = false;
  ese.SistemaSviluppato = false;
  ese.CondizioniModificate = 0;
  s.calcolo.EtichettaModificheVisibile = false;
  DisabilitaMenuPrincipali(s);
  s.notifiche.Segnala(CambioColonne | CambioTesti);
}

bool NuovoSistema(Stato& s, Avanzamento& av) {
  // The save, the reset and the new title are told as one.
  Raccolta raccolta(s.notifiche);
  // True from SalvareIlFile means stop. It is asked before anything is reset, so the current
  // system is still there after a refusal.
  if (SalvareIlFile(s, av)) return false;
  CeilFileSi(s);
  AzzeraPronostico(s);
  CapitoloNome(s);
  s.schermo.Labba[7] = "6";
  s.comandi.LabRicalcoloVisibile = false;
  // AzzeraPronostico leaves the rework mode, the grid and selection flags and the menu flag alone,
  // so they are set here for the new system.
  s.sviluppo.ModoRielaborazione = 0;
  s.comandi.GrigliaAbilitata = true;
  s.comandi.SelezioneAbilitata = true;
  DisabilitaMenuPrincipali(s);
  return true;
}

// Starts from a default object and carries over just the fields to keep. A field added to the
// structure later is therefore reset, unless it is copied here as well.
void AzzeraImpostazioneCondizioni(ImpostazioneCondizioni& imp) {
  ImpostazioneCondizioni nuova;
  nuova.ErroriLinkMin = imp.ErroriLinkMin;
  nuova.ErroriLinkMax = imp.ErroriLinkMax;
  nuova.LinkSbagliatiMin = imp.LinkSbagliatiMin;
  nuova.LinkSbagliatiMax = imp.LinkSbagliatiMax;
  nuova.QuadriSbagliatiMin = imp.QuadriSbagliatiMin;
  nuova.QuadriSbagliatiMax = imp.QuadriSbagliatiMax;
  nuova.NumeriUguVerticale = imp.NumeriUguVerticale;
  nuova.QuadroAndOrPuntiMin = imp.QuadroAndOrPuntiMin;
  nuova.QuadroAndOrPuntiMax = imp.QuadroAndOrPuntiMax;
  imp = std::move(nuova);
}

// Wider than AzzeraSistema: the number states, the conditions and the development choice go too.
bool AzzeraPronostico(Stato& s) {
  if (LavoroInCorso(s)) return false;
  auto& d = s.colonne;
  auto& ese = s.esecuzione;
  auto& sv = s.sviluppo;
  AzzeraImpostazioneCondizioni(s.condizioni);
  s.stampa.QuoteSistema = 0;
  ese.CostoSistema.clear();
  ese.SistemaSviluppato = false;
  ese.CondizioniModificate = 0;
  s.pronostico.StatoNumeri.fill(0);
  SvuotaMemoriaSviluppo(s);
  s.pronostico.NumeroFisse = 0;
  sv.ValoreDifferenza = 0;
  ese.ModificheNonSalvate = 0;
  sv.DifferenzaColonne = 1;
  sv.CodiceGaranzia = 0;
  sv.TipoSviluppo = 0;
  if (d.Allocata() && d.RigheAllocate() < d.CapacitaColonne)
    d.DimensionaPerSviluppo(d.CapacitaColonne);
  sv.CoperturaSistema = 100;
  d.ColonneInMemoria = 0;
  d.ColonneTotali = d.ColonneRidotte = d.ColonneCondizionate = d.ColonneRappresentate = 0;
  // Called after the zeros above because it reads them. With type and guarantee code at 0, labels
  // 7 and 10 both come out as "6"; a total still above 0 would make MostraConteggiSistema mark the
  // system as unsaved.
  MostraPronostico(s);
  s.calcolo.ColoreRidotte = 0xC0C0FF;
  s.comandi.TitoloFrame1 = "Pronostico:";
  s.schermo.PannelloStato[1] = "Previsione Colonne = 0";
  s.comandi.SoloCalcoloAbilitato = true;
  s.notifiche.Segnala(CambioTutto);
  return true;
}

void MostraPronostico(Stato& s) {
  auto& p = s.pronostico;
  auto& sch = s.schermo;
  const auto& sv = s.sviluppo;
  // The clamp keeps the loop, and the index giocati drawn from it, within 0..90.
  const int N = std::clamp(s.gioco.NumeriGioco, 0, 90);
  p.NumeroFisse = 0;
  std::int32_t giocati = 0;
  for (int n = 1; n <= N; ++n) {
    // Any state but 0 counts as played and state 2 also as fixed: seven marked numbers, two of
    // them with state 2, give "7" in label 0 and "2" in label 6.
    if (p.StatoNumeri[n] == 0) continue;
    ++giocati;
    if (p.StatoNumeri[n] == 2) ++p.NumeroFisse;
  }
  sch.Labba[6] = std::to_string(p.NumeroFisse);
  sch.Labba[0] = TestoNumeroSenzaCoda(giocati);
  sch.Labba[1] = TestoNumeroSenzaCoda(s.ColonneIntegrali[giocati]);
  sch.Labba[7] = "6";
  // Label 10 depends on the development type alone: types 1 and 5 to 8 show "5", type 14 shows
  // "2", and a type not listed, 0 included, shows "6".
  switch (sv.TipoSviluppo) {
    case 1:
    case 5:
    case 6:
    case 7:
    case 8:
      sch.Labba[10] = "5";
      break;
    case 2:
    case 9:
    case 10:
    case 11:
      sch.Labba[10] = "4";
      break;
    case 3:
    case 12:
    case 13:
      sch.Labba[10] = "3";
      break;
    case 4:
    case 14:
      sch.Labba[10] = "2";
      break;
    default:
      sch.Labba[10] = "6";
      break;
  }
  const std::int32_t codice = sv.CodiceGaranzia;
  // Label 7 is settled in steps, from the "6" set above. A code of 1..19 is shown as it is;
  // otherwise a type from 1 up is shown, even over the "0" of a code above 20. So code 25 shows
  // "0" with type 0 and "2" with type 2.
  if (codice > 20) sch.Labba[7] = "0";
  if (codice >= 1 && codice <= 19)
    sch.Labba[7] = TestoNumeroSenzaCoda(codice);
  else if (sv.TipoSviluppo >= 1)
    sch.Labba[7] = TestoNumeroSenzaCoda(sv.TipoSviluppo);
  CalcolaCostoSistema(s, s.ColonneIntegrali[giocati]);
  sch.Labba[2] = s.esecuzione.CostoSistema;
  if (s.esecuzione.GiocoExtra != 2) s.esecuzione.GiocoExtra = 1;
  MostraConteggiSistema(s, giocati);
}

// Uses the guarantee code alone, unlike MostraPronostico, which also looks at the type. The later
// test overrides the earlier one: 5 shows "5", 20 shows "20", 21 shows "0".
void MostraDopoApertura(Stato& s) {
  auto& sch = s.schermo;
  const std::int32_t codice = s.sviluppo.CodiceGaranzia;
  sch.Labba[7] = "6";
  if (codice >= 1) sch.Labba[7] = TestoNumeroSenzaCoda(codice);
  if (codice >= 21) sch.Labba[7] = "0";
  sch.PannelloStato[1] = "Previsione Colonne = 0";
  s.notifiche.Segnala(CambioTesti);
}

// MostraConteggiSistema writes "0" into label 5, so this has to run after it for the figure to
// last.
void MostraColonneEliminate(Stato& s) {
  // The file keeps no eliminated count: a developed system examined its whole integral system,
  // so the count the run showed is the integral count less the columns kept.
  const auto& d = s.colonne;
  // Reduced columns take precedence, as they are what remains after a reduction; without them the
  // conditioned ones count as kept.
  const std::int64_t tenute = d.ColonneRidotte > 0 ? d.ColonneRidotte : d.ColonneCondizionate;
  std::size_t giocati = 0;
  for (int n = 1; n <= std::clamp(s.gioco.NumeriGioco, 0, 90); ++n)
    if (s.pronostico.StatoNumeri[static_cast<std::size_t>(n)] != 0) ++giocati;
  const std::int64_t integrali = s.ColonneIntegrali[giocati];
  // With 84 integral columns and 20 kept, the label shows 64. If a count is missing or the
  // difference is not positive, the label keeps its text.
  if (d.ColonneTotali > 0 && tenute > 0 && integrali > tenute)
    s.schermo.Labba[5] = TestoNumeroSenzaCoda(integrali - tenute);
}

// giocati is clamped because it indexes ColonneIntegrali.
void MostraConteggiSistema(Stato& s, std::int32_t giocati) {
  const auto& d = s.colonne;
  auto& sch = s.schermo;
  giocati = std::clamp(giocati, 0, 90);
  // Not just display: calling this for a system with columns marks them as unsaved.
  if (d.ColonneTotali > 0) s.esecuzione.ColonneNonSalvate = true;
  sch.Labba[1] = TestoNumeroSenzaCoda(s.ColonneIntegrali[giocati]);
  sch.Labba[4] = TestoNumeroSenzaCoda(d.ColonneCondizionate);
  sch.Labba[3] = TestoNumeroSenzaCoda(d.ColonneRidotte);
  sch.Labba[5] = "0";
  sch.PannelloStato[4] =
      "Colonne finali = " +
      TestoNumeroSenzaCoda(d.ColonneRidotte < 1 ? d.ColonneCondizionate : d.ColonneRidotte);
  sch.Labba[9] = "0";
  sch.Labba[8] = "0";
  if (d.ColonneRidotte > 0) {
    sch.Labba[9] = TestoNumeroSenzaCoda(d.ColonneRappresentate);
    // The factor is the columns represented over those kept: 100 over 25 gives 4. The outer test
    // rules out a division by zero, and with no represented columns label 8 keeps its "0".
    if (d.ColonneRappresentate > 0)
      sch.Labba[8] = TestoFattoreRiduzione(
          static_cast<float>(d.ColonneRappresentate) / static_cast<float>(d.ColonneRidotte), false);
  }
  // CalcolaCostoSistema comes first, since the label is copied from the CostoSistema it leaves in
  // the state.
  CalcolaCostoSistema(s, d.ColonneTotali);
  sch.Labba[2] = s.esecuzione.CostoSistema;
}

}  // namespace zef
