#include "core/printing/SchedinaPredefinita.h"

namespace zef {

namespace {

// A slip of about 140 x 70 mm at the top left of the sheet; a slip fed 5000 units further right
// (the shifted print) still lies on the page. Boxes of 3.2 x 2.5 mm.
constexpr std::int32_t kLarghezza = 300, kAltezza = 240;
constexpr std::int32_t kPassoX = 380, kPassoY = 340;  // from one box of a board to the next
constexpr std::int32_t kSinistra = 600;
constexpr std::int32_t kPassoPannelli = 2780;  // from one combination panel to the next
constexpr std::int32_t kAltoPannelli = 2000;
// The extra-game box under the middle column of its panel.
constexpr std::int32_t kAltoExtraGioco = kAltoPannelli + 7 * kPassoY + 120;
constexpr std::int32_t kAltoSecondaFila = 5400;  // extra-number panel and draw-count boxes
constexpr std::int32_t kSinistraConcorsi = 4000, kPassoConcorsi = 600;

CasellaSchedina Casella(std::int32_t x, std::int32_t y) { return {x, y, kLarghezza, kAltezza}; }

CasellaSchedina CasellaTabellone(std::int32_t sinistra, std::int32_t alto, int numero) {
  return Casella(sinistra + (numero - 1) % 7 * kPassoX, alto + (numero - 1) / 7 * kPassoY);
}

}  // namespace

std::optional<CasellaSchedina> CasellaSchedinaPredefinita(int layout, int indice) {
  if (layout >= 1 && layout <= 5) {
    const std::int32_t sinistra = kSinistra + (layout - 1) * kPassoPannelli;
    if (indice == 0) return Casella(sinistra + 3 * kPassoX, kAltoExtraGioco);
    if (indice >= 1 && indice <= kNumeriSchedina)
      return CasellaTabellone(sinistra, kAltoPannelli, indice);
  } else if (layout == 6) {
    if (indice >= 1 && indice <= kNumeriSchedina)
      return CasellaTabellone(kSinistra, kAltoSecondaFila, indice);
  } else if (layout == 7) {
    if (indice >= 1 && indice <= 8)
      return Casella(kSinistraConcorsi + (indice - 1) * kPassoConcorsi, kAltoSecondaFila);
  }
  return std::nullopt;
}

std::int32_t ScostamentoXSchedina(int layout, int indice) {
  if (layout == 7) return 400 + 100 * indice;
  if (indice == 0) return 1600;
  return 100 * ((indice - 1) % 15 + 1);
}

std::vector<std::int32_t> TabellaStampaVer() {
  std::vector<std::int32_t> v(7, 0);
  for (int l = 1; l <= kLayoutSchedina; ++l)
    for (int n = 0; n <= kNumeriSchedina; ++n) {
      const auto c = CasellaSchedinaPredefinita(l, n);
      v.push_back(c ? c->x - ScostamentoXSchedina(l, n) : 0);
      v.push_back(c ? c->y - kScostamentoYSchedina : 0);
    }
  return v;
}

CalibrazioneSchedina TaraturaPredefinita() {
  CalibrazioneSchedina c;
  c.AltezzaMarca = kAltezza;
  c.LarghezzaMarca = kLarghezza;
  c.TestoX = kSinistraConcorsi;
  c.TestoY = kAltoSecondaFila + 7 * kPassoY + 120;
  return c;
}

}  // namespace zef
