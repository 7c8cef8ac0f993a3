#pragma once
// The slots of PosizioniFinestre that hold a setting in place of a window's edge.

namespace zef {

// "Chiudi all'apertura del sistema:" of the systems manager, 1 when ticked.
inline constexpr int kPosizioneChiudiAllApertura = 21;

}  // namespace zef
