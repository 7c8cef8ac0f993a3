#pragma once
// The plain evaluator of one column against the conditions in play, written straight from the
// rules with no precomputation. It is slow on purpose: the engine's compiled plan must agree with
// it column by column, and the diagnostics use it to name the first rejecting check.
#include <cstdint>

#include "core/conditions/core/ContestoControlli.h"
#include "core/conditions/core/Verdetto.h"

namespace zef {

enum class FaseControllo : int32_t {
  Nessuna = 0,       // accepted
  PrimoPasso = 1,    // voce = check code of ElencoControlliB
  SecondoPasso = 2,  // voce = entry of ElencoControlliA
  Finali = 3,        // levels, groups, links, point links
  Quadri = 4,        // AND/OR boxes
};

struct EsitoColonna {
  bool accettata = true;
  FaseControllo fase = FaseControllo::Nessuna;
  int32_t voce = 0;
};

// Judges the column c (positions 1..6, ascending). t receives the column's tallies.
EsitoColonna ValutaColonnaRiferimento(const ContestoControlli& ctx, const ColonnaInEsame& c,
                                      TallyColonna& t);

// Measures of the first checks, shared by every caller.
// Points and consecutives of the column against filter column f (membership riga).
void PuntiEConsecutiviFiltro(const RigaNumeri& riga, const ColonnaInEsame& c, int& P, int& R);
// Positions whose number's parity equals the pattern's cell (an unset cell never matches).
int CorrispondenzePariDispari(const std::array<uint8_t, 7>& schema, const ColonnaInEsame& c);

}  // namespace zef
