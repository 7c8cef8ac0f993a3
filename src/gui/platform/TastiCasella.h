#pragma once
// The standard editing keys of a line edit (select all, copy, cut, undo, redo) that a typing filter
// must let through. Paste stays out: it would bring in characters the filter refuses.
#include <QKeyEvent>
#include <QKeySequence>

namespace zef {

inline bool TastoStandardCasella(const QKeyEvent* k) {
  return k->matches(QKeySequence::SelectAll) || k->matches(QKeySequence::Copy) ||
         k->matches(QKeySequence::Cut) || k->matches(QKeySequence::Undo) ||
         k->matches(QKeySequence::Redo);
}

}  // namespace zef
