#pragma once
// The one way a command starts a development: the locks around the launcher, the notice of too
// few numbers, the immediate recalculation, and what the window of the system's conditions is
// told afterwards. Each command keeps its own small differences, chosen by where it comes from.
#include <functional>

namespace zef {

struct Stato;
class Avanzamento;

// The development a run calls (blocca: the menus and the forecast buttons locked for it);
// AvviaSviluppo unless a test gives its own.
using FunzioneSviluppo = std::function<void(Stato&, Avanzamento&, bool blocca)>;

enum class OrigineSviluppo {
  Pronostico,    // the forecast window's "Sviluppa Le Colonne" (and its F5)
  Menu,          // "Sviluppa Colonne" of the main menu
  Barra,         // the toolbar's "Sviluppa Le Colonne": silent with too few numbers
  SoloCalcolo,   // the toolbar's "Solo Calcolo": the columns are counted, none is kept
  Impostazione,  // "Imposta sistema" of the main menu closed with no development choice changed
  ImpostazioneCambiata,  // the same with a choice changed: develops under immediate recalculation
  Ricalcolo,             // one pass of the immediate recalculation loop (of any window)
};

enum class EsitoSviluppo {
  PochiNumeri,  // fewer than 6 numbers in play: nothing ran
  Eseguito,     // the launcher ran (it may have been stopped: CalcoloAnnullato)
  Chiusura,     // a close or stop asked during the run ended the recalculation (reset to 0)
  Nessuno,      // the command had nothing to develop
};

// finestra: the code of the window that shows the run's progress (FinestraChiamante); the
// condition editors give theirs for their recalculation passes, every other command 0.
EsitoSviluppo SviluppaDaComando(Stato& s, Avanzamento& av, OrigineSviluppo origine,
                                const FunzioneSviluppo& sviluppa = {}, int finestra = 0);

// A recalculation pass's progress bar starts from its least width (30 twips); a window shows it so
// before the pass begins.
void PreparaBarraRicalcolo(Stato& s);

// A development a window runs for the counts of the developed system alone ("Nati stanchi"): its
// progress in the window of code finestra, the distribution counted whatever the option says and
// the window of the system's conditions not opened after it; the option is the user's again
// afterwards, also when the run fails.
void SviluppaPerDistribuzione(Stato& s, Avanzamento& av, int finestra,
                              const FunzioneSviluppo& sviluppa = {});

}  // namespace zef
