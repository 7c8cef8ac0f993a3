#pragma once
// What an engine run shares, developing a forecast or re-elaborating a system: the state, the
// progress, the store, and how the run fails or is stopped.
#include <functional>

#include "core/engines/SviluppoS.h"
#include "core/state/Stato.h"

namespace zef {

class Avanzamento;

class CorsaSviluppo {
 protected:
  CorsaSviluppo(Stato& s, Avanzamento& av) : s_(s), av_(av), d_(s.colonne) {}

  // The failure exit with its notice and end display, which leave no developed system; false,
  // for the caller to give back.
  bool Fallisce(int errore) {
    // The notice may run the event loop: nothing may work beside it.
    if (fermaLavoratori_) fermaLavoratori_();
    FineConErrore(s_, errore);
    fallito_ = true;
    return false;
  }
  bool Fermato() const { return s_.esecuzione.CalcoloAnnullato > 0; }

  Stato& s_;
  Avanzamento& av_;
  DepositoColonne& d_;
  bool fallito_ = false;
  std::function<void()> fermaLavoratori_;  // while a run on several cores judges
};

}  // namespace zef
