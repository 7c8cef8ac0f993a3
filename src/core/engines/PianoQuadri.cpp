#include "core/engines/PianoQuadri.h"

#include <algorithm>
#include <bit>

namespace zef {

PianoQuadri::PianoQuadri(const ContestoControlli& ctx) {
  const ImpostazioneCondizioni& imp = *ctx.imp;
  const int n = std::clamp(ctx.el.ElencoQuadriAndOr[0], 0, NumeroQuadri);
  std::vector<const RigaNumeri*> numeri;
  for (int i = 1; i <= n; ++i) {
    const int q = ctx.el.ElencoQuadriAndOr[i];
    Quadro Q;
    Q.inizio = Q.fine = colpita_.size();
    if (q >= 1 && q <= NumeroQuadri) {
      Q.tipoAnd = imp.QuadroAndOrTipo[q] == 1;
      Q.colpiteMin = imp.QuadroAndOrColonneMin[q];
      Q.colpiteMax = ctx.QuadroAndOrColonneMax[q];
      Q.puntiMin = imp.QuadroAndOrPuntiMin[q];
      Q.puntiMax = ctx.QuadroAndOrPuntiMax[q];
      const auto& membri = imp.NumeriQuadro[q];
      const auto& valori = imp.ValoriQuadriAndOr[q];
      const int righe =
          std::min({imp.ColonneQuadroAndOr[q], MassimoColonneQuadro,
                    static_cast<int>(membri.size()) - 1, static_cast<int>(valori.size()) - 1});
      for (int k = 1; k <= righe; ++k) {
        uint8_t bit = 0;
        for (int v = 0; v <= 6; ++v)
          if (valori[k][v] == 1) bit |= static_cast<uint8_t>(1u << v);
        colpita_.push_back(bit);
        numeri.push_back(&membri[k]);
      }
      Q.fine = colpita_.size();
    } else {
      // Not a box: an OR box that no column satisfies.
      Q.colpiteMin = 1;
    }
    quadri_.push_back(Q);
  }
  righe_ = colpita_.size();
  membri_.assign(91 * righe_, 0);
  puntiNumero_.assign(91 * quadri_.size(), 0);
  for (size_t q = 0; q < quadri_.size(); ++q)
    for (size_t r = quadri_[q].inizio; r < quadri_[q].fine; ++r)
      for (int x = 0; x <= 90; ++x)
        if ((*numeri[r])[static_cast<size_t>(x)] == 1) {
          membri_[static_cast<size_t>(x) * righe_ + r] = 1;
          ++puntiNumero_[static_cast<size_t>(x) * quadri_.size() + q];
        }
  for (size_t x = 0; x <= 90; ++x)
    for (size_t q = 0; q < quadri_.size(); ++q) {
      righeDi_.push_back(static_cast<uint32_t>(righe_x_.size()));
      for (size_t r = quadri_[q].inizio; r < quadri_[q].fine; ++r)
        if (membri_[x * righe_ + r]) righe_x_.push_back(static_cast<uint32_t>(r));
      if (q + 1 == quadri_.size()) righeDi_.push_back(static_cast<uint32_t>(righe_x_.size()));
    }
  contaOr_ = ctx.el.NumeroQuadriOr > 0;
  for (int k = 0; k <= NumeroQuadri; ++k)
    if (imp.QuadriOrDaIndovinare[k] == 1) orAmmessi_ |= 1u << k;

  // What the points admit is fixed per sixth number: tabulated by the prefix's points.
  size_t quantiOr = 0;
  for (const Quadro& Q : quadri_) quantiOr += Q.tipoAnd ? 0 : 1;
  perPrefisso_ = !quadri_.empty() && quantiOr < (size_t{1} << kPianiOr) && quantiOr <= 31;
  if (!perPrefisso_) return;
  // The counts of satisfied OR boxes that are admitted, unless every possible one is.
  if (contaOr_) {
    for (size_t k = 0; k <= quantiOr; ++k)
      if ((orAmmessi_ >> k) & 1) orAmmessi_k_.push_back(k);
    orNessuno_ = orAmmessi_k_.empty();
    pianiOr_ = static_cast<size_t>(std::bit_width(quantiOr));
    if (orAmmessi_k_.size() == quantiOr + 1) orAmmessi_k_.clear();
  }
  membriRiga_.assign(righe_, {});
  for (size_t x = 0; x <= 90; ++x)
    for (size_t r = 0; r < righe_; ++r)
      if (membri_[x * righe_ + r]) membriRiga_[r][x >> 6] |= uint64_t{1} << (x & 63);
  for (size_t q = 0; q < quadri_.size(); ++q) {
    const Quadro& Q = quadri_[q];
    inizioPunti_.push_back(puntiAmmessi_.size());
    const size_t massimo = 5 * (Q.fine - Q.inizio);  // five numbers in every filter column
    for (size_t p = 0; p <= massimo; ++p) {
      std::array<uint64_t, 2> m{};
      for (size_t x = 0; x <= 90; ++x) {
        const int64_t punti = static_cast<int64_t>(p) + puntiNumero_[x * quadri_.size() + q];
        if (punti >= Q.puntiMin && punti <= Q.puntiMax) m[x >> 6] |= uint64_t{1} << (x & 63);
      }
      puntiAmmessi_.push_back(m);
    }
  }
  inizioPunti_.push_back(puntiAmmessi_.size());
}

void PianoQuadri::Decidi(BaseQuadri& b, std::array<uint64_t, 2> decisi) const {
  using Bits = std::array<uint64_t, 2>;
  Bits accettati{~uint64_t{0}, ~uint64_t{0}};
  std::array<Bits, kPianiOr> soddisfatti{};
  for (size_t q = 0; q < quadri_.size(); ++q) {
    const Quadro& Q = quadri_[q];
    // The sixth numbers of decisi leave the hits as the prefix has them.
    Bits ok{};
    const auto p = static_cast<size_t>(b.punti[q]);
    if (b.colpite[q] >= Q.colpiteMin && b.colpite[q] <= Q.colpiteMax &&
        p < inizioPunti_[q + 1] - inizioPunti_[q])
      ok = puntiAmmessi_[inizioPunti_[q] + p];
    if (Q.tipoAnd) {
      accettati[0] &= ok[0];
      accettati[1] &= ok[1];
    } else {
      // Only the planes the counts of satisfied OR boxes can reach, without early exits.
      for (size_t w = 0; w < 2; ++w) {
        uint64_t riporto = ok[w];
        for (size_t c = 0; c < pianiOr_; ++c) {
          const uint64_t oltre = soddisfatti[c][w] & riporto;
          soddisfatti[c][w] ^= riporto;
          riporto = oltre;
        }
      }
    }
  }
  if (orNessuno_) accettati = {};
  if (!orAmmessi_k_.empty()) {
    Bits ammessi{};
    for (const size_t k : orAmmessi_k_) {
      const Bits u = ConteggioUguale(soddisfatti, k, pianiOr_);
      ammessi[0] |= u[0];
      ammessi[1] |= u[1];
    }
    accettati[0] &= ammessi[0];
    accettati[1] &= ammessi[1];
  }
  b.decisi = decisi;
  b.rifiuto = {decisi[0] & ~accettati[0], decisi[1] & ~accettati[1]};
}

}  // namespace zef
