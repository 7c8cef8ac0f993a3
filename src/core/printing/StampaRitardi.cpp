/*
 * Prints the delay table through the command recorder. RigaStampaRitardi formats one row, and
 * StampaRitardiPosizione places the heads and then the rows 2.8 mm apart, changing page by a row
 * counter.
 */
#include "core/printing/StampaRitardi.h"

#include "core/analysis/RapportoDistribuzione.h"
#include "core/base/FileTesto.h"
#include "core/printing/RegistratoreComandi.h"

namespace zef {

namespace {

constexpr int kRighePrimaPagina = 90;

std::string Regola() { return "   " + std::string(101, '-'); }

}  // namespace

std::string RigaStampaRitardi(const RigaRitardiPosizione& r) {
  // A place holding 0 prints as six blanks, whereas a delay of 0 is printed as a number.
  const auto campo = [](int v) { return CampoFisso(v > 0 ? TestoNumeroSenzaCoda(v) : "", 6); };
  std::string l = "   | " + CampoFisso(TestoNumeroSenzaCoda(r.ritardo), 6) + std::string(8, ' ');
  for (std::size_t p = 0; p < 6; ++p) {
    if (p > 0) l += std::string(9, ' ');
    l += campo(r.numeri[p]);
  }
  return l + "   |";
}

void StampaRitardiPosizione(ZadaRodez& z, const std::vector<RigaRitardiPosizione>& righe) {
  z.FontSize(8);
  z.FontBold(true);
  z.FontName("Courier New");
  z.FontSize(16);
  z.PrintLeft(60, 11, "Statistiche sui Ritardi", 0, 0);
  z.FontSize(9);
  z.PrintLeft(30, 6, RigaVersione(), 0, 0);
  z.PrintLeft(5, 17, Regola(), 0, 0);
  z.PrintLeft(10, 20,
              "| Val            1°             2°             3°             4°             5°  "
              "           6°      |",
              0, 0);
  float y = 21;
  int c = 0;
  for (const RigaRitardiPosizione& r : righe) {
    if (++c > kRighePrimaPagina) {
      z.NewPage();
      // The counter restarts at 0 although the current row is still to be drawn, so this row goes
      // uncounted and later pages take one row more.
      c = 0;
      y = 11;
    }
    y += 2.8f;
    z.PrintLeft(5, y, RigaStampaRitardi(r), 0, 0);
  }
  z.PrintLeft(5, y + 2.8f, Regola(), 0, 0);
}

}  // namespace zef
