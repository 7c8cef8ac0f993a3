#pragma once
// The AND/OR boxes section: the whole state of the 20 boxes as one block of values, written
// inside a system's settings file and alone as the box window's backup "andor/AndOr.txt".
#include <string>

#include "core/state/ImpostazioneCondizioni.h"
#include "core/systems/LettoreValori.h"

namespace zef {

struct Stato;

// Appends the block for a game of n numbers.
void ScriviQuadriAndOr(ScrittoreValori& w, const ImpostazioneCondizioni& imp, int n);
// Reads the block into imp. False on a damaged block (a count above 1000, a number above n, a
// value too wide, the end of the file): imp then holds what was read so far, so callers read into
// a copy.
bool LeggiQuadriAndOr(LettoreValori& r, ImpostazioneCondizioni& imp, int n);

// The box window's snapshot: written when it opens, read back when it is left without
// confirming. Errors are not reported; a damaged backup changes nothing.
inline constexpr const char* kFileRiservaAndOr = "andor/AndOr.txt";
bool SalvaRiservaAndOr(const Stato& s);
bool LeggiRiservaAndOr(Stato& s);

}  // namespace zef
