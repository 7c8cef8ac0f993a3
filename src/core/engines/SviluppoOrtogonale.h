#pragma once
// The orthogonal development: a system with the guarantee of the chosen orthogonal type, built
// straight from the forecast when no condition and no AND/OR box is in play. A built-in table
// answers when the lookup knows the type's code; otherwise a packing pass and the guarantee
// generator of the type's family build it.
#include <cstdint>
#include <string>

namespace zef {

struct Stato;
class Avanzamento;

struct TipoOrtogonale {
  std::string etichetta;  // "Gar.4  con 5 Numeri"; empty for a value outside 1..14
  int g = 0;              // points guaranteed
  int h = 0;              // drawn numbers among the played ones
  int t = 4;              // two columns sharing more than t numbers share g
  int famiglia = 0;       // subset size of the generator: 5, 4, 3, 2 (pairs), 0 none
};

TipoOrtogonale DatiTipoOrtogonale(int tipo);

// One whole run for s.sviluppo.TipoSviluppo. The system ends in the column matrix (never in the
// overflow file): rows 1..ColonneInMemoria, each ascending. A stop, or a capacity too small,
// leaves no system and CalcoloAnnullato at 1.
void SviluppoOrtogonale(Stato& s, Avanzamento& av);

// The same run without asking for a built-in table (the generated way only).
void SviluppoOrtogonaleGenerato(Stato& s, Avanzamento& av);

}  // namespace zef
