#pragma once
// "Faccio Tutto io": 28 single-value condition groups measured on the draws in play; draws with
// the same values for the active groups form one combination, ranked by how many draws share it.
// A chosen combination goes back into the conditions as allowed values.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/conditions/core/ContestoControlli.h"

namespace zef {

struct Stato;
class Avanzamento;

inline constexpr int kGruppiValori = 28;

struct GruppoValori {
  const char* etichetta;  // shown in both grids; the insertion finds the group by it
  int condizione;         // the condition that receives the value
};
// Groups 1..28 (element 0 unused).
const std::array<GruppoValori, kGruppiValori + 1>& GruppiValori();

// The sheet: entry k for group k, 0 active, 1 off; 29 and 30 travel with the file.
inline constexpr int kVociScheda = 30;
using GruppiDisattivi = std::array<uint8_t, 41>;

// The labels of the active groups, in group order.
std::vector<std::string> EtichetteGruppi(const GruppiDisattivi& g);

// The value of every group on the column (element 0 unused).
std::array<int32_t, kGruppiValori + 1> MisureGruppi(const ColonnaInEsame& c,
                                                    const ContestoControlli& ctx);

// The draws counted: at most the last kEstrazioniGruppiMassime of the draws in play.
inline constexpr int64_t kEstrazioniGruppiMassime = 6000;

struct CombinazioneGruppi {
  int64_t estrazioni = 0;       // draws with these values
  std::vector<int32_t> valori;  // one per active group
};

struct ValoriGruppi {
  bool letto = false;                     // the subset file could be read
  bool completo = false;                  // not stopped
  bool limitato = false;                  // more draws in play than counted
  int64_t lette = 0;                      // draws counted
  std::vector<std::string> etichette;     // the active groups
  std::vector<CombinazioneGruppi> righe;  // most draws first; ties in order of first draw
};

// One computation over "garv/archivio2.cna". Damaged lines are passed over; a file the disk would
// not give shows its read notice. The run yields through av now and then and ends early,
// incomplete, once *fermo is non-zero.
ValoriGruppi ValoriGruppiArchivio(Stato& s, const GruppiDisattivi& g, Avanzamento& av,
                                  const int32_t* fermo = nullptr);

// Allows each value of the combination in its group's condition and switches the condition on:
// values already allowed stay, a value under recovery becomes plainly allowed, nothing is removed.
// Labels that name no group and values outside a condition's table are passed over. Marks the
// setting as changed (and the conditions as modified when a system is developed), and tells the
// conditions' listeners.
void InserisciValoriGruppi(Stato& s, const std::vector<std::string>& etichette,
                           const std::vector<int32_t>& valori);

}  // namespace zef
