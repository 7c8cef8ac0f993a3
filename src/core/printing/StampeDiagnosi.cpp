/*
 * Draws the two diagnostics printouts and builds the lines of the debug listing. Each page routine
 * first sets its own user units, millimetres or twips, because all its coordinates depend on them.
 */
#include "core/printing/StampeDiagnosi.h"

#include <algorithm>
#include <cmath>

#include "core/base/FileTesto.h"
#include "core/conditions/analysis/diagnostics/column/DiagnosiColonna.h"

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

void PaginaFoglioDebug(RegistratorePagine& d, const std::vector<std::string>& righe,
                       std::int32_t punti) {
  // Twips, as the sheet was laid out.
  constexpr double kTwipsPerMm = 1440.0 / 25.4;
  // An A4 width of 210 mm becomes 210 * 56.69 = 11906 twips.
  d.ScaleMode(0, 0, static_cast<std::int32_t>(std::lround(d.LarghezzaMm() * kTwipsPerMm)),
              static_cast<std::int32_t>(std::lround(d.AltezzaMm() * kTwipsPerMm)));
  d.FontName("Courier New");
  d.FontBold(false);
  d.FontSize(punti);
  // At least 1, so that y advances even if the font reports no height.
  const std::int32_t passo = std::max<std::int32_t>(1, d.TextHeight("X"));
  const auto altezza = static_cast<std::int32_t>(std::lround(d.AltezzaMm() * kTwipsPerMm));
  std::int32_t y = 0;
  for (const std::string& r : righe) {
    // The test on y keeps a line taller than the page from leaving an empty page before it.
    if (y > 0 && y + passo > altezza) {
      d.NewPage();
      y = 0;
    }
    // An empty line draws nothing but still takes its step.
    if (!r.empty()) d.PrintOut(0, y, r);
    y += passo;
  }
}

std::vector<std::string> RigheStampaDebug(const std::vector<RigaDiagnosi>& righe, bool soloErrori) {
  std::vector<std::string> l;
  for (const RigaDiagnosi& r : righe) {
    const bool vuota = r.Etichetta.find_first_not_of(' ') == std::string::npos;
    // With soloErrori only the failure flag counts, so a failed row with a blank label is still
    // listed.
    if (soloErrori ? !r.Fallita : vuota) continue;
    l.push_back(CampoFisso(r.Etichetta, 36) + "   \\   " + CampoFisso(r.Valore, 8));
  }
  return l;
}

}  // namespace zef
