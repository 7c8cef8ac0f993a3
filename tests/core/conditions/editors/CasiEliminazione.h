#pragma once
// The runs of "Elimina Colonne:" over a grid whose rows 1..10 hold filter columns that carry the
// numbers 1..10, and the numbers left in order, for the filter-column list and the AND/OR box
// alike: the core's rule and both windows' dialogs give the same rows.
#include <vector>

namespace zef::test {

// Past the last row of either grid.
inline constexpr int kOltreLaFine = 20000;

struct CasoEliminazione {
  int n, m;
  std::vector<int> restano;
};

inline const std::vector<CasoEliminazione>& CasiEliminazione() {
  static const std::vector<CasoEliminazione> casi{
      {0, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},  // nothing chosen: nothing deleted
      {0, 3, {4, 5, 6, 7, 8, 9, 10}},           // 0 counts as 1
      {3, 0, {1, 2, 4, 5, 6, 7, 8, 9, 10}},     // m below n: n alone
      {3, 5, {1, 2, 6, 7, 8, 9, 10}},
      {7, 4, {1, 2, 3, 4, 5, 6, 8, 9, 10}},
      {10, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {9, 25, {1, 2, 3, 4, 5, 6, 7, 8}},  // past the last filled row
      {5, kOltreLaFine, {1, 2, 3, 4}},    // past the end of the grid
      {0, kOltreLaFine, {}},
  };
  return casi;
}

}  // namespace zef::test
