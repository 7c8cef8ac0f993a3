#include "gui/conditions/editors/DiffTraSomme.h"

namespace zef {

DiffTraSomme::DiffTraSomme(Stato& s, QWidget* parent) : EditoreGrigliaValori(s, EditoreDiffSomme(), parent) {}

}  // namespace zef
