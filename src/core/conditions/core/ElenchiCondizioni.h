#pragma once
// The ordered check lists of the conditions in play and the box, link and level counts that an
// engine takes once per run, before its first column. They read the setting, never a column.
#include <array>
#include <cstdint>
#include <vector>

#include "core/state/ImpostazioneCondizioni.h"

namespace zef {

// Check codes of the first pass (ElencoControlliB).
enum CodiceControlloB : int32_t {
  ControlloFisse = 1,          // fixed numbers
  ControlloColonneFiltro = 2,  // condition 0
  ControlloPariDispari = 3,    // conditions 51..61 as one block
  // 4..7 sums 111..114, 8..11 distances 115..118, 12..17 positions 119..124,
  // 18..20 barycentres 125..127, 21..23 digit sums 128..130, 24 digit count 110,
  // 25..34 digit presence 131..140, 35..36 pair-sum differences 108..109,
  // 37..51 distances between positions 145..159.
};

struct ElenchiControllo {
  // Entries in list order (the program's element 1 is front()).
  std::vector<int32_t> ElencoControlliA;  // condition numbers; remainders 100..107 as 51..58
  std::vector<int32_t> ElencoControlliB;  // check codes
  int32_t NumeroRighePariDispari = 0;
  int32_t NumeroSchemiPariDispari = 0;
  int32_t NumeroSequeleInGioco = 0;
  int32_t NumeroFiltriInGioco = 0;
  std::vector<uint8_t> FiltriConPunti;  // by filter column 0..NumeroColonneFiltro
  std::vector<uint8_t> FiltriConConsecutivi;

  std::array<int32_t, 21> ElencoQuadriAndOr{};  // element 0 = count, then box numbers
  int32_t NumeroQuadriOr = 0;

  int32_t NumeroLink = 0;
  std::array<int32_t, 16> MembriPerLink{};
  int32_t NumeroLinkPunti = 0;

  std::array<int32_t, 41> LivelliInUso{};
  int32_t LivelloMassimo = 0;
  int32_t GruppoMassimo = 0;
};

// True when some value v of row has a mark other than 0, for v in [da, a].
template <typename Riga>
bool RigaConMarche(const Riga& riga, int da, int a) {
  for (int v = da; v <= a && v < static_cast<int>(riga.size()); ++v)
    if (riga[v] != 0) return true;
  return false;
}

void ElencaCondizioniAttive(const ImpostazioneCondizioni& imp, int32_t NumeroFisse,
                            int32_t NumeriGioco, ElenchiControllo& el);
void ElencaQuadriAndOr(const ImpostazioneCondizioni& imp, ElenchiControllo& el);
// Clears the link memberships and bounds of the setting when no link (point link) is in use.
void ContaLinksAttivi(ImpostazioneCondizioni& imp, ElenchiControllo& el);
// The level marks of the conditions in play, per level. The level window also counts the rows of
// 78 and 142 whose recovery range is still unset (ancheSenzaIntervallo); the development does not.
void ContaLivelliAttivi(const ImpostazioneCondizioni& imp, ElenchiControllo& el,
                        bool ancheSenzaIntervallo = false);

// The four, in the order the main engine calls them.
void PreparaElenchi(ImpostazioneCondizioni& imp, int32_t NumeroFisse, int32_t NumeriGioco,
                    ElenchiControllo& el);

}  // namespace zef
