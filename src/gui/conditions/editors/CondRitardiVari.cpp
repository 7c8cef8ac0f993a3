#include "gui/conditions/editors/CondRitardiVari.h"

namespace zef {

CondRitardiVari::CondRitardiVari(Stato& s, QWidget* parent)
    : CorniceIntervalli(s, EditoreRitardiVari(), parent) {}

}  // namespace zef
