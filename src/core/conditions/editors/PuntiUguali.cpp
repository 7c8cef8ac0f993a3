#include "core/conditions/editors/PuntiUguali.h"

#include <algorithm>

namespace zef {

Tab1<int32_t, 7>& MinimiPuntiUguali(ImpostazioneCondizioni& imp, int tipo) {
  return tipo == 0 ? imp.PuntiUgualiMin : imp.PuntiUgualiMin2;
}

Tab1<int32_t, 7>& MassimiPuntiUguali(ImpostazioneCondizioni& imp, int tipo) {
  return tipo == 0 ? imp.PuntiUgualiMax : imp.PuntiUgualiMax2;
}

const Tab1<int32_t, 7>& MinimiPuntiUguali(const ImpostazioneCondizioni& imp, int tipo) {
  return tipo == 0 ? imp.PuntiUgualiMin : imp.PuntiUgualiMin2;
}

const Tab1<int32_t, 7>& MassimiPuntiUguali(const ImpostazioneCondizioni& imp, int tipo) {
  return tipo == 0 ? imp.PuntiUgualiMax : imp.PuntiUgualiMax2;
}

int MassimoMostrato(int32_t massimo) { return massimo == PuntiUgualiSenzaLimite ? 0 : massimo; }

int32_t MassimoDaCampo(int valore) { return valore <= 0 ? PuntiUgualiSenzaLimite : valore; }

std::array<int, 7> ColonneCheConsentono(const ImpostazioneCondizioni& imp, int tipo) {
  const auto& marche = tipo == 0 ? imp.LivelliPuntiFiltro : imp.LivelliConsecutiviFiltro;
  const int n = std::min<int>(imp.NumeroColonneFiltro, static_cast<int>(marche.size()) - 1);
  std::array<int, 7> conta{};
  for (int f = 1; f <= n; ++f)
    for (size_t v = 0; v < 7; ++v) conta[v] += marche[static_cast<size_t>(f)][v] != 0 ? 1 : 0;
  return conta;
}

std::optional<RigaPuntiUguali> VerificaPuntiUguali(const ImpostazioneCondizioni& imp) {
  for (int tipo = 0; tipo < 2; ++tipo) {
    const std::array<int, 7> ammessi = ColonneCheConsentono(imp, tipo);
    for (size_t v = 0; v <= 6; ++v) {
      const int minimo = MinimiPuntiUguali(imp, tipo)[v];
      if (ammessi[v] < minimo || MassimoMostrato(MassimiPuntiUguali(imp, tipo)[v]) < minimo)
        return RigaPuntiUguali{tipo, static_cast<int>(v)};
    }
  }
  return std::nullopt;
}

void AzzeraPuntiUguali(ImpostazioneCondizioni& imp, int tipo) {
  MinimiPuntiUguali(imp, tipo).fill(0);
  MassimiPuntiUguali(imp, tipo).fill(PuntiUgualiSenzaLimite);
}

}  // namespace zef
