/*
 * Turns mouse and key events on the forecast board into number states, and keeps the counts, the
 * cost and the developed system in step with them. A handler places the current cell and sets
 * ModoClick; ApplicaModoCella then discards the old system, writes the new state and recounts. A
 * drag writes its state itself and passes kGiaDipinta, so that only the recount is left to do.
 * Recalculation is separate: handlers raise RicalcoloRichiesto and VerificaRicalcolo consumes it,
 * which lets a drag wait until the button is up.
 */
#include "core/forecast/Tabellone.h"

#include <algorithm>

#include "core/base/FileTesto.h"
#include "core/state/CostoSistema.h"
#include "core/state/Stato.h"
#include "core/systems/SistemaCorrente.h"

namespace zef {

namespace {
int NumeriInGioco(const Stato& s) { return std::clamp(s.gioco.NumeriGioco, 0, 90); }
}  // namespace

int NumeroCella(int riga, int colonna, int numeriGioco) {
  if (riga < 0 || riga >= RigheTabellone || colonna < 0 || colonna >= ColonneTabellone) return 0;
  // Row 6, column 5 gives 6 * 7 + 5 + 1 = 48; the next cell gives 49, which the cap turns into 0.
  const int n = riga * ColonneTabellone + colonna + 1;
  return n <= std::min(numeriGioco, 48) ? n : 0;
}

std::uint8_t NuovoStatoNumero(int modo, std::uint8_t vecchio, int numeroFisse) {
  switch (modo) {
    case kGiocato:
      return 1;
    case kAlternaGiocato:
      return vecchio == 0 ? 1 : 0;
    case kAlternaFissa:
      return vecchio == 0 && numeroFisse < MassimoFisse ? 2 : 0;
    case kFissa:
      // With four numbers already fixed the old state is kept, so the key pressed on a fixed
      // number does not lose it.
      return numeroFisse < MassimoFisse ? 2 : vecchio;
    case kTogli:
      return 0;
    default:
      return vecchio;
  }
}

void ContaPronostico(Stato& s) {
  auto& p = s.pronostico;
  int giocati = 0;
  p.NumeroFisse = 0;
  for (int n = 1; n <= NumeriInGioco(s); ++n) {
    if (p.StatoNumeri[n] == 2) ++p.NumeroFisse;
    if (p.StatoNumeri[n] == 1 || p.StatoNumeri[n] == 2) ++giocati;
  }
  auto& l = s.schermo.Labba;
  l[6] = std::to_string(p.NumeroFisse);
  l[0] = std::to_string(giocati);
  l[1] = std::to_string(s.ColonneIntegrali[giocati]);
  // This call prepares the cost text that the next line copies to the panel, so the two cannot be
  // swapped.
  CalcolaCostoSistema(s, s.ColonneIntegrali[giocati]);
  l[2] = s.esecuzione.CostoSistema;
  s.notifiche.Segnala(CambioPronostico | CambioTesti);
}

void BloccaPronostico(Stato& s, bool blocca) {
  auto& ca = s.calcolo;
  ca.PronosticoBloccato = blocca;
  ca.Frame1Abilitato = !blocca;
  // Unlocking while ModoRielaborazione is set leaves SelezioneAbilitata as it was.
  if (blocca)
    s.comandi.SelezioneAbilitata = false;
  else if (s.sviluppo.ModoRielaborazione == 0)
    s.comandi.SelezioneAbilitata = true;
  s.notifiche.Segnala(CambioPronostico | CambioComandi);
}

void TabellonePronostico::ScartaSistemaSviluppato() {
  const std::string& condizionate = s_.schermo.Labba[4];
  const bool colonne = !condizionate.empty() && ValoreIniziale(condizionate) > 0;
  if (s_.esecuzione.SistemaSviluppato || colonne) AzzeraSistema(s_);
}

void TabellonePronostico::ApplicaModoCella() {
  auto& ese = s_.esecuzione;
  if (ModoClick != kGiaDipinta) {
    if (ese.ClickTabelloneDaIgnorare) {
      ese.ClickTabelloneDaIgnorare = false;
      return;
    }
    ScartaSistemaSviluppato();
    ese.ModificheNonSalvate = 1;
    const int n = NumeroCella(Riga, Colonna, NumeriInGioco(s_));
    if (n > 0) {
      auto& stato = s_.pronostico.StatoNumeri[n];
      // NumeroFisse still holds the last recount here, which is the count before the change that
      // NuovoStatoNumero expects.
      stato = NuovoStatoNumero(ModoClick, stato, s_.pronostico.NumeroFisse);
    }
  }
  ContaPronostico(s_);
  if (DopoConteggio) DopoConteggio();
}

void TabellonePronostico::MouseUp(int pulsante) {
  UltimoPulsante = static_cast<std::uint8_t>(pulsante);
}

void TabellonePronostico::Click(int riga, int colonna) {
  if (NumeroCella(riga, colonna, NumeriInGioco(s_)) == 0) return;
  Riga = riga;
  Colonna = colonna;
  // A click that closes a drag gets a mode for which NuovoStatoNumero returns the old state, so
  // the cell just painted is not toggled.
  if (CellaTrascinata == 1 || ModoClick == kGiaDipinta)
    ModoClick = kFineTrascinamento;
  else
    ModoClick = (UltimoPulsante == kDestro || UltimoPulsante == kCentrale) ? kAlternaFissa
                                                                           : kAlternaGiocato;
  ApplicaModoCella();
  // The click that ends a drag is spent: the next one toggles again.
  CellaTrascinata = 0;
  if (ModoClick == kFineTrascinamento) ModoClick = kAlternaFissa;
  RicalcoloRichiesto = 1;
  VerificaRicalcolo();
}

void TabellonePronostico::MouseMove(int riga, int colonna, int pulsanti) {
  const int n = NumeroCella(riga, colonna, NumeriInGioco(s_));
  if (riga >= 0 && riga < RigheTabellone && colonna >= 0 && colonna < ColonneTabellone) {
    Riga = riga;
    Colonna = colonna;
  }
  if (n == 0) return;
  CellaTrascinata = 0;
  auto& stato = s_.pronostico.StatoNumeri[n];
  if ((pulsanti == kSinistro && stato != 1) || (pulsanti == kDestro && stato != 0)) {
    // A drag changes the forecast as much as a click: the developed system goes at once, so that
    // a drag released off the board leaves no stale columns behind.
    ScartaSistemaSviluppato();
    ModoClick = kGiaDipinta;
    stato = pulsanti == kSinistro ? 1 : 0;
    CellaTrascinata = 1;
    s_.esecuzione.ModificheNonSalvate = 1;
    RicalcoloRichiesto = 1;
    ApplicaModoCella();
  } else if (pulsanti != kSinistro && pulsanti != kDestro) {
    if (RicalcoloRichiesto == 1 || s_.esecuzione.ModificheNonSalvate == 1) VerificaRicalcolo();
    ModoClick = kAlternaFissa;
  }
}

void TabellonePronostico::RilascioFuori() {
  CellaTrascinata = 0;
  if (ModoClick == kGiaDipinta) ModoClick = kAlternaFissa;
  VerificaRicalcolo();
}

void TabellonePronostico::KeyPress(int tasto) {
  // The board starts on the empty cell (6, 6), so the first key only moves to the first cell and
  // marks nothing.
  if (NumeroCella(Riga, Colonna, NumeriInGioco(s_)) == 0) {
    Riga = 0;
    Colonna = 0;
    return;
  }
  int modo = -1;
  switch (tasto) {
    case 8:
    case '-':
    case 'C':
    case 'c':
      modo = kTogli;
      break;
    case ' ':
    case '+':
    case 'S':
    case 's':
      modo = kGiocato;
      break;
    case 'F':
    case 'f':
      modo = kFissa;
      break;
    default:
      break;
  }
  if (modo >= 0) {
    ModoClick = modo;
    ApplicaModoCella();
  }
  // The current cell advances after unrecognised keys too; from column 6 it goes to the next row,
  // and from the last row back to the start.
  if (Colonna <= ColonneTabellone - 2) {
    ++Colonna;
  } else if (Riga < RigheTabellone - 1) {
    Colonna = 0;
    ++Riga;
  } else {
    Riga = 0;
    Colonna = 0;
  }
  RicalcoloRichiesto = 1;
  VerificaRicalcolo();
}

void TabellonePronostico::VerificaRicalcolo() {
  if (RicalcoloRichiesto != 1) return;
  // Cleared before the call, so that a check made during the recalculation does not start it
  // again.
  RicalcoloRichiesto = 0;
  if (Ricalcola) Ricalcola();
}

void TabellonePronostico::ImpostaTutti(std::uint8_t stato) {
  bool cambiato = false;
  for (int n = 1; n <= NumeriInGioco(s_); ++n)
    cambiato = cambiato || s_.pronostico.StatoNumeri[n] != stato;
  // When every number already has this state the developed system survives, but the recount and
  // the recalculation still run.
  if (cambiato) {
    // The forecast changes: the developed system no longer matches it.
    ScartaSistemaSviluppato();
    s_.esecuzione.ModificheNonSalvate = 1;
    for (int n = 1; n <= NumeriInGioco(s_); ++n) s_.pronostico.StatoNumeri[n] = stato;
  }
  ContaPronostico(s_);
  if (DopoConteggio) DopoConteggio();
  RicalcoloRichiesto = 1;
  VerificaRicalcolo();
}

}  // namespace zef
