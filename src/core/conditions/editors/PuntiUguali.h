#pragma once
// The equal-points bounds of the AND filter columns as their dialog edits them: for each value
// 0..6 of points (kind 0) or consecutives (kind 1), the least and greatest number of filter
// columns giving a column exactly that value. An unset maximum is held as PuntiUgualiSenzaLimite
// and shown as 0; a maximum of 0 cannot be set.
#include <array>
#include <optional>

#include "core/state/ImpostazioneCondizioni.h"

namespace zef {

Tab1<int32_t, 7>& MinimiPuntiUguali(ImpostazioneCondizioni& imp, int tipo);
Tab1<int32_t, 7>& MassimiPuntiUguali(ImpostazioneCondizioni& imp, int tipo);
const Tab1<int32_t, 7>& MinimiPuntiUguali(const ImpostazioneCondizioni& imp, int tipo);
const Tab1<int32_t, 7>& MassimiPuntiUguali(const ImpostazioneCondizioni& imp, int tipo);

// A maximum as its field shows it, and back.
int MassimoMostrato(int32_t massimo);
int32_t MassimoDaCampo(int valore);

// "A:" of each value: how many filter columns 1..NumeroColonneFiltro allow it (a mark not 0).
std::array<int, 7> ColonneCheConsentono(const ImpostazioneCondizioni& imp, int tipo);

// The check of "OK": the first row, points before consecutives, whose minimum is above its "A:"
// count or above its shown maximum.
struct RigaPuntiUguali {
  int tipo = 0;
  int valore = 0;
};
std::optional<RigaPuntiUguali> VerificaPuntiUguali(const ImpostazioneCondizioni& imp);

// Every bound unset.
void AzzeraPuntiUguali(ImpostazioneCondizioni& imp, int tipo);

}  // namespace zef
