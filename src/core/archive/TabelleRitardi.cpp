#include "core/archive/TabelleRitardi.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "core/archive/Archivio.h"
#include "core/archive/StatisticheArchivio.h"
#include "core/shell/ProcedureComuni.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

// An amount of ten-thousandths kept to two decimals, halves away from zero as the format does.
Valuta DueDecimali(Valuta v) { return (v >= 0 ? (v + 50) / 100 : (v - 50) / 100) * 100; }

}  // namespace

void AmboSx(Stato& s) {
  auto& rit = s.archivio.RitardoAmbo;
  rit.fill(0);
  const auto letto = EstrazioniCondivise(s, kFileArchivioInGioco);
  const std::span<const Estrazione> estrazioni = EstrazioniUltimeRighe(*letto, kFinestraRitardi);
  const int32_t W = static_cast<int32_t>(estrazioni.size());
  std::array<int32_t, 4849> visto{};
  for (int32_t i = 1; i <= W; ++i) {
    const auto& n = estrazioni[static_cast<std::size_t>(i - 1)].numeri;
    for (int a = 0; a < 6; ++a)
      for (int b = a + 1; b < 6; ++b) {
        const auto chiave = static_cast<std::size_t>(100 * n[a] + n[b]);
        // Numbers above 48 make keys past the table: it stays at zeros.
        if (chiave >= visto.size()) return;
        visto[chiave] = i;
      }
  }
  for (std::size_t k = 1; k < rit.size(); ++k) rit[k] = W - visto[k];
}

void RitardiVari(Stato& s) {
  const auto letto = EstrazioniCondivise(s, kFileArchivioInGioco);
  // A file that could not be read leaves the tables as they were.
  if (!letto->Letto) return;
  const std::span<const Estrazione> estrazioni = EstrazioniUltimeRighe(*letto, kFinestraRitardi);
  const int N = std::clamp(s.gioco.NumeriGioco, 1, 90);
  const int32_t W = static_cast<int32_t>(estrazioni.size());
  // Each number's appearances, last one and longest gap closed by one, by its own counter: a
  // pass over every number at every draw was most of the time.
  std::array<ConteggioUscite, 91> conta{};
  for (std::size_t i = 0; i < estrazioni.size(); ++i)
    for (uint8_t n : estrazioni[i].numeri) conta[n].Uscita(static_cast<int32_t>(i + 1));
  auto& a = s.archivio;
  for (int j = 1; j <= N; ++j) {
    const auto k = static_cast<std::size_t>(j);
    const MisureStatistiche m = conta[k].Misure(W);
    a.RitVariUsciti[k] = m.Usciti;
    a.RitVariRitardo[k] = m.Ritardo;
    a.RitVariRitardoMax[k] = m.RitardoMassimo;
    if (m.Usciti > 0) {
      const Valuta F = ValutaDaNumero(static_cast<double>(W) / m.Usciti);
      a.RitVariFrequenza[k] = DueDecimali(F);
      a.RitVariPercUscita[k] =
          DueDecimali(ValutaDaNumero(static_cast<double>(m.Usciti) * 100.0 / W));
      // The index goes through single precision before it is kept to two decimals.
      const float indice = static_cast<float>(static_cast<double>(m.Ritardo) * kUnitaValuta /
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
