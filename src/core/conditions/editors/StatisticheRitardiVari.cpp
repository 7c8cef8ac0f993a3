#include "core/conditions/editors/StatisticheRitardiVari.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/archive/Archivio.h"
#include "core/archive/StatisticheArchivio.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

constexpr int64_t kMassimoEstrazioni = 5000;

// A quotient kept to two decimals, as ten-thousandths.
Valuta DueDecimali(double x) { return static_cast<Valuta>(ArrotondaPari(x * 100.0)) * 100; }
// ... and to four.
double QuattroDecimali(double x) { return ArrotondaPari(x * 10000.0) / 10000.0; }

}  // namespace

std::vector<RigaRitardiVari> CalcolaStatisticheRitardiVari(Stato& s) {
  std::vector<RigaRitardiVari> righe;
  const int64_t C = std::max<int64_t>(0, s.ConcorsiInGioco);
  const int64_t D = std::min(C, kMassimoEstrazioni);
  const auto letto = EstrazioniCondivise(s, kFileArchivioInGioco);
  if (!LettoOAvviso(s, kFileArchivioInGioco, *letto)) return righe;
  const IntervalloEstrazioni in =
      EstrazioniTraRighe(*letto, static_cast<std::size_t>(C - D), static_cast<std::size_t>(C));
  const int massimo = std::clamp(s.gioco.NumeriGioco, 1, 90);
  std::array<int64_t, 91> conta{}, assenza{}, migliore{}, ultima{};
  std::vector<std::array<uint8_t, 6>> numeri;
  int64_t r = 0;
  for (std::size_t i = in.Primo; i < in.Fine; ++i) {
    const Estrazione* e = &letto->Estrazioni[i];
    ++r;
    for (uint8_t a : e->numeri) ++conta[a], ultima[a] = D - r;
    // Every number one draw longer absent, then the drawn ones end their run (this draw aside).
    for (int x = 1; x <= massimo; ++x) ++assenza[static_cast<std::size_t>(x)];
    for (uint8_t a : e->numeri) migliore[a] = std::max(migliore[a], assenza[a] - 1), assenza[a] = 0;
    RigaRitardiVari riga;
    riga.Colonna = letto->Righe[i].substr(0, 17);
    for (uint8_t a : e->numeri) {
      riga.Usciti += conta[a];
      riga.RitardoMax += migliore[a];
      riga.Percentuale +=
          DueDecimali(static_cast<double>(conta[a]) * 100.0 / static_cast<double>(D));
      riga.Frequenza += DueDecimali(static_cast<double>(D) / static_cast<double>(conta[a]));
    }
    righe.push_back(riga);
    numeri.push_back(e->numeri);
  }
  for (int x = 1; x <= massimo; ++x)
    if (conta[static_cast<std::size_t>(x)] == 0) ultima[static_cast<std::size_t>(x)] = D;
  for (std::size_t k = 0; k < righe.size(); ++k) {
    double ciclo = 0;
    for (uint8_t a : numeri[k]) {
      righe[k].Ritardo += ultima[a];
      if (conta[a] == 0) continue;
      const double g = QuattroDecimali(static_cast<double>(D) / static_cast<double>(conta[a]));
      ciclo += QuattroDecimali(static_cast<float>(ultima[a]) / static_cast<float>(g));
    }
    righe[k].Ciclo = DueDecimali(ciclo);
  }
  return righe;
}

std::string TestoDecimaleBreve(Valuta v) {
  std::string t = Formatta(static_cast<double>(v) / kUnitaValuta, "###0.00");
  if (t.find(',') == std::string::npos) return t;
  while (!t.empty() && t.back() == '0') t.pop_back();
  if (!t.empty() && t.back() == ',') t.pop_back();
  return t;
}

}  // namespace zef
