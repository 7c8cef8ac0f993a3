#include "core/archive/TabelleRitardi.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/archive/Archivio.h"
#include "core/shell/ProcedureComuni.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

constexpr std::size_t kFinestraEstrazioni = 5000;

// The draws of the last (at most 5000) lines of the working subset, oldest first. A line that is
// not a draw of numbers 1..NumeriGioco is left out: none of its fields ever indexes a table.
bool DrawsInFinestra(const Stato& s, std::vector<Estrazione>& estrazioni) {
  estrazioni.clear();
  std::vector<std::string> righe;
  if (!LeggiRigheFile(s, kFileArchivioInGioco, righe)) return false;
  const int N = std::clamp(s.gioco.NumeriGioco, 1, 90);
  const std::size_t da =
      righe.size() > kFinestraEstrazioni ? righe.size() - kFinestraEstrazioni : 0;
  for (std::size_t i = da; i < righe.size(); ++i)
    if (auto e = LeggiRigaArchivio(righe[i], N)) estrazioni.push_back(*e);
  return true;
}

// An amount of ten-thousandths kept to two decimals, halves away from zero as the format does.
Valuta DueDecimali(Valuta v) { return (v >= 0 ? (v + 50) / 100 : (v - 50) / 100) * 100; }

}  // namespace

void AmboSx(Stato& s) {
  auto& rit = s.archivio.RitardoAmbo;
  rit.fill(0);
  std::vector<Estrazione> estrazioni;
  if (!DrawsInFinestra(s, estrazioni)) return;
  const int32_t W = static_cast<int32_t>(estrazioni.size());
  std::array<int32_t, 4849> visto{};
  for (int32_t i = 1; i <= W; ++i) {
    const auto& n = estrazioni[static_cast<std::size_t>(i - 1)].numeri;
    for (int a = 0; a < 6; ++a)
      for (int b = a + 1; b < 6; ++b) visto[static_cast<std::size_t>(100 * n[a] + n[b])] = i;
  }
  for (std::size_t k = 1; k < rit.size(); ++k) rit[k] = W - visto[k];
}

void RitardiVari(Stato& s) {
  std::vector<Estrazione> estrazioni;
  if (!DrawsInFinestra(s, estrazioni)) return;
  const int N = std::clamp(s.gioco.NumeriGioco, 1, 90);
  const int32_t W = static_cast<int32_t>(estrazioni.size());
  std::array<int32_t, 91> usciti{}, ritardo{}, ritMax{}, gap{};
  int32_t D = W;
  for (const Estrazione& e : estrazioni) {
    --D;
    std::array<uint8_t, 91> nella{};
    for (uint8_t n : e.numeri) {
      ++usciti[n];
      ritardo[n] = D;
      nella[n] = 1;
    }
    for (int n = 0; n <= N; ++n)
      if (!nella[static_cast<std::size_t>(n)]) ++gap[static_cast<std::size_t>(n)];
    for (uint8_t n : e.numeri) {
      ritMax[n] = std::max(ritMax[n], gap[n]);
      gap[n] = 0;
    }
  }
  auto& a = s.archivio;
  for (int j = 1; j <= N; ++j) {
    const auto k = static_cast<std::size_t>(j);
    if (usciti[k] == 0) ritardo[k] = W;
    a.RitVariUsciti[k] = usciti[k];
    a.RitVariRitardo[k] = ritardo[k];
    a.RitVariRitardoMax[k] = ritMax[k];
    if (usciti[k] > 0) {
      const Valuta F = ValutaDaNumero(static_cast<double>(W) / usciti[k]);
      a.RitVariFrequenza[k] = DueDecimali(F);
      a.RitVariPercUscita[k] =
          DueDecimali(ValutaDaNumero(static_cast<double>(usciti[k]) * 100.0 / W));
      // The index goes through single precision before it is kept to two decimals.
      const float indice = static_cast<float>(static_cast<double>(ritardo[k]) * kUnitaValuta /
                                              static_cast<double>(F));
      a.RitVariIndice[k] = DueDecimali(ValutaDaNumero(static_cast<double>(indice)));
    } else {
      a.RitVariFrequenza[k] = a.RitVariPercUscita[k] = a.RitVariIndice[k] = 0;
    }
  }
}

void TabelleRitardiArchivio(Stato& s) {
  ContaEstrazioniArchivio(s);
  AmbataC(s);
  AmboSx(s);
  RitardiVari(s);
}

}  // namespace zef
