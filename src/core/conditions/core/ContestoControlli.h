#pragma once
// What one run's checks read besides the setting: the lists and counts taken once before the
// first column, the forecast, and the run's own bounds of the AND/OR boxes.
#include <array>
#include <cstdint>
#include <vector>

#include "core/conditions/core/ElenchiCondizioni.h"
#include "core/state/DepositoColonne.h"
#include "core/state/ImpostazioneCondizioni.h"
#include "core/state/StatoArchivio.h"

namespace zef {

struct Stato;

// Positions 1..6 hold the column under test, ascending; element 0 is unused.
using ColonnaInEsame = std::array<int32_t, 7>;

inline ColonnaInEsame InEsame(const Colonna6& c) {
  ColonnaInEsame k{};
  for (size_t p = 1; p <= 6; ++p) k[p] = c[p - 1];
  return k;
}

struct ContestoControlli {
  const ImpostazioneCondizioni* imp = nullptr;
  ElenchiControllo el;
  int32_t NumeriGioco = 48;
  int32_t NumeroFisse = 0;
  std::array<uint8_t, 91> StatoNumeri{};
  std::array<uint8_t, 91> NumeroPari{};
  // The numbers in play (state 1 or 2), ascending, and each one's place counted from 6.
  std::vector<int32_t> NumeriInGioco;
  std::array<int32_t, 91> PostoPronostico{};
  // Some equal-points maximum of the filter columns is set.
  bool PuntiUgualiInUso = false;
  // Box maxima for this run: an unset (0) maximum reads 10000. The setting keeps its own values.
  std::array<int32_t, 21> QuadroAndOrColonneMax{};
  std::array<int32_t, 21> QuadroAndOrPuntiMax{};
  // The archive tables the delay conditions read, as they stand (never refreshed for a run).
  const StatoArchivio* archivio = &ArchivioVuoto();
  static const StatoArchivio& ArchivioVuoto() {
    static const StatoArchivio vuoto{};
    return vuoto;
  }
};

// Each number in play (state 1 or 2) gets its place in the forecast counted from 6, in increasing
// order; every other number 0. inGioco, when given, receives the numbers in play.
std::array<int32_t, 91> PostiPronostico(const std::array<uint8_t, 91>& StatoNumeri, int NumeriGioco,
                                        std::vector<int32_t>* inGioco = nullptr);

// Takes the lists and counts of the run from the state (ContaLinksAttivi may clear link settings
// that no link uses, as it always has) and the run's view of the forecast.
ContestoControlli PreparaContesto(Stato& s);
// The same for another system's forecast and fixed count: a column of a system handed to a window
// is judged against that system, not the current one.
ContestoControlli PreparaContesto(Stato& s, const std::array<uint8_t, 91>& pronostico,
                                  int32_t fisse);
// Only what the measures of a column read (setting, archive tables, forecast places), without the
// run's lists: for the statistics that measure draws and change nothing.
ContestoControlli ContestoMisure(const Stato& s);

}  // namespace zef
