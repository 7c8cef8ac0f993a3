#pragma once
// The key both check windows share on their buttons: "P" asks for a random column while no check
// runs.
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <algorithm>

namespace zef {

// True when e is a "P" pressed on one of pulsanti and no check runs.
template <typename Pulsanti>
bool TastoColonnaCasuale(QObject* o, QEvent* e, bool inCorsa, const Pulsanti& pulsanti) {
  if (inCorsa || e->type() != QEvent::KeyPress ||
      static_cast<QKeyEvent*>(e)->text().toLower() != QLatin1String("p"))
    return false;
  return std::find(std::begin(pulsanti), std::end(pulsanti), o) != std::end(pulsanti);
}

}  // namespace zef
