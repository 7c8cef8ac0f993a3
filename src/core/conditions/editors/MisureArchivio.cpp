#include "core/conditions/editors/MisureArchivio.h"

#include <algorithm>
#include <array>
#include <memory>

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
  int64_t saltare = 0, letti = 0;
  std::array<int64_t, 91> ultima{};
  int Misura(const Estrazione& e) {
    if (saltare > 0) {
      --saltare;
      return -1;
    }
    const int64_t n = ++letti;
    std::array<int32_t, 91> ritardo{};
    for (std::size_t x = 1; x <= 90; ++x)
      ritardo[x] = static_cast<int32_t>(ultima[x] > 0 ? n - ultima[x] : n - 1);
    const int64_t somma = SommaRitardoAmbata(ColonnaDellEstrazione(e), ritardo);
    for (uint8_t x : e.numeri) ultima[x] = n;
    if (n < 2 || somma == 6) return -1;
    return static_cast<int>(std::min<int64_t>(somma, 1'000'000));
  }
};

}  // namespace

MisuraEstrazione MisuraArchivio(const Stato& s, int n) {
  switch (n) {
    case 111:
      return [](const Estrazione& e) { return SommaColonna(ColonnaDellEstrazione(e)); };
    case 112:
      return [](const Estrazione& e) { return SommaPari(ColonnaDellEstrazione(e)); };
    case 113:
      return [](const Estrazione& e) { return SommaDispari(ColonnaDellEstrazione(e)); };
    case 114: {
      auto rit = std::make_shared<std::array<int32_t, 91>>();
      return [rit](const Estrazione& e) {
        const int64_t somma = SommaRitardi(ColonnaDellEstrazione(e), *rit);
        for (auto& r : *rit) ++r;
        for (uint8_t x : e.numeri) (*rit)[x] = 0;
        return static_cast<int>(std::min<int64_t>(somma, 280));
      };
    }
    case 141: {
      auto r = std::make_shared<RitardiAmbata>();
      r->saltare = std::max<int64_t>(0, s.ConcorsiInGioco - kMassimoEstrazioni);
      return [r](const Estrazione& e) { return r->Misura(e); };
    }
    default:
      return {};
  }
}

}  // namespace zef
