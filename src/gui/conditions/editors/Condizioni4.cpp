#include "gui/conditions/editors/Condizioni4.h"

namespace zef {

Condizioni4::Condizioni4(Stato& s, QWidget* parent) : EditoreGrigliaValori(s, EditoreDistanze(), parent) {}

}  // namespace zef
