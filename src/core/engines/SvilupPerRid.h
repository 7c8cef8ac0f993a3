#pragma once
// The development over a reduced system: the columns of a built-in reduced system, each tested
// against the conditions in play with the main engine's verdict, the ones that pass kept in their
// order as the new system in the column matrix (rows 1..ColonneInMemoria). No progress display, no
// yield, no file: the caller finishes the run (reductions, counts, end display).
#include <cstdint>
#include <memory>
#include <vector>

#include "core/conditions/core/ContestoControlli.h"
#include "core/engines/PianoSviluppo.h"
#include "core/state/DepositoColonne.h"

namespace zef {

struct Stato;

// Where this development may depart from the main engine's verdict on the same column.
struct VariantiRidotto {
  // Second-pass entries 78, 141, 142 and 143 (various delays, ambata delay, pair delays, picchetto
  // sum). true: judged as the main engine judges them, so that a condition in play is never
  // ignored; false: the entries decide nothing, as the reduced development once did.
  bool ControllaRitardiEPicchetto = true;
};

// Runs the whole development over `colonne` (six numbers each, ascending). Results in the state:
// the matrix and ColonneInMemoria = ColonneCondizionate = the accepted count, ColonneRidotte =
// ColonneTotali = 0, CalcoloAnnullato 0 (1 after a failure, with its notice shown).
// The start of a run over given columns: the clock at zero, every count 0, the distribution
// tables empty, and a developed system that is new and unsaved.
void IniziaSviluppoColonne(Stato& s);

// Six numbers 1..ng strictly ascending: anything else is no column of the game and could index
// past the tables of the checks.
bool ColonnaDelGioco(const Colonna6& c, int ng);
// The context for judging such columns: the numbers in play become every number 1..ng, since the
// plan bounds what a sixth number can add to a prefix over the numbers in play.
ContestoControlli ContestoColonneDelGioco(Stato& s, int ng);

// A compiled verdict with the context it reads.
struct VerdettoCompilato {
  ContestoControlli ctx;
  std::unique_ptr<PianoSviluppo> piano;
};

// compilato, when given, receives the verdict the run compiled where it is the main engine's own
// for the numbers in play (every number of the game in play, every entry judged): a development
// that goes on from the kept columns then need not compile it again.
void SvilupPerRid(Stato& s, const std::vector<Colonna6>& colonne,
                  const VariantiRidotto& varianti = {},
                  std::unique_ptr<VerdettoCompilato>* compilato = nullptr);

}  // namespace zef
