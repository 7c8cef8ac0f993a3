#pragma once
// The built-in slip as it is printed: where each of its boxes sits on an A4 page, in the slip
// page's units (0..20000 across, 0..28700 down, origin top left), and the coordinate table
// "garv/stampaver.txt" that makes DisegnaSchedina put its marks on those boxes.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/printing/TaraturaSchedina.h"

namespace zef {

struct CasellaSchedina {
  std::int32_t x = 0, y = 0;  // top left corner
  std::int32_t larghezza = 0, altezza = 0;
  bool operator==(const CasellaSchedina&) const = default;
};

// Layouts of the slip: 1..5 the combination panels (index 0 the panel's extra-game box, 1..48 the
// numbers, laid out as the 7 x 7 number board: number n at row (n - 1) / 7, column (n - 1) % 7),
// 6 the extra-number panel (1..48, the same board), 7 the draw-count boxes (1..8, one row).
inline constexpr int kLayoutSchedina = 7;
inline constexpr int kNumeriSchedina = 48;

// The box of a layout and index; nullopt where the slip has no box.
std::optional<CasellaSchedina> CasellaSchedinaPredefinita(int layout, int indice);

// What DisegnaSchedina adds to the table's x and y to place a mark (the slip not shifted): the x
// step of the numbers restarts every 15 numbers, the extra-game box sits one step past them.
std::int32_t ScostamentoXSchedina(int layout, int indice);
inline constexpr std::int32_t kScostamentoYSchedina = -460;

// The values of "garv/stampaver.txt" in file order: seven leading zeros, then for layout 1..7 and
// index 0..48 the x and the y; indexes without a box hold 0, 0.
std::vector<std::int32_t> TabellaStampaVer();

// The calibration shipped in "garv/generic.txt": marks that fill the boxes, the slip text along
// the bottom of the slip, clear of the boxes also when the slip is shifted.
CalibrazioneSchedina TaraturaPredefinita();

}  // namespace zef
