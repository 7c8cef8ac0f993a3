/*
 * Turns the win distribution grid into lines of 105 characters and draws them on one page.
 * RigheStampaDistribuzione builds the table text, and StampaDistribuzione adds the title lines and
 * rules and steps down the sheet. The widths of rows, separators and rules must change together,
 * since only a fixed pitch lines them up.
 */
#include "core/printing/StampaDistribuzione.h"

#include <algorithm>

#include "core/analysis/RapportoDistribuzione.h"
#include "core/base/FileTesto.h"
#include "core/printing/RegistratorePagine.h"

namespace zef {

namespace {

std::string Sei(const std::string& s) { return CampoFisso(s, 6); }

std::string Separatore() {
  // 3 blanks, "--" and 25 times "  --" give 3 + 2 + 100 = 105, as wide as RigaTabella's rows.
  std::string t = "   ";
  for (int i = 0; i < 26; ++i) t += i == 0 ? "--" : "  --";
  t.resize(105, ' ');
  return t;
}

std::string RigaTabella(const std::array<std::string, 8>& c) {
  std::string t =
      "   |    " + Sei(c[0]) + std::string(5, ' ') + Sei(c[1]) + std::string(6, ' ') + Sei(c[2]);
  for (int i = 3; i <= 7; ++i) t += std::string(7, ' ') + Sei(c[static_cast<std::size_t>(i)]);
  t += "  |";
  return t;
}

}  // namespace

std::vector<std::string> RigheStampaDistribuzione(
    const std::vector<RigaDistribuzioneVincite>& righe) {
  std::vector<std::string> l;
  l.push_back(RigaTabella(IntestazioniDistribuzione()));
  // Heading row 0 and grid rows 1..Rows-2: the grid's last row is not printed.
  for (std::size_t i = 0; i + 1 < righe.size(); ++i) {
    const RigaDistribuzioneVincite& r = righe[i];
    const std::string cella = Sei(r.Testi[0]);
    // A row whose first cell is blank counts as a separator too.
    if (r.Separatore || cella == "      ")
      l.push_back(Separatore());
    else
      l.push_back(RigaTabella(r.Testi));
  }
  return l;
}

void StampaDistribuzione(RegistratorePagine& r, const std::vector<RigaDistribuzioneVincite>& righe,
                         const std::string& nomeSistema, const std::string& data) {
  r.FontBold(false);
  r.FontName("Courier New");
  r.FontSize(9);
  auto stampa = [&r](double x, double y, const std::string& t) {
    // Millimetres become tenths here, and the cast drops any fraction.
    r.PrintOut(static_cast<std::int32_t>(x * 10), static_cast<std::int32_t>(y * 10), t);
  };
  const std::string regola = "   " + std::string(102, '-');
  stampa(30, 3, RigaVersione());
  stampa(15, 8, "Nome Sistema = " + nomeSistema);
  stampa(15, 11, data);
  stampa(5, 14, std::string(39, ' ') + "DISTRIBUZIONE  VINCITE" + std::string(44, ' '));
  stampa(5, 17, regola);
  // The step comes before the drawing, so the first table line sits at 18.8 mm.
  float y = 16;
  for (const std::string& riga : RigheStampaDistribuzione(righe)) {
    y += 2.8f;
    stampa(5, y, riga);
  }
  stampa(5, y + 2.8f, regola);
}

}  // namespace zef
