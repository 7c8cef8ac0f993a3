#include "core/development/AvviaSviluppo.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "core/base/Avanzamento.h"
#include "core/conditions/core/CatalogoCondizioni.h"
#include "core/conditions/core/ElenchiCondizioni.h"
#include "core/conditions/core/OrologioCalcolo.h"
#include "core/engines/SvilRicalcolaSistema.h"
#include "core/engines/SviluppoOrtogonale.h"
#include "core/engines/SviluppoS.h"
#include "core/engines/SwiluppoRid.h"
#include "core/shell/MescolaColonne.h"
#include "core/shell/Midi.h"
#include "core/state/FineSviluppo.h"
#include "core/state/Stato.h"
#include "core/systems/ColonneDaRielaborare.h"

namespace zef {

void ImpostaLarghezzaBarra(Stato& s) {
  const int c = s.esecuzione.FinestraChiamante;
  double& l = s.calcolo.LarghezzaBarraCalcolo;
  switch (c) {
    case 0:
      l = 4300;
      break;
    case 3:
    case 6:
    case 7:
    case 8:
    case 9:
    case 23:
      l = 1900;
      break;
    case 14:
    case 17:
    case 20:
      l = 2150;
      break;
    case 1:
    case 2:
    case 4:
    case 5:
    case 10:
    case 11:
    case 12:
    case 13:
    case 15:
    case 16:
    case 18:
    case 19:
    case 21:
    case 22:
    case 24:
    case 25:
      l = 2400;
      break;
    default:
      break;
  }
}

namespace {

// The windows follow a run through its yields: a yield tells them that the run moved on, at most
// every 40 ms (a window's refresh costs more than many yields of a fast run); the run's end tells
// them its last figures.
class AvanzamentoAvvisato : public Avanzamento {
 public:
  AvanzamentoAvvisato(Avanzamento& av, Notifiche& n) : av_(av), n_(n) {}
  void Progresso(std::int64_t fatto, std::int64_t totale) override { av_.Progresso(fatto, totale); }
  void Cedi() override {
    const auto ora = std::chrono::steady_clock::now();
    if (!avvisato_ || ora - ultimo_ >= std::chrono::milliseconds(40)) {
      avvisato_ = true;
      ultimo_ = ora;
      n_.Segnala(CambioCalcolo | CambioTesti);
    }
    av_.Cedi();
  }
  void SuonoFineCalcolo() override { av_.SuonoFineCalcolo(); }

 private:
  Avanzamento& av_;
  Notifiche& n_;
  bool avvisato_ = false;
  std::chrono::steady_clock::time_point ultimo_;
};

}  // namespace

int NumeriGiocati(const Stato& s) {
  int giocati = 0;
  for (int n = 1; n <= std::clamp(s.gioco.NumeriGioco, 0, 90); ++n)
    giocati += s.pronostico.StatoNumeri[n] > 0;
  return giocati;
}

void AvviaSviluppo(Stato& s, Avanzamento& avanzamento, bool blocca) {
  auto& ese = s.esecuzione;
  auto& ca = s.calcolo;
  // A second run started from inside the first one's yield would enumerate into the store the
  // first one is filling, and a run inside a columns load or save would refill the columns being
  // read or written: both are refused.
  if (LavoroInCorso(s)) return;
  ImpostaLarghezzaBarra(s);
  if (NumeriGiocati(s) < 6) return;

  s.schermo.Labba[5] = std::string("0");
  // Every run, even one that ends before its engine counts anything (a built-in table developed
  // whole), starts its clock afresh.
  AzzeraTempoCalcolo(s);
  // The unset box maxima read 10000 for the run through the run's own bounds (ContestoControlli):
  // the user's stored bounds stay as they are.
  if (blocca) {
    ca.MenuBloccati = true;
    ca.PulsantiPronosticoBloccati = true;
    ca.PulsanteStopVisibile = true;
  }
  ese.CondizioniModificate = 0;
  ca.EtichettaModificheVisibile = false;
  ca.BarraStrumentiBloccata = true;
  ese.SviluppoInCorso = 1;
  AvanzamentoAvvisato av(avanzamento, s.notifiche);
  {
    FineSviluppo fine(s);
    s.notifiche.Segnala(CambioCalcolo | CambioComandi | CambioTesti);

    if (s.sviluppo.TipoSviluppo < 1) {
      if (s.sviluppo.ModoRielaborazione != 0) {
        // A columns file that cannot be read leaves the system as it was and stops here.
        std::vector<Colonna6> colonne;
        if (LeggiColonneDaRielaborare(s, colonne))
          SvilRicalcolaSistema(s, av, colonne);
        else
          ese.CalcoloAnnullato = 1;
      } else {
        const int modo = s.opzioni.ModoCondizioniSistema;
        if (modo == 1 || modo == 3) ca.PulsanteSequeleVisibile = true;
        SviluppoS(s, av);
        ca.PulsanteSequeleVisibile = false;
      }
      const auto& sv = s.sviluppo;
      if (sv.CoperturaSistema < 100.0 && sv.DifferenzaColonne > 1 && ese.CalcoloAnnullato == 0)
        SwiluppoRid(s, av);
    } else {
      // An orthogonal type: the main engine when any condition or box is in play, else the
      // orthogonal generator builds the guarantee straight from the forecast.
      const auto& c = s.condizioni;
      bool inGioco = false;
      for (int n = kAttivazioneScandita.Da; n <= kAttivazioneScandita.A && !inGioco; ++n)
        inGioco = c.CondizioneAttiva[n] != 0;
      for (int q = 0; q <= 20 && !inGioco; ++q) inGioco = c.QuadroAndOrAttivo[q] != 0;
      if (inGioco)
        SviluppoS(s, av);
      else
        SviluppoOrtogonale(s, av);
    }
    if (s.opzioni.MescolaAttivo == 1) MescolaColonne(s);
  }
  // Once for the run, however many blocks it wrote to the disk.
  AvvisaColonneSulDisco(s);
  if (s.opzioni.AvvisoFineCalcolo == 1) {
    SuonoFineCalcolo(s);
    av.SuonoFineCalcolo();
  }
}

}  // namespace zef
