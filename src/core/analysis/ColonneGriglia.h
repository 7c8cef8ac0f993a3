#pragma once
// The column tables of the grids of hits: each column's head and width, in the grid's order, so
// that a grid's heads and widths are written once and every window builds its grid from them.
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zef {

struct ColonnaGriglia {
  std::string_view testa;
  int twip = 0;  // the width; 0: none of its own, the grid sizes the column
};

// The head row of a grid, from its column table.
std::vector<std::string> TestaGriglia(std::span<const ColonnaGriglia> colonne);

// The winnings grid: the name, the counts of 1 to 6 points, the slips or columns.
inline constexpr std::array<ColonnaGriglia, 8> kTabellaVincite{{{"Nome Sist.", 1100},
                                                                {"Punti 1", 640},
                                                                {"Punti 2", 640},
                                                                {"Punti 3", 640},
                                                                {"Punti 4", 640},
                                                                {"Punti 5", 640},
                                                                {"Punti 6", 640},
                                                                {"N° Sch.", 0}}};
// The head of the column of k points (1..6), which every grid of hits shares.
constexpr std::string_view TestaPunti(int k) {
  return kTabellaVincite[static_cast<std::size_t>(k)].testa;
}

}  // namespace zef
