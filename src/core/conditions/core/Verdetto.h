#pragma once
// The verdict step every condition check ends in (mark 0/1/2, recovery levels, link errors, point
// links) and the final bounds a column meets after the second pass: levels, mixed-level groups,
// links and point links. Written straight from the rules; the fast plan of the engine keeps its
// own compiled form and the tests compare the two.
#include <array>
#include <cstdint>

#include "core/conditions/core/ElenchiCondizioni.h"
#include "core/state/ImpostazioneCondizioni.h"

namespace zef {

struct TallyColonna {
  std::array<int32_t, 41> RecuperiPerLivello{};  // element 0: recoveries without a level
  std::array<int32_t, 16> ErroriPerLink{};
  std::array<int64_t, 16> PuntiPerLinkPunti{};
  void Azzera() {
    RecuperiPerLivello.fill(0);
    ErroriPerLink.fill(0);
    PuntiPerLinkPunti.fill(0);
  }
};

// The mark step for condition n with value v, mark m and recovery level L. False rejects the
// column. A level outside 0..40 or a condition outside 0..200 makes the value not allowed.
bool PassoMarca(const ImpostazioneCondizioni& imp, const ElenchiControllo& el, int n, int64_t v,
                int m, int64_t L, TallyColonna& t);

// A mark read from a table row at value v; a value outside the row is not allowed (0).
template <typename Riga>
int MarcaDi(const Riga& riga, int64_t v) {
  return (v >= 0 && v < static_cast<int64_t>(riga.size()))
             ? static_cast<int>(riga[static_cast<size_t>(v)])
             : 0;
}
template <typename Riga>
int64_t LivelloDi(const Riga& riga, int64_t v) {
  return (v >= 0 && v < static_cast<int64_t>(riga.size()))
             ? static_cast<int64_t>(riga[static_cast<size_t>(v)])
             : 0;
}

// The final checks, in order: levels, mixed-level groups, links, point links.
bool ControlliFinali(const ImpostazioneCondizioni& imp, const ElenchiControllo& el,
                     const TallyColonna& t);

}  // namespace zef
