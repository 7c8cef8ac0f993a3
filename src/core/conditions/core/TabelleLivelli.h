#pragma once
// What the level bounds and the mixed-level groups mean to the level window: how many level marks
// the conditions in play carry at each level, the bounds held to those counts, the sum of a
// group, switching a level in or out of a group, and the commit of a typed Min or Max. Levels and
// groups are 1..40; any other number is refused before it indexes a table.
#include <array>
#include <cstdint>

#include "core/state/ImpostazioneCondizioni.h"

namespace zef {

using ConteggioLivelli = std::array<int32_t, 41>;  // per level 0..40; 0 unused

inline bool LivelloValido(int64_t l) { return l >= 1 && l <= LivelloMassimoAmmesso; }

// Per level, the level marks of the conditions in play (a mark above 40 counts nowhere).
ConteggioLivelli ContaLivelliInseriti(const ImpostazioneCondizioni& imp);

// The load's clamps: no bound above the marks of its level, a level without marks leaves every
// group, a group without members gets the bounds 0 and 0.
void LimitaLivelli(ImpostazioneCondizioni& imp, const ConteggioLivelli& inseriti);

// The sum of the marks over the member levels of group g; -1 for a group without members (its
// "Somma Liv." cell stays empty) or a g outside 1..40.
int64_t SommaGruppo(const ImpostazioneCondizioni& imp, const ConteggioLivelli& inseriti, int g);

// A click on level l of group g: a level with marks switches in or out. The group's bounds go
// to 0 and 0 when it is left without members. True when a recalculation is due (l a level).
bool CambiaMembroGruppo(ImpostazioneCondizioni& imp, const ConteggioLivelli& inseriti, int g,
                        int l);

// A typed Min: stored, but never above the Max.
void RegistraMinimo(int32_t& minimo, int32_t massimo, int64_t valore);
// A typed Max: held to the row's limit (the marks, or the group's sum; an empty limit is 0), and
// the Min follows it down.
void RegistraMassimo(int32_t& minimo, int32_t& massimo, int64_t limite, int64_t valore);

// Only the level window's tables, from one setting into another (its snapshot and restore).
void CopiaTabelleLivelli(const ImpostazioneCondizioni& da, ImpostazioneCondizioni& a);

}  // namespace zef
