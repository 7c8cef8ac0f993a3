#pragma once
// What the plan does with each value of one condition: its marks turned into actions, with the
// levels cut to the ones the plan reads. Shared by every family of checks the plan compiles.
#include <cstdint>
#include <vector>

namespace zef {

struct AzioniCondizione {
  int condizione = 0;
  std::vector<uint8_t> azione, marca;
  std::vector<int32_t> livello;
  uint8_t azioneFuori = 0;  // a value outside the table: not allowed
  bool banale = true;       // every action passes or rejects
};

}  // namespace zef
