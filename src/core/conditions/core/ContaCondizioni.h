#pragma once
// Counting a column into the distribution tables of the system: how many columns take each value
// of each condition. One counter serves the engine's counting of the columns it accepts and
// ContaCondizioniColonna for the columns that reach the system by other ways (kept from before a
// run, kept by a difference batch, recounted in memory); the two differ only where the rules say.
// Every measure comes from Misure.h; a value outside its table skips only that cell.
#include <array>
#include <cstdint>
#include <vector>

#include "core/conditions/core/ContestoControlli.h"
#include "core/state/DistribuzioniSistema.h"
#include "core/state/ImpostazioneCondizioni.h"
#include "core/state/StatoArchivio.h"

namespace zef {

struct Stato;

class ContatoreCondizioni {
 public:
  // What a run fixes for its counts. motore: the engine's own counting, which also fills slots 35
  // and 36 (conditions 46, 47) and DistribCifrePosizione; righePariDispari: the rows of
  // DistribPariDispari counted (NumeroRighePariDispari for the engine, NumeroSchemiPariDispari
  // for ContaCondizioniColonna).
  ContatoreCondizioni(const ImpostazioneCondizioni& imp, const StatoArchivio& archivio,
                      const std::array<int32_t, 91>& PostoPronostico, int32_t NumeriGioco,
                      int righePariDispari, int NumeroSequeleInGioco, bool motore);
  // Adds one column (positions 1..6, ascending) to the tables.
  void Conta(DistribuzioniSistema& d, const ColonnaInEsame& c) const;
  // Conta in parts, for many columns of one five-number prefix: what positions 1..5 alone fix,
  // added peso times at once, and for each column the rest.
  void ContaPrefisso(DistribuzioniSistema& d, const ColonnaInEsame& c, int64_t peso) const;
  void ContaSesto(DistribuzioniSistema& d, const ColonnaInEsame& c) const;
  // And what only the parities fix (bits: BitsParita of the columns), added peso times at once.
  void ContaParita(DistribuzioniSistema& d, uint8_t bits, int64_t peso) const;
  // Adds every combination of six of numeri (ascending: the numbers in play, as PostoPronostico
  // places them) exactly as Conta would add them one by one, but from counts of positions, pairs
  // of positions, parity patterns, sums and gap sequences instead of columns. false, with nothing
  // added, where that is not exact: numbers not consecutive, or archive delays below 0.
  bool ContaTutte(DistribuzioniSistema& d, const std::vector<int32_t>& numeri) const;

 private:
  const ImpostazioneCondizioni* imp_;
  const StatoArchivio* archivio_;
  std::array<int32_t, 91> posto_;
  int32_t numeriGioco_;
  int righePariDispari_, sequele_;
  bool motore_;
  // Values that only the parities of the six numbers fix, per parity pattern: slots 1..26 of
  // DistribCondizioni (0 where the slot is not a parity measure), the pattern matches and the
  // sequele occurrences.
  std::array<std::array<uint8_t, 27>, 64> slotParita_{};
  std::array<std::array<uint8_t, 12>, 64> corrispondenze_{};
  std::array<std::array<uint8_t, 12>, 64> sequele_v_{};
  // Forecast windows of 2, 3, 4 by the neighbour bits (ViciniPronostico), and the remainders of
  // 2..9 by the sum of a column of 1..90.
  std::array<std::array<uint8_t, 5>, 32> finestre_{};
  std::array<std::array<uint8_t, 10>, 541> resti_{};
  // For an ascending column of 1..90, by its gaps of 1 (bit k - 2 for the gap before position k)
  // and of 2 (the same from bit 5): conditions 5, 6, 7, 8, 13, 14; by its gaps of 1 alone: the
  // runs (slots 41, 42, 27..30). Per number, its share of conditions 46 and 47.
  std::array<std::array<uint8_t, 6>, 1024> formeDistanze_{};
  struct Corse {
    uint8_t totali = 0, massimo = 0;
    std::array<uint8_t, 5> sequenze{};
  };
  std::array<Corse, 32> corse_{};
  std::array<uint8_t, 91> uguale_{}, vicino_{};
};

// The counter for the columns of the current forecast and setting, as ContaCondizioniColonna
// counts them (motore false) or as the engine does (motore true).
ContatoreCondizioni ContatoreDelloStato(const Stato& s, bool motore);

// Adds one column to the state's tables as ContaCondizioniColonna does. Callers with many columns
// build the counter once with ContatoreDelloStato.
void ContaCondizioniColonna(Stato& s, const ColonnaInEsame& c);

// The developed columns whose value of condition n is v, read back from the tables Conta fills;
// 0 for a condition or a value those tables do not keep.
int64_t ColonneConValore(const DistribuzioniSistema& d, int n, int v);

}  // namespace zef
