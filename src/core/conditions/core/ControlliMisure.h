#pragma once
// The plain checks of the first-pass measure families (sums, distances, positions, barycentres,
// distances between positions, digit sums, digit count, digit presence, pair-sum differences),
// of the second-pass shape conditions 1..37 (parities, runs, symmetries, gaps, sequele, vortex),
// of the position digits 88..99 and of the picchetto sum 143. Written straight from the rules
// for the reference evaluator; the engine's plan keeps its own compiled form.
#include <cstdint>
#include <optional>

#include "core/conditions/core/ContestoControlli.h"
#include "core/conditions/core/Verdetto.h"

namespace zef {

// A first-pass code 4..51: false rejects the column; nullopt for a code of another family.
std::optional<bool> ControllaCodiceMisura(const ContestoControlli& ctx, int32_t codice,
                                          const ColonnaInEsame& c, TallyColonna& t);
// A second-pass entry 1..37, 88..99 or 143: false rejects; nullopt for another entry.
std::optional<bool> ControllaVoceForma(const ContestoControlli& ctx, int32_t voce,
                                       const ColonnaInEsame& c, TallyColonna& t);

// Condition 88..99: one digit of one position through the full mark step. False rejects; a
// number outside 88..99 passes.
bool ControllaCifraPosizione(const ContestoControlli& ctx, int n, const ColonnaInEsame& c,
                             TallyColonna& t);
// Condition 143: every row of the box must admit its value in a range or a recovery range.
// False rejects. No links, no points.
bool ControllaSommaPicchetto(const ImpostazioneCondizioni& imp, const ColonnaInEsame& c,
                             TallyColonna& t);
// Row r (1..50) of condition 143 for its value v in hundredths: 0 when a plain range holds v, k =
// 1..5 when none does and the recovery range of OR range k is the first to hold it, -1 when no
// range holds it (a row without ranges holds nothing).
int EsitoRigaPicchetto(const ImpostazioneCondizioni& imp, int r, int64_t v);

}  // namespace zef
