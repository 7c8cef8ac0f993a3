#pragma once
// The AND/OR boxes compiled for one run: each filter column of a box as a bit set of its numbers
// and a bit set of the common counts that hit it, so that a common count is two popcounts.
// Agrees with VerificaQuadriAndOr on every column; the tests compare the two.
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "core/conditions/core/ContestoControlli.h"

namespace zef {

class PianoQuadri {
 public:
  explicit PianoQuadri(const ContestoControlli& ctx);
  // Some box is in use.
  bool Attivo() const { return !quadri_.empty(); }
  // The column (numbers at positions 1..6) passes the boxes.
  bool Accetta(const ColonnaInEsame& n) const {
    uint64_t m0 = 0, m1 = 0;
    for (int p = 1; p <= 6; ++p) {
      const auto x = static_cast<uint32_t>(n[p]);
      (x < 64 ? m0 : m1) |= uint64_t{1} << (x % 64);
    }
    int orSoddisfatti = 0;
    for (const Quadro& q : quadri_) {
      int32_t colpite = 0, punti = 0;
      for (const Riga& r : q.righe) {
        const int comuni = std::popcount(r.membri[0] & m0) + std::popcount(r.membri[1] & m1);
        colpite += (r.colpita >> comuni) & 1;
        punti += comuni;
      }
      const bool ok = colpite >= q.colpiteMin && colpite <= q.colpiteMax && punti >= q.puntiMin &&
                      punti <= q.puntiMax;
      if (q.tipoAnd) {
        if (!ok) return false;
      } else {
        orSoddisfatti += ok;
      }
    }
    return !contaOr_ || ((orAmmessi_ >> orSoddisfatti) & 1);
  }

 private:
  struct Riga {
    std::array<uint64_t, 2> membri{};
    uint32_t colpita = 0;  // bit v: a common count of v hits
  };
  struct Quadro {
    bool tipoAnd = false;
    int32_t colpiteMin = 0, colpiteMax = 0, puntiMin = 0, puntiMax = 0;
    std::vector<Riga> righe;
  };
  std::vector<Quadro> quadri_;
  bool contaOr_ = false;
  uint32_t orAmmessi_ = 0;  // bit k: k satisfied OR boxes are allowed
};

}  // namespace zef
