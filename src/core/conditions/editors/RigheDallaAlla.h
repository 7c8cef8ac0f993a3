#pragma once
// The run of rows that "Elimina Colonne:" deletes from a grid of filter columns, the same for the
// filter-column list and for an AND/OR box.

namespace zef {

struct RigheDallaAlla {
  int da = 1, a = 0;
  bool Vuote() const { return a < da; }
  int Quante() const { return Vuote() ? 0 : a - da + 1; }
};

// Fields n and m of the dialog over a grid of `righe` rows: m below n is n alone; then n 0 counts
// as 1, so 0..0 deletes nothing; a bound past the last row stops at it.
RigheDallaAlla RigheDaEliminare(int n, int m, int righe);

}  // namespace zef
