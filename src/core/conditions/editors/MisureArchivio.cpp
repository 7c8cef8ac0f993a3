/*
 * Measures draws one at a time for the conditions that can be judged on the archive. The function
 * MisuraArchivio gives may carry a running history, so it has to see the draws in order, once
 * each, and a new pass needs a new function. RitardiAmbata keeps such a history and also serves
 * the report on the last draw, which replays the range and keeps the final result.
 */
#include "core/conditions/editors/MisureArchivio.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/archive/Archivio.h"
#include "core/archive/StatisticheArchivio.h"
#include "core/conditions/core/CatalogoCondizioni.h"
#include "core/conditions/core/Misure.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

constexpr int64_t kMassimoEstrazioni = 5000;

ColonnaInEsame ColonnaDellEstrazione(const Estrazione& e) {
  ColonnaInEsame c{};
  for (int k = 1; k <= 6; ++k)
    c[static_cast<std::size_t>(k)] = e.numeri[static_cast<std::size_t>(k - 1)];
  return c;
}

struct RitardiAmbata {
  // With 5200 draws in play the first 200 are skipped and counting starts at the 201st.
  explicit RitardiAmbata(const Stato& s)
      : saltare(std::max<int64_t>(0, s.ConcorsiInGioco - kMassimoEstrazioni)) {}
  int64_t saltare = 0, letti = 0;
  bool tagliate = false;
  std::array<int64_t, 91> ultima{};
  std::array<int32_t, 91> ritardo{};
  // The sum of the draw's delays, and the draw joins the history; -1 for a draw left out.
  int64_t Leggi(const Estrazione& e) {
    if (saltare > 0) {
      --saltare;
      tagliate = true;
      return -1;
    }
    const int64_t n = ++letti;
    // Delays are taken before this draw is recorded: at draw 7 a number last seen at 3 has 4, one
    // never seen has 6.
    for (std::size_t x = 1; x <= 90; ++x)
      ritardo[x] = static_cast<int32_t>(ultima[x] > 0 ? n - ultima[x] : n - 1);
    const int64_t somma = SommaRitardoAmbata(ColonnaDellEstrazione(e), ritardo);
    for (uint8_t x : e.numeri) ultima[x] = n;
    return somma;
  }
  int Misura(const Estrazione& e) {
    const int64_t somma = Leggi(e);
    if (somma < 0 || letti < 2 || somma == 6) return -1;
    return static_cast<int>(std::min<int64_t>(somma, 1'000'000));
  }
};

}  // namespace

MisuraEstrazione MisuraArchivio(const Stato& s, int n) {
  switch (Condizione(n).MisuraArchivio) {
    case MisuraSulleEstrazioni::Colonna:
      return [n](const Estrazione& e) {
        // The measures of a column alone: no setting, no delays.
        static const ContestoControlli kNessuno;
        const auto v = ValoreCondizione(n, ColonnaDellEstrazione(e), kNessuno);
        return v ? static_cast<int>(*v) : -1;
      };
    case MisuraSulleEstrazioni::RitardiInCorso: {
      auto rit = std::make_shared<std::array<int32_t, 91>>();
      return [rit](const Estrazione& e) {
        const int64_t somma = SommaRitardi(ColonnaDellEstrazione(e), *rit);
        // Ageing comes before the reset, so the numbers just drawn end at 0 and not at 1.
        for (auto& r : *rit) ++r;
        for (uint8_t x : e.numeri) (*rit)[x] = 0;
        return static_cast<int>(std::min<int64_t>(somma, 280));
      };
    }
    case MisuraSulleEstrazioni::RitardiAmbata: {
      auto r = std::make_shared<RitardiAmbata>(s);
      return [r](const Estrazione& e) { return r->Misura(e); };
    }
    case MisuraSulleEstrazioni::Nessuna:
      break;
  }
  return {};
}

UltimaEstrazioneAmbata RitardiAmbataUltimaEstrazione(Stato& s) {
  UltimaEstrazioneAmbata u;
  const auto letto = EstrazioniCondivise(s, kFileArchivioInGioco);
  if (!LettoOAvviso(s, kFileArchivioInGioco, *letto)) return u;
  const IntervalloEstrazioni in = EstrazioniTraRighe(
      *letto, 0, static_cast<std::size_t>(std::max<int64_t>(0, s.ConcorsiInGioco)));
  RitardiAmbata r(s);
  for (std::size_t i = in.Primo; i < in.Fine; ++i) {
    const Estrazione* e = &letto->Estrazioni[i];
    const std::string& l = letto->Righe[i];
    const int64_t somma = r.Leggi(*e);
    if (somma < 0) continue;
    u.Numeri = l.substr(0, 17);
    // The date takes positions 19 to 28, so a line under 29 characters gives none.
    u.Data = l.size() >= 29 ? l.substr(19, 10) : std::string();
    // The first counted draw keeps its numbers and date, with zero delays.
    u.Ritardi = {};
    if (r.letti < 2) continue;
    u.Ritardi[0] = somma;
    // ritardo still holds the delays from before this draw, since Leggi changes only ultima after
    // computing them.
    for (std::size_t p = 1; p <= 6; ++p) u.Ritardi[p] = r.ritardo[e->numeri[p - 1]];
  }
  u.Tagliate = r.tagliate;
  return u;
}

}  // namespace zef
