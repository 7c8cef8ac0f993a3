#include "gui/conditions/editors/CondizAmbata.h"

namespace zef {

CondizAmbata::CondizAmbata(Stato& s, QWidget* parent) : EditoreGrigliaValori(s, EditoreAmbata(), parent) {}

}  // namespace zef
