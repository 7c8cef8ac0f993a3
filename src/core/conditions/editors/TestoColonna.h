#pragma once
// The text form of a filter column's numbers, shared by every grid that shows filter columns as
// rows (the AND/OR boxes, the rows of the picchetto-sum box): a blank, then each marked number in
// ascending order followed by four blanks when it has one digit and two when it has two; empty
// without numbers.
#include <string>

#include "core/state/ImpostazioneCondizioni.h"

namespace zef {

std::string TestoNumeriColonna(const RigaNumeri& numeri, int numeriGioco);
// The second line of the question before rows f..l of such a grid are deleted.
std::string TestoEliminaColonne(int f, int l);

}  // namespace zef
