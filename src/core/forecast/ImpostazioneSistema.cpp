/*
 * Loads the stored development settings into working copies, keeps the enabled states of the
 * controls consistent while the user edits, and writes the choices back on Conferma. The
 * constructor replays the click handlers of the options found switched on, so an opened window
 * obeys the same rules as a clicked one. Conferma settles on one of three exclusive modes:
 * orthogonal, the user's difference, or a guarantee with coverage. A developed system is discarded
 * only when one of the compared choices has changed. Some handlers also write s.comandi at once,
 * without waiting for Conferma.
 */
#include "core/forecast/ImpostazioneSistema.h"

#include <algorithm>
#include <cmath>

#include "core/base/FileTesto.h"
#include "core/state/Stato.h"
#include "core/systems/SistemaCorrente.h"

namespace zef {

// Position p holds kind p + 1, the value kept in TipoSviluppo, so the order of the rows must not
// change. In the first four rows points equal drawn numbers and the difference is 7 minus the
// points, the same relation Conferma uses for the plain guarantees.
const std::array<TipoOrtogonale, NumeroTipiOrtogonali> TipiOrtogonali = {{
    {"5 Punti con 5 estratti", 5, 5, 2},
    {"4 Punti con 4 estratti", 4, 4, 3},
    {"3 Punti con 3 estratti", 3, 3, 4},
    {"2 Punti con 2 estratti", 2, 2, 5},
    {"4 Punti con 5 estratti", 4, 5, 0},
    {"3 Punti con 5 estratti", 3, 5, 0},
    {"2 Punti con 5 estratti", 2, 5, 0},
    {"1 Punti con 5 estratti", 1, 5, 0},
    {"3 Punti con 4 estratti", 3, 4, 0},
    {"2 Punti con 4 estratti", 2, 4, 0},
    {"1 Punti con 4 estratti", 1, 4, 0},
    {"2 Punti con 3 estratti", 2, 3, 0},
    {"1 Punti con 3 estratti", 1, 3, 0},
    {"1 Punti con 2 estratti!", 1, 2, 0},
}};

int EstrattiTipo(int tipo) {
  if (tipo < 1 || tipo > NumeroTipiOrtogonali) return 6;
  return TipiOrtogonali[tipo - 1].estratti;
}

// Anything but a digit is dropped, so "-7" becomes "7" and "0042" becomes "42".
std::string CorreggiNumeroConcorso(const std::string& testo) {
  std::string cifre;
  for (char c : testo)
    if (c >= '0' && c <= '9') cifre += c;
  // With only zeros find_first_not_of returns npos; the min turns that into the whole length,
  // which empties the string and leads to "1".
  cifre.erase(0, std::min(cifre.find_first_not_of('0'), cifre.size()));
  if (cifre.empty()) return "1";
  // The length test comes first so that std::stoi never sees a number too long for an int.
  if (cifre.size() > 3 || std::stoi(cifre) > 500) return "500";
  return cifre;
}

// A whole percentage gets no decimals: 1000 gives "100", 255 gives "25.5".
std::string TestoCopertura(int barra) {
  std::string t = std::to_string(barra / 10);
  if (barra % 10 != 0) t += "." + std::to_string(barra % 10);
  return t;
}

namespace {

// Percent to tenths, held within the bar: 25.5 gives 255, while 100.5 would give 1005 and is cut
// to 1000.
int BarraDaValore(double v) {
  return std::clamp(static_cast<int>(InteroPari(v * 10.0)), BarraMinima, BarraMassima);
}

std::int32_t Codice(const Stato& s) { return s.sviluppo.CodiceGaranzia; }

}  // namespace

ImpostazioneSistema::ImpostazioneSistema(Stato& s) : s_(s) {
  auto& sv = s.sviluppo;
  auto& op = s.opzioni;
  auto& c = s.comandi;
  // 2. slip type
  TipoSchedina = op.TaraturaStampante != 0 ? 1 : 0;
  // 3. the guarantee difference and the two bits of the options
  D = sv.DifferenzaColonne;
  // ModoCondizioniSistema packs two switches: 1 is the conditions window, 2 the immediate
  // calculation, 3 both. RegistraOpzioni packs them again as window + 2 * immediate.
  BitFinestra = (op.ModoCondizioniSistema == 1 || op.ModoCondizioniSistema == 3) ? 1 : 0;
  BitImmediato = (op.ModoCondizioniSistema == 2 || op.ModoCondizioniSistema == 3) ? 1 : 0;
  // 4.
  op.ModoRicalcolo = 1;
  // 5.
  Mescola = op.MescolaAttivo;
  Prezzo = op.CostoColonna;
  SalvaColonne = op.SalvaColonne;
  AvvisoFine = op.AvvisoFineCalcolo;
  SuonoFine = op.SuonoFineSviluppo;
  ModoRicalcolo = op.ModoRicalcolo;
  CalcoloImmediato = op.CalcoloImmediato;
  // 6. coverage
  if (sv.CoperturaSistema < 1) sv.CoperturaSistema = 100.0;
  Barra = BarraDaValore(sv.CoperturaSistema);
  Copertura = TestoCopertura(Barra);
  // 7. stored options
  if (op.CalcoloImmediato == 1) {
    Check8 = true;
    Check8_Click(true);
  }
  Check7 = op.MescolaAttivo == 1;
  Check4 = op.SalvaColonne == 1;
  Check5 = op.AvvisoFineCalcolo == 1;
  SuoniAbilitati = Check5;
  SuonoFine = op.SuonoFineSviluppo == 1 ? 1 : 0;
  // 8. the user's difference
  if (Codice(s) > 20) {
    sv.ValoreDifferenza = Codice(s) - 20;
    sv.DifferenzaAttiva = 1;
  }
  if (sv.ValoreDifferenza > 0 && sv.DifferenzaAttiva == 1) {
    // A code of 0 becomes 20 here, which gives v = 0; the spinner then keeps its default of 6.
    if (Codice(s) == 0) sv.CodiceGaranzia = 20;
    const int v = Codice(s) - 20;
    if (v >= 2 && v <= 6) Differenza = v;  // a value the spinner cannot take is skipped
    Check2 = true;
    Check2_Click(true);
    OpzioniAbilitate = false;
    CoperturaAbilitata = false;
    SpinnerAbilitato = true;
  } else {
    SpinnerAbilitato = false;
    Differenza = 6;
    Check2 = false;
  }
  // 9. MostraGaranzia
  Check1 = BitFinestra == 1;
  if (BitFinestra == 0) c.CondizioniSistemaAbilitato = false;
  // Differences 1..5 match options 0..4. Anything else, such as the 0 that Conferma stores with
  // the user's difference, falls back to option 0 and D = 1.
  if (D >= 1 && D <= 5) {
    OpzioneScelta = D - 1;
  } else {
    OpzioneScelta = 0;
    D = 1;
    sv.DifferenzaColonne = 1;
  }
  // 10.
  if (OpzioneScelta != 0 && OpzioniAbilitate) CoperturaAbilitata = true;
  // 12.
  if (sv.ModoRielaborazione == 1) {
    Check3Abilitato = false;
    sv.TipoSviluppo = 0;
  }
  // 13. the orthogonal list
  PosizioneLista = 0;
  if (sv.TipoSviluppo < 1) {
    CombsAbilitato = false;
  } else {
    // A stored kind beyond the table leaves the list on its first row.
    if (sv.TipoSviluppo <= NumeroTipiOrtogonali) PosizioneLista = sv.TipoSviluppo - 1;
    Check3 = true;
    // Runs after the Check2_Click replay because the orthogonal mode must have the last word: it
    // turns off the spinner that the user's difference may have enabled.
    Check3_Click(true);
    CoperturaAbilitata = Check1Abilitato = Check2Abilitato = SpinnerAbilitato = OpzioniAbilitate =
        false;
  }
  // 14.
  TestoConcorso = CorreggiNumeroConcorso(std::to_string(op.NumeroConcorso));
}

// The option is available only for an integral development (D = 1, no orthogonal kind, no user's
// difference) with immediate calculation ticked. A handler that changes one of these four inputs
// has to refresh this result.
void ImpostazioneSistema::RegolaCalcoloReale() {
  OptImmediatoAbilitato = D < 2 && !Check3 && !Check2 && Check8;
}

// Option 0 means D = 1, where no columns are given up: coverage has no use and calculation alone
// is offered. From option 1 on it is the reverse.
void ImpostazioneSistema::ScegliGaranzia(int i) {
  if (i < 0 || i > 4) return;
  OpzioneScelta = i;
  D = i + 1;
  CoperturaAbilitata = i != 0;
  s_.comandi.SoloCalcoloAbilitato = i == 0;
  RegolaCalcoloReale();
}

// The user's difference replaces the guarantee options, so both coverage and calculation alone go
// off. Unticking brings back whichever of the two suits the option still selected in
// OpzioneScelta.
void ImpostazioneSistema::Check2_Click(bool spuntato) {
  Check2 = spuntato;
  auto& c = s_.comandi;
  if (spuntato) {
    OpzioniAbilitate = false;
    CoperturaAbilitata = false;
    SpinnerAbilitato = true;
    c.SoloCalcoloAbilitato = false;
  } else {
    SpinnerAbilitato = false;
    OpzioniAbilitate = true;
    if (OpzioneScelta == 0)
      c.SoloCalcoloAbilitato = true;
    else
      CoperturaAbilitata = true;
  }
  RegolaCalcoloReale();
}

// Ticking disables the rival controls but leaves Check2 and OpzioneScelta as they were; unticking
// relies on those values to rebuild the enabled states the window had before.
void ImpostazioneSistema::Check3_Click(bool spuntato) {
  Check3 = spuntato;
  auto& c = s_.comandi;
  if (spuntato) {
    CoperturaAbilitata = Check1Abilitato = OpzioniAbilitate = SpinnerAbilitato = Check2Abilitato =
        false;
    CombsAbilitato = true;
    c.CondizioniSistemaAbilitato = false;
    c.SoloCalcoloAbilitato = false;
  } else {
    const int m = s_.opzioni.ModoCondizioniSistema;
    if (m == 1 || m == 3) c.CondizioniSistemaAbilitato = true;
    CombsAbilitato = false;
    Check1Abilitato = Check2Abilitato = true;
    if (Check2) {
      SpinnerAbilitato = true;
      CoperturaAbilitata = false;
    } else {
      OpzioniAbilitate = true;
      if (OpzioneScelta == 0)
        c.SoloCalcoloAbilitato = true;
      else
        CoperturaAbilitata = true;
    }
  }
  RegolaCalcoloReale();
}

// Unticking clears NumeroPrevisioni in the shared state immediately, and turns the dependent
// option off directly, since without Check8 the rule could only give false.
void ImpostazioneSistema::Check8_Click(bool spuntato) {
  Check8 = spuntato;
  ModoRicalcolo = 1;
  if (spuntato) {
    CalcoloImmediato = 1;
    BitImmediato = 1;
    RegolaCalcoloReale();
  } else {
    s_.comandi.NumeroPrevisioni = 0;
    OptImmediatoAbilitato = false;
    CalcoloImmediato = 0;
    BitImmediato = 0;
  }
}

// Passing avviso as false changes the option without showing the slowdown notice; unticking never
// shows it.
void ImpostazioneSistema::Check1_Click(bool spuntato, bool avviso) {
  Check1 = spuntato;
  s_.comandi.CondizioniSistemaAbilitato = spuntato;
  BitFinestra = spuntato ? 1 : 0;
  if (spuntato && avviso) {
    Avviso a;
    a.codice = 113;
    a.titolo = "Visualizza condizioni";
    a.righe = {"Selezionando questa casella si ridurra di molto",
               "la velocità dello sviluppo o calcolo del programma,",
               "per il semplice motivo che il programma dovra trovare",
               "in base al pronostico inserito tutti i valori delle condizioni."};
    MostraAvviso(s_, a);
  }
}

void ImpostazioneSistema::Check5_Click(bool spuntato) {
  Check5 = spuntato;
  AvvisoFine = spuntato ? 1 : 0;
  SuoniAbilitati = spuntato;
}

// -1 is accepted as "nothing selected", a case Conferma handles; other positions outside the list
// are ignored.
void ImpostazioneSistema::Combs_Click(int p) {
  if (p >= -1 && p < NumeroTipiOrtogonali) PosizioneLista = p;
}

void ImpostazioneSistema::VScroll1_Change(int v) { Differenza = std::clamp(v, 2, 6); }

void ImpostazioneSistema::HScroll1_Change(int v) {
  Barra = std::clamp(v, BarraMinima, BarraMassima);
  Copertura = TestoCopertura(Barra);
}

// The typed text is kept as it is, even half written, and the bar follows only when the value lies
// between 1 and 101. Conferma makes the final check.
void ImpostazioneSistema::Text1_Change(const std::string& testo) {
  Copertura = testo;
  const double v = ValoreIniziale(testo);
  if (v > 1 && v < 101) Barra = BarraDaValore(v);
}

// The limits hold after the step: from 599000 a further + stays at 599000, and from 2000 a - gives
// 1000 and returns to 2000.
void ImpostazioneSistema::CmdCosto(bool piu) {
  if (piu) {
    Prezzo += PassoPrezzo;
    if (Prezzo > PrezzoMassimo) Prezzo = PrezzoMassimo;
  } else {
    Prezzo -= PassoPrezzo;
    if (Prezzo < PrezzoMinimo) Prezzo = PrezzoMinimo;
  }
}

std::string ImpostazioneSistema::TestoPrezzo() const {
  return Formatta(static_cast<double>(Prezzo) / static_cast<double>(kUnitaValuta), "###0.00");
}

// Stores the options that do not affect the developed columns; none of them makes Conferma report
// a change.
void ImpostazioneSistema::RegistraOpzioni() {
  auto& op = s_.opzioni;
  op.CostoColonna = Prezzo;
  op.ModoCondizioniSistema = BitFinestra + 2 * BitImmediato;
  op.MescolaAttivo = Mescola;
  op.SalvaColonne = SalvaColonne;
  op.AvvisoFineCalcolo = AvvisoFine;
  op.SuonoFineSviluppo = SuonoFine;
  TestoConcorso = CorreggiNumeroConcorso(TestoConcorso);
  // The correction just above leaves 1 to 3 digits, so the conversion cannot throw.
  const int concorso = std::stoi(TestoConcorso);
  if (concorso != op.NumeroConcorso) op.NumeroConcorso = concorso;
}

// The order matters: the mode is settled first, with each difference noted in cambiato, then the
// options are stored, and only then is the system discarded and the forecast notified.
bool ImpostazioneSistema::Conferma() {
  auto& sv = s_.sviluppo;
  auto& op = s_.opzioni;
  auto& ese = s_.esecuzione;
  auto& l = s_.schermo.Labba;
  auto& c = s_.comandi;
  bool cambiato = false;
  l[10] = "6";
  if (Check3) {
    c.TitoloFrame1 = "Pronostico:";
    c.LabRicalcoloVisibile = false;
    sv.ModoRielaborazione = 0;
    c.GrigliaAbilitata = true;
    c.SelezioneAbilitata = true;
    if (PosizioneLista >= 0 && PosizioneLista < NumeroTipiOrtogonali) {
      const int k = PosizioneLista + 1;
      const TipoOrtogonale& t = TipiOrtogonali[PosizioneLista];
      sv.CodiceGaranzia = t.punti;
      // The kind's difference is applied only when the kind changes, so confirming the same kind
      // again keeps the stored DifferenzaColonne.
      if (k != sv.TipoSviluppo) {
        sv.TipoSviluppo = k;
        if (t.differenza > 0) sv.DifferenzaColonne = t.differenza;
        cambiato = true;
      }
    } else if (sv.TipoSviluppo == 0) {
      sv.TipoSviluppo = 1;
      cambiato = true;
    }
    // Kinds with difference 0 keep the earlier value, which may be 0 or 1 after another mode; here
    // it is raised to at least 2.
    if (sv.DifferenzaColonne < 2) sv.DifferenzaColonne = 2;
    l[10] = std::to_string(EstrattiTipo(sv.TipoSviluppo));
    sv.ValoreDifferenza = 0;
    l[7] = std::to_string(sv.CodiceGaranzia);
  } else {
    if (sv.TipoSviluppo > 0) {
      sv.TipoSviluppo = 0;
      cambiato = true;
    }
    if (Check2) {
      sv.DifferenzaAttiva = 1;
      // A difference of 4 is stored as code 24, which the constructor reads back by subtracting
      // 20.
      sv.CodiceGaranzia = 20 + Differenza;
      if (Differenza != sv.ValoreDifferenza) {
        sv.ValoreDifferenza = Differenza;
        cambiato = true;
      }
      l[7] = "0";
      l[10] = "6";
      sv.DifferenzaColonne = 0;
    } else {
      bool spenta = false;
      if (sv.DifferenzaAttiva == 1) {
        sv.DifferenzaAttiva = 0;
        sv.ValoreDifferenza = 0;
        // spenta forces D and the coverage to be stored below even if they equal the stored
        // values.
        cambiato = spenta = true;
      }
      double v = ValoreIniziale(Copertura);
      if (v > 1 && v < 101) {
        Barra = BarraDaValore(v);
        // The bar's range bounds what is stored: 1.1 % .. 100 %.
        v = std::clamp(v, BarraMinima / 10.0, BarraMassima / 10.0);
      } else {
        // Text that gives no value between 1 and 101 means full coverage; the box and the bar are
        // brought into line with it.
        Copertura = "100";
        Barra = BarraMassima;
        v = 100.0;
      }
      // The coverage is compared as float so that a difference beyond float precision does not
      // count as a change and cost the user a developed system.
      if (spenta || D != sv.DifferenzaColonne ||
          static_cast<float>(v) != static_cast<float>(sv.CoperturaSistema)) {
        sv.DifferenzaColonne = D;
        sv.CoperturaSistema = v;
        cambiato = true;
      }
      // D = 1 gives code 6, D = 2 gives 5 and D = 5 gives 2.
      sv.CodiceGaranzia = 7 - sv.DifferenzaColonne;
      l[7] = std::to_string(sv.CodiceGaranzia);
    }
  }
  if (CalcoloImmediato != op.CalcoloImmediato) {
    op.CalcoloImmediato = CalcoloImmediato;
    cambiato = true;
  }
  if (ModoRicalcolo != op.ModoRicalcolo) {
    op.ModoRicalcolo = ModoRicalcolo;
    cambiato = true;
  }
  RegistraOpzioni();
  op.TaraturaStampante = TipoSchedina;
  if (TipoSchedina == 1) ese.GiocoExtra = 1;
  if (cambiato) {
    ese.ModificheNonSalvate = 1;
    if (ese.SistemaSviluppato) AzzeraSistema(s_);
  }
  // Sent even when cambiato is false, because captions and options may have been rewritten anyway.
  s_.notifiche.Segnala(CambioPronostico | CambioTesti);
  return cambiato;
}

}  // namespace zef
