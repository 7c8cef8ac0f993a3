#include "core/conditions/editors/RitardiAmbiEstrazioni.h"

#include <algorithm>

#include "core/archive/Archivio.h"
#include "core/archive/StatisticheArchivio.h"
#include "core/conditions/core/Misure.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

constexpr int64_t kMassimoEstrazioni = 5000;

// Follows the draws from the oldest: the last draw holding each pair.
class SeguiAmbi {
 public:
  explicit SeguiAmbi(const Stato& s)
      : saltare_(std::max<int64_t>(0, s.ConcorsiInGioco - kMassimoEstrazioni)) {}
  bool Tagliate() const { return saltare_ > 0 || tagliate_; }
  int64_t Letti() const { return letti_; }
  // The 15 gaps and their sum for the draw, then the draw joins the history; nullopt for a draw
  // left out.
  std::optional<std::array<int64_t, 16>> Estrazione_(const Estrazione& e) {
    if (saltare_ > 0) {
      --saltare_;
      tagliate_ = true;
      return std::nullopt;
    }
    const int64_t n = ++letti_;
    ColonnaInEsame c{};
    for (int k = 1; k <= 6; ++k)
      c[static_cast<std::size_t>(k)] = e.numeri[static_cast<std::size_t>(k - 1)];
    for (int p = 1; p <= 15; ++p) {
      const int chiave = Chiave(c, p);
      const int64_t u = ultima_[static_cast<std::size_t>(chiave)];
      tabella_[static_cast<std::size_t>(chiave)] = static_cast<int32_t>(u > 0 ? n - u : n - 1);
    }
    const std::array<int64_t, 16> r = RitardiAmbiColonna(c, tabella_);
    for (int p = 1; p <= 15; ++p) ultima_[static_cast<std::size_t>(Chiave(c, p))] = n;
    return r;
  }

 private:
  static int Chiave(const ColonnaInEsame& c, int p) {
    const int a = c[static_cast<std::size_t>(kCoppiePosizioni[static_cast<std::size_t>(p)].i)];
    const int b = c[static_cast<std::size_t>(kCoppiePosizioni[static_cast<std::size_t>(p)].j)];
    return 100 * std::min(a, b) + std::max(a, b);
  }
  int64_t saltare_ = 0, letti_ = 0;
  bool tagliate_ = false;
  std::array<int64_t, 4849> ultima_{};
  std::array<int32_t, 4849> tabella_{};
};

}  // namespace

MisuraEstrazione MisuraRitardoAmbo(const Stato& s, int p) {
  auto segui = std::make_shared<SeguiAmbi>(s);
  p = std::clamp(p, 1, 15);
  return [segui, p](const Estrazione& e) {
    const auto r = segui->Estrazione_(e);
    // The first draw read is history only.
    if (!r || segui->Letti() < 2) return -1;
    return static_cast<int>(std::min<int64_t>((*r)[static_cast<std::size_t>(p)], 1'000'000));
  };
}

UltimaEstrazioneAmbi RitardiAmbiUltimaEstrazione(Stato& s) {
  UltimaEstrazioneAmbi u;
  const int64_t C = std::max<int64_t>(0, s.ConcorsiInGioco);
  const auto letto = EstrazioniCondivise(s, kFileArchivioInGioco);
  if (!LettoOAvviso(s, kFileArchivioInGioco, *letto)) return u;
  const IntervalloEstrazioni in = EstrazioniTraRighe(*letto, 0, static_cast<std::size_t>(C));
  SeguiAmbi segui(s);
  for (std::size_t i = in.Primo; i < in.Fine; ++i) {
    const std::string& l = letto->Righe[i];
    const auto r = segui.Estrazione_(letto->Estrazioni[i]);
    if (!r) continue;
    u.Numeri = l.substr(0, 17);
    u.Data = l.size() >= 29 ? l.substr(19, 10) : std::string();
    u.Ritardi = segui.Letti() >= 2 ? *r : std::array<int64_t, 16>{};
  }
  u.Tagliate = segui.Tagliate();
  return u;
}

}  // namespace zef
