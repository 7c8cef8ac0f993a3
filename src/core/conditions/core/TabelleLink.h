#pragma once
// The links and the point boxes: groups of conditions in play that the development judges
// together. Both keep 15 groups of condition slots 1..200 with a Min and a Max each; a link
// counts the failures of its members, a point box adds up their values. These functions are the
// windows' rules on the tables (listing, packing, moving members, the bounds a group may take);
// the engines judge the columns. Group numbers outside 1..15 and conditions outside 1..200 are
// refused before they index anything.
#include <cstdint>
#include <string>
#include <vector>

#include "core/conditions/core/CatalogoCondizioni.h"
#include "core/state/ImpostazioneCondizioni.h"

namespace zef {

enum class TipoGruppo { Link, Punti };

inline bool GruppoValido(int64_t k) { return k >= 1 && k <= NumeroLinkMassimo; }
inline bool CondizioneGruppoValida(int64_t c) {
  return c >= kPostiGruppi.Da && c <= kPostiGruppi.A;
}

// The label a condition has in the group windows; "" for a condition that cannot be grouped.
std::string EtichettaGruppo(TipoGruppo t, int c);

// Membership and bounds of group k.
bool MembroGruppo(const ImpostazioneCondizioni& imp, TipoGruppo t, int k, int c);
int16_t MinimoGruppo(const ImpostazioneCondizioni& imp, TipoGruppo t, int k);
int16_t MassimoGruppo(const ImpostazioneCondizioni& imp, TipoGruppo t, int k);
void ImpostaLimitiGruppo(ImpostazioneCondizioni& imp, TipoGruppo t, int k, int64_t minimo,
                         int64_t massimo);
int ContaMembriGruppo(const ImpostazioneCondizioni& imp, TipoGruppo t, int k);

// LinkAttivo and LinkCondizione (the highest link wins), or LinkPuntiAttivo and
// LinkPuntiCondizione (a flag), from the memberships.
void RicostruisciGruppi(ImpostazioneCondizioni& imp, TipoGruppo t);
// Conditions out of play leave every group, and the groups with members move down to 1..n
// keeping their order and bounds.
void CompattaGruppi(ImpostazioneCondizioni& imp, TipoGruppo t);

// The two lists of a group window, in condition order: the members of group k and the labelled
// conditions in play that it does not hold. Members out of play leave the group here.
struct ElencoGruppo {
  std::vector<int> membri;
  std::vector<int> altri;
};
ElencoGruppo ElencaGruppo(ImpostazioneCondizioni& imp, TipoGruppo t, int k);

// The lowest and the highest value of c that its marks allow (0 and 0 without one).
struct IntervalloAmmesso {
  int64_t basso = 0, alto = 0;
};
IntervalloAmmesso ValoriAmmessi(const ImpostazioneCondizioni& imp, int c, int NumeriGioco);
// The values group k's bounds may take: 0..members for a link; for a box from the sum of its
// members' lowest allowed values to the sum of their highest.
IntervalloAmmesso IntervalloGruppo(const ImpostazioneCondizioni& imp, TipoGruppo t, int k,
                                   int NumeriGioco);
// The bounds of group k held inside its range, Min <= Max.
void LimitaGruppo(ImpostazioneCondizioni& imp, TipoGruppo t, int k, int NumeriGioco);

// Moving a condition in or out of group k; false when nothing changed.
bool AggiungiAlGruppo(ImpostazioneCondizioni& imp, TipoGruppo t, int k, int c);
bool TogliDalGruppo(ImpostazioneCondizioni& imp, TipoGruppo t, int k, int c);
// "Elimina": group k empties with bounds 0 and the groups above it move down.
void EliminaGruppo(ImpostazioneCondizioni& imp, TipoGruppo t, int k);

// The part of a setting that the window's "OK" compares and its close box restores: memberships,
// the derived tables and the per-group bounds (not the global bounds).
void CopiaGruppi(TipoGruppo t, const ImpostazioneCondizioni& da, ImpostazioneCondizioni& a);
// The global bounds: errors over all links and wrong links, or wrong boxes.
void CopiaLimitiGlobali(TipoGruppo t, const ImpostazioneCondizioni& da, ImpostazioneCondizioni& a);

}  // namespace zef
