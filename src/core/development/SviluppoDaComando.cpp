#include "core/development/SviluppoDaComando.h"

#include <chrono>

#include "core/base/Avanzamento.h"
#include "core/base/Notifiche.h"
#include "core/development/AvviaSviluppo.h"
#include "core/development/CicloRicalcolo.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

void AvvisoPochiNumeri(Stato& s) {
  Avviso a;
  a.codice = 113;
  a.titolo = "Sviluppo:";
  a.righe[1] = "per poter andare allo sviluppo";
  a.righe[2] = "inserire almeno 6 numeri";
  MostraAvviso(s, a);
}

// The launcher with the board and the conditions list off; true when a close or stop asked
// during the run left its 200 (now taken back).
bool Esegui(Stato& s, Avanzamento& av, const FunzioneSviluppo& sviluppa, bool bloccaTabellone,
            int finestra = 0) {
  auto& ese = s.esecuzione;
  if (bloccaTabellone) s.calcolo.Frame1Abilitato = false;
  ese.FinestraChiamante = static_cast<std::uint8_t>(finestra);
  s.comandi.CondizioniInGiocoAbilitata = false;
  s.notifiche.Segnala(CambioComandi);
  if (sviluppa)
    sviluppa(s, av, true);
  else
    AvviaSviluppo(s, av, true);
  const bool chiusura = ese.ChiusuraRichiesta == 200;
  if (chiusura) ese.ChiusuraRichiesta = 0;
  s.comandi.CondizioniInGiocoAbilitata = true;
  if (bloccaTabellone && !s.calcolo.PronosticoBloccato) s.calcolo.Frame1Abilitato = true;
  return chiusura;
}

// The windows see what the run gathered before each yield lets the user at them. The yields
// before the window's wait are held back with their notices and the progress: a short run tells
// the windows once, at its end, in the state it leaves, and nothing it would draw before its
// first yield reaches the screen (that yield's notice draws the figures of the moment).
class AvanzamentoConsegna : public Avanzamento {
 public:
  AvanzamentoConsegna(Avanzamento& av, Notifiche& n)
      : av_(av),
        n_(n),
        attesa_(av.AttesaPrimaCessione()),
        inizio_(std::chrono::steady_clock::now()) {}
  void Progresso(std::int64_t fatto, std::int64_t totale) override {
    if (ceduto_ || attesa_.count() <= 0) av_.Progresso(fatto, totale);
  }
  void Cedi() override {
    if (!ceduto_) {
      if (std::chrono::steady_clock::now() - inizio_ < attesa_) return;
      ceduto_ = true;
    }
    n_.Consegna();
    av_.Cedi();
  }
  void SuonoFineCalcolo() override { av_.SuonoFineCalcolo(); }

 private:
  Avanzamento& av_;
  Notifiche& n_;
  const std::chrono::milliseconds attesa_;
  const std::chrono::steady_clock::time_point inizio_;
  bool ceduto_ = false;
};

EsitoSviluppo Sviluppa(Stato& s, Avanzamento& av, OrigineSviluppo origine,
                       const FunzioneSviluppo& sviluppa, int finestra);

}  // namespace

void SviluppaPerDistribuzione(Stato& s, Avanzamento& av, int finestra,
                              const FunzioneSviluppo& sviluppa) {
  auto& ese = s.esecuzione;
  ese.CalcoloAnnullato = 1;
  ese.FinestraChiamante = static_cast<std::uint8_t>(finestra);
  ese.CalcoloInCorso = 1;
  struct Ripristino {
    Stato& s;
    const int32_t modo = s.opzioni.ModoCondizioniSistema;
    ~Ripristino() {
      s.opzioni.ModoCondizioniSistema = modo;
      s.esecuzione.CalcoloInCorso = 0;
      s.esecuzione.FinestraChiamante = 0;
    }
  } ripristino{s};
  s.opzioni.ModoCondizioniSistema = 2;  // counted, no window after it
  if (sviluppa)
    sviluppa(s, av, false);
  else
    AvviaSviluppo(s, av);
}

EsitoSviluppo SviluppaDaComando(Stato& s, Avanzamento& av, OrigineSviluppo origine,
                                const FunzioneSviluppo& sviluppa, int finestra) {
  // The locks, the run's start and its first progress reach the windows as one notice at the
  // first yield; the unlocking and the end as one more.
  Raccolta raccolta(s.notifiche);
  AvanzamentoConsegna consegna(av, s.notifiche);
  return Sviluppa(s, consegna, origine, sviluppa, finestra);
}

namespace {

EsitoSviluppo Sviluppa(Stato& s, Avanzamento& av, OrigineSviluppo origine,
                       const FunzioneSviluppo& sviluppa, int finestra) {
  auto& ese = s.esecuzione;
  auto& op = s.opzioni;
  const int modo = op.ModoCondizioniSistema;
  EsitoSviluppo esito = EsitoSviluppo::Eseguito;
  bool sviluppato = false;  // a run the conditions-on-system window must show
  switch (origine) {
    case OrigineSviluppo::Ricalcolo: {
      PreparaBarraRicalcolo(s);
      ese.CalcoloInCorso = 1;
      op.CalcoloImmediato = 0;
      const bool chiusura = Esegui(s, av, sviluppa, false, finestra);
      op.CalcoloImmediato = 1;
      ese.CalcoloInCorso = 0;
      esito = chiusura ? EsitoSviluppo::Chiusura : EsitoSviluppo::Eseguito;
      break;
    }
    case OrigineSviluppo::Impostazione:
    case OrigineSviluppo::ImpostazioneCambiata:
      // Only a setup confirmed while every change develops at once runs here.
      if (op.CalcoloImmediato == 1 && origine == OrigineSviluppo::ImpostazioneCambiata &&
          op.ModoRicalcolo == 1) {
        Esegui(s, av, sviluppa, true);
        sviluppato = true;
      } else {
        ese.FinestraChiamante = 0;
        if (!s.calcolo.PronosticoBloccato) s.calcolo.Frame1Abilitato = true;
        esito = EsitoSviluppo::Nessuno;
      }
      break;
    case OrigineSviluppo::SoloCalcolo:
    case OrigineSviluppo::Barra: {
      const bool solo = origine == OrigineSviluppo::SoloCalcolo;
      if (solo) {
        ese.ComandoInCorso = 1;
        s.comandi.CondizioniSistemaAbilitato = false;
      } else if (modo >= 1) {
        s.comandi.CondizioniSistemaAbilitato = true;
      }
      if (NumeriGiocati(s) < 6) {
        // The toolbar's develop key says why nothing happens, as the menu entry does.
        if (!solo) AvvisoPochiNumeri(s);
        esito = EsitoSviluppo::PochiNumeri;
      } else {
        Esegui(s, av, sviluppa, true);
        sviluppato = !solo;
      }
      ese.ComandoInCorso = 0;
      break;
    }
    case OrigineSviluppo::Pronostico:
    case OrigineSviluppo::Menu:
      if (modo >= 1) s.comandi.CondizioniSistemaAbilitato = true;
      if (origine == OrigineSviluppo::Pronostico) s.comandi.FisseRidotto = s.pronostico.NumeroFisse;
      if (NumeriGiocati(s) < 6) {
        AvvisoPochiNumeri(s);
        esito = EsitoSviluppo::PochiNumeri;
        break;
      }
      if (origine == OrigineSviluppo::Pronostico && op.ModoRicalcolo == 1 &&
          op.CalcoloImmediato == 1) {
        // Under immediate recalculation the button runs the recalculation loop.
        CicloRicalcolo(s, av, sviluppa);
      } else {
        Esegui(s, av, sviluppa, true);
      }
      sviluppato = true;
      break;
  }
  if (sviluppato && (modo == 1 || modo == 3) && ese.CalcoloAnnullato == 0 &&
      s.sviluppo.TipoSviluppo == 0)
    s.notifiche.Segnala(CambioCondizioniSistema);
  s.notifiche.Segnala(CambioComandi);
  return esito;
}

}  // namespace

void PreparaBarraRicalcolo(Stato& s) {
  s.calcolo.LarghezzaBarra = 30;
  s.notifiche.Segnala(CambioCalcolo);
}

}  // namespace zef
