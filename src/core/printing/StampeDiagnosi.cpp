#include "core/printing/StampeDiagnosi.h"

#include <cmath>

namespace zef {

void PaginaDistribuzione(RegistratorePagine& d, const std::string& nomeSistema,
                         const std::string& data, const ImmagineSorgente& istantanea) {
  d.ScaleMode(0, 0, static_cast<std::int32_t>(std::lround(d.LarghezzaMm())),
              static_cast<std::int32_t>(std::lround(d.AltezzaMm())));
  d.FontName("Arial");
  d.FontSize(8);
  d.FontBold(true);
  d.PrintOut(30, 13, "Nome Sistema = " + nomeSistema);
  d.PrintOut(100, 14, data);
  d.Stretch(istantanea, -2, 20, 0, 0, istantanea.larghezza, istantanea.altezza, 1, 1);
}

void PaginaFoglioDebug(RegistratorePagine& d, const std::vector<std::string>& righe) {
  // Twips, as the sheet was laid out.
  constexpr double kTwipsPerMm = 1440.0 / 25.4;
  d.ScaleMode(0, 0, static_cast<std::int32_t>(std::lround(d.LarghezzaMm() * kTwipsPerMm)),
              static_cast<std::int32_t>(std::lround(d.AltezzaMm() * kTwipsPerMm)));
  d.FontName("Courier New");
  d.FontBold(false);
  d.FontSize(10);
  const std::int32_t passo = d.TextHeight("X");
  std::int32_t y = 0;
  for (const std::string& r : righe) {
    if (!r.empty()) d.PrintOut(0, y, r);
    y += passo;
  }
}

}  // namespace zef
