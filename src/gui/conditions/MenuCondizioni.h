#pragma once
// The "&Condizioni" menu: one item per group of the condition catalogue, in the order of its
// menu index, ticked when the group has conditions in play and enabled when its editor is built.
class QMenu;

namespace zef {

struct Stato;

void CreaMenuCondizioni(QMenu& menu, Stato& s);

}  // namespace zef
