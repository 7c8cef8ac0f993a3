#pragma once
// "Nati stanchi": for 37 count-type conditions, how many columns of the developed system take each
// value 0..6 (the distribution the development counted) beside how that value behaved over the
// draws in play, ranked so that the values the system holds far more often than the archive
// would suggest come first; and the removal of a value the user picks.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/conditions/analysis/StatisticheValori.h"
#include "core/conditions/core/ContestoControlli.h"

namespace zef {

struct Stato;
class Avanzamento;

struct VoceNatiStanchi {
  const char* etichetta;
  int condizione;
  int massimo;  // values 0..massimo allowed when a removal switches the condition on
};
inline constexpr int kVociNatiStanchi = 37;
// Entries 1..37 (element 0 empty).
const std::array<VoceNatiStanchi, kVociNatiStanchi + 1>& VociNatiStanchi();
inline bool VoceNatiStanchiValida(int64_t e) { return e >= 1 && e <= kVociNatiStanchi; }

// The value of entry e on a drawn column; -1 for an e outside 1..37.
int MisuraNatiStanchi(int e, const ColonnaInEsame& c, const ContestoControlli& ctx);

// The window refuses a system not developed in full by the conditions: a stopped run, an
// orthogonal kind or a difference between columns (a re-elaborated system opens all the same).
bool NatiStanchiRifiutato(const Stato& s);

struct RigaNatiStanchi {
  int voce = 0, valore = 0;
  int64_t sistema = 0;  // columns of the system with the value
  int64_t usciti = 0, ritardo = 0, ritardoMassimo = 0;
  double frequenza = 0, ciclo = 0;  // the cycle as shown
  int posto = 0;                    // 1.. in the listing order
};

struct ListaNatiStanchi {
  std::vector<RigaNatiStanchi> righe;
  bool calcolata = false;   // a developed system was there to list
  bool interrotta = false;  // stopped during the listing, or the archive could not be read
};

// The ranking key of a pair: grows with the system count, falls with the archive occurrences.
double PesoNatiStanchi(int64_t sistema, int64_t usciti);

// The figures and the listing, highest key first. The listing yields through av every 2,000
// sweeps and ends when CalcoloAnnullato is 1.
ListaNatiStanchi CalcolaNatiStanchi(Stato& s, Avanzamento& av);

// The removal of value v of entry e: the value is disallowed and the condition switched on (a
// condition that was off allows the rest of the entry's range first); the conditions' listeners
// are told. False for e or v out of range, which changes nothing.
bool TogliValoreNatiStanchi(Stato& s, int e, int v);

}  // namespace zef
