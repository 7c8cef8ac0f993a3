#include "gui/conditions/editors/CondizioneDue.h"

namespace zef {

CondizioneDue::CondizioneDue(Stato& s, QWidget* parent) : EditoreGrigliaValori(s, EditoreSomme(), parent) {}

}  // namespace zef
