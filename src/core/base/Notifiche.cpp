#include "core/base/Notifiche.h"

#include <algorithm>
#include <utility>

namespace zef {

int Notifiche::Ascolta(Ascoltatore f) {
  ascoltatori_.push_back({prossimo_, std::move(f)});
  return prossimo_++;
}

void Notifiche::Smetti(int id) {
  std::erase_if(ascoltatori_, [id](const Voce& v) { return v.id == id; });
}

void Notifiche::Segnala(std::uint32_t cambi) {
  if (trattenute_ > 0) {
    inAttesa_ |= cambi;
    return;
  }
  Racconta(cambi);
}

void Notifiche::Consegna() {
  // Taken first: a listener may yield, and a yield delivers again.
  const std::uint32_t cambi = std::exchange(inAttesa_, 0u);
  Racconta(cambi);
}

void Notifiche::Racconta(std::uint32_t cambi) {
  if (cambi == 0) return;
  // A copy of the ids: listeners may come and go while being told.
  std::vector<int> ids;
  ids.reserve(ascoltatori_.size());
  for (const Voce& v : ascoltatori_) ids.push_back(v.id);
  for (int id : ids) {
    auto it = std::find_if(ascoltatori_.begin(), ascoltatori_.end(),
                           [id](const Voce& v) { return v.id == id; });
    if (it == ascoltatori_.end()) continue;
    Ascoltatore f = it->f;  // the listener may remove itself
    f(cambi);
  }
}

}  // namespace zef
